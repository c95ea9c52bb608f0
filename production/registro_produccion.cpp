#include "production/registro_produccion.h"

#include "core/ui/formularios.h"
#include "production/costing/frm_ajus_costo_prod.h"
#include "production/costing/frm_cta_prod.h"
#include "production/costing/frm_det_ac.h"
#include "production/costing/frm_gif.h"
#include "production/costing/frm_rc_cont.h"
#include "production/continuous/frm_continua.h"
#include "production/derived/frm_prod_por.h"
#include "production/frm_b_pro.h"
#include "production/quoting/frm_cotizar.h"
#include "production/quoting/frm_recalculo.h"
#include "production/frm_componente.h"
#include "production/frm_dmo.h"
#include "production/frm_costo_prod.h"
#include "production/frm_lista_batch.h"
#include "production/frm_lista_mo.h"
#include "production/frm_lista_pt.h"
#include "production/frm_mano_obra.h"
#include "production/frm_maquinaria.h"
#include "production/frm_orden_producc.h"
#include "production/frm_pro_dia.h"
#include "production/frm_prod_continua.h"
#include "production/frm_pt.h"
#include "production/frm_r_prod.h"
#include "production/frm_secuencia.h"
#include "production/frm_tarea.h"
#include "production/frm_prod_dia.h"
#include "production/frm_reportes_produccion.h"

namespace morvel {

void registrar_formularios_produccion() {
    registrar_formulario(QStringLiteral("FrmAjusCostoProd"), [] { return new FrmAjusCostoProd; });
    registrar_formulario(QStringLiteral("FrmCtaProd"), [] { return new FrmCtaProd; });
    registrar_formulario(QStringLiteral("FrmRCCont"), [] { return new FrmRCCont; });
    registrar_formulario(QStringLiteral("FrmDetAC"), [] { return new FrmDetAC; });
    registrar_formulario(QStringLiteral("FrmCotizar"), [] { return new FrmCotizar; });
    registrar_formulario(QStringLiteral("FrmFormulas"), [] { return new FrmFormulas; });
    registrar_formulario(QStringLiteral("FrmRecalculo"), [] { return new FrmRecalculo; });
    registrar_formulario(QStringLiteral("FrmProdPor"), [] { return new FrmProdPor; });
    registrar_formulario(QStringLiteral("FrmProPorcDet"), [] { return new FrmProPorcDet; });
    registrar_formulario(QStringLiteral("FrmOperPd"), [] { return new FrmOperPd; });
    registrar_formulario(QStringLiteral("FrmContinuaProd"), [] { return new FrmContinuaProd; });
    registrar_formulario(QStringLiteral("FrmProdDiaAdic"), [] { return new FrmProdDiaAdic; });
    registrar_formulario(QStringLiteral("FrmGiF"), [] { return new FrmGiF; });
    registrar_formulario(QStringLiteral("FrmMaquinaria"), [] { return new FrmMaquinaria; });
    registrar_formulario(QStringLiteral("FrmComponente"), [] { return new FrmComponente; });
    registrar_formulario(QStringLiteral("FrmBPro"), [] { return new FrmBPro; });
    registrar_formulario(QStringLiteral("FrmCostoProd"), [] { return new FrmCostoProd; });
    registrar_formulario(QStringLiteral("FrmListaMO"), [] { return new FrmListaMO; });
    registrar_formulario(QStringLiteral("FrmProdDia"), [] { return new FrmProdDia; });
    registrar_formulario(QStringLiteral("FrmOrdenProducc"), [] { return new FrmOrdenProducc; });
    registrar_formulario(QStringLiteral("FrmProDia"), [] { return new FrmProDia; });
    registrar_formulario(QStringLiteral("FrmTarea"), [] { return new FrmTarea; });
    registrar_formulario(QStringLiteral("FrmSecuencia"), [] { return new FrmSecuencia; });
    registrar_formulario(QStringLiteral("FrmRepMot"), [] { return new FrmRepMot; });
    registrar_formulario(QStringLiteral("FrmProdRep"), [] { return new FrmProdRep; });
    registrar_formulario(QStringLiteral("FrmRepPC"), [] { return new FrmRepPC; });
    registrar_formulario(QStringLiteral("FrmProdvsRec"), [] { return new FrmProdvsRec; });
    registrar_formulario(QStringLiteral("FrmRCPD"), [] { return new FrmRCPD; });
    registrar_formulario(QStringLiteral("FrmRepPT"), [] { return new FrmRepPT; });
    registrar_formulario(QStringLiteral("FrmArtDesp"), [] { return new FrmArtDesp; });
    registrar_formulario(QStringLiteral("FrmPt"), [] { return new FrmPt; });
    registrar_formulario(QStringLiteral("FrmListaPt"), [] { return new FrmListaPt; });
    registrar_formulario(QStringLiteral("FrmListaBatch"), [] { return new FrmListaBatch; });
    registrar_formulario(QStringLiteral("FrmProdContinua"), [] { return new FrmProdContinua; });
    registrar_formulario(QStringLiteral("FrmManoObra"), [] { return new FrmManoObra; });
    registrar_formulario(QStringLiteral("FrmDmo"), [] { return new FrmDmo; });
    registrar_formulario(QStringLiteral("FrmRProd"), [] { return new FrmRProd; });
}

}  // namespace morvel
