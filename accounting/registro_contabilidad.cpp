#include "accounting/registro_contabilidad.h"

#include "accounting/frm_asi_aut.h"
#include "accounting/frm_asientos.h"
#include "accounting/frm_cta_cont.h"
#include "core/ui/formularios.h"

namespace morvel {

void registrar_formularios_contabilidad() {
    registrar_formulario(QStringLiteral("FrmCtaCont"), [] { return new FrmCtaCont; });
    registrar_formulario(QStringLiteral("FrmAsientos"), [] { return new FrmAsientos; });
    registrar_formulario(QStringLiteral("FrmAsiAut"), [] { return new FrmAsiAut; });
}

}  // namespace morvel
