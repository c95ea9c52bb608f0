#include "sales/registro_ventas.h"

#include "core/ui/formularios.h"
#include "sales/frm_gen_nc.h"
#include "sales/frm_ventas.h"

namespace morvel {

void registrar_formularios_ventas()
{
    registrar_formulario(QStringLiteral("FrmVentas"), [] { return new FrmVentas; });
    registrar_formulario(QStringLiteral("FrmGenNC"), [] { return new FrmGenNC; });
}

}  // namespace morvel
