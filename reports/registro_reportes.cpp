#include "reports/registro_reportes.h"

#include "core/ui/formularios.h"
#include "reports/frm_ag_pagos.h"
#include "reports/frm_ana_cxc.h"
#include "reports/frm_asi_diarios.h"
#include "reports/frm_cob_lot.h"
#include "reports/frm_edo_cta_cte.h"
#include "reports/frm_libro_mayor.h"
#include "reports/frm_orden_pago.h"
#include "reports/frm_rep_cxc.h"
#include "reports/frm_rep_cxp.h"
#include "reports/frm_rep_mov_bancos.h"
#include "reports/frm_rep_ppd.h"
#include "reports/frm_rep_pprov.h"
#include "reports/frm_reportes_dinero.h"

namespace morvel {

void registrar_formularios_reportes() {
    registrar_formulario(QStringLiteral("FrmAsiDiarios"), [] { return new FrmAsiDiarios; });
    registrar_formulario(QStringLiteral("FrmLibroMayor"), [] { return new FrmLibroMayor; });
    // The bank movements report answers to both names its openers use.
    registrar_formulario(QStringLiteral("FrmRepMovBancos"), [] { return new FrmRepMovBancos; });
    registrar_formulario(QStringLiteral("FrmRepMovBan"), [] { return new FrmRepMovBancos; });
    registrar_formulario(QStringLiteral("FrmEdoCtaCte"), [] { return new FrmEdoCtaCte; });
    registrar_formulario(QStringLiteral("FrmRCEC"), [] { return new FrmEdoCtaCte(ModoEstadoCuenta::CuentasPorCobrar); });
    registrar_formulario(QStringLiteral("FrmRepAntC"), [] { return new FrmRepAnticipos(true); });
    registrar_formulario(QStringLiteral("FrmRepAntP"), [] { return new FrmRepAnticipos(false); });
    registrar_formulario(QStringLiteral("FrmRelComp"), [] { return new FrmRelComp; });
    registrar_formulario(QStringLiteral("FrmFacXCob"), [] { return new FrmFacturasPagos(true); });
    registrar_formulario(QStringLiteral("FrmFacXPag"), [] { return new FrmFacturasPagos(false); });
    registrar_formulario(QStringLiteral("FrmRepPagoMes"), [] { return new FrmRepPagoMes; });
    registrar_formulario(QStringLiteral("FrmRepCxP"), [] { return new FrmRepCxP; });
    registrar_formulario(QStringLiteral("FrmRepCxc"), [] { return new FrmRepCxc; });
    registrar_formulario(QStringLiteral("FrmAnaCxc"), [] { return new FrmAnaCxc; });
    registrar_formulario(QStringLiteral("FrmDetDeuda"), [] { return new FrmDetDeuda; });
    registrar_formulario(QStringLiteral("FrmCobLot"), [] { return new FrmCobLot; });
    registrar_formulario(QStringLiteral("FrmRCobLote"), [] { return new FrmRCobLote; });
    registrar_formulario(QStringLiteral("FrmRepPPD"), [] { return new FrmRepPPD; });
    registrar_formulario(QStringLiteral("FrmAgPagos"), [] { return new FrmAgPagos; });
    registrar_formulario(QStringLiteral("FrmRepPProv"), [] { return new FrmRepPProv; });
    registrar_formulario(QStringLiteral("FrmOrdenPago"), [] { return new FrmOrdenPago; });
    registrar_formulario(QStringLiteral("FrmDocOP"), [] { return new FrmDocOP; });
    registrar_formulario(QStringLiteral("FrmEdoCtaProv"), [] { return new FrmEdoCtaCte(ModoEstadoCuenta::Proveedor); });
}

}  // namespace morvel
