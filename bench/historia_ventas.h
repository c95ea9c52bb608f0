// Sales documents posted in stock one at a time: the raw floor of posting one (over its articles'
// lines or over balanced months) and the run of saving and posting the first documents one by one
// over a company's history of two sizes, shared by the benchmarks that post sales.
#pragma once

#include "banco.h"
#include "historia_movimientos.h"
#include "suelo_saldos.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/saldos_inventario.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <map>
#include <vector>

namespace morvel::banco {

// What the floor of a sale's posting hands from one document to the next (SQLite: an article read
// over the balances for a document of the same day goes on from what that one left, as the
// program hands it on).
struct LlevadoVentas {
    QHash<QString, double> existencias;
    QHash<QString, QDate> dia;
};

// The raw floor of posting the sales document `tipo_doc` `numero` of the client `tipo_cliente`
// `cliente` in stock at `fecha`, inside the caller's transaction: its stock lines with the columns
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

// The checks a save's posting reads before it posts the document `tipo_doc` `numero`: its type's
// row, and whether a movement of it that is not annulled exists already.
inline void suelo_revisar_inventario_venta(Conexion& c, const QString& tipo_doc, const QVariant& numero) {
    leer_filas_suelo(c, QStringLiteral("SELECT td_inventario, td_op, td_nc FROM tipo_doc WHERE td_tipo = ?"), {tipo_doc});
    leer_filas_suelo(c, QStringLiteral("SELECT mi_id FROM enc_mov_inv WHERE mi_tipo_doc = ? AND mi_nro_fv = ? AND (mi_status IS NULL OR "
                                       "mi_status <> 'ANULADO')"),
                     {tipo_doc, numero});
}

// The first `n` sales documents saved and posted in stock one by one, each save and each posting
// committed, at `dia` over a company's history of `lineas` movement lines of the first `articulos`
// articles (those the documents take) whose months were balanced by the first stock query after the load, beside that query
// and the floor (programa_y_suelo: with MORVEL_BENCH_REPETIR=N the medians of N turns, each
// turn of its own documents). `guardar(i)` saves and posts the `i`th document through the
// program; `suelo(numero)` runs the floor of its save, committed, as the invoice FV `numero` (900000
// on) of the client J 1, and the floor of its posting follows (the checks' reads, then
// suelo_inventario_venta over the balances, each document's on its own: the program reads them
// again for every document, its save having written in between); the floor's rows are deleted
// afterwards and the tables' ids given back;
// `huellas` prints the md5 of the rows written (MORVEL_BENCH_HUELLA=1). Gives the program's time
// and the floor's.
inline std::pair<double, double> ventas_sobre_historia(Conexion& c, const char* nombre, int n, int lineas, const QDate& dia, int articulos, const char* que,
                                  const std::function<void(int)>& guardar,
                                  const std::function<void(int)>& suelo,
                                  const std::function<void(Conexion&, const char*)>& huellas) {
    c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv"));
    c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv"));
    descartar_saldos_inventario();
    cargar_historia(c, lineas, dia, articulos);
    refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv", "encventa", "renventa"});
    // (the months' balances are built by one of the first two asks: on SQLite the first finds the
    // cover kept from before the load changed and reads the lines, the second builds them)
    imprimir(nombre, qPrintable(QStringLiteral("existencia a fecha tras cargar %1 renglones").arg(lineas)),
             medir_ms([&] { existencia_articulo_a_fecha(codigo_articulo(0), dia); }));
    imprimir(nombre, "  la segunda", medir_ms([&] { existencia_articulo_a_fecha(codigo_articulo(0), dia); }));
    imprimir(nombre, "  la tercera, sobre los saldos", medir_ms([&] { existencia_articulo_a_fecha(codigo_articulo(0), dia); }));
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
                            LlevadoVentas llevado;
                            suelo_inventario_venta(c, QStringLiteral("FV"), numero, QStringLiteral("J"), QStringLiteral("1"), dia, true, llevado);
                            t.confirmar();
                        }
                    });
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
    imprimir_crecimiento(nombre, qPrintable(QStringLiteral("%1 guardadas e inventariadas").arg(QLatin1String(que))), n, menor, mayor,
                         medidas[0], medidas[1]);
}

}  // namespace morvel::banco
