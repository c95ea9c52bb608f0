#include "finance/registro_pagos.h"

#include "core/ui/formularios.h"
#include "finance/frm_abonos.h"
#include "finance/frm_ant_cli.h"
#include "finance/frm_ant_prov.h"
#include "finance/frm_cxc.h"
#include "finance/frm_nc.h"
#include "finance/frm_oi_ant.h"
#include "finance/frm_pagos.h"

namespace morvel {

void registrar_formularios_pagos()
{
    registrar_formulario(QStringLiteral("FrmPagos"), [] { return new FrmPagos; });
    registrar_formulario(QStringLiteral("FrmCxC"), [] { return new FrmCxC; });
    registrar_formulario(QStringLiteral("FrmOiAnt"), [] { return new FrmOiAnt; });
    registrar_formulario(QStringLiteral("FrmAntProv"), [] { return new FrmAntProv; });
    registrar_formulario(QStringLiteral("FrmAntCli"), [] { return new FrmAntCli; });
    registrar_formulario(QStringLiteral("FrmAbonos"), [] { return new FrmAbonos; });
    registrar_formulario(QStringLiteral("FrmNc"), [] { return new FrmNc; });
}

}  // namespace morvel
