// Sales documents posted in stock one at a time: the raw floor of posting one (over its articles'
// lines or over balanced months) and the run of saving and posting the first documents one by one
// over a company's history of two sizes, shared by the benchmarks that post sales.
#pragma once

#include "banco.h"
#include "historia_movimientos.h"
#include "suelo_saldos.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/saldos_inventario.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace morvel::banco {

// What the former floor of a sale's posting (suelo_inventario_venta, printed beside the floor as
// the one it replaced) hands from one document to the next (SQLite: an article read over the
// balances for a document of the same day goes on from what that one left).
struct LlevadoVentas {
    QHash<QString, double> existencias;
    QHash<QString, QDate> dia;
};

// The former floor of posting the sales document `tipo_doc` `numero` of the client `tipo_cliente`
// `cliente` in stock at `fecha` (other values than the program's: the sale price as cost, a fixed
// average, the quantity as the line's second quantity), inside the caller's transaction: its stock lines with the columns
// the posting reads; per warehouse, its articles' stock at the date and today and their latest
// priced entry on or before the date (two grouped SELECTs over their lines, by the index on the
// article; on SQLite one article a statement), the movement header and its lines in one INSERT
// with every column the posting writes, and the articles' stock stored (on MariaDB in one
// statement). With `sobre_saldos` (over a history whose months are balanced) the document reads
// instead its articles' balances and lines since, once for the document, as the program reads them.
inline void suelo_inventario_venta(Conexion& c, const QString& tipo_doc, const QVariant& numero, const QString& tipo_cliente,
                                   const QString& cliente, const QDate& fecha, bool sobre_saldos, LlevadoVentas& llevado) {
    const QString join = lineas_de_articulos();
    const QVariant nulo;
    const QString vacio = QStringLiteral("");
    const QDate dia = hoy();
    struct Linea {
        QString codart, desc;
        double cantidad, precio;
        QVariant ubicacion;
    };
    std::map<int, std::vector<Linea>> por_almacen;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT r.id_cod_alm, r.codart, r.desc_art, r.cantidad, r.cant_alm, r.precio, r.id_ubicacion, r.id_cc, "
                                   "r.nro_lote, r.fecha_vcto, r.alerta, r.cod_pre, r.cant_pre, e.factor FROM renventa r INNER JOIN "
                                   "articulos a ON a.codigo = r.codart INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                   "WHERE r.tipo_doc = ? AND r.numero = ? AND a.tipoart = 'Inventario'"),
                 {tipo_doc, numero});
        for (; !rs.eof(); rs.siguiente())
            por_almacen[a_entero(rs.campo(0))].push_back(
                {a_texto(rs.campo(1)), a_texto(rs.campo(2)), a_doble(rs.campo(3)), a_doble(rs.campo(5)), rs.campo(6)});
    }
    QHash<QString, double> existencias_saldos;
    if (sobre_saldos) {
        QStringList marcas;
        QVariantList codigos;
        QHash<QString, double> costos;
        for (const auto& [almacen, lineas] : por_almacen)
            for (const Linea& l : lineas) {
                if (codigos.contains(l.codart)) continue;
                if (c.es_sqlite() && llevado.dia.value(l.codart) == fecha) {
                    existencias_saldos.insert(l.codart, llevado.existencias.value(l.codart));
                    continue;
                }
                marcas << QStringLiteral("?");
                codigos << l.codart;
            }
        if (!codigos.isEmpty()) leer_sobre_saldos(c, fecha, dia, marcas, codigos, existencias_saldos, costos);
    }
    for (const auto& [almacen, lineas] : por_almacen) {
        QStringList articulos;
        for (const Linea& l : lineas)
            if (!articulos.contains(l.codart)) articulos << l.codart;
        const auto historia = [&](const QStringList& codigos) {
            QVariantList v;
            for (const QString& a : codigos) v << a;
            const QString en = QStringList(codigos.size(), QStringLiteral("?")).join(QStringLiteral(", "));
            leer_filas(c, QStringLiteral("SELECT d.mid_cod_art, SUM(CASE WHEN e.mi_fecha <= ? THEN e.mi_tipo_mov * d.mid_cantidad END), "
                                         "SUM(CASE WHEN e.mi_fecha <= ? THEN e.mi_tipo_mov * d.mid_cantidad END)") +
                              join.arg(en) + QStringLiteral("e.mi_confirmado = -1 GROUP BY d.mid_cod_art"),
                       QVariantList{fecha, dia} + v);
            leer_filas(c, QStringLiteral("SELECT x.mid_cod_art, x.mid_precio_prom FROM (SELECT d.mid_cod_art, d.mid_precio_prom, "
                                         "ROW_NUMBER() OVER (PARTITION BY d.mid_cod_art ORDER BY e.mi_fecha DESC, d.mid_id DESC) AS n") +
                              join.arg(en) + QStringLiteral("d.mid_cantidad > 0 AND d.mid_precio > 0 AND e.mi_tipo_mov = 1 AND e.mi_fecha <= ?) x WHERE x.n = 1"),
                       v + QVariantList{fecha});
        };
        if (sobre_saldos) {
        } else if (c.es_sqlite()) {
            for (const QString& a : std::as_const(articulos)) historia({a});
        } else {
            historia(articulos);
        }
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv"));
        const int id = a_entero(rs.campo(0)) + 1;
        rs.cerrar();
        c.ejecutar(insercion_encabezados_movimiento() + QStringLiteral("(") + QStringList(37, QStringLiteral("?")).join(u',') + u')',
                   {id, almacen, -1, fecha, nulo, tipo_cliente, cliente, nulo, tipo_doc, numero, nulo,
                    QStringLiteral("Proceso Registrado desde ventas"), nulo, nulo, -1, nulo, nulo, 0, 1, 0, 1, nulo, nulo, nulo, vacio,
                    QStringLiteral(" / "), nulo, vacio, nulo, 0, 0, vacio, vacio, vacio, vacio, vacio, 0});
        QHash<QString, double> existencias;
        {
            Lote d(c, insercion_lineas_movimiento(), 25, 999 / 25);
            for (const Linea& l : lineas) {
                d.agregar({id, almacen, l.codart, l.desc, nulo, l.cantidad, l.precio, l.ubicacion, 10.0, vacio, nulo, 0, nulo,
                           l.cantidad, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0.0, -1, vacio});
                existencias[l.codart] -= l.cantidad;
            }
        }
        if (sobre_saldos)
            for (auto i = existencias.begin(); i != existencias.end(); ++i) {
                existencias_saldos[i.key()] += i.value();
                i.value() = existencias_saldos.value(i.key());
                llevado.existencias.insert(i.key(), i.value());
                llevado.dia.insert(i.key(), fecha);
            }
        if (c.es_sqlite()) {
            for (auto i = existencias.cbegin(); i != existencias.cend(); ++i)
                c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ? WHERE codigo = ?"), {i.value(), i.key()});
        } else {
            QString caso;
            QVariantList v, codigos;
            for (auto i = existencias.cbegin(); i != existencias.cend(); ++i) {
                caso += QStringLiteral(" WHEN ? THEN ?");
                v << i.key() << i.value();
                codigos << i.key();
            }
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = CASE codigo%1 ELSE existencia END WHERE codigo IN (%2)")
                           .arg(caso, QStringList(codigos.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                       v + codigos);
        }
    }
}

