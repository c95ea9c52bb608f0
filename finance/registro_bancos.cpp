#include "finance/registro_bancos.h"

#include "core/ui/formularios.h"
#include "finance/frm_c_ing_egr.h"
#include "finance/frm_ing_egr.h"
#include "finance/frm_nro_cheques.h"
#include "finance/frm_transferencia.h"

namespace morvel {

void registrar_formularios_bancos()
{
    registrar_formulario(QStringLiteral("FrmIngEgr"), [] { return new FrmIngEgr; });
    registrar_formulario(QStringLiteral("FrmCIngEgr"), [] { return new FrmCIngEgr; });
    registrar_formulario(QStringLiteral("FrmTransferencia"), [] { return new FrmTransferencia; });
    registrar_formulario(QStringLiteral("FrmNroCheques"), [] { return new FrmNroCheques; });
}

}  // namespace morvel
