#include "config/registro_configuracion.h"

#include "config/frm_cierre_adm.h"
#include "config/frm_conf_ret.h"
#include "config/frm_corr.h"
#include "config/frm_dolar.h"
#include "config/frm_emp.h"
#include "config/frm_iva.h"
#include "config/frm_monedas.h"
#include "config/frm_nro_control.h"
#include "config/frm_tipo_doc.h"
#include "config/registro_config.h"
#include "config/servicio_monedas.h"
#include "core/ui/formularios.h"

namespace morvel {

void registrar_formularios_configuracion() {
    registrar_formulario(QStringLiteral("FrmEmp"), [] { return new FrmEmp; });
    registrar_formulario(QStringLiteral("FrmTipoDoc"), [] { return new FrmTipoDoc; });
    registrar_formulario(QStringLiteral("FrmIva"), [] { return new FrmIva; });
    registrar_formulario(QStringLiteral("FrmCorr"), [] { return new FrmCorr; });
    registrar_formulario(QStringLiteral("FrmNroControl"), [] { return new FrmNroControl; });
    registrar_formulario(QStringLiteral("FrmCierreAdm"), [] { return new FrmCierreAdm; });
    registrar_formulario(QStringLiteral("FrmConfRet"), [] { return new FrmConfRet; });
    registrar_formulario(QStringLiteral("FrmConfComision"), [] { return new FrmConfComision; });
    registrar_formulario(QStringLiteral("FrmDolar"), [] { return new FrmDolar; });
    registrar_formulario(QStringLiteral("FrmMMoneda"), [] { return new FrmMMoneda; });
    registrar_formulario(QStringLiteral("FrmMMAsignar"), [] { return new FrmMMAsignar; });
    registrar_formulario(QStringLiteral("FrmMMValor"), [] { return new FrmMMValor; });
    registrar_formulario(QStringLiteral("FrmMM"), [] { return new FrmMM; });
    instalar_servicio_monedas();
}

void registrar_formularios_config() { registrar_formularios_configuracion(); }

}  // namespace morvel
