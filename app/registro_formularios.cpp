#include "app/registro_formularios.h"

#include "accounting/registro_contabilidad.h"
#include "app/inicio.h"
#include "app/registro_usuarios.h"
#include "assets/registro_activos.h"
#include "config/registro_configuracion.h"
#include "finance/registro_bancos.h"
#include "finance/registro_pagos.h"
#include "finance/payables/registro_cxp.h"
#include "fiscal/registro_fiscal.h"
#include "integration/registro_integracion.h"
#include "logistics/registro_transporte.h"
#include "lines/registro_lineas.h"
#include "inventory/registro.h"
#include "logistics/registro_logistica.h"
#include "masters/registro_maestros.h"
#include "payroll/registro_nomina.h"
#include "printing/registro_impresion.h"
#include "production/registro_produccion.h"
#include "purchases/registro_compras.h"
#include "reports/registro_reportes.h"
#include "sales/registro_acciones_venta.h"
#include "sales/registro_ventas.h"
#include "sales/registro_consignacion.h"
#include "sales/registro_ventas_diarias.h"
#include "sales/registro_presupuestos.h"
#include "schema/estructura_actual.h"
#include "schema/registro_esquema.h"
#include "taxes/registro_impuestos.h"
#include "sales/caja/registro_caja.h"

namespace morvel {

void registrar_todos_los_formularios() {
    registrar_formularios_app();
    registrar_formularios_usuarios();
    registrar_formularios_maestros();
    registrar_formularios_inventario();
    registrar_formularios_configuracion();
    registrar_formularios_bancos();
    registrar_formularios_ventas();
    registrar_formularios_pagos();
    registrar_formularios_acciones_venta();
    registrar_formularios_ventas_diarias();
    registrar_formularios_consignacion();
    registrar_formularios_presupuestos();
    registrar_formularios_compras();
    registrar_formularios_impresion();
    registrar_formularios_fiscal();
    registrar_formularios_esquema();
    // (and how company files of earlier versions get this version's column types when opened)
    registrar_estructura_actual();
    registrar_formularios_integracion();
    registrar_formularios_contabilidad();
    registrar_formularios_impuestos();
    registrar_formularios_caja();
    registrar_formularios_cxp();
    registrar_formularios_reportes();
    registrar_formularios_activos();
    registrar_formularios_nomina();
    registrar_formularios_produccion();
    registrar_formularios_transporte();
    registrar_formularios_logistica();
    registrar_formularios_lineas();
}

}  // namespace morvel
