// Hand-over values: what one form sets for the routine or form that it opens next.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace morvel {

struct Traspaso {
    QString documento_tipo;
    QString documento_numero;
    QString documento_proveedor;
    short modo_venta = 0;
    QString busqueda_codigo;
    QString busqueda_texto;
    int busqueda_tipo = 0;
    QString clave_supervisor;
    QString mensaje_error;
    QString ruta_archivo;
    QString banco_cuenta;
    QVariant obra_id;
    int nota_id = 0;
    int destino_id = 0;
    QDate fecha_reporte;
    QDate fecha_reporte_hasta;
    QString articulo_codigo;
    int conversion_unidad = 0;
    int almacen_actual = 0;
    short nomina_proceso = 0;   // payroll type chosen in the payroll payment form (0 all)
    short nomina_modo = 0;      // employee type chosen there (0 all)
    int trabajador_id = 0;      // the worker (0 none)
    int cantidad_marcados = 0;  // index of the last checked item counted by contar_items_marcados
    int modo_impresion = 0;     // 0 printer confirmed, 1 cancelled (configurar_impresora_documento)
    // The current stock movement (set by the caller before the movement writers run; almacen_actual
    // above is its warehouse) and what the writers leave behind.
    int movimiento_inventario_id = 0;      // mi_id; 0 asks the header writer for a new movement
    int movimiento_signo = 0;              // direction: 1 entry, -1 exit
    int id_ultimo_movimiento_entrada = 0;  // number of the last new entry movement
    int id_ultimo_movimiento_salida = 0;   // number of the last new exit movement
    int ubicacion_actual = 0;              // location of the line being handled
    QString auditoria_accion;              // "Registró" / "Modificó"... for the caller's next audit row
    QString despacho_dato3;                // plate and description of the vehicle last found
    QString despacho_dato4;                //   by buscar_placa_vehiculo
    QDate fecha_inicio_inventario{1990, 1, 1};  // date of the first stock movement (cargar_fecha_primer_inventario)
};

Traspaso& traspaso();

}  // namespace morvel
