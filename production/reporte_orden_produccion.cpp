#include "production/reporte_orden_produccion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "core/numeros.h"

namespace morvel {

double llenar_reporte_orden_produccion(Hoja& h, int op_id, bool* encontrada) {
    if (encontrada) *encontrada = false;
    h.limpiar();
    h.set_columnas(4);
    h.set_filas(16);
    const double anchos[] = {9.5, 50.85, 10.33, 10.33};
    for (int c = 1; c <= 4; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    preparar_encabezado_reporte(h, QStringLiteral("Orden de Producción"), 4, true, 1, 1, 2, 3, false, 2);
    struct Fijo {
        int columna, fila;
        const char* texto;
    };
    const Fijo fijos[] = {{1, 7, "Responsable"}, {3, 7, "Número"},  {3, 8, "Fecha"},   {3, 9, "Entrega"},
                          {1, 10, "Batch"},      {3, 10, "A Producir"}, {1, 11, "Pedido"}, {1, 12, "Almacén"},
                          {1, 15, "Cantidades Producidas"}, {1, 16, "Fecha"}, {2, 16, "Responsable / Almacén"},
                          {3, 16, "Cantidad"},   {4, 16, "Saldo"}};
    for (const Fijo& f : fijos) escribir_celda_texto(h, f.columna, f.fila, QString::fromUtf8(f.texto), true, 8, true, false, false, false);

    double saldo = 0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT o.*, a.descripcion, t.nombre, t.apellido FROM orden_prod o "
                            "INNER JOIN enccomponente e ON o.op_batch = e.enc_id INNER JOIN articulos a ON e.enc_art = a.codigo "
                            "INNER JOIN trabajador t ON o.op_trab = t.id_trabajador WHERE o.op_id = ?"),
             {op_id});
    if (!rs.eof()) {
        if (encontrada) *encontrada = true;
        h.escribir_texto(2, 7, rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
        h.escribir_texto(4, 7, QStringLiteral("%1").arg(rs.entero(QStringLiteral("op_id")), 8, 10, QLatin1Char('0')));
        h.escribir_fecha(4, 8, a_fecha(rs.campo(QStringLiteral("op_fecha"))));
        h.escribir_fecha(4, 9, a_fecha(rs.campo(QStringLiteral("op_fin"))));
        h.escribir_texto(2, 10, QString::number(rs.entero(QStringLiteral("op_batch"))) + QLatin1Char(' ') +
                                    rs.texto(QStringLiteral("descripcion")));
        saldo = rs.doble(QStringLiteral("op_cant"));
        h.escribir_numero(4, 10, saldo);
        h.escribir_texto(2, 11, rs.texto(QStringLiteral("op_tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("op_numero")));
        h.escribir_texto(2, 12, buscar_descripcion_almacen(rs.entero(QStringLiteral("op_alm"))));
        h.escribir_texto(1, 14, rs.texto(QStringLiteral("op_obser")));
    }
    rs.cerrar();

    // An entry whose lines give no produced quantity ends the list there, with its date and worker
    // written (the failure reaches the report's frame, which shows it). Each entry's
    // worker and warehouse come with it (as describir_trabajador and buscar_descripcion_almacen
    // give them: empty when missing). The entries of one day and number are taken by warehouse,
    // as the index by date gave them (the balance is a running sum).
    rs.abrir(QStringLiteral("SELECT e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_id_trab, "
                            "(SELECT SUM(d.mid_producido) FROM det_mov_inv d WHERE d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                            "AND d.mid_tipo_mov = e.mi_tipo_mov) AS producido, t.id_trabajador AS trabajador, t.nombre, t.apellido, t.dpto, "
                            "t.comision, w.desc_alm FROM enc_mov_inv e "
                            "LEFT JOIN trabajador t ON t.id_trabajador = COALESCE(e.mi_id_trab, 0) "
                            "LEFT JOIN alm_art w ON w.id_alm = COALESCE(e.mi_cod_alm, 0) "
                            "WHERE e.mi_nro_op = ? AND e.mi_tipo_mov = 1 AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO') "
                            "ORDER BY e.mi_fecha, e.mi_id, e.mi_cod_alm"),
             {op_id});
    bool alguna = false;
    QVariant dpto, comision;
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int fila = h.filas();
        h.escribir_texto(1, fila, a_fecha(rs.campo(QStringLiteral("mi_fecha"))).toString(QStringLiteral("dd/MM/yyyy")));
        const bool hay_trabajador = !rs.nulo(QStringLiteral("trabajador"));
        const QString trabajador =
            hay_trabajador ? rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")) : QString();
        h.escribir_texto(2, fila, trabajador + QStringLiteral(" / ") + rs.texto(QStringLiteral("desc_alm")));
        if (rs.nulo(QStringLiteral("producido"))) throw ErrorBD(texto_uso_no_valido_null());
        const double producido = suma_de_columna(rs.campo(QStringLiteral("producido")));
        saldo -= producido;
        h.escribir_numero(3, fila, producido);
        h.escribir_numero(4, fila, saldo);
        alguna = true;
        dpto = hay_trabajador ? rs.campo(QStringLiteral("dpto")) : QVariant();
        comision = hay_trabajador ? rs.campo(QStringLiteral("comision")) : QVariant();
    }
    // (the hand-over values the last worker's description leaves)
    if (alguna) {
        Traspaso& tr = traspaso();
        tr.codigo_clasificacion = dpto.isNull() ? 0 : a_entero(dpto);
        tr.activo_fijo_valor2 = comision.isNull() ? 0 : a_doble(comision);
    }
    agregar_fila_hoja(h);
    agregar_fila_hoja(h);
    return saldo;
}

}  // namespace morvel
