#include "reports/cxc_cxp/registro_reportes_cxc_cxp.h"

#include "core/ui/formularios.h"
#include "reports/cxc_cxp/frm_ag_pagos.h"
#include "reports/cxc_cxp/frm_ana_cxc.h"
#include "reports/cxc_cxp/frm_cob_lot.h"
#include "reports/cxc_cxp/frm_edo_cta_cte.h"
#include "reports/cxc_cxp/frm_orden_pago.h"
#include "reports/cxc_cxp/frm_rep_cxc.h"
#include "reports/cxc_cxp/frm_rep_cxp.h"

namespace morvel {

void registrar_reportes_cxc_cxp() {
    registrar_formulario(QStringLiteral("FrmEdoCtaCte"), [] { return new FrmEdoCtaCte; });
    registrar_formulario(QStringLiteral("FrmRCEC"), [] { return new FrmEdoCtaCte(ModoEstadoCuenta::CuentasPorCobrar); });
    registrar_formulario(QStringLiteral("FrmRepCxP"), [] { return new FrmRepCxP; });
    registrar_formulario(QStringLiteral("FrmRepCxc"), [] { return new FrmRepCxc; });
    registrar_formulario(QStringLiteral("FrmAnaCxc"), [] { return new FrmAnaCxc; });
    registrar_formulario(QStringLiteral("FrmDetDeuda"), [] { return new FrmDetDeuda; });
    registrar_formulario(QStringLiteral("FrmCobLot"), [] { return new FrmCobLot; });
    registrar_formulario(QStringLiteral("FrmRCobLote"), [] { return new FrmRCobLote; });
    registrar_formulario(QStringLiteral("FrmAgPagos"), [] { return new FrmAgPagos; });
    registrar_formulario(QStringLiteral("FrmOrdenPago"), [] { return new FrmOrdenPago; });
    registrar_formulario(QStringLiteral("FrmDocOP"), [] { return new FrmDocOP; });
    registrar_formulario(QStringLiteral("FrmEdoCtaProv"), [] { return new FrmEdoCtaCte(ModoEstadoCuenta::Proveedor); });
}

}  // namespace morvel
