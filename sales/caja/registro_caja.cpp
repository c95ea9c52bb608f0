#include "sales/caja/registro_caja.h"

#include "core/ui/formularios.h"
#include "sales/caja/frm_abonar_caja.h"
#include "sales/caja/frm_abonar_caja_v2.h"
#include "sales/caja/frm_cierre_caja.h"
#include "sales/caja/frm_cxc_abono.h"
#include "sales/caja/frm_sel_ant.h"
#include "sales/caja/frm_tipo_pago.h"

namespace morvel {

void registrar_formularios_caja()
{
    registrar_formulario(QStringLiteral("FrmAbonoCaja"), [] { return new FrmAbonoCaja; });
    registrar_formulario(QStringLiteral("FrmAbonarCajaV2"), [] { return new FrmAbonarCajaV2; });
    registrar_formulario(QStringLiteral("FrmCxcAbono"), [] { return new FrmCxcAbono; });
    registrar_formulario(QStringLiteral("frmCierreCaja"), [] { return new FrmCierreCaja; });
    registrar_formulario(QStringLiteral("FrmSelAnt"), [] { return new FrmSelAnt; });
    registrar_formulario(QStringLiteral("FrmTipoPago"), [] { return new FrmTipoPago; });
}

}  // namespace morvel
