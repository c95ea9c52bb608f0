#include "finance/registro_pagos.h"

#include "core/ui/formularios.h"
#include "finance/frm_pagos.h"

namespace morvel {

void registrar_formularios_pagos()
{
    registrar_formulario(QStringLiteral("FrmPagos"), [] { return new FrmPagos; });
}

}  // namespace morvel
