#include "sales/registro_ventas_diarias.h"

#include "core/ui/formularios.h"
#include "sales/consulta_precio.h"
#include "sales/frm_ventas_diarias.h"
#include "sales/acciones_impresion_venta.h"

namespace morvel {

void registrar_formularios_ventas_diarias() {
    registrar_formulario(QStringLiteral("FrmVentasDiarias"), [] { return new FrmVentasDiarias; });
    registrar_formulario(QStringLiteral("FrmConsultaPrecio"), [] { return new FrmConsultaPrecio; });
    instalar_acciones_impresion_venta();
}

}  // namespace morvel
