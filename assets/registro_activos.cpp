#include "assets/registro_activos.h"

#include "assets/frm_activos_fijos.h"
#include "assets/frm_gaf.h"
#include "assets/frm_mantenimiento.h"
#include "assets/frm_rep_activos.h"
#include "assets/frm_reportes_mantenimiento.h"
#include "core/ui/formularios.h"

namespace morvel {

void registrar_formularios_activos() {
    registrar_formulario(QStringLiteral("FrmActivosFijos"), [] { return new FrmActivosFijos; });
    registrar_formulario(QStringLiteral("FrmDetActFijo"), [] { return new FrmDetActFijo; });
    registrar_formulario(QStringLiteral("FrmActMeses"), [] { return new FrmActMeses; });
    registrar_formulario(QStringLiteral("FrmGAF"), [] { return new FrmGAF; });
    registrar_formulario(QStringLiteral("FrmRepActivos"), [] { return new FrmRepActivos; });
    registrar_formulario(QStringLiteral("FrmDetMtto"), [] { return new FrmDetMtto; });
    registrar_formulario(QStringLiteral("FrmSolMtto"), [] { return new FrmSolMtto; });
    registrar_formulario(QStringLiteral("FrmNotasMtto"), [] { return new FrmNotasMtto; });
    registrar_formulario(QStringLiteral("FrmPlanMtto"), [] { return new FrmPlanMtto; });
    registrar_formulario(QStringLiteral("FrmCompMtto"), [] { return new FrmCompMtto; });
    registrar_formulario(QStringLiteral("FrmRInsMtto"), [] { return new FrmRInsMtto; });
    registrar_formulario(QStringLiteral("FrmRMttoAF"), [] { return new FrmRMttoAF; });
    registrar_formulario(QStringLiteral("FrmRMttoMq"), [] { return new FrmRMttoMq; });
}

}  // namespace morvel
