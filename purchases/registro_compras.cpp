#include "purchases/registro_compras.h"

#include "core/ui/formularios.h"
#include "purchases/frm_compras.h"
#include "purchases/frm_compras_diarias.h"
#include "purchases/frm_pro_doc_nf.h"
#include "purchases/registro_requisiciones.h"

namespace morvel {

void registrar_formularios_compras() {
    registrar_formulario(QStringLiteral("FrmCompras"), [] { return new FrmCompras; });
    registrar_formulario(QStringLiteral("FrmComprasDiarias"), [] { return new FrmComprasDiarias; });
    registrar_formulario(QStringLiteral("FrmProDocNF"), [] { return new FrmProDocNF; });
    registrar_formularios_requisiciones();
}

}  // namespace morvel