// What the floor of posting sales documents one by one (suelo_inventariar_venta) carries from one
// document to the next, as the program's one-document runs hand it on while nothing writes in
// between (SQLite): an article's stock by day and its priced entries by date and line, or, over
// balanced months, its stock today and cost as the last document of the same day left them; the
// warehouses' locations for sale, the customer's address and whether the type is a credit note.
// A fresh one for a document whose save wrote since the last posting: the program reads again.
struct LlevadoFacturas {
    struct Figura {
        std::map<QDate, double> dias;
        std::map<std::pair<QDate, int>, double> entradas;
    };
    QHash<QString, Figura> figuras;
    QHash<QString, double> llevadas, costos_llevados;
    QHash<QString, QDate> dia_llevado;
    QHash<int, QVariant> ubicaciones;
    std::optional<std::pair<QString, QString>> direccion;
    std::optional<bool> nota_credito;
};

// The raw floor of posting the sales document `tipo` `numero` of the client `tipo_cliente`
// `cliente` to stock at `fecha`, inside the caller's transaction, with the statements the posting
// needs: the document's movement looked up (not posted twice: false then), its kits sold as a
// service, its surgery lines, the kits setting, its stock lines with their cost centre and
// components in one read; the warehouses, their location for sale, the customer's address and
// whether the type is a credit note (on SQLite kept in `llevado`, as the program keeps them while
// nothing else writes; on MariaDB read by each); on MariaDB the movements' series and the
// articles locked, their stored average read by that lock, on SQLite read apart. The articles'
// figures: over a history without balanced months, on SQLite each article's lines (date,
// confirmed quantity, priced entry and its average) read by the first document that has it, one
// article a part of one statement by its index, then carried in `llevado`; on MariaDB, which
// carries nothing, the document's articles' stock at its date and today and their latest priced
// entry in one grouped statement. With `sobre_saldos` the articles' balances and lines since, once
// for the document (leer_sobre_saldos; on SQLite an article carried from a document of the same
// day goes on from what that one left). Then the movement header of each warehouse, all the lines
// in one INSERT at the cost the program gives them (the latest priced entry's average on or before
// the date, else the line's price) with the article's stored average, the articles' stock today
// stored (on MariaDB in one statement) and the last movement's zero lines removed. On SQLite the
// file's data version is read first, as what is carried holds only while no other connection has
// committed.
inline bool suelo_inventariar_venta(Conexion& c, const QString& tipo, const QVariant& numero, const QString& tipo_cliente,
                                    const QString& cliente, const QDate& fecha, bool sobre_saldos, LlevadoFacturas& llevado) {
    const bool sqlite = c.es_sqlite();
    const QString cabecera = insercion_encabezados_movimiento();
    const QString detalle = insercion_lineas_movimiento();
    const QVariant nulo;
    const QString vacio = QStringLiteral("");
    const QDate hoy_ = hoy();
    // (a text column read Null is written as an empty text, as the program writes it)
    const auto texto = [&](const QVariant& v) { return v.isNull() ? vacio : a_texto(v); };
    // (a confirmed line of an existing warehouse and location counts in the stock; a priced entry
    // gives the cost)
    const QString cuenta = QStringLiteral("e.mi_confirmado = -1 AND c.id_alm IS NOT NULL AND u.id_ubicacion IS NOT NULL");
    const QString con_precio = QStringLiteral("d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1");
    const QString lineas_articulo = QStringLiteral(
        " FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = "
        "d.mid_tipo_mov LEFT JOIN alm_art c ON c.id_alm = e.mi_cod_alm LEFT JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE ");
    using Figura = LlevadoFacturas::Figura;
    auto& figuras = llevado.figuras;
    auto& llevadas = llevado.llevadas;
    auto& costos_llevados = llevado.costos_llevados;
    auto& dia_llevado = llevado.dia_llevado;
    auto& ubicaciones = llevado.ubicaciones;
    auto& direccion = llevado.direccion;
    auto& nota_credito = llevado.nota_credito;
    if (sqlite) {
        leer_filas(c, QStringLiteral("PRAGMA data_version"));
    } else {
        ubicaciones.clear();
        direccion.reset();
        nota_credito.reset();
    }
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT mi_id FROM enc_mov_inv WHERE mi_id_tipo = ? AND mi_cod_cliente = ? AND mi_tipo_doc = ? AND "
                                   "mi_nro_fv = ? AND mi_status <> 'ANULADO' LIMIT 1"),
                 {tipo_cliente, cliente, tipo, numero});
        if (!rs.eof()) return false;
    }
    if (!nota_credito) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_tipo = ? AND td_nc = -1"), {tipo});
        nota_credito = !rs.eof();
    }
    leer_filas(c, QStringLiteral("SELECT c.cod_alm, r.codart, r.cantidad, r.id_renglon FROM renventa r INNER JOIN articulos k "
                                        "ON k.codigo = r.codart INNER JOIN sub_articulos s ON s.cod_art = r.codart INNER JOIN "
                                        "articulos c ON c.codigo = s.cod_det WHERE r.tipo_doc = ? AND r.numero = ? AND k.tipoart = "
                                        "'Servicio' AND c.tipoart = 'Inventario'"),
                      {tipo, numero});
    leer_filas(c, QStringLiteral("SELECT r.id_cod_alm FROM ren_cir r INNER JOIN articulos a ON a.codigo = r.codart WHERE "
                                        "r.tipo_doc = ? AND r.numero = ? AND a.tipoart = 'Inventario'"),
                      {tipo, numero});
    leer_filas(c, QStringLiteral("SELECT combos FROM empresa"));
    struct Linea {
        QString codart, desc;
        QVariant cc, ubicacion, lote, vcto, cod_pre;
        double cantidad, precio, cant_pre;
        int alerta;
    };
    std::vector<std::pair<int, std::vector<Linea>>> por_almacen;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT r.id_cod_alm, r.codart, r.desc_art, r.cantidad, r.cant_alm, r.precio, e.factor, r.id_ubicacion, "
                                   "cc.descripcion, r.nro_lote, r.fecha_vcto, r.alerta, r.cod_pre, r.cant_pre, (SELECT COUNT(*) FROM "
                                   "sub_articulos s INNER JOIN articulos x ON x.codigo = s.cod_det WHERE s.cod_art = r.codart) FROM "
                                   "renventa r INNER JOIN articulos a ON a.codigo = r.codart INNER JOIN encventa e ON e.tipo_doc = "
                                   "r.tipo_doc AND e.numero = r.numero LEFT JOIN centro_costo cc ON cc.cc_id = r.id_cc WHERE "
                                   "r.tipo_doc = ? AND r.numero = ? AND a.tipoart = 'Inventario' ORDER BY r.id_renglon"),
                 {tipo, numero});
        for (; !rs.eof(); rs.siguiente()) {
            const int almacen = a_entero(rs.campo(0));
            auto i = std::find_if(por_almacen.begin(), por_almacen.end(), [&](const auto& p) { return p.first == almacen; });
            if (i == por_almacen.end()) i = por_almacen.insert(por_almacen.end(), {almacen, {}});
            const double cant_alm = a_doble(rs.campo(4));
            const double factor = a_doble(rs.campo(6));
            const QString cc = a_texto(rs.campo(8));
            i->second.push_back({a_texto(rs.campo(1)), a_texto(rs.campo(2)), cc.isEmpty() ? nulo : QVariant(cc), rs.campo(7),
                                 texto(rs.campo(9)), rs.campo(10), rs.campo(12), cant_alm != 0 ? cant_alm : a_doble(rs.campo(3)),
                                 a_doble(rs.campo(5)) * (factor > 0 ? factor : 1), a_doble(rs.campo(13)), a_entero(rs.campo(11))});
        }
    }
    {
        QVariantList v;
        for (const auto& [almacen, lineas] : por_almacen)
            if (!ubicaciones.contains(almacen)) v << almacen;
        if (!v.isEmpty()) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT a.id_alm, (SELECT MIN(n.id_ubicacion) FROM ubicacion n WHERE n.id_almacen = a.id_alm AND "
                                       "n.descripcion = (SELECT u.descripcion FROM ubicacion u WHERE u.id_almacen = a.id_alm AND "
                                       "u.venta = -1 ORDER BY u.id_ubicacion LIMIT 1)) FROM alm_art a WHERE a.id_alm IN (%1)")
                             .arg(QStringList(v.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                     v);
            for (; !rs.eof(); rs.siguiente()) ubicaciones.insert(a_entero(rs.campo(0)), rs.campo(1));
        }
    }
    if (!direccion) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT direccion, tel1, tel2 FROM clientes WHERE tipo = ? AND codigo = ?"),
                 {tipo_cliente, cliente});
        direccion.emplace(texto(rs.campo(0)), a_texto(rs.campo(1)) + QStringLiteral(" / ") + a_texto(rs.campo(2)));
    }
    QStringList articulos;
    for (const auto& [almacen, lineas] : por_almacen)
        for (const Linea& l : lineas)
            if (!articulos.contains(l.codart)) articulos << l.codart;
    QVariantList codigos;
    for (const QString& a : std::as_const(articulos)) codigos << a;
    const QString marcas = QStringList(articulos.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    bloquear_fila(c, QStringLiteral("cy_correlativos"));
    int id = 0;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv") + (sqlite ? QString() : QStringLiteral(" FOR UPDATE")));
        id = a_entero(rs.campo(0));
    }
    // (the stored average, which an exit line keeps as its average)
    QHash<QString, double> promedios;
    if (!articulos.isEmpty()) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo, existencia, pro_costo FROM articulos WHERE codigo IN (%1)").arg(marcas) +
                        (sqlite ? QString() : QStringLiteral(" FOR UPDATE")),
                 codigos);
        for (; !rs.eof(); rs.siguiente()) promedios.insert(a_texto(rs.campo(0)), a_doble(rs.campo(2)));
    }
    // The articles' stock today and cost at the invoice's date.
    QHash<QString, double> existencias, costos;
    if (sobre_saldos) {
        QStringList por_leer;
        QVariantList codigos_por_leer;
        for (const QString& a : std::as_const(articulos)) {
            if (sqlite && dia_llevado.value(a) == fecha) {
                existencias.insert(a, llevadas.value(a));
                if (const auto j = costos_llevados.constFind(a); j != costos_llevados.cend()) costos.insert(a, *j);
                continue;
            }
            por_leer << QStringLiteral("?");
            codigos_por_leer << a;
        }
        if (!codigos_por_leer.isEmpty()) leer_sobre_saldos(c, fecha, hoy_, por_leer, codigos_por_leer, existencias, costos);
    } else if (sqlite) {
        QStringList partes;
        QVariantList v;
        const QDate hasta = std::max(fecha, hoy_).addYears(1);
        for (const QString& a : std::as_const(articulos)) {
            if (figuras.contains(a)) continue;
            partes << QStringLiteral("SELECT d.mid_cod_art, e.mi_fecha, CASE WHEN %1 AND e.mi_fecha < ? THEN e.mi_tipo_mov * d.mid_cantidad "
                                     "END, CASE WHEN %2 THEN d.mid_id END, d.mid_precio_prom")
                              .arg(cuenta, con_precio) +
                          lineas_articulo +
                          QStringLiteral("d.mid_cod_art = ? AND ((%1 AND e.mi_fecha < ?) OR (%2))").arg(cuenta, con_precio);
            v << hasta << a << hasta;
            figuras.insert(a, {});
        }
        if (!partes.isEmpty()) {
            Recordset rs;
            rs.abrir(c, partes.join(QStringLiteral(" UNION ALL ")), v);
            for (; !rs.eof(); rs.siguiente()) {
                Figura& g = figuras[a_texto(rs.campo(0))];
                const QDate dia = a_fecha(rs.campo(1));
                if (!rs.campo(2).isNull()) g.dias[dia] += a_doble(rs.campo(2));
                if (!rs.campo(3).isNull()) g.entradas[{dia, a_entero(rs.campo(3))}] = a_doble(rs.campo(4));
            }
        }
        for (const QString& a : std::as_const(articulos)) {
            const Figura& g = figuras[a];
            double q = 0;
            for (auto i = g.dias.cbegin(); i != g.dias.cend() && i->first <= hoy_; ++i) q += i->second;
            existencias.insert(a, q);
            const auto e = g.entradas.upper_bound({fecha, std::numeric_limits<int>::max()});
            if (e != g.entradas.cbegin()) costos.insert(a, std::prev(e)->second);
        }
    } else if (!articulos.isEmpty()) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT h.art, h.q, h.q2, d2.mid_precio_prom FROM (SELECT d.mid_cod_art AS art, SUM(CASE WHEN %1 AND "
                                   "e.mi_fecha < ? THEN e.mi_tipo_mov * d.mid_cantidad END) AS q, SUM(CASE WHEN %1 AND e.mi_fecha < ? "
                                   "THEN e.mi_tipo_mov * d.mid_cantidad END) AS q2, MAX(CASE WHEN %2 AND e.mi_fecha < ? THEN "
                                   "CONCAT(e.mi_fecha, LPAD(d.mid_id, 10, '0')) END) AS k")
                             .arg(cuenta, con_precio) +
                         lineas_articulo +
                         QStringLiteral("d.mid_cod_art IN (%1) AND (%2 OR %3) GROUP BY d.mid_cod_art) h LEFT JOIN det_mov_inv d2 ON "
                                        "d2.mid_id = CAST(RIGHT(h.k, 10) AS UNSIGNED)")
                             .arg(marcas, cuenta, con_precio),
                 QVariantList{fecha.addDays(1), hoy_.addDays(1), fecha.addDays(1)} + codigos);
        for (; !rs.eof(); rs.siguiente()) {
            existencias.insert(a_texto(rs.campo(0)), a_doble(rs.campo(2)));
            if (!rs.campo(3).isNull()) costos.insert(a_texto(rs.campo(0)), a_doble(rs.campo(3)));
        }
    }
    // The headers, the lines in one statement, the stock stored.
    int ultimo = 0;
    Lote d(c, detalle, 25, 999 / 25);
    for (const auto& [almacen, lineas] : por_almacen) {
        ultimo = ++id;
        c.ejecutar(cabecera + QStringLiteral("(") + QStringList(37, QStringLiteral("?")).join(u',') + u')',
                   {id, almacen, -1, fecha, nulo, tipo_cliente, cliente, nulo, tipo, numero, nulo,
                    QStringLiteral("Proceso Registrado desde ventas"), nulo, nulo, -1, nulo, nulo, 0, 1, 0, 1, nulo, nulo, nulo,
                    direccion->first, direccion->second, nulo, vacio, nulo, 0, 0, vacio, vacio, vacio, vacio, vacio, 0});
        for (const Linea& l : lineas) {
            const double costo = como_columna(costos.value(l.codart, l.precio), 5);
            const double promedio = como_columna(promedios.value(l.codart), 5);
            const QVariant ubicacion = a_entero(l.ubicacion) != 0 ? l.ubicacion : ubicaciones.value(almacen);
            d.agregar({id, almacen, l.codart, l.desc, l.cc, l.cantidad, costo, ubicacion, promedio, l.lote, l.vcto, l.alerta, l.cod_pre,
                       l.cant_pre, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0.0, -1, vacio});
            if (fecha <= hoy_) existencias[l.codart] -= l.cantidad;
            if (sqlite && !sobre_saldos) figuras[l.codart].dias[fecha] -= l.cantidad;
        }
    }
    d.vaciar();
    if (sqlite && sobre_saldos)
        for (const QString& a : std::as_const(articulos)) {
            llevadas.insert(a, existencias.value(a));
            dia_llevado.insert(a, fecha);
            if (const auto j = costos.constFind(a); j != costos.cend()) costos_llevados.insert(a, *j);
        }
    if (sqlite) {
        for (const QString& a : std::as_const(articulos))
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ? WHERE codigo = ?"), {existencias.value(a), a});
    } else if (!articulos.isEmpty()) {
        QString caso;
        QVariantList v;
        for (const QString& a : std::as_const(articulos)) {
            caso += QStringLiteral(" WHEN ? THEN ?");
            v << a << existencias.value(a);
        }
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = CASE codigo%1 ELSE existencia END WHERE codigo IN (%2)").arg(caso, marcas),
                   v + codigos);
    }
    if (ultimo > 0)
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_tipo_mov = -1 AND mid_id_mov = ? AND mid_cod_alm = ? AND "
                                  "mid_cantidad = 0"),
                   {ultimo, por_almacen.back().first});
    return true;
}

