#include "reports/registro_reportes.h"

#include "core/ui/formularios.h"
#include "reports/frm_asi_diarios.h"

namespace morvel {

void registrar_formularios_reportes() {
    registrar_formulario(QStringLiteral("FrmAsiDiarios"), [] { return new FrmAsiDiarios; });
}

}  // namespace morvel
