#include "config/registro_configuracion.h"

#include "config/frm_cierre_adm.h"
#include "config/frm_conf_ret.h"
#include "config/frm_corr.h"
#include "config/frm_iva.h"
#include "config/frm_nro_control.h"
#include "config/frm_tipo_doc.h"
#include "core/ui/formularios.h"

namespace morvel {

void registrar_formularios_configuracion() {
    registrar_formulario(QStringLiteral("FrmTipoDoc"), [] { return new FrmTipoDoc; });
    registrar_formulario(QStringLiteral("FrmIva"), [] { return new FrmIva; });
    registrar_formulario(QStringLiteral("FrmCorr"), [] { return new FrmCorr; });
    registrar_formulario(QStringLiteral("FrmNroControl"), [] { return new FrmNroControl; });
    registrar_formulario(QStringLiteral("FrmCierreAdm"), [] { return new FrmCierreAdm; });
    registrar_formulario(QStringLiteral("FrmConfRet"), [] { return new FrmConfRet; });
    registrar_formulario(QStringLiteral("FrmConfComision"), [] { return new FrmConfComision; });
}

}  // namespace morvel
