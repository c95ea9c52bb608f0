#include "reports/ventas/registro_reportes_ventas.h"

#include "core/ui/formularios.h"
#include "reports/ventas/frm_art_x_gru.h"
#include "reports/ventas/frm_c_vend.h"
#include "reports/ventas/frm_lto_clientes.h"
#include "reports/ventas/frm_rep_art_mv.h"
#include "reports/ventas/frm_rep_art_per.h"
#include "reports/ventas/frm_rep_cte_art.h"
#include "reports/ventas/frm_rep_lista_precio.h"
#include "reports/ventas/frm_rep_ppd.h"
#include "reports/ventas/frm_rep_trabajador.h"
#include "reports/ventas/frm_rep_vc.h"
#include "reports/ventas/frm_rep_vpm.h"
#include "reports/ventas/frm_res_vtas.h"
#include "reports/ventas/frm_ring_cte.h"
#include "reports/ventas/frm_rserv_x_cli.h"
#include "reports/ventas/frm_vta_anuales.h"
#include "reports/ventas/frm_vtas_semanales.h"
#include "reports/ventas/frm_vtax_art.h"
#include "reports/ventas/frm_vtax_zona.h"

namespace morvel {

void registrar_reportes_ventas() {
    registrar_formulario(QStringLiteral("FrmRepPPD"), [] { return new FrmRepPPD; });
    registrar_formulario(QStringLiteral("FrmRepArtPer"), [] { return new FrmRepArtPer; });
    registrar_formulario(QStringLiteral("FrmRepVenPer"), [] { return new FrmRepTrabajador(RolTrabajador::Vendedor); });
    registrar_formulario(QStringLiteral("FrmrInsPer"), [] { return new FrmRepTrabajador(RolTrabajador::Instalador); });
    registrar_formulario(QStringLiteral("FrmCobPer"), [] { return new FrmRepTrabajador(RolTrabajador::Cobrador); });
    registrar_formulario(QStringLiteral("FrmRepArtMV"), [] { return new FrmRepArtMV; });
    registrar_formulario(QStringLiteral("FrmRIngCte"), [] { return new FrmRIngCte; });
    registrar_formulario(QStringLiteral("FrmLtoClientes"), [] { return new FrmLtoClientes; });
    registrar_formulario(QStringLiteral("FrmVtaxArt"), [] { return new FrmVtaxArt; });
    registrar_formulario(QStringLiteral("FrmRepListaPrecio"), [] { return new FrmRepListaPrecio(false); });
    registrar_formulario(QStringLiteral("FrmListaDP"), [] { return new FrmRepListaPrecio(true); });
    registrar_formulario(QStringLiteral("FrmRepVC"), [] { return new FrmRepVC; });
    registrar_formulario(QStringLiteral("FrmVtaxZona"), [] { return new FrmVtaxZona; });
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
