// "Retenciones IGTF": the IGTF charged in a period on sales or purchases, by the date of the
// charge, with its total; "Liquidar" hands the sales total to a new expense voucher.
#pragma once

#include "core/ui/marco_reporte.h"

#include <QDate>

#include <optional>

class QComboBox;
class QPushButton;

namespace morvel {

class Hoja;
struct FilaResumenIgtf;

class FrmRepIGTF : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepIGTF(QWidget* padre = nullptr);

    QComboBox* cmbModulo;
    QPushButton* cmdLiquidar;

    bool ventas() const;
    // The sum of the charges of the report last built (0 before any build).
    double total_adicional() const { return total_adicional_; }
    void liquidar();

private:
    struct Construido {
        bool ventas = false;
        QDate desde, hasta;
    };
    void llenar(Hoja& h);
    void encabezado(Hoja& h);
    void escribir_fila_igtf(Hoja& h, int fila, const FilaResumenIgtf& x);
    void escribir_total_igtf(Hoja& h, int fila);

    double total_adicional_ = 0;
    std::optional<Construido> construido_;  // what the last finished build listed
};

}  // namespace morvel
