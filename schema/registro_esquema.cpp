#include "schema/registro_esquema.h"

#include "core/ui/formularios.h"
#include "schema/frm_migrar_pc.h"

namespace morvel {

void registrar_formularios_esquema()
{
    registrar_formulario(QStringLiteral("FrmMigrarPC"), [] { return new FrmMigrarPC; });
}

}  // namespace morvel
