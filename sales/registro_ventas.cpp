#include "sales/registro_ventas.h"

#include "core/ui/formularios.h"
#include "sales/ajuste_venta.h"
#include "sales/frm_aprobar.h"
#include "sales/frm_cerrar_doc.h"
#include "sales/frm_cerrar_doc_me.h"
#include "sales/frm_factura_corporativo.h"
#include "sales/frm_gen_nc.h"
#include "sales/frm_gncd.h"
#include "sales/frm_pago_directo.h"
#include "sales/frm_sub_art.h"
#include "sales/frm_ventas.h"
#include "sales/frmb_art_unico.h"
#include "sales/comisiones/frm_comision.h"
#include "sales/comisiones/frm_comx_prod.h"
#include "sales/comisiones/frm_rep_comision.h"
#include "sales/comisiones/frm_reportes_comision.h"
#include "sales/precios/frm_act_costo.h"
#include "sales/precios/frm_act_precio.h"

namespace morvel {

void registrar_formularios_ventas()
{
    instalar_venta_ajuste(generar_venta_ajuste);
    registrar_formulario(QStringLiteral("FrmVentas"), [] { return new FrmVentas; });
    registrar_formulario(QStringLiteral("FrmGenNC"), [] { return new FrmGenNC; });
    registrar_formulario(QStringLiteral("FrmGNCD"), [] { return new FrmGNCD; });
    registrar_formulario(QStringLiteral("FrmCerrarDoc"), [] { return new FrmCerrarDoc; });
    registrar_formulario(QStringLiteral("FrmCerrarDocME"), [] { return new FrmCerrarDocME; });
    registrar_formulario(QStringLiteral("FrmFacturaCorporativo"), [] { return new FrmFacturaCorporativo; });
    registrar_formulario(QStringLiteral("FrmDocOE"), [] { return new FrmDocOE; });
    registrar_formulario(QStringLiteral("FrmAprobar"), [] { return new FrmAprobar; });
    registrar_formulario(QStringLiteral("FrmPagoDirecto"), [] { return new FrmPagoDirecto; });
    registrar_formulario(QStringLiteral("FrmSubArt"), [] { return new FrmSubArt; });
    registrar_formulario(QStringLiteral("FrmbArtUnico"), [] { return new FrmbArtUnico; });
    registrar_formulario(QStringLiteral("FrmComision"), [] { return new FrmComision; });
    registrar_formulario(QStringLiteral("FrmCGArt"), [] { return new FrmCGArt; });
    registrar_formulario(QStringLiteral("FrmCGArtRenglones"), [] { return new FrmCGArtRenglones; });
    registrar_formulario(QStringLiteral("FrmRepComision"), [] { return new FrmRepComision; });
    registrar_formulario(QStringLiteral("FrmComRes"), [] { return new FrmComRes; });
    registrar_formulario(QStringLiteral("FrmComxProd"), [] { return new FrmComxProd; });
    registrar_formulario(QStringLiteral("FrmComCon"), [] { return new FrmComCon; });
    registrar_formulario(QStringLiteral("FrmRComxProd"), [] { return new FrmRComxProd; });
    registrar_formulario(QStringLiteral("FrmRepServicio"), [] { return new FrmRepServicio; });
    registrar_formulario(QStringLiteral("FrmRepCom"), [] { return new FrmRepCom; });
    registrar_formulario(QStringLiteral("FrmActPrecio"), [] { return new FrmActPrecio; });
    registrar_formulario(QStringLiteral("FrmFactor"), [] { return new FrmFactor; });
    registrar_formulario(QStringLiteral("FrmActCosto"), [] { return new FrmActCosto; });
    registrar_formulario(QStringLiteral("FrmAPG"), [] { return new FrmAPG; });
}

}  // namespace morvel
