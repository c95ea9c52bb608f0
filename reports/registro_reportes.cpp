#include "reports/registro_reportes.h"

#include "reports/bancos/registro_reportes_bancos.h"
#include "reports/compras/registro_reportes_compras.h"
#include "reports/contabilidad/registro_reportes_contabilidad.h"
#include "reports/cxc_cxp/registro_reportes_cxc_cxp.h"
#include "reports/inventario/registro_reportes_inventario.h"
#include "reports/ventas/registro_reportes_ventas.h"

namespace morvel {

void registrar_formularios_reportes() {
    registrar_reportes_contabilidad();
    registrar_reportes_bancos();
    registrar_reportes_cxc_cxp();
    registrar_reportes_inventario();
    registrar_reportes_compras();
    registrar_reportes_ventas();
}

}  // namespace morvel
