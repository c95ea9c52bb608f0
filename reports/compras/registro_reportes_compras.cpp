#include "reports/compras/registro_reportes_compras.h"

#include "core/ui/formularios.h"
#include "reports/compras/frm_artx_com.h"
#include "reports/compras/frm_comx_ar.h"
#include "reports/compras/frm_comx_art.h"
#include "reports/compras/frm_cpra_anuales.h"
#include "reports/compras/frm_egr_pro.h"
#include "reports/compras/frm_lto_proveedores.h"
#include "reports/compras/frm_oc.h"
#include "reports/compras/frm_rep_maq.h"

namespace morvel {

void registrar_reportes_compras() {
    registrar_formulario(QStringLiteral("FrmComxAr"), [] { return new FrmComxAr; });
    registrar_formulario(QStringLiteral("FrmLtoProveedores"), [] { return new FrmLtoProveedores; });
    registrar_formulario(QStringLiteral("FrmRepMaq"), [] { return new FrmRepMaq; });
    registrar_formulario(QStringLiteral("FrmCpraAnuales"), [] { return new FrmCpraAnuales; });
    registrar_formulario(QStringLiteral("FrmOc"), [] { return new FrmOc; });
    registrar_formulario(QStringLiteral("FrmEgrPro"), [] { return new FrmEgrPro; });
    registrar_formulario(QStringLiteral("FrmComxArt"), [] { return new FrmComxArt; });
    registrar_formulario(QStringLiteral("FrmArtxCom"), [] { return new FrmArtxCom; });
}

}  // namespace morvel
