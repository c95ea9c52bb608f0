// "Estado de Cuenta" of a client, from the sales reports menu (client chosen in the window) or
// from the receivables window ("Estado de Cuenta Clientes", modal, for the client shown there).
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/estado_cuenta.h"

namespace morvel {

class FrmEdoCtaCte : public MarcoReporte {
    Q_OBJECT
public:
    // `de_cuentas`: opened by the receivables window for its client (FrmRCEC).
    explicit FrmEdoCtaCte(bool de_cuentas = false, QWidget* padre = nullptr);
    const EstadoCuenta& estado() const { return estado_; }

private:
    void llenar(Hoja& h);
    EstadoCuenta estado_;
};

}  // namespace morvel
