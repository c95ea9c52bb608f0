#include "purchases/registro_requisiciones.h"

#include "core/ui/formularios.h"
#include "purchases/frm_art_req.h"
#include "purchases/frm_det_req.h"
#include "purchases/frm_det_sol_prov.h"
#include "purchases/frm_gen_prov.h"
#include "purchases/frm_gen_req.h"
#include "purchases/frm_requisicion.h"

namespace morvel {

void registrar_formularios_requisiciones() {
    registrar_formulario(QStringLiteral("FrmArtReq"), [] { return new FrmArtReq; });
    registrar_formulario(QStringLiteral("FrmSolReq"), [] { return new FrmSolReq; });
    registrar_formulario(QStringLiteral("FrmRequisicion"), [] { return new FrmRequisicion; });
    registrar_formulario(QStringLiteral("FrmGenProv"), [] { return new FrmGenProv; });
    registrar_formulario(QStringLiteral("FrmArtProv"), [] { return new FrmArtProv; });
    registrar_formulario(QStringLiteral("FrmGenReq"), [] { return new FrmGenReq; });
    registrar_formulario(QStringLiteral("FrmDetReq"), [] { return new FrmDetReq; });
    registrar_formulario(QStringLiteral("FrmDetSolProv"), [] { return new FrmDetSolProv; });
}

}  // namespace morvel
