#include "sales/registro_acciones_venta.h"

#include "core/ui/formularios.h"
#include "sales/acciones_frm_ventas.h"
#include "sales/frm_asig_ven.h"
#include "sales/frm_dcto_comi.h"
#include "sales/frm_dev_cte.h"

namespace morvel {

void registrar_formularios_acciones_venta() {
    registrar_formulario(QStringLiteral("FrmAsigVen"), [] { return new FrmAsigVen; });
    registrar_formulario(QStringLiteral("FrmDctoComi"), [] { return new FrmDctoComi; });
    registrar_formulario(QStringLiteral("FrmDevCte"), [] { return new FrmDevCte; });
    instalar_acciones_formulario_ventas();
}

}  // namespace morvel
