// The income per worker windows: "Ingresos por Vendedor", "Reportes Por Instalador" and
// "Cobrador", one window for the three roles.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/ingresos_trabajador.h"

class QCheckBox;

namespace morvel {

class FrmRepTrabajador : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepTrabajador(RolTrabajador rol, QWidget* padre = nullptr);

    QCheckBox* ChkResumido = nullptr;
    QCheckBox* chkTodos = nullptr;

    FiltrosTrabajador filtros() const;
    const TotalesTrabajador& totales() const { return totales_; }

private:
    RolTrabajador rol_;
    TotalesTrabajador totales_;
};

}  // namespace morvel
