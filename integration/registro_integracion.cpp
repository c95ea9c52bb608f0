#include "integration/registro_integracion.h"

#include "core/ui/formularios.h"
#include "integration/frm_vent_ayuda.h"

namespace morvel {

void registrar_formularios_integracion()
{
    registrar_formulario(QStringLiteral("FrmVentAyuda"), [] { return new FrmVentAyuda; });
}

}  // namespace morvel
