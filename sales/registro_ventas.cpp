#include "sales/registro_ventas.h"

#include "core/ui/formularios.h"
#include "sales/frm_pago_directo.h"
#include "sales/frm_ventas.h"

namespace morvel {

void registrar_formularios_ventas()
{
    registrar_formulario(QStringLiteral("FrmVentas"), [] { return new FrmVentas; });
    registrar_formulario(QStringLiteral("FrmPagoDirecto"), [] { return new FrmPagoDirecto; });
}

}  // namespace morvel
