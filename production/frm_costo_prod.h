// "Costo Producción": what producing a quantity from one bill of materials costs (no warehouse
// chosen) or whether a warehouse holds its components (a warehouse chosen).
#pragma once

#include "core/ui/marco_reporte.h"

class QComboBox;
class QLineEdit;

namespace morvel {

class FrmCostoProd : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmCostoProd(QWidget* padre = nullptr);

    QLineEdit* txtcodart_bill;  // objectName "txtcodart": the number of the chosen bill
    QLineEdit* txtdescrip;
    QLineEdit* txtCantidad;
    QComboBox* cmbAlmacen;

public slots:
    // The bill lookup (Enter or F4 in the number box).
    void buscar_formula_costo();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
