#include "finance/registro_bancos.h"

#include "core/ui/formularios.h"
#include "finance/frm_bancos.h"
#include "finance/frm_c_ing_egr.h"
#include "finance/frm_cheque.h"
#include "finance/frm_ctas_bancarias.h"
#include "finance/frm_ing_egr.h"
#include "finance/frm_mov_bancos.h"
#include "finance/frm_nro_cheques.h"
#include "finance/frm_saldo_ini.h"
#include "finance/frm_transferencia.h"
#include "finance/rep_conciliacion.h"

namespace morvel {

void registrar_formularios_bancos()
{
    registrar_formulario(QStringLiteral("FrmIngEgr"), [] { return new FrmIngEgr; });
    registrar_formulario(QStringLiteral("FrmCIngEgr"), [] { return new FrmCIngEgr; });
    registrar_formulario(QStringLiteral("FrmTransferencia"), [] { return new FrmTransferencia; });
    registrar_formulario(QStringLiteral("FrmNroCheques"), [] { return new FrmNroCheques; });
    // bank accounts, ledger and reconciliation
    registrar_formulario(QStringLiteral("FrmMovBancos"), [] { return new FrmMovBancos; });
    registrar_formulario(QStringLiteral("FrmCtasBancDet"), [] { return new FrmCtasBancDet; });
    registrar_formulario(QStringLiteral("FrmCtasBancarias"), [] { return new FrmCtasBancarias; });
    registrar_formulario(QStringLiteral("FrmBancos"), [] { return new FrmBancos(ListaBancaria::Bancos); });
    registrar_formulario(QStringLiteral("FrmBenef"), [] { return new FrmBancos(ListaBancaria::Beneficiarios); });
    registrar_formulario(QStringLiteral("FrmSaldoIni"), [] { return new FrmSaldoIni; });
    registrar_formulario(QStringLiteral("FrmArchivo"), [] { return new FrmArchivo; });
    registrar_formulario(QStringLiteral("FrmRepConciliacion"), [] { return new FrmRepConciliacion; });
    registrar_formulario(QStringLiteral("FrmCheque"), [] { return new FrmCheque; });
}

}  // namespace morvel
