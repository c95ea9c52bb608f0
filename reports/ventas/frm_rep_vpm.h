// "Reporte de Ventas por Mes": each client's sales of the period month by month.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/ventas_mes_clientes.h"

namespace morvel {

class FrmRepVPM : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepVPM(QWidget* padre = nullptr);

    // The period's pickers ("Desde:", "Hasta:"): the frame's own, under this form's names.
    QDateEdit* DtpVdesde = nullptr;
    QDateEdit* DtpVHasta = nullptr;
    QComboBox* cmbtipodoc = nullptr;  // "Serie": a blank, then the sales types
    QComboBox* CmbBase = nullptr;     // "En Base a"
    QLineEdit* txtcodcli = nullptr;   // the client's internal code
    QLineEdit* txtNomCli = nullptr;

    FiltrosVentasMes filtros() const;
    int clientes() const { return clientes_; }
    // Shows the name of the client whose internal code the box holds.
    void describir_cliente();

private:
    int clientes_ = 0;
};

}  // namespace morvel
