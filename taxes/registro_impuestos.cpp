#include "taxes/registro_impuestos.h"

#include "core/ui/formularios.h"
#include "taxes/frm_comp_pn.h"
#include "taxes/frm_comprobantes.h"
#include "taxes/frm_cta_iva.h"
#include "taxes/frm_res_consolidado.h"
#include "taxes/frm_igtf.h"
#include "taxes/frm_imp_mun.h"
#include "taxes/frm_islr2.h"
#include "taxes/frm_islr_m.h"
#include "taxes/frm_islr_prov.h"
#include "taxes/frm_libro_compras.h"
#include "taxes/frm_lae.h"
#include "taxes/frm_libro_compras_imp.h"
#include "taxes/frm_libro_ventas.h"
#include "taxes/frm_libros_ventas_agrupados.h"
#include "taxes/frm_rep_islr.h"
#include "taxes/frm_libro_tros.h"
#include "taxes/frm_r_islr2.h"
#include "taxes/frm_ret_lote.h"
#include "taxes/frm_ret_res_islr.h"
#include "taxes/frm_rep_igtf.h"
#include "taxes/frm_rep_lae.h"
#include "taxes/frm_res_iva.h"
#include "taxes/frm_ret_trab.h"
#include "taxes/frm_retenciones.h"
#include "taxes/frm_ventas_igtf.h"

namespace morvel {

void registrar_formularios_impuestos() {
    registrar_formulario(QStringLiteral("FrmRetenciones"), [] { return new FrmRetenciones; });
    registrar_formulario(QStringLiteral("FrmRetAnu"), [] { return new FrmRetAnu; });
    registrar_formulario(QStringLiteral("FrmFDec"), [] { return new FrmFDec; });
    registrar_formulario(QStringLiteral("FrmRetTrab"), [] { return new FrmRetTrab; });
    registrar_formulario(QStringLiteral("FrmIslrM"), [] { return new FrmIslrM; });
    registrar_formulario(QStringLiteral("FrmRetLote"), [] { return new FrmRetLote; });
    registrar_formulario(QStringLiteral("FrmCompPN"), [] { return new FrmCompPN; });
    registrar_formulario(QStringLiteral("FrmIslrProv"), [] { return new FrmIslrProv; });
    registrar_formulario(QStringLiteral("FrmRetIVa"), [] { return new FrmRetIVa; });
    registrar_formulario(QStringLiteral("FrmLibroComprasImp"), [] { return new FrmLibroComprasImp; });
    registrar_formulario(QStringLiteral("FrmRetResIslr"), [] { return new FrmRetResIslr; });
    registrar_formulario(QStringLiteral("FrmLibroCompras"), [] { return new FrmLibroCompras; });
    registrar_formulario(QStringLiteral("FrmLibroVentas"), [] { return new FrmLibroVentas; });
    registrar_formulario(QStringLiteral("FrmLibroVentasCF"), [] { return new FrmLibroVentasCF; });
    registrar_formulario(QStringLiteral("FrmLibroVentasMF"), [] { return new FrmLibroVentasMF; });
    registrar_formulario(QStringLiteral("FrmRepIslr"), [] { return new FrmRepIslr; });
    registrar_formulario(QStringLiteral("FrmIslr"), [] { return new FrmIslr; });
    registrar_formulario(QStringLiteral("FrmResIva"), [] { return new FrmResIva; });
    registrar_formulario(QStringLiteral("FrmImpMun"), [] { return new FrmImpMun; });
    registrar_formulario(QStringLiteral("FrmLibroTros"), [] { return new FrmLibroTros; });
    registrar_formulario(QStringLiteral("FrmISLR2"), [] { return new FrmISLR2; });
    registrar_formulario(QStringLiteral("FrmrIslr2"), [] { return new FrmrIslr2; });
    registrar_formulario(QStringLiteral("FrmRImpMun"), [] { return new FrmRImpMun; });
    registrar_formulario(QStringLiteral("FrmCtaIva"), [] { return new FrmCtaIva; });
    registrar_formulario(QStringLiteral("FrmResConsolidado"), [] { return new FrmResConsolidado; });
    registrar_formulario(QStringLiteral("FrmIgtf"), [] { return new FrmIgtf; });
    registrar_formulario(QStringLiteral("FrmVentasIGTF"), [] { return new FrmVentasIGTF; });
    registrar_formulario(QStringLiteral("FrmRepIGTF"), [] { return new FrmRepIGTF; });
    registrar_formulario(QStringLiteral("FrmLae"), [] { return new FrmLae; });
    registrar_formulario(QStringLiteral("FrmRepLae"), [] { return new FrmRepLae; });
}

}  // namespace morvel