// The checks a save's posting reads before it posts the document `tipo_doc` `numero`: its type's
// row, and whether a movement of it that is not annulled exists already.
inline void suelo_revisar_inventario_venta(Conexion& c, const QString& tipo_doc, const QVariant& numero) {
    leer_filas_suelo(c, QStringLiteral("SELECT td_inventario, td_op, td_nc FROM tipo_doc WHERE td_tipo = ?"), {tipo_doc});
    leer_filas_suelo(c, QStringLiteral("SELECT mi_id FROM enc_mov_inv WHERE mi_tipo_doc = ? AND mi_nro_fv = ? AND (mi_status IS NULL OR "
                                       "mi_status <> 'ANULADO')"),
                     {tipo_doc, numero});
}

// (MORVEL_BENCH_HUELLA=1) the md5 of the sales' stock movements and the articles' stock and
// averages, as the floor and the program each leave them: every column but the document's number
// and the header's uuid, which differ between the two (the floor's documents are numbered apart).
inline void huellas_inventario_ventas(Conexion& c, const char* nombre) {
    imprimir_huellas(c, nombre,
                     {"SELECT d.* FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                      "WHERE e.mi_tipo_doc = 'FV' ORDER BY d.mid_id",
                      "SELECT mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_trab, mi_id_tipo, mi_cod_cliente, mi_cod_prov, mi_tipo_doc, "
                      "mi_nro_fc, mi_comentario, mi_id_rel, mi_cod_alm_rel, mi_confirmado, mi_veh, mi_id_ent, mi_prod, mi_clas, mi_nro_op, "
                      "mi_mov, mi_dpto, mi_tarea, mi_batch, mi_dir, mi_tel, mi_id_chofer, mi_af, mi_gaf, mi_devolucion, mi_receta, "
                      "mi_ced_cho, mi_nom_cho, mi_pla_cho, mi_veh_cho, mi_der FROM enc_mov_inv WHERE mi_tipo_doc = 'FV' ORDER BY mi_id, "
                      "mi_cod_alm",
                      "SELECT codigo, existencia, pro_costo FROM articulos ORDER BY codigo"});
}

