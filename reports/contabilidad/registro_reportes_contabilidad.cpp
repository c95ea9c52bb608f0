#include "reports/contabilidad/registro_reportes_contabilidad.h"

#include "core/ui/formularios.h"
#include "reports/contabilidad/frm_asi_diarios.h"
#include "reports/contabilidad/frm_balance_comp.h"
#include "reports/contabilidad/frm_fde.h"
#include "reports/contabilidad/frm_libro_mayor.h"
#include "reports/contabilidad/frm_mayor_general.h"
#include "reports/contabilidad/frm_rep_cc.h"
#include "reports/contabilidad/frm_rep_ef.h"
#include "reports/contabilidad/frm_rpc.h"
#include "reports/contabilidad/frm_rpsto_gto.h"

namespace morvel {

void registrar_reportes_contabilidad() {
    registrar_formulario(QStringLiteral("FrmAsiDiarios"), [] { return new FrmAsiDiarios; });
    registrar_formulario(QStringLiteral("FrmLibroMayor"), [] { return new FrmLibroMayor; });
    registrar_formulario(QStringLiteral("FrmBalanceComp"), [] { return new FrmBalanceComp; });
    registrar_formulario(QStringLiteral("FrmRepEF"), [] { return new FrmRepEF; });
    registrar_formulario(QStringLiteral("FrmMayorGeneral"), [] { return new FrmMayorGeneral; });
    registrar_formulario(QStringLiteral("FrmRPC"), [] { return new FrmRPC; });
    registrar_formulario(QStringLiteral("FrmRepCC"), [] { return new FrmRepCC; });
    registrar_formulario(QStringLiteral("FrmFde"), [] { return new FrmFde; });
    registrar_formulario(QStringLiteral("FrmRpstoxGto"), [] { return new FrmRpstoxGto; });
}

}  // namespace morvel
