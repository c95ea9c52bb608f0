#include "payroll/registro_nomina.h"

#include "core/ui/formularios.h"
#include "payroll/frm_catalogos_trab.h"
#include "payroll/frm_pago_nomina.h"
#include "payroll/frm_pagos_comprobante.h"
#include "payroll/frm_trab.h"

namespace morvel {

void registrar_formularios_nomina()
{
    registrar_formulario(QStringLiteral("frmTrab"), [] { return new FrmTrab; });
    registrar_formulario(QStringLiteral("FrmAdicTrab"), [] { return new FrmAdicTrab; });
    registrar_formulario(QStringLiteral("FrmCargo"), [] { return new FrmCargo; });
    registrar_formulario(QStringLiteral("Frm_tipo_empleado"), [] { return new Frm_tipo_empleado; });
    registrar_formulario(QStringLiteral("FrmTurno"), [] { return new FrmTurno; });
    registrar_formulario(QStringLiteral("FrmHsemana"), [] { return new FrmHsemana; });
    registrar_formulario(QStringLiteral("FrmPagoNomina"), [] { return new FrmPagoNomina; });
    registrar_formulario(QStringLiteral("FrmPagoEmp"), [] { return new FrmPagoEmp; });
    registrar_formulario(QStringLiteral("FrmRetNomina"), [] { return new FrmRetNomina; });
    registrar_formulario(QStringLiteral("FrmFiltros"), [] { return new FrmFiltros; });
}

}  // namespace morvel
