#include "production/lista_batch.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "production/rutinas_produccion.h"

#include <QHash>

namespace morvel {

namespace {

// The batch orders of a condition on o (its values apart).
QString ordenes_de(const QString& condicion) {
    return QStringLiteral(" FROM orden_prod o "
                          "INNER JOIN enccomponente e ON o.op_batch = e.enc_id "
                          "INNER JOIN articulos a ON e.enc_art = a.codigo "
                          "INNER JOIN trabajador t ON o.op_trab = t.id_trabajador "
                          "WHERE o.op_esbatch = -1 AND ") +
           condicion;
}

// The produced quantities of the orders of a condition (`ids`, the orders it gives). The movements
// have no index by order, so each statement reads them all: on SQLite one statement by the same
// condition (a list of hundreds of numbers costs more to prepare than the read), on a server the
// list of the orders read, many thousands to a statement (the server's join with the condition
// costs about twice the read). Each order's lines are added in the order of the movements' scan
// either way.
QHash<int, double> producidas_de(const QString& condicion, const QVariantList& v, const QList<int>& ids) {
    if (ids.isEmpty()) return {};
    if (conexion().es_sqlite()) return cantidades_producidas_ordenes(QStringLiteral("SELECT o.op_id") + ordenes_de(condicion), v);
    return cantidades_producidas_ordenes(ids, 10000);
}

// The orders of one condition (its values in v), by op_id, with their produced quantities (read
// here unless given).
std::vector<FilaOrden> leer(const QString& condicion, const QVariantList& v, const QHash<int, double>* dadas = nullptr) {
    const QString desde = ordenes_de(condicion);
    const QString sql = QStringLiteral("SELECT o.op_id, o.op_seg, o.op_batch, o.op_cant, o.op_fecha, o.op_status, o.op_obser, "
                                       "a.descripcion, t.nombre, t.apellido") +
                        desde + QStringLiteral(" ORDER BY o.op_id");
    std::vector<FilaOrden> r;
    QList<int> ids;
    Recordset rs;
    rs.abrir(sql, v);
    // the columns by their place in the select list
    for (; !rs.eof(); rs.siguiente()) {
        FilaOrden o;
        o.op_id = a_entero(rs.campo(0));
        o.op_seg = a_entero(rs.campo(1));
        o.op_batch = a_entero(rs.campo(2));
        o.op_art = QString::number(o.op_batch);
        o.op_cant = a_doble(rs.campo(3));
        o.op_fecha = a_fecha(rs.campo(4));
        o.op_status = a_texto(rs.campo(5));
        o.op_obser = a_texto(rs.campo(6));
        o.descripcion = a_texto(rs.campo(7));
        o.trabajador = a_texto(rs.campo(8)) + QLatin1Char(' ') + a_texto(rs.campo(9));
        r.push_back(o);
        ids << o.op_id;
    }
    rs.cerrar();
    const QHash<int, double> producidas = dadas ? *dadas : producidas_de(condicion, v, ids);
    for (FilaOrden& o : r) {
        o.producido = producidas.value(o.op_id);
        o.saldo = o.op_cant - o.producido;
    }
    return r;
}

// The period on the date column of the status (op_rfin for "PROCESADO").
QString periodo(const FiltroOrdenes& f, QVariantList& v) {
    const QString columna = f.estado == QLatin1String("PROCESADO") ? QStringLiteral("o.op_rfin") : QStringLiteral("o.op_fecha");
    QString rango = QLatin1Char('(') + condicion_dia(columna, QStringLiteral(">="), f.desde, v);
    rango += QStringLiteral(" AND ") + condicion_dia(columna, QStringLiteral("<="), f.hasta, v) + QLatin1Char(')');
    return rango;
}

}  // namespace

namespace {

// The main orders the list shows under the filter (their values appended to v).
QString condicion_ordenes(const FiltroOrdenes& f, QVariantList& v) {
    if (f.estado.isEmpty()) return QLatin1Char('(') + periodo(f, v) + QStringLiteral(" OR o.op_status = 'PENDIENTE')");
    const QString c = periodo(f, v) + QStringLiteral(" AND o.op_status = ?");
    v << f.estado;
    return c;
}

}  // namespace

std::vector<FilaOrden> leer_ordenes_batch(const FiltroOrdenes& f) {
    QVariantList v;
    const QString condicion = condicion_ordenes(f, v);
    return leer(condicion, v);
}

std::vector<FilaBatch> leer_lista_batch(const FiltroOrdenes& f) {
    QVariantList vo, vt;
    const QString de_ordenes = condicion_ordenes(f, vo);
    // The tasks of every family at once, grouped by their main order.
    const QString de_tareas =
        QLatin1Char('(') + periodo(f, vt) + QStringLiteral(" OR o.op_status = 'PENDIENTE') AND o.op_seg <> o.op_id AND o.op_seg > 0");
    // Without a status the tasks are orders of the list itself (the same condition and more): they
    // are taken from its rows, in their op_id order. With one, on SQLite the produced quantities of
    // both in one statement (each order's own sum).
    const bool sin_estado = f.estado.isEmpty();
    const bool juntas = !sin_estado && conexion().es_sqlite();
    QHash<int, double> producidas;
    if (juntas)
        producidas = cantidades_producidas_ordenes(QStringLiteral("SELECT o.op_id") + ordenes_de(QLatin1Char('(') + de_ordenes +
                                                                                             QStringLiteral(") OR (") + de_tareas + QLatin1Char(')')),
                                                   vo + vt);
    const std::vector<FilaOrden> ordenes = leer(de_ordenes, vo, juntas ? &producidas : nullptr);
    std::vector<FilaOrden> todas;
    if (!sin_estado)
        todas = leer(de_tareas, vt, juntas ? &producidas : nullptr);
    else
        for (const FilaOrden& o : ordenes)
            if (o.op_seg != o.op_id && o.op_seg > 0) todas.push_back(o);
    QHash<int, QList<int>> tareas;
    for (int i = 0; i < int(todas.size()); ++i) tareas[todas[i].op_seg] << i;
    std::vector<FilaBatch> r;
    r.reserve(ordenes.size());
    for (const FilaOrden& o : ordenes) {
        r.push_back({o, o.op_seg == o.op_id, false});
        for (int i : tareas.value(o.op_id))
            if (todas[i].op_id != o.op_id) r.push_back({todas[i], false, true});
    }
    return r;
}

}  // namespace morvel