// The first `n` sales documents saved and posted in stock one by one, each save and each posting
// committed, at `dia` over a company's history of `lineas` movement lines of the first `articulos`
// articles (those the documents take), whose months the load's lines keep balanced as they are
// written, beside a stock query before the load and the first ones after it
// and the floor (programa_y_suelo: with MORVEL_BENCH_REPETIR=N the medians of N turns, each
// turn of its own documents). `guardar(i)` saves and posts the `i`th document through the
// program; `suelo(numero)` runs the floor of its save, committed, as the invoice FV `numero` (900000
// on) of the client J 1, and the floor of its posting follows (the checks' reads, then
// suelo_inventariar_venta over the balances, each document carrying nothing: the program reads them
// again for every document, its save having written in between); the floor's rows are deleted
// afterwards and the tables' ids given back;
// `huellas` prints the md5 of the rows written (MORVEL_BENCH_HUELLA=1). Gives the program's time
// and the floor's.
inline std::pair<double, double> ventas_sobre_historia(Conexion& c, const char* nombre, int n, int lineas, const QDate& dia, int articulos, const char* que,
                                  const std::function<void(int)>& guardar,
                                  const std::function<void(int)>& suelo,
                                  const std::function<void(Conexion&, const char*)>& huellas) {
    preguntar_antes_de_cargar_historia(c, nombre, dia, articulos);
    cargar_historia(c, lineas, dia, articulos);
    refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv", "encventa", "renventa"});
    // (the load's lines keep their months' balances as they are written, and the months after the
    // latest movement's are left out of the cover: the first ask builds no month, and reads over
    // the cover kept from before the load when the load's months are those it counts)
    imprimir_primeras_tras_la_carga(nombre, qPrintable(QStringLiteral("existencia a fecha tras cargar %1 renglones").arg(lineas)),
                                    [&](int i) { existencia_articulo_a_fecha(codigo_articulo(i), dia); });
    // (the floor first, its rows taken away after it: the program's rows and ids stay its own)
    const auto valor = [&](const QString& sql, const QVariantList& v = {}) {
        Recordset rs;
        rs.abrir(c, sql, v);
        return rs.eof() ? QVariant() : rs.campo(0);
    };
    const auto medir_suelo = [&] {
        const QVariant tope = valor(QStringLiteral("SELECT COALESCE(MAX(mi_id), 0) FROM enc_mov_inv"));
        const QVariant auditoria = valor(QStringLiteral("SELECT COALESCE(MAX(ta_id), 0) FROM trab_auditoria"));
        const QVariant control = valor(QStringLiteral("SELECT td_nro_control FROM tipo_doc WHERE td_tipo = 'FV'"));
        std::vector<std::pair<QString, QVariant>> existencias;
        {
            Recordset rs;
            QStringList marcas;
            QVariantList codigos;
            for (int a = 0; a < articulos; ++a) {
                marcas << QStringLiteral("?");
                codigos << codigo_articulo(a);
            }
            rs.abrir(c, QStringLiteral("SELECT codigo, existencia FROM articulos WHERE codigo IN (%1)").arg(marcas.join(u',')), codigos);
            for (; !rs.eof(); rs.siguiente()) existencias.emplace_back(a_texto(rs.campo(0)), rs.campo(1));
        }
        double ms_suelo = 0;
        sin_gastar_ids(c, "det_mov_inv", [&] {
            return sin_gastar_ids(c, "renventa", [&] {
                return sin_gastar_ids(c, "trab_auditoria", [&] {
                    ms_suelo = medir_ms([&] {
                        for (int i = 0; i < n; ++i) {
                            const int numero = 900000 + i;
                            suelo(numero);
                            suelo_revisar_inventario_venta(c, QStringLiteral("FV"), numero);
                            Transaccion t(c);
                            // (nothing handed on from the document before: its save wrote since)
                            LlevadoFacturas llevado;
                            suelo_inventariar_venta(c, QStringLiteral("FV"), numero, QStringLiteral("J"), QStringLiteral("1"), dia, true, llevado);
                            t.confirmar();
                        }
                    });
                    huellas_inventario_ventas(c, nombre);
                    Transaccion t(c);
                    c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov > ?"), {tope});
                    c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id > ?"), {tope});
                    c.ejecutar(QStringLiteral("DELETE FROM renventa WHERE tipo_doc = 'FV' AND numero >= 900000"));
                    c.ejecutar(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'FV' AND numero >= 900000"));
                    c.ejecutar(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_id > ?"), {auditoria});
                    c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = ? WHERE td_tipo = 'FV'"), {control});
                    for (const auto& [codigo, existencia] : existencias)
                        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ? WHERE codigo = ?"), {existencia, codigo});
                    t.confirmar();
                    return 0.0;
                });
            });
        });
        return ms_suelo;
    };
    // (each turn saves and posts `n` new documents, the `k`th turn those from k * n on, over the
    // same movements: the turn before's taken away)
    QVariant tope_turno;
    const auto [ms, ms_suelo] = programa_y_suelo(
        c,
        [&](int k) {
            tope_turno = valor(QStringLiteral("SELECT COALESCE(MAX(mi_id), 0) FROM enc_mov_inv"));
            return medir_ms([&] {
                for (int i = 0; i < n; ++i) guardar(k * n + i);
            });
        },
        medir_suelo,
        [&] {
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov > ?"), {tope_turno});
            c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id > ?"), {tope_turno});
        });
    imprimir(nombre, qPrintable(QStringLiteral("guardar e inventariar %1 %2 una por una sobre %3 renglones").arg(n).arg(QLatin1String(que)).arg(lineas)),
             ms);
    imprimir_suelo(nombre, ms_suelo);
    const int movimientos = valor(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'")).toInt();
    if (movimientos != n) std::printf("%-8s %d de %d %s inventariadas\n", nombre, movimientos, n, que);
    huellas_inventario_ventas(c, nombre);
    huellas(c, nombre);
    return {ms, ms_suelo};
}

// ventas_sobre_historia over `menor` history lines and then over `mayor`, a hundred documents each,
// side by side with the growth; `preparar(cuantos)` makes the documents `guardar` takes, before
// each history.
inline void ventas_sobre_dos_historias(Conexion& c, const char* nombre, int menor, int mayor, const QDate& dia, const char* que,
                                       const std::function<void(int)>& preparar, const std::function<void(int)>& guardar,
                                       const std::function<void(int)>& suelo) {
    const auto huellas = [](Conexion& c, const char* nombre) {
        imprimir_huellas(c, nombre,
                         {"SELECT * FROM det_mov_inv ORDER BY mid_id", "SELECT * FROM enc_mov_inv ORDER BY mi_id, mi_cod_alm",
                          "SELECT codigo, existencia FROM articulos WHERE existencia <> 0 ORDER BY codigo"});
    };
    const int n = 100;
    std::pair<double, double> medidas[2];
    for (int k = 0; k < 2; ++k) {
        preparar(n * repeticiones());
        medidas[k] = ventas_sobre_historia(c, nombre, n, k == 0 ? menor : mayor, dia, 10, que, guardar, suelo, huellas);
    }
    imprimir_crecimiento(nombre, QStringLiteral("%1 %2 guardadas e inventariadas una por una").arg(n).arg(QLatin1String(que)), menor, mayor,
                         medidas[0], medidas[1]);
}

}  // namespace morvel::banco
