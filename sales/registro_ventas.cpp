#include "sales/registro_ventas.h"

#include "core/ui/formularios.h"
#include "sales/frm_aprobar.h"
#include "sales/frm_cerrar_doc.h"
#include "sales/frm_gen_nc.h"
#include "sales/frm_gncd.h"
#include "sales/frm_pago_directo.h"
#include "sales/frm_sub_art.h"
#include "sales/frm_ventas.h"
#include "sales/frmb_art_unico.h"

namespace morvel {

void registrar_formularios_ventas()
{
    registrar_formulario(QStringLiteral("FrmVentas"), [] { return new FrmVentas; });
    registrar_formulario(QStringLiteral("FrmGenNC"), [] { return new FrmGenNC; });
    registrar_formulario(QStringLiteral("FrmGNCD"), [] { return new FrmGNCD; });
    registrar_formulario(QStringLiteral("FrmCerrarDoc"), [] { return new FrmCerrarDoc; });
    registrar_formulario(QStringLiteral("FrmAprobar"), [] { return new FrmAprobar; });
    registrar_formulario(QStringLiteral("FrmPagoDirecto"), [] { return new FrmPagoDirecto; });
    registrar_formulario(QStringLiteral("FrmSubArt"), [] { return new FrmSubArt; });
    registrar_formulario(QStringLiteral("FrmbArtUnico"), [] { return new FrmbArtUnico; });
}

}  // namespace morvel
