#include "finance/registro_bancos.h"

#include "core/ui/formularios.h"
#include "finance/frm_ing_egr.h"

namespace morvel {

void registrar_formularios_bancos()
{
    registrar_formulario(QStringLiteral("FrmIngEgr"), [] { return new FrmIngEgr; });
}

}  // namespace morvel
