// The daily closing of a cash box (frmCierreCaja, "Cierre de Cajas"): the box, the day, the
// cashier ("(Todos)" for everybody) and the detailed layout; F5 builds the sheet, "Transferencia"
// moves the day's money out of the box.
#pragma once

#include "core/ui/marco_reporte.h"
#include "sales/caja/cierre_caja.h"

class QCheckBox;

namespace morvel {

class FrmCierreCaja : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmCierreCaja(QWidget* padre = nullptr);

    QComboBox* cmbBancoI;
    QComboBox* cmbUsuario;
    QCheckBox* chkDetalle;
    QPushButton* cmdTrans;

    FiltroCierreCaja filtro() const;
    const TotalesCierreCaja& totales() const { return totales_; }
    // "Transferencia".
    void transferir();

private:
    void cargar_listas();

    bool modo_abono_ = false;
    TotalesCierreCaja totales_;
};

}  // namespace morvel
