#include "reports/bancos/registro_reportes_bancos.h"

#include "core/ui/formularios.h"
#include "reports/bancos/frm_rep_cp.h"
#include "reports/bancos/frm_rep_mov_bancos.h"
#include "reports/bancos/frm_rep_pprov.h"
#include "reports/bancos/frm_reportes_dinero.h"

namespace morvel {

void registrar_reportes_bancos() {
    // The bank movements report answers to both names its openers use.
    registrar_formulario(QStringLiteral("FrmRepMovBancos"), [] { return new FrmRepMovBancos; });
    registrar_formulario(QStringLiteral("FrmRepMovBan"), [] { return new FrmRepMovBancos; });
    registrar_formulario(QStringLiteral("FrmRepAntC"), [] { return new FrmRepAnticipos(true); });
    registrar_formulario(QStringLiteral("FrmRepAntP"), [] { return new FrmRepAnticipos(false); });
    registrar_formulario(QStringLiteral("FrmRelComp"), [] { return new FrmRelComp; });
    registrar_formulario(QStringLiteral("FrmFacXCob"), [] { return new FrmFacturasPagos(true); });
    registrar_formulario(QStringLiteral("FrmFacXPag"), [] { return new FrmFacturasPagos(false); });
    registrar_formulario(QStringLiteral("FrmRepPagoMes"), [] { return new FrmRepPagoMes; });
    registrar_formulario(QStringLiteral("FrmRepCP"), [] { return new FrmRepCP; });
    registrar_formulario(QStringLiteral("FrmRComPagos"), [] { return new FrmRComPagos; });
    registrar_formulario(QStringLiteral("FrmRepPProv"), [] { return new FrmRepPProv; });
}

}  // namespace morvel
