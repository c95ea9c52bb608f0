#include "purchases/registro_compras.h"

#include "core/ui/formularios.h"
#include "purchases/frm_com_pago.h"
#include "purchases/frm_compras.h"
#include "purchases/frm_compras_diarias.h"
#include "purchases/frm_det_ant.h"
#include "purchases/frm_compras_import.h"
#include "purchases/frm_fac_adu.h"
#include "purchases/frm_ga.h"
#include "purchases/frm_importacion.h"
#include "purchases/frm_iva_a.h"
#include "purchases/frm_pro_doc_nf.h"
#include "purchases/registro_requisiciones.h"
#include "purchases/frm_rel_gto.h"
#include "purchases/frm_rep_rel_gto.h"
#include "purchases/frm_costos_compra.h"
#include "purchases/frm_lista_notas.h"
#include "purchases/frm_nr.h"
#include "purchases/frm_pro_doc_nf.h"
#include "purchases/frm_solicitudes.h"

namespace morvel {

void registrar_formularios_compras() {
    registrar_formulario(QStringLiteral("FrmCompras"), [] { return new FrmCompras; });
    registrar_formulario(QStringLiteral("FrmComprasDiarias"), [] { return new FrmComprasDiarias; });
    registrar_formulario(QStringLiteral("FrmProDocNF"), [] { return new FrmProDocNF; });
    registrar_formularios_requisiciones();
    registrar_formulario(QStringLiteral("FrmRelGto"), [] { return new FrmRelGto; });
    registrar_formulario(QStringLiteral("FrmRepRelGto"), [] { return new FrmRepRelGto; });
    registrar_formulario(QStringLiteral("FrmDetAnt"), [] { return new FrmDetAnt; });
    registrar_formulario(QStringLiteral("FrmAntApr"), [] { return new FrmAntApr; });
    registrar_formulario(QStringLiteral("FrmDetCom"), [] { return new FrmDetCom; });
    registrar_formulario(QStringLiteral("FrmComPago"), [] { return new FrmComPago; });
    registrar_formulario(QStringLiteral("FrmReaPag"), [] { return new FrmReaPag; });
    registrar_formulario(QStringLiteral("FrmImportacion"), [] { return new FrmImportacion; });
    registrar_formulario(QStringLiteral("FrmComprasImport"), [] { return new FrmComprasImport; });
    registrar_formulario(QStringLiteral("FrmFacAdu"), [] { return new FrmFacAdu; });
    registrar_formulario(QStringLiteral("FrmGA"), [] { return new FrmGA; });
    registrar_formulario(QStringLiteral("FrmIvaA"), [] { return new FrmIvaA; });
    using Modo = FrmListaNotas::Modo;
    registrar_formulario(QStringLiteral("FrmDetNR"), [] { return new FrmListaNotas(Modo::GenerarNota); });
    registrar_formulario(QStringLiteral("FrmNotasRecepcion"), [] { return new FrmListaNotas(Modo::NotasRecepcion); });
    registrar_formulario(QStringLiteral("FrmOrdenesCompras"), [] { return new FrmListaNotas(Modo::OrdenesCompras); });
    registrar_formulario(QStringLiteral("FrmGenNR"), [] { return new FrmGenNR; });
    registrar_formulario(QStringLiteral("FrmNR"), [] { return new FrmNR; });
    registrar_formulario(QStringLiteral("FrmFleteLot"), [] { return new FrmFleteLot; });
    registrar_formulario(QStringLiteral("FrmFletes"), [] { return new FrmFletes; });
    registrar_formulario(QStringLiteral("FrmCerrarOc"), [] { return new FrmCerrarOc; });
    registrar_formulario(QStringLiteral("FrmAsigCCC"), [] { return new FrmAsigCCC; });
    registrar_formulario(QStringLiteral("FrmDCC"), [] { return new FrmDCC; });
    registrar_formulario(QStringLiteral("FrmSolInt"), [] { return new FrmSolInt; });
    registrar_formulario(QStringLiteral("FrmDesSol"), [] { return new FrmDesSol; });
    registrar_formulario(QStringLiteral("FrmDetSol"), [] { return new FrmDetSol; });
    registrar_formulario(QStringLiteral("FrmSolProv"), [] { return new FrmSolProv; });
    registrar_formulario(QStringLiteral("FrmTransAlm"), [] { return new FrmTransAlm; });
}

}  // namespace morvel
