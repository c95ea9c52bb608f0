#include "fiscal/registro_fiscal.h"

#include "core/ui/formularios.h"
#include "fiscal/frm_aff.h"
#include "fiscal/frm_imp_fiscal.h"
#include "fiscal/frm_mfr.h"
#include "fiscal/frm_mtto.h"
#include "fiscal/frm_reg_inv.h"
#include "fiscal/frm_rel_vta.h"
#include "fiscal/frm_rep_xz.h"
#include "fiscal/frm_vtas_d.h"

namespace morvel {

void registrar_formularios_fiscal() {
    registrar_formulario(QStringLiteral("FrmImpFiscal"), [] { return new FrmImpFiscal; });
    registrar_formulario(QStringLiteral("FrmImpFiscalLX"), [] { return new FrmImpFiscalLX; });
    registrar_formulario(QStringLiteral("FrmRepXZ"), [] { return new FrmRepXZ; });
    registrar_formulario(QStringLiteral("FrmRepXZLX"), [] { return new FrmRepXZLX; });
    registrar_formulario(QStringLiteral("FrmMFR"), [] { return new FrmMFR; });
    registrar_formulario(QStringLiteral("FrmRelVta"), [] { return new FrmRelVta; });
    registrar_formulario(QStringLiteral("FrmMtto"), [] { return new FrmMtto; });
    registrar_formulario(QStringLiteral("FrmRegInv"), [] { return new FrmRegInv; });
    registrar_formulario(QStringLiteral("FrmAFF"), [] { return new FrmAFF; });
    // the sales form of fiscal-printer and distributor installations
    registrar_formulario(QStringLiteral("FrmVtasD"), [] { return new FrmVtasD; });
}

}  // namespace morvel
