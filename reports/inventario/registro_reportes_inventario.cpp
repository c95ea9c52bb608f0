#include "reports/inventario/registro_reportes_inventario.h"

#include "core/ui/formularios.h"
#include "reports/inventario/frm_libro_seniat.h"
#include "reports/inventario/frm_rep_lote_uc.h"
#include "reports/inventario/frm_rep_romana.h"

namespace morvel {

void registrar_reportes_inventario() {
    registrar_formulario(QStringLiteral("FrmRepLoteUC"), [] { return new FrmRepLoteUC; });
    registrar_formulario(QStringLiteral("FrmRepRomana"), [] { return new FrmRepRomana; });
    registrar_formulario(QStringLiteral("FrmLibroSeniat"), [] { return new FrmLibroSeniat(false); });
    registrar_formulario(QStringLiteral("FrmLibroSeniat2"), [] { return new FrmLibroSeniat(true); });
}

}  // namespace morvel
