#include "finance/registro_pagos.h"

#include "core/ui/formularios.h"
#include "finance/frm_cxc.h"
#include "finance/frm_oi_ant.h"
#include "finance/frm_pagos.h"

namespace morvel {

void registrar_formularios_pagos()
{
    registrar_formulario(QStringLiteral("FrmPagos"), [] { return new FrmPagos; });
    registrar_formulario(QStringLiteral("FrmCxC"), [] { return new FrmCxC; });
    registrar_formulario(QStringLiteral("FrmOiAnt"), [] { return new FrmOiAnt; });
}

}  // namespace morvel
