#include "inventory/registro.h"

#include "core/ui/formularios.h"
#include "inventory/existencia_fecha.h"
#include "inventory/frm_c_alm.h"

namespace morvel {

void registrar_formularios_inventario() {
    instalar_motor_inventario();
    registrar_formulario(QStringLiteral("FrmcAlm"), [] { return new FrmcAlm; });
}

}  // namespace morvel
