#include "reports/registro_reportes.h"

#include "core/ui/formularios.h"
#include "reports/frm_asi_diarios.h"
#include "reports/frm_libro_mayor.h"

namespace morvel {

void registrar_formularios_reportes() {
    registrar_formulario(QStringLiteral("FrmAsiDiarios"), [] { return new FrmAsiDiarios; });
    registrar_formulario(QStringLiteral("FrmLibroMayor"), [] { return new FrmLibroMayor; });
}

}  // namespace morvel
