#include "config/registro_config.h"

#include "config/frm_dolar.h"
#include "config/frm_emp.h"
#include "config/frm_monedas.h"
#include "config/servicio_monedas.h"
#include "core/ui/formularios.h"

namespace morvel {

void registrar_formularios_config() {
    registrar_formulario(QStringLiteral("FrmEmp"), [] { return new FrmEmp; });
    registrar_formulario(QStringLiteral("FrmDolar"), [] { return new FrmDolar; });
    registrar_formulario(QStringLiteral("FrmMMoneda"), [] { return new FrmMMoneda; });
    registrar_formulario(QStringLiteral("FrmMMAsignar"), [] { return new FrmMMAsignar; });
    registrar_formulario(QStringLiteral("FrmMMValor"), [] { return new FrmMMValor; });
    registrar_formulario(QStringLiteral("FrmMM"), [] { return new FrmMM; });
    instalar_servicio_monedas();
}

}  // namespace morvel
