// "Movimientos Bancarios": the movements of an account for a period, or the bank ledger's
// selection when the ledger prints through it (then built at once).
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/bancos/movimientos_banco.h"

class QComboBox;

namespace morvel {

class FrmRepMovBancos : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepMovBancos(QWidget* padre = nullptr);

    QComboBox* cmbCuenta;
    const TotalesMovimientosBanco& totales() const { return totales_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void llenar(Hoja& h);
    // Takes the selection the ledger has just handed over, if any.
    bool tomar_seleccion_libro();
    OpcionesMovimientosBanco opciones_;
    bool del_libro_ = false;
    TotalesMovimientosBanco totales_;
};

}  // namespace morvel
