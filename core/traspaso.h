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
};

Traspaso& traspaso();

}  // namespace morvel
