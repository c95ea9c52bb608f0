#include "sales/registro_presupuestos.h"

#include "core/ui/formularios.h"
#include "sales/frm_ppto_mm.h"
#include "sales/frm_presupuesto.h"
#include "sales/frm_rpspto.h"

namespace morvel {

void registrar_formularios_presupuestos()
{
    registrar_formulario(QStringLiteral("FrmRpspto"), [] { return new FrmRpspto; });
    registrar_formulario(QStringLiteral("FrmPptoMM"), [] { return new FrmPptoMM; });
    registrar_formulario(QStringLiteral("FrmCotWeb"), [] { return new FrmCotWeb; });
    registrar_formulario(QStringLiteral("FrmEspecificacion"), [] { return new FrmEspecificacion; });
    registrar_formulario(QStringLiteral("FrmEnvio"), [] { return new FrmEnvio; });
    registrar_formulario(QStringLiteral("FrmPresupuesto"), [] { return new FrmPresupuesto; });
    registrar_formulario(QStringLiteral("FrmDetApdo"), [] { return new FrmDetApdo; });
}

}  // namespace morvel
