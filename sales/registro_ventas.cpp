#include "sales/registro_ventas.h"

#include "core/ui/formularios.h"
#include "sales/frm_pago_directo.h"
#include "sales/frm_sub_art.h"
#include "sales/frm_ventas.h"
#include "sales/frmb_art_unico.h"

namespace morvel {

void registrar_formularios_ventas()
{
    registrar_formulario(QStringLiteral("FrmVentas"), [] { return new FrmVentas; });
    registrar_formulario(QStringLiteral("FrmPagoDirecto"), [] { return new FrmPagoDirecto; });
    registrar_formulario(QStringLiteral("FrmSubArt"), [] { return new FrmSubArt; });
    registrar_formulario(QStringLiteral("FrmbArtUnico"), [] { return new FrmbArtUnico; });
}

}  // namespace morvel
