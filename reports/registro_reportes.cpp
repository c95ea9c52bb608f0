#include "reports/registro_reportes.h"

#include "core/ui/formularios.h"
#include "reports/frm_ag_pagos.h"
#include "reports/frm_ana_cxc.h"
#include "reports/frm_artx_com.h"
#include "reports/frm_asi_diarios.h"
#include "reports/frm_balance_comp.h"
#include "reports/frm_cob_lot.h"
#include "reports/frm_comx_ar.h"
#include "reports/frm_cpra_anuales.h"
#include "reports/frm_comx_art.h"
#include "reports/frm_edo_cta_cte.h"
#include "reports/frm_egr_pro.h"
#include "reports/frm_fde.h"
#include "reports/frm_libro_mayor.h"
#include "reports/frm_libro_seniat.h"
#include "reports/frm_lto_clientes.h"
#include "reports/frm_lto_proveedores.h"
#include "reports/frm_orden_pago.h"
#include "reports/frm_rep_art_mv.h"
#include "reports/frm_rep_art_per.h"
#include "reports/frm_rep_cxc.h"
#include "reports/frm_rep_cp.h"
#include "reports/frm_rep_cxp.h"
#include "reports/frm_rep_lote_uc.h"
#include "reports/frm_rep_maq.h"
#include "reports/frm_rep_lista_precio.h"
#include "reports/frm_rep_mov_bancos.h"
#include "reports/frm_rep_ppd.h"
#include "reports/frm_rep_pprov.h"
#include "reports/frm_rep_romana.h"
#include "reports/frm_rep_trabajador.h"
#include "reports/frm_rep_vc.h"
#include "reports/frm_ring_cte.h"
#include "reports/frm_reportes_dinero.h"
#include "reports/frm_mayor_general.h"
#include "reports/frm_oc.h"
#include "reports/frm_rep_cc.h"
#include "reports/frm_rep_ef.h"
#include "reports/frm_rpc.h"
#include "reports/frm_rpsto_gto.h"
#include "reports/frm_vta_anuales.h"
#include "reports/frm_vtax_art.h"
#include "reports/frm_vtax_zona.h"
#include "reports/frm_res_vtas.h"
#include "reports/frm_c_vend.h"
#include "reports/frm_rep_cte_art.h"
#include "reports/frm_vtas_semanales.h"
#include "reports/frm_rep_vpm.h"
#include "reports/frm_art_x_gru.h"
#include "reports/frm_rserv_x_cli.h"

namespace morvel {

void registrar_formularios_reportes() {
    registrar_formulario(QStringLiteral("FrmAsiDiarios"), [] { return new FrmAsiDiarios; });
    registrar_formulario(QStringLiteral("FrmLibroMayor"), [] { return new FrmLibroMayor; });
    registrar_formulario(QStringLiteral("FrmBalanceComp"), [] { return new FrmBalanceComp; });
    registrar_formulario(QStringLiteral("FrmRepEF"), [] { return new FrmRepEF; });
    registrar_formulario(QStringLiteral("FrmMayorGeneral"), [] { return new FrmMayorGeneral; });
    registrar_formulario(QStringLiteral("FrmRPC"), [] { return new FrmRPC; });
    registrar_formulario(QStringLiteral("FrmRepCC"), [] { return new FrmRepCC; });
    registrar_formulario(QStringLiteral("FrmFde"), [] { return new FrmFde; });
    registrar_formulario(QStringLiteral("FrmRpstoxGto"), [] { return new FrmRpstoxGto; });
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
    registrar_formulario(QStringLiteral("FrmRepCP"), [] { return new FrmRepCP; });
    registrar_formulario(QStringLiteral("FrmRComPagos"), [] { return new FrmRComPagos; });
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
    registrar_formulario(QStringLiteral("FrmRepArtPer"), [] { return new FrmRepArtPer; });
    registrar_formulario(QStringLiteral("FrmRepVenPer"), [] { return new FrmRepTrabajador(RolTrabajador::Vendedor); });
    registrar_formulario(QStringLiteral("FrmrInsPer"), [] { return new FrmRepTrabajador(RolTrabajador::Instalador); });
    registrar_formulario(QStringLiteral("FrmCobPer"), [] { return new FrmRepTrabajador(RolTrabajador::Cobrador); });
    registrar_formulario(QStringLiteral("FrmRepArtMV"), [] { return new FrmRepArtMV; });
    registrar_formulario(QStringLiteral("FrmRIngCte"), [] { return new FrmRIngCte; });
    registrar_formulario(QStringLiteral("FrmLtoClientes"), [] { return new FrmLtoClientes; });
    registrar_formulario(QStringLiteral("FrmRepLoteUC"), [] { return new FrmRepLoteUC; });
    registrar_formulario(QStringLiteral("FrmRepRomana"), [] { return new FrmRepRomana; });
    registrar_formulario(QStringLiteral("FrmLibroSeniat"), [] { return new FrmLibroSeniat(false); });
    registrar_formulario(QStringLiteral("FrmLibroSeniat2"), [] { return new FrmLibroSeniat(true); });
    registrar_formulario(QStringLiteral("FrmComxAr"), [] { return new FrmComxAr; });
    registrar_formulario(QStringLiteral("FrmLtoProveedores"), [] { return new FrmLtoProveedores; });
    registrar_formulario(QStringLiteral("FrmRepMaq"), [] { return new FrmRepMaq; });
    registrar_formulario(QStringLiteral("FrmCpraAnuales"), [] { return new FrmCpraAnuales; });
    registrar_formulario(QStringLiteral("FrmOc"), [] { return new FrmOc; });
    registrar_formulario(QStringLiteral("FrmEgrPro"), [] { return new FrmEgrPro; });
    registrar_formulario(QStringLiteral("FrmComxArt"), [] { return new FrmComxArt; });
    registrar_formulario(QStringLiteral("FrmArtxCom"), [] { return new FrmArtxCom; });
    registrar_formulario(QStringLiteral("FrmVtaxArt"), [] { return new FrmVtaxArt; });
    registrar_formulario(QStringLiteral("FrmRepListaPrecio"), [] { return new FrmRepListaPrecio(false); });
    registrar_formulario(QStringLiteral("FrmListaDP"), [] { return new FrmRepListaPrecio(true); });
    registrar_formulario(QStringLiteral("FrmRepVC"), [] { return new FrmRepVC; });
    registrar_formulario(QStringLiteral("FrmVtaxZona"), [] { return new FrmVtaxZona; });
    registrar_formulario(QStringLiteral("FrmEdoCtaProv"), [] { return new FrmEdoCtaCte(ModoEstadoCuenta::Proveedor); });
    registrar_formulario(QStringLiteral("FrmVtaAnuales"), [] { return new FrmVtaAnuales; });
    registrar_formulario(QStringLiteral("FrmResVtas"), [] { return new FrmResVtas; });
    registrar_formulario(QStringLiteral("FrmCVend"), [] { return new FrmCVend; });
    registrar_formulario(QStringLiteral("FrmRepCteArt"), [] { return new FrmRepCteArt; });
    registrar_formulario(QStringLiteral("FrmVtasSemanales"), [] { return new FrmVtasSemanales; });
    registrar_formulario(QStringLiteral("FrmRepVPM"), [] { return new FrmRepVPM; });
    registrar_formulario(QStringLiteral("FrmArtXGru"), [] { return new FrmArtXGru; });
    registrar_formulario(QStringLiteral("FrmRServXCli"), [] { return new FrmRServXCli; });
}

}  // namespace morvel
