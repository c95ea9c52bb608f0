// "Estado de Cuenta" of a client, from the sales reports menu (client chosen in the window) or
// from the receivables window ("Estado de Cuenta Clientes", modal, for the client shown there),
// and "Estado de Cuenta Proveedores" of a supplier from the purchase reports menu.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/cxc_cxp/estado_cuenta.h"

namespace morvel {

enum class ModoEstadoCuenta { Cliente, CuentasPorCobrar, Proveedor };

class FrmEdoCtaCte : public MarcoReporte {
    Q_OBJECT
public:
    // CuentasPorCobrar: opened by the receivables window for its client (FrmRCEC).
    explicit FrmEdoCtaCte(ModoEstadoCuenta modo = ModoEstadoCuenta::Cliente, QWidget* padre = nullptr);
    const EstadoCuenta& estado() const { return estado_; }

private:
    void llenar(Hoja& h);
    ModoEstadoCuenta modo_;
    EstadoCuenta estado_;
};

}  // namespace morvel
