// "Actualizar precio de venta": an article's sale price worked out again from a cost (a purchase
// line's, or its last purchase cost) and its administrative and profit percentages; and
// "Ajuste de Precios": every article's price rebuilt from its average cost with the company's
// percentages.
#pragma once

#include "core/ui/marco_reporte.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmActCosto : public QDialog {
    Q_OBJECT
public:
    explicit FrmActCosto(QWidget* padre = nullptr);
    ~FrmActCosto() override;

    VistaHoja* fpCosto;
    QLineEdit* txtFactor;
    QCheckBox* ChkInv;
    QCheckBox* ChkBase;
    QCheckBox* ChkPrecio;
    QPushButton* cmdAdd;
    QPushButton* CmdSalir;

    Hoja& costo() { return *hoja_; }
    // Enter in the sheet: the new base from the cost and the percentages of row 4.
    void calcular();
    void redondear_montos();
    // "Actualizar".
    void actualizar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cargar_costos_articulo();
    std::unique_ptr<Hoja> hoja_;
    bool existe_ = false;
};

class FrmAPG : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmAPG(QWidget* padre = nullptr);

    QLineEdit* txtComision;
    QLineEdit* txtAdmin;
    QCheckBox* ChkAct;

public slots:
    void Guardar();

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
