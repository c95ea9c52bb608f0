#include "accounting/registro_contabilidad.h"

#include "accounting/frm_asi_aut.h"
#include "accounting/frm_asientos.h"
#include "accounting/frm_centros_costo.h"
#include "accounting/frm_cta_cont.h"
#include "accounting/frm_det_asi.h"
#include "accounting/frm_ejer_econ.h"
#include "accounting/frm_herramientas_contables.h"
#include "core/ui/formularios.h"

namespace morvel {

void registrar_formularios_contabilidad() {
    registrar_formulario(QStringLiteral("FrmCtaCont"), [] { return new FrmCtaCont; });
    registrar_formulario(QStringLiteral("FrmAsientos"), [] { return new FrmAsientos; });
    registrar_formulario(QStringLiteral("FrmAsiAut"), [] { return new FrmAsiAut; });
    // Journal browser and accounting tools.
    registrar_formulario(QStringLiteral("FrmDetAsi"), [] { return new FrmDetAsi; });
    registrar_formulario(QStringLiteral("FrmEjerEcon"), [] { return new FrmEjerEcon; });
    registrar_formulario(QStringLiteral("FrmGcc"), [] { return new FrmGcc; });
    registrar_formulario(QStringLiteral("FrmRpsto"), [] { return new FrmRpsto; });
    registrar_formulario(QStringLiteral("FrmTasaInt"), [] { return new FrmTasaInt; });
    registrar_formulario(QStringLiteral("FrmAjuxInf"), [] { return new FrmAjuxInf; });
    registrar_formulario(QStringLiteral("FrmDetCta"), [] { return new FrmDetCta; });
    registrar_formulario(QStringLiteral("FrmAsiAvan"), [] { return new FrmAsiAvan; });
    registrar_formulario(QStringLiteral("FrmFE"), [] { return new FrmFE; });
    registrar_formulario(QStringLiteral("FrmAsmde"), [] { return new FrmAsmde; });
}

}  // namespace morvel
