#include "finance/payables/registro_cxp.h"

#include "core/ui/formularios.h"
#include "finance/payables/frm_anticipo.h"
#include "finance/payables/frm_aso_ant.h"
#include "finance/payables/frm_cxp.h"

namespace morvel {

void registrar_formularios_cxp()
{
    registrar_formulario(QStringLiteral("FrmCXP"), [] { return new FrmCXP; });
    registrar_formulario(QStringLiteral("FrmAnticipo"), [] { return new FrmAnticipo; });
    registrar_formulario(QStringLiteral("FrmAsoAnt"), [] { return new FrmAsoAnt; });
}

}  // namespace morvel
