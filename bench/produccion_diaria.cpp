// Daily production: the save and reload of a run of 100 materials in three warehouses (one
// consumption exit per warehouse, the product valued at the cost of its materials), its re-save
// in place and its window, and the load of a production order with 500 production entries in its
// window (the order, its material lines with what was used, the produced list) and in its report.
// Each is printed beside its raw SQL floor, at the sizes asked and at ten times fewer. With `other
// runs`, the company also holds that many runs of 2,000 other orders over the year before (an entry
// and an exit related to it, one line each, of articles of their own), which a read of the order's
// entries or of a run's exits passes over. With `history lines` H, one new run of the materials
// asked (whole quantities) is saved, in a company of its own, over a history of H/100 movement
// lines of the run's articles and then of H (the months balanced by the first stock queries after
// the load), beside its floor over those balances: a run's cost must not grow with the history.
//   bench_produccion_diaria [materials] [entries] [other runs] [history lines]   (default 100 500 0 0)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_REPETIR=N prints the median of N saves of each kind (N new runs of the order, the
//   last one saved again N times) and of N runs of each floor; over a history, of at least 5.
//   MORVEL_BENCH_VARIADAS=1 gives the saved run odd rows: a lot, an expiry and waste, the lot "Null",
//   fractional quantities, a material twice, a code in other capitals, an accented code, a material
//   without a priced entry, several prices on the run's day with an unconfirmed one and one after
//   it; the re-save drops a saved line, adds a new one, changes a quantity and changes a
//   description and a lot only in letter case and trailing spaces, an expiry and empties a lot.
//   MORVEL_BENCH_HUELLA=1 prints the md5 of the rows the saves wrote.
#include "banco.h"
#include "historia_movimientos.h"
#include "empresa_banco.h"
#include "suelo_saldos.h"
#include "volcado.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "inventory/saldos_inventario.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/valores.h"
#include "core/db/columnas.h"
#include "core/db/recordset.h"
#include "production/continuous/produccion_continua.h"
#include "production/frm_orden_producc.h"
#include "production/frm_pro_dia.h"
#include "production/orden_produccion.h"
#include "production/produccion_diaria.h"
#include "production/reporte_orden_produccion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

using namespace morvel;

namespace {


const QDate kDia(2026, 5, 20);

bool variadas() { return qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"); }

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

QString material(int i) { return QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0')); }

void preparar(Conexion& c, int materiales, int entradas, int otras) {
    banco::crear_empresa_banco(c);
    instalar_motor_inventario();
    Transaccion t(c);
    banco::planta_banco(c, {QStringLiteral("Almacén 1"), QStringLiteral("Almacén 2"), QStringLiteral("Almacén 3")});
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm) VALUES ('PT', 'Producto', 'Inventario', 10, 1, 1)"));
    banco::Lote art(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cod_uni) VALUES "),
                    QStringLiteral("(?, ?, 'Inventario', 1, ?, ?, 1)"));
    for (int i = 0; i < materiales; ++i) art.agregar({material(i), QStringLiteral("Material %1").arg(i), i + 2, 1 + i % 3});
    art.vaciar();
    c.ejecutar(QStringLiteral("INSERT INTO enccomponente (enc_id, enc_art, enc_maq, enc_cant, enc_uni, enc_hora, enc_min, enc_obser, "
                              "enc_lote, enc_batch, enc_total, enc_alm, enc_der) VALUES (1, 'PT', 1, 1, 1, 1, 0, 'Receta', 1, 0, 1, 0, 0)"));
    banco::Lote ren(c, QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES "),
                    QStringLiteral("(1, ?, 'x', 1, ?)"));
    for (int i = 0; i < materiales; ++i) ren.agregar({material(i), 1 + i % 5});
    ren.vaciar();
    // Fixed lines among them, and an article on a second line fixed where its first is not (its
    // first line gives the flag).
    c.ejecutar(QStringLiteral("UPDATE rencomponente SET ren_fijo = -1 WHERE ren_com = 1 AND ren_art IN ('M0001', 'M0004')"));
    c.ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant, ren_fijo) VALUES "
                              "(1, 'M0002', 'x', 1, 1, -1), (1, 'M0001', 'x', 1, 1, 0)"));
    // The materials' stock: one entry per warehouse.
    for (int a = 1; a <= 3; ++a)
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES (?, ?, 1, ?, -1)"),
                   {a, a, kDia.addDays(-60)});
    banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                      "mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES "),
                    QStringLiteral("(?, ?, 1, ?, 100000, ?, ?, ?)"));
    for (int i = 0; i < materiales; ++i) {
        const int a = 1 + i % 3;
        det.agregar({a, a, material(i), 1.5 + i % 3, 1.5 + i % 3, a});
    }
    det.vaciar();
    // The order with its material lines and `entradas` production entries of one line each.
    c.ejecutar(QStringLiteral("INSERT INTO orden_prod (op_id, op_seg, op_fecha, op_fin, op_hora, op_tipo, op_cant, op_batch, op_trab, "
                              "op_alm, op_obser, op_art, op_status, op_esbatch) "
                              "VALUES (1, 1, ?, ?, '08:00:00', 'OP', 9000, 1, 1, 1, '', 'PT', 'PENDIENTE', 0)"),
               {kDia, kDia});
    banco::Lote rop(c, QStringLiteral("INSERT INTO ren_op (ren_op, ren_art, ren_des, ren_uni, ren_cant, ren_cant_com, enc_cant) VALUES "),
                    QStringLiteral("(1, ?, 'x', 1, ?, ?, 1)"));
    for (int i = 0; i < materiales; ++i) rop.agregar({material(i), 9000 * (1 + i % 5), 1 + i % 5});
    rop.vaciar();
    banco::Lote enc(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op, "
                                      "mi_prod, mi_mov, mi_id_trab) VALUES "),
                    QStringLiteral("(?, 1, 1, ?, -1, 1, -1, 3, 1)"));
    banco::Lote lin(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                      "mid_producido, mid_id_ubicacion) VALUES "),
                    QStringLiteral("(?, 1, 1, 'PT', 10, 10, 1)"));
    for (int e = 0; e < entradas; ++e) {
        enc.agregar({100 + e, kDia.addDays(-(e % 30))});
        lin.agregar({100 + e});
    }
    enc.vaciar();
    lin.vaciar();
    // Odd entries among them: annulled in both letter cases, zero, negative and inexact produced
    // quantities, one without a worker, one of an unknown worker, one in another warehouse.
    c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO' WHERE mi_nro_op = 1 AND mi_id % 7 = 3"));
    c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'anulado' WHERE mi_nro_op = 1 AND mi_id % 11 = 5"));
    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_producido = 0 WHERE mid_id_mov >= 100 AND mid_id_mov % 13 = 2"));
    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_producido = -2.5 WHERE mid_id_mov >= 100 AND mid_id_mov % 17 = 4"));
    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_producido = 0.1 WHERE mid_id_mov >= 100 AND mid_id_mov % 3 = 1"));
    c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = NULL WHERE mi_nro_op = 1 AND mi_id = 101"));
    c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_trab = 77 WHERE mi_nro_op = 1 AND mi_id = 102"));
    c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op, mi_prod, mi_mov, "
                              "mi_id_trab, mi_hini) VALUES (100, 2, 1, ?, -1, 1, -1, 3, 1, '06:30:00')"),
               {kDia.addDays(-3)});
    c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_producido, "
                              "mid_id_ubicacion) VALUES (100, 2, 1, 'PT', 3, 0.7, 2), (100, 2, 1, 'PT', 1, 0.2, 2)"));
    // Two more orders: one of a formula that does not exist, one processed of a second formula
    // and a worker whose name has spaces around it and no surname, with lines of no unit.
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (2, ' Luis ', NULL)"));
    c.ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (2, 'LT')"));
    c.ejecutar(QStringLiteral("INSERT INTO enccomponente (enc_id, enc_art, enc_maq, enc_cant, enc_uni, enc_hora, enc_min, enc_obser, "
                              "enc_lote, enc_batch, enc_total, enc_alm, enc_der) VALUES (2, 'PT', 1, 3, 2, 1, 0, 'Otra', 7, -1, 2.125, 0, 0)"));
    c.ejecutar(QStringLiteral("INSERT INTO orden_prod (op_id, op_seg, op_fecha, op_fin, op_hora, op_tipo, op_cant, op_batch, op_trab, "
                              "op_alm, op_obser, op_art, op_status, op_esbatch, op_numero) "
                              "VALUES (2, 2, ?, ?, '09:15:00', 'OP', 12.5, 99, 1, 2, 'sin receta', 'PT', 'PENDIENTE', 0, NULL), "
                              "(3, 3, ?, ?, '10:45:30', 'PE', 0.3, 2, 2, 3, 'Procesada', 'PT', 'PROCESADO', -1, 45)"),
               {kDia.addDays(-1), kDia, kDia.addDays(-2), kDia.addDays(5)});
    c.ejecutar(QStringLiteral("INSERT INTO ren_op (ren_op, ren_art, ren_des, ren_uni, ren_cant, ren_cant_com, enc_cant) VALUES "
                              "(2, 'M0000', 'x', 1, 4, 1, 1), (3, 'M0001', 'y', NULL, 0.3, 0.1, 3), (3, 'PT', 'z', 2, -1, 0, 3), "
                              "(3, 'M0002', 'w', NULL, 0, 0, 3)"));
    c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op, mi_prod, mi_mov, "
                              "mi_id_trab) VALUES (90, 1, 1, ?, -1, 3, -1, 3, 2), (91, 1, -1, ?, -1, 3, -1, 5, 2)"),
               {kDia.addDays(-1), kDia.addDays(-1)});
    c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_producido, "
                              "mid_id_ubicacion) VALUES (90, 1, 1, 'PT', 0.3, 0.3, 1), (91, 1, -1, 'M0001', 0.1, 0, 1)"));
    if (otras > 0) {
        // The runs of other orders: entries and exits of articles of their own (the figures of the
        // run's articles stay as they are), numbered after every movement above.
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cod_uni) VALUES "
                                  "('OTRO-PT', 'Otro producto', 'Inventario', 1, 900001, 1, 1), "
                                  "('OTRO-MP', 'Otro material', 'Inventario', 1, 900002, 1, 1)"));
        banco::Lote cab(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op, "
                                          "mi_prod, mi_mov, mi_id_trab, mi_id_rel, mi_cod_alm_rel) VALUES "),
                        QStringLiteral("(?, ?, ?, ?, -1, ?, -1, ?, 1, ?, ?)"));
        banco::Lote ren(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, "
                                          "mid_producido, mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES "),
                        QStringLiteral("(?, ?, ?, ?, ?, ?, 1, 1, ?)"));
        for (int k = 0; k < otras; ++k) {
            const int entrada = 1000000 + 2 * k, almacen = 1 + k % 3, orden = 10 + k % 2000;
            const QDate fecha = kDia.addDays(-1 - k % 365);
            cab.agregar({entrada, almacen, 1, fecha, orden, 3, QVariant(), QVariant()});
            cab.agregar({entrada + 1, almacen, -1, fecha, orden, 5, entrada, almacen});
            ren.agregar({entrada, almacen, 1, QStringLiteral("OTRO-PT"), 2, 2, almacen});
            ren.agregar({entrada + 1, almacen, -1, QStringLiteral("OTRO-MP"), 1, 0, almacen});
        }
        cab.vaciar();
        ren.vaciar();
    }
    if (variadas()) {
        // An accented article, one whose only entry has no price, and the first material with two
        // prices on the run's day, an unconfirmed entry and one after the day.
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cod_uni) VALUES "
                                  "('MÁT-Ñ', 'Matéria ñ', 'Inventario', 1, ?, 2, 1), ('SINPRECIO', 'Sin precio', 'Inventario', 1, ?, 3, 1)"),
                   {materiales + 2, materiales + 3});
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado) VALUES "
                                  "(80, 2, 1, ?, -1), (81, 3, 1, ?, -1), (82, 1, 1, ?, -1), (83, 1, 1, ?, -1), (84, 1, 1, ?, 0), "
                                  "(85, 1, 1, ?, -1)"),
                   {kDia.addDays(-10), kDia.addDays(-10), kDia, kDia, kDia.addDays(-1), kDia.addDays(2)});
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_cantidad, mid_precio, "
                                  "mid_precio_prom, mid_id_ubicacion) VALUES (80, 2, 1, 'MÁT-Ñ', 50.5, 2.75, 2.75, 2), "
                                  "(81, 3, 1, 'SINPRECIO', 40, 0, 0, 3), (82, 1, 1, 'M0000', 3.3, 1.7, 1.6, 1), "
                                  "(83, 1, 1, 'M0000', 0.7, 1.9, 1.65, 1), (84, 1, 1, 'M0000', 2, 5, 5, 1), (85, 1, 1, 'M0000', 1, 9, 9, 1)"));
    }
    t.confirmar();
    banco::refrescar_estadisticas(c, {"orden_prod", "ren_op", "enc_mov_inv", "det_mov_inv", "enccomponente", "rencomponente", "articulos"});
}

// The reads of a save over a balanced history (banco::leer_sobre_saldos: the stock at the run's
// date and today and the latest priced entry of the product and the materials), and the product's
// stock in its warehouse before the run the same way, as the program reads them.
void leer_suelo_sobre_saldos(Conexion& c, const ProduccionDiaria& p) {
    QStringList marcas{QStringLiteral("?")};
    QVariantList codigos{p.codigo};
    for (const MaterialProduccion& m : p.materiales)
        if (!codigos.contains(m.codigo)) {
            marcas << QStringLiteral("?");
            codigos << m.codigo;
        }
    QHash<QString, double> stock, costos;
    banco::leer_sobre_saldos(c, p.fecha, hoy(), marcas, codigos, stock, costos);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT SUM(s.si_cantidad), SUM(s.si_fraccionarias), SUM(s.si_movido) FROM saldo_inv s "
                                              "INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion WHERE s.si_cod_art = ? "
                                              "AND s.si_cod_alm = ? AND s.si_confirmado <> 0 AND s.si_desde < ? UNION ALL "
                                              "SELECT SUM(e.mi_tipo_mov * d.mid_cantidad), 0, 0 FROM enc_mov_inv e ") +
                                  QLatin1String(c.es_sqlite() ? "CROSS JOIN" : "INNER JOIN") +
                                  QStringLiteral(" det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                                                 "AND d.mid_tipo_mov = e.mi_tipo_mov WHERE e.mi_fecha >= ? AND e.mi_fecha <= ? "
                                                 "AND e.mi_cod_alm = ? AND d.mid_cod_art = ? AND e.mi_confirmado <> 0"),
                            {p.codigo, p.almacen, QDate(p.fecha.year(), p.fecha.month(), 1), QDate(p.fecha.year(), p.fecha.month(), 1),
                             p.fecha, p.almacen, p.codigo});
}

// The raw floor of a save: the latest priced entry of each material up to the day (its cost),
// the product's stock and average before the run and (with `existencias`) the materials' whole
// stock (their stored stock is that sum), read grouped; then the run's rows written with batched
// INSERTs (the entry, one exit per warehouse, the product line, the material lines and the
// operators), the materials' stock written in one statement and the product's price, average and
// cost updated. The rows are written under ids of their own (900000...); `t` commits them or rolls
// them back.
// With `saldos` the articles are read instead over the monthly balances built and the lines since
// (leer_suelo_sobre_saldos), as the program reads them over a balanced history.
void suelo_escribir(Conexion& c, const ProduccionDiaria& p, Transaccion& t, bool confirmar, bool existencias = true, bool saldos = false) {
    if (saldos) leer_suelo_sobre_saldos(c, p);
    // (the floor's rows read as leer_filas_suelo reads them; the former floors' stepped through unread)
    const banco::LectorSuelo leer{c, existencias && !saldos};
    // (the lines lead: on SQLite by the materials' codes, each read by the article's index, SQLite
    // keeping a CROSS JOIN's order; on MariaDB joined from the formula's lines, as an IN list of
    // texts is compared in the connection's character set, which the column's index does not serve)
    const QString claves = QStringLiteral(" enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov ");
    QStringList codigos;
    for (const MaterialProduccion& m : p.materiales) codigos << QLatin1Char('\'') + m.codigo + QLatin1Char('\'');
    const QString lineas = c.es_sqlite() ? QStringLiteral(" FROM det_mov_inv d CROSS JOIN") + claves + QStringLiteral("WHERE d.mid_cod_art IN (") +
                                               codigos.join(u',') + u')'
                                         : QStringLiteral(" FROM rencomponente r INNER JOIN det_mov_inv d ON d.mid_cod_art = r.ren_art INNER JOIN") +
                                               claves + QStringLiteral("WHERE r.ren_com = 1");
    if (!saldos)
        leer(QStringLiteral("SELECT d.mid_cod_art, d.mid_precio, d.mid_precio_prom, e.mi_fecha") + lineas +
                 QStringLiteral(" AND d.mid_tipo_mov = 1 AND d.mid_precio > 0 AND e.mi_fecha <= ?"),
             {p.fecha});
    // (by the materials' codes, bound, on both back ends: each article's lines read by its index)
    if (existencias && !saldos) {
        QVariantList v;
        for (const MaterialProduccion& m : p.materiales) v << m.codigo;
        v << hoy().addDays(1);
        leer(QStringLiteral("SELECT d.mid_cod_art, SUM(e.mi_tipo_mov * d.mid_cantidad) FROM det_mov_inv d ") +
                 QLatin1String(c.es_sqlite() ? "CROSS JOIN" : "INNER JOIN") + claves +
                 QStringLiteral("INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm INNER JOIN ubicacion u ON u.id_ubicacion = "
                                "d.mid_id_ubicacion WHERE d.mid_cod_art IN (") +
                 QStringList(p.materiales.size(), QStringLiteral("?")).join(u',') +
                 QStringLiteral(") AND e.mi_fecha < ? AND e.mi_confirmado = -1 GROUP BY d.mid_cod_art"),
             v);
    }
    if (!saldos)
        leer(QStringLiteral("SELECT d.mid_cantidad, d.mid_precio, d.mid_precio_prom, e.mi_fecha, e.mi_tipo_mov FROM det_mov_inv d ") +
                 QLatin1String(c.es_sqlite() ? "CROSS JOIN" : "INNER JOIN") + claves + QStringLiteral("WHERE d.mid_cod_art = 'PT' AND e.mi_fecha <= ?"),
             {p.fecha});
    banco::Lote enc(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op, mi_prod, "
                                      "mi_mov, mi_id_trab, mi_comentario, mi_id_rel, mi_cod_alm_rel) VALUES "),
                    12);
    enc.agregar({900000, 1, 1, p.fecha, -1, p.op_id, -1, 3, p.trabajador, QStringLiteral("Producción"), QVariant(), QVariant()});
    for (int a = 1; a <= 3; ++a)
        enc.agregar({900000 + a, a, -1, p.fecha, -1, p.op_id, -1, 5, p.trabajador, QStringLiteral("Producción"), 900000, 1});
    enc.vaciar();
    banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                      "mid_cantidad, mid_producido, mid_precio, mid_precio_prom, mid_id_ubicacion, mid_cant_pre) VALUES "),
                    11);
    det.agregar({900000, 1, 1, p.codigo, p.descripcion, p.cantidad_real, p.producido, 0.0, 0.0, 1, 0.0});
    for (const MaterialProduccion& m : p.materiales)
        det.agregar({900000 + m.almacen, m.almacen, -1, m.codigo, m.descripcion, m.cantidad, 0.0, 1.5, 1.5, m.almacen, m.base});
    det.vaciar();
    c.ejecutar(QStringLiteral("INSERT INTO oper_prod (opp_trab, opp_mov, opp_alm, opp_act, opp_hora) VALUES (1, 900000, 1, 1, 8), "
                              "(77, 900000, 1, 2, 1.5)"));
    // the materials' stored stock, one statement
    QString casos, lista;
    QVariantList vc, vl;
    for (const MaterialProduccion& m : p.materiales) {
        casos += QStringLiteral(" WHEN codigo = ? THEN ?");
        vc << m.codigo << 100000.0 - m.cantidad;
        lista += lista.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        vl << m.codigo;
    }
    c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = CASE%1 ELSE existencia END WHERE codigo IN (%2)").arg(casos, lista), vc + vl);
    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = 1, mid_precio_prom = 1 WHERE mid_id_mov = 900000 AND mid_tipo_mov = 1"));
    c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = pro_costo WHERE codigo = ?"), {p.codigo});
    if (confirmar) t.confirmar();
}

QVariant valor(Conexion& c, const QString& sql, const QVariantList& valores = {}) {
    Recordset rs;
    rs.abrir(c, sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

// The floor of a save, committed as the program's save is (the median of banco::repeticiones() runs
// of `medido`, each after `antes`, untimed): each run's rows are taken away afterwards, untimed,
// with the materials' stock and SQLite's key sequence of the lines put back (on MariaDB the lines'
// auto-increment counter, past the connection's schema marks), so the program's later saves and
// windows read what they read beside the rolled-back floor.
double suelo_medido(Conexion& c, const ProduccionDiaria& p, const std::function<void()>& antes, const std::function<void()>& medido,
                    int veces = banco::repeticiones()) {
    QString casos, lista;
    QVariantList vc, vl;
    for (const MaterialProduccion& m : p.materiales) {
        casos += QStringLiteral(" WHEN codigo = ? THEN ?");
        vc << m.codigo << valor(c, QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {m.codigo});
        lista += lista.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        vl << m.codigo;
    }
    const QVariant secuencia =
        c.es_sqlite() ? valor(c, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'det_mov_inv'"))
                      : valor(c, QStringLiteral("SELECT AUTO_INCREMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                                "AND TABLE_NAME = 'det_mov_inv'"));
    std::vector<double> t;
    for (int k = 0; k < veces; ++k) {
        if (antes) antes();
        banco::vaciar_registro(c);
        t.push_back(banco::medir_ms(medido));
        Transaccion u(c);
        c.ejecutar(QStringLiteral("DELETE FROM oper_prod WHERE opp_mov = 900000 AND opp_alm = 1"));
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov >= 900000 AND mid_id_mov <= 900004"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id >= 900000 AND mi_id <= 900004"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = CASE%1 ELSE existencia END WHERE codigo IN (%2)").arg(casos, lista),
                   vc + vl);
        if (c.es_sqlite()) c.ejecutar(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'det_mov_inv'"), {secuencia});
        u.confirmar();
    }
    if (!c.es_sqlite() && !secuencia.isNull()) {
        QSqlQuery q(c.db());
        q.exec(QStringLiteral("ALTER TABLE det_mov_inv AUTO_INCREMENT = %1").arg(secuencia.toLongLong()));
    }
    std::nth_element(t.begin(), t.begin() + int(t.size()) / 2, t.end());
    return t[t.size() / 2];
}

double suelo_guardar(Conexion& c, const ProduccionDiaria& p, bool existencias = true, bool saldos = false, int veces = banco::repeticiones()) {
    return suelo_medido(
        c, p, {},
        [&] {
            Transaccion u(c);
            suelo_escribir(c, p, u, true, existencias, saldos);
        },
        veces);
}

// The raw floor of a re-save over a balanced history: the run `p` written under the floor's own ids
// (untimed), then, committed, on a server the run's articles locked as the save locks them, the
// checks a save reads (the company's and the worker's address, the order's status, the month's
// closing, whether the entry is posted) in one statement, the articles of the run as re-saved
// (`cambiada`: its first material's quantity changed, its last line removed, a line added) read
// over the balances (leer_suelo_sobre_saldos), the entry and its exits rewritten in one statement,
// the changed line rewritten, the removed one deleted, the new one inserted under an exit header
// of its own (as the program writes a new line of a saved run: the movements' series locked, the
// highest number read, the header written and the entry pointed at it), the stock of their
// articles and the product's written in one statement and the product's price, average and cost
// updated. With `anterior`, the floor this bench printed before: no lock, no checks, the new line
// under the exit header of its warehouse that the run has already and the entry not pointed anew.
double suelo_regrabar(Conexion& c, const ProduccionDiaria& p, const ProduccionDiaria& cambiada, bool anterior = false,
                      int veces = banco::repeticiones()) {
    std::vector<int> ids;  // the floor's material lines, in the order written
    const auto antes = [&] {
        Transaccion u(c);
        suelo_escribir(c, p, u, true, false, true);
        ids.clear();
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT mid_id FROM det_mov_inv WHERE mid_id_mov >= 900001 AND mid_id_mov <= 900003 ORDER BY mid_id"));
        for (; !rs.eof(); rs.siguiente()) ids.push_back(a_entero(rs.campo(0)));
    };
    // (both floors: the changed line rewritten and the removed one deleted; then the stock of their
    // articles and the product's, the product's price, average and cost)
    const MaterialProduccion& primero = cambiada.materiales.front();
    const MaterialProduccion& nuevo = cambiada.materiales.back();
    const auto reescribir_lineas = [&] {
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = ?, mid_precio_prom = 1.5 WHERE mid_id = ?"), {primero.cantidad, ids.front()});
        c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id = ?"), {ids.back()});
    };
    const auto cerrar = [&] {
        const QString quitado = p.materiales.back().codigo;
        c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = CASE WHEN codigo = ? THEN existencia - 1 WHEN codigo = ? THEN existencia + 1 "
                                  "WHEN codigo = ? THEN existencia - 2 ELSE existencia + 0 END WHERE codigo IN (?, ?, ?, ?)"),
                   {primero.codigo, quitado, nuevo.codigo, primero.codigo, quitado, nuevo.codigo, cambiada.codigo});
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = 1, mid_precio_prom = 1 WHERE mid_id_mov = 900000 AND mid_tipo_mov = 1"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = pro_costo WHERE codigo = ?"), {cambiada.codigo});
    };
    const bool servidor = !c.es_sqlite();
    if (anterior)
        return suelo_medido(c, p, antes, [&] {
            Transaccion u(c);
            leer_suelo_sobre_saldos(c, cambiada);
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_fecha = ?, mi_id_trab = ?, mi_comentario = ? WHERE mi_id >= 900000 AND mi_id <= 900003"),
                       {cambiada.fecha, cambiada.trabajador, QStringLiteral("Producción")});
            reescribir_lineas();
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                      "mid_producido, mid_precio, mid_precio_prom, mid_id_ubicacion, mid_cant_pre) VALUES (?, ?, -1, ?, ?, ?, 0, 1.5, 1.5, ?, ?)"),
                       {900000 + nuevo.almacen, nuevo.almacen, nuevo.codigo, nuevo.descripcion, nuevo.cantidad, nuevo.almacen, nuevo.base});
            cerrar();
            u.confirmar();
        }, veces);
    return suelo_medido(c, p, antes, [&] {
        Transaccion u(c);
        if (servidor) {
            QStringList marcas;
            QVariantList codigos;
            for (const QString& codigo : QStringList{cambiada.codigo} + [&] {
                     QStringList m;
                     for (const MaterialProduccion& x : cambiada.materiales) m << x.codigo;
                     return m;
                 }()) {
                marcas << QStringLiteral("?");
                codigos << codigo;
            }
            banco::leer_filas_suelo(c, QStringLiteral("SELECT codigo, existencia, pro_costo FROM articulos WHERE codigo IN (%1) FOR UPDATE")
                                           .arg(marcas.join(QStringLiteral(", "))),
                                    codigos);
        }
        banco::leer_filas_suelo(c, QStringLiteral("SELECT e.dir_emp, t.direccion, t.telefono_1, t.telefono_2, o.op_status, (SELECT COUNT(*) "
                                                  "FROM cierre_adm WHERE MONTH(ca_fecha) = ? AND YEAR(ca_fecha) = ? AND ca_activo = 0), "
                                                  "(SELECT m.nro_asi FROM enc_mov_inv m WHERE m.mi_id = 900000 AND m.mi_cod_alm = 1 LIMIT 1) "
                                                  "FROM empresa e LEFT JOIN trabajador t ON t.id_trabajador = ? LEFT JOIN orden_prod o "
                                                  "ON o.op_id = ?"),
                                {cambiada.fecha.month(), cambiada.fecha.year(), cambiada.trabajador, cambiada.op_id});
        leer_suelo_sobre_saldos(c, cambiada);
        // (the entry pointed at the new line's exit header in the same statement)
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_fecha = ?, mi_id_trab = ?, mi_comentario = ?, mi_id_rel = CASE WHEN mi_id = 900000 "
                                  "THEN 900004 ELSE mi_id_rel END, mi_cod_alm_rel = CASE WHEN mi_id = 900000 THEN ? ELSE mi_cod_alm_rel END "
                                  "WHERE mi_id >= 900000 AND mi_id <= 900003"),
                   {cambiada.fecha, cambiada.trabajador, QStringLiteral("Producción"), nuevo.almacen});
        reescribir_lineas();
        if (servidor) banco::leer_filas_suelo(c, QStringLiteral("SELECT 1 FROM cy_correlativos FOR UPDATE"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT MAX(mi_id) FROM enc_mov_inv") + QLatin1String(servidor ? " FOR UPDATE" : ""));
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op, mi_prod, mi_mov, "
                                  "mi_id_trab, mi_comentario, mi_id_rel, mi_cod_alm_rel) VALUES (900004, ?, -1, ?, -1, ?, -1, 5, ?, ?, 900000, 1)"),
                   {nuevo.almacen, cambiada.fecha, cambiada.op_id, cambiada.trabajador, QStringLiteral("Producción")});
        c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                  "mid_producido, mid_precio, mid_precio_prom, mid_id_ubicacion, mid_cant_pre) VALUES (900004, ?, -1, ?, ?, ?, 0, 1.5, 1.5, ?, ?)"),
                   {nuevo.almacen, nuevo.codigo, nuevo.descripcion, nuevo.cantidad, nuevo.almacen, nuevo.base});
        cerrar();
        u.confirmar();
    }, veces);
}

// The floor this bench printed before: the same statements, rolled back (it left out the commit
// the program's save pays).
double suelo_guardar_sin_confirmar(Conexion& c, const ProduccionDiaria& p) {
    return banco::medir_mediana_ms([&] {
        Transaccion t(c);
        suelo_escribir(c, p, t, false, false);
    });
}

// The raw floor of a load: the entry with its product line, the material lines of its exits and
// its operators.
void suelo_cargar(Conexion& c, int mi_id) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.*, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, d.mid_producido FROM enc_mov_inv e "
                                              "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                                              "AND d.mid_tipo_mov = e.mi_tipo_mov WHERE e.mi_id = ? AND e.mi_cod_alm = 1 AND e.mi_tipo_mov = 1"),
                            {mi_id});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT d.mid_id, d.mid_id_mov, d.mid_cod_alm, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, "
                                              "d.mid_cant_pre, d.mid_nro_lote, d.mid_fecha_vcto, d.mid_merma FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                              "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                                              "WHERE e.mi_id_rel = ? AND e.mi_cod_alm_rel = 1 AND e.mi_tipo_mov = -1 ORDER BY d.mid_id"),
                            {mi_id});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT opp_trab, opp_act, opp_hora FROM oper_prod WHERE opp_mov = ? AND opp_alm = 1"), {mi_id});
}

// The raw floor of the run's window: the run as loaded, and what the window shows beside it (the
// worker, the warehouses' names, the formula's lines that mark the fixed materials, the order's
// formula).
void suelo_ventana(Conexion& c, int mi_id) {
    suelo_cargar(c, mi_id);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT nombre, apellido FROM trabajador WHERE id_trabajador = 1"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT id_alm, desc_alm FROM alm_art"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.ren_art, r.ren_fijo FROM orden_prod o INNER JOIN rencomponente r ON r.ren_com = o.op_batch "
                                              "WHERE o.op_id = 1"));
}

// What the order's exits took of each article (grouped), for the floors of the order.
void leer_tomado_por_la_orden(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT d.mid_cod_art, SUM(e.mi_tipo_mov * d.mid_cantidad) FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                                              "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                                              "WHERE e.mi_nro_op = 1 AND e.mi_tipo_mov = -1 GROUP BY d.mid_cod_art"));
}

// The raw floor of the order: the order with its worker and bill, its material lines with the
// stock the order's exits took of each (grouped) and the articles' formulas, and its entries with
// their produced quantities, workers and warehouses.
void suelo_orden(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT o.*, a.descripcion, t.nombre, t.apellido FROM orden_prod o INNER JOIN enccomponente e "
                                              "ON o.op_batch = e.enc_id INNER JOIN articulos a ON e.enc_art = a.codigo INNER JOIN trabajador t "
                                              "ON o.op_trab = t.id_trabajador WHERE o.op_id = 1"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.ren_id, r.ren_art, r.ren_des, r.ren_uni, r.ren_cant, r.ren_cant_com, r.enc_cant, "
                                              "(SELECT COUNT(*) FROM enccomponente f WHERE f.enc_art = r.ren_art) FROM ren_op r WHERE r.ren_op = 1 "
                                              "ORDER BY r.ren_id"));
    leer_tomado_por_la_orden(c);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_hini, e.mi_id_trab, t.nombre, t.apellido, w.desc_alm, "
                                              "SUM(d.mid_producido) FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id "
                                              "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov LEFT JOIN trabajador t "
                                              "ON t.id_trabajador = e.mi_id_trab LEFT JOIN alm_art w ON w.id_alm = e.mi_cod_alm "
                                              "WHERE e.mi_nro_op = 1 AND e.mi_tipo_mov = 1 GROUP BY e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_hini, "
                                              "e.mi_id_trab, t.nombre, t.apellido, w.desc_alm ORDER BY e.mi_fecha, e.mi_id"));
}

// The raw floor of the order's report: the order with its worker and bill, its warehouse's name,
// and its entries not annulled with their produced quantities, workers and warehouses in the
// report's order (the report reads no material line).
void suelo_reporte_orden(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT o.*, a.descripcion, t.nombre, t.apellido FROM orden_prod o INNER JOIN enccomponente e "
                                              "ON o.op_batch = e.enc_id INNER JOIN articulos a ON e.enc_art = a.codigo INNER JOIN trabajador t "
                                              "ON o.op_trab = t.id_trabajador WHERE o.op_id = 1"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT desc_alm FROM alm_art WHERE id_alm = (SELECT op_alm FROM orden_prod WHERE op_id = 1)"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_id_trab, (SELECT SUM(d.mid_producido) FROM "
                                              "det_mov_inv d WHERE d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = "
                                              "e.mi_tipo_mov), t.id_trabajador, t.nombre, t.apellido, t.dpto, t.comision, w.desc_alm FROM "
                                              "enc_mov_inv e LEFT JOIN trabajador t ON t.id_trabajador = COALESCE(e.mi_id_trab, 0) LEFT JOIN "
                                              "alm_art w ON w.id_alm = COALESCE(e.mi_cod_alm, 0) WHERE e.mi_nro_op = 1 AND e.mi_tipo_mov = 1 "
                                              "AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO') ORDER BY e.mi_fecha, e.mi_id, e.mi_cod_alm"));
}

// The raw floor of the order's window: the order with its worker, product and formula (with the
// formula's unit), its material lines with their units, what the order's exits took of each
// article (grouped) and the articles' formulas, its entries with their produced quantities (the
// annulled ones among them, which count as produced), and the audit row the window writes when it
// loads an order.
void suelo_ventana_orden(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT o.*, p.descripcion, t.nombre, t.apellido, a.descripcion, e.enc_lote, e.enc_total, e.enc_batch, "
                                              "u.uni_des FROM orden_prod o INNER JOIN trabajador t ON t.id_trabajador = o.op_trab INNER JOIN "
                                              "enccomponente e ON e.enc_id = o.op_batch INNER JOIN articulos a ON a.codigo = e.enc_art LEFT JOIN "
                                              "articulos p ON p.codigo = o.op_art LEFT JOIN unidad u ON u.uni_id = e.enc_uni WHERE o.op_id = 1"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.ren_id, r.ren_art, r.ren_des, r.ren_uni, r.ren_cant, r.ren_cant_com, r.enc_cant, "
                                              "(SELECT COUNT(*) FROM enccomponente f WHERE f.enc_art = r.ren_art), u.uni_des FROM ren_op r "
                                              "LEFT JOIN unidad u ON u.uni_id = r.ren_uni WHERE r.ren_op = 1 ORDER BY r.ren_id"));
    leer_tomado_por_la_orden(c);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_hini, e.mi_status, SUM(d.mid_producido) FROM enc_mov_inv e "
                                              "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                                              "AND d.mid_tipo_mov = e.mi_tipo_mov WHERE e.mi_nro_op = 1 AND e.mi_tipo_mov = 1 "
                                              "GROUP BY e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_hini, e.mi_status"));
    c.ejecutar(QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) VALUES (?, ?, ?, ?, ?, ?)"),
               {QStringLiteral("CONTABLE"), direccion_estacion(), QStringLiteral("Consultó Orden de Producción 1 20/05/2026 Producto / Nro Lote: 1"),
                QStringLiteral(""), kDia, QDateTime(kDia, QTime(10, 0))});
}

// A save's figure (the median of banco::repeticiones() saves, each of the run `p` as it stands: with
// `nueva` each of a copy of the run as given, `p` left as the last one saved), with the statements
// each sent on a server.
double imprimir_guardado(Conexion& c, const char* nombre, const QString& que, ProduccionDiaria& p, bool nueva,
                         int veces = banco::repeticiones()) {
    std::vector<ProduccionDiaria> copias(nueva ? size_t(veces) : 0, p);
    std::vector<double> t;
    long long enviadas = 0;
    for (int k = 0; k < veces; ++k) {
        ProduccionDiaria& q = nueva ? copias[size_t(k)] : p;
        banco::vaciar_registro(c);
        const long long antes = banco::sentencias(c);
        t.push_back(banco::medir_ms([&] { guardar_produccion_diaria(q); }));
        enviadas += banco::sentencias(c) - antes - 1;
    }
    if (nueva) p = copias.back();
    std::nth_element(t.begin(), t.begin() + veces / 2, t.end());
    banco::imprimir(nombre, qPrintable(que), t[size_t(veces / 2)]);
    if (!c.es_sqlite()) std::printf("%-8s   %lld sentencias\n", nombre, enviadas / veces);
    return t[size_t(veces / 2)];
}

// A window's figure (the median of banco::repeticiones() loads of it), with the statements each load sent
// on a server.
void imprimir_ventana(Conexion& c, const char* nombre, const QString& que, const std::function<void()>& cargar) {
    const int veces = banco::repeticiones();
    std::vector<double> t;
    long long enviadas = 0;
    for (int k = 0; k < veces; ++k) {
        const long long antes = banco::sentencias(c);
        t.push_back(banco::medir_ms(cargar));
        enviadas += banco::sentencias(c) - antes - 1;
    }
    std::nth_element(t.begin(), t.begin() + veces / 2, t.end());
    banco::imprimir(nombre, qPrintable(que), t[size_t(veces / 2)]);
    if (!c.es_sqlite()) std::printf("%-8s   %lld sentencias\n", nombre, enviadas / veces);
}

// A window's text boxes, numbered, into a dump.
void volcar_campos(QTextStream& t, std::initializer_list<const QLineEdit*> campos) {
    int campo = 0;
    for (const QLineEdit* e : campos) t << "campo " << ++campo << u'=' << e->text() << u'\n';
}

// A company's history of `lineas` movement lines of the run's product and materials, written
// directly: entries and exits (every third movement) of whole quantities at whole prices in the
// first warehouse, ten lines a movement, spread over the 30 months before the run's month.
void cargar_historia(Conexion& c, const ProduccionDiaria& p, int lineas) {
    QStringList articulos{p.codigo};
    for (const MaterialProduccion& m : p.materiales)
        if (!articulos.contains(m.codigo)) articulos << m.codigo;
    const QDate desde = QDate(kDia.year(), kDia.month(), 1).addMonths(-30);
    banco::escribir_historia(
        c, lineas, [&](int m, int movimientos) { return banco::MovimientoHistoria{1, desde.addDays(int(qint64(m - 1) * 900 / movimientos)), 0}; },
        [&](int m, int l) { return std::pair{articulos[(m * 10 + l) % int(articulos.size())], 1 + (m + l) % 4}; });
}

// A saved run changed as a user changes it before saving it again (the `k`th time): its first
// material's quantity, its last line removed and a line added, whole quantities all.
void cambiar_corrida(ProduccionDiaria& p, int k) {
    if (p.materiales.size() < 2) return;
    p.materiales.front().cantidad += 1;
    p.eliminados.push_back(p.materiales.back().mid_id);
    p.materiales.pop_back();
    p.materiales.push_back({material(1 + k % 2), QStringLiteral("Material añadido"), 2, 2, 0, 0, 1});
}

// One new run saved over a history of `lineas` movement lines, whose months the load's lines keep
// balanced as they are written, beside a stock query before the load, the first ones after it and the floor over
// the balances; the save's and the save again's figures noted in `crecimientos`.
void corrida_con_historia(Conexion& c, const char* nombre, const ProduccionDiaria& p, int lineas, banco::Crecimientos& crecimientos) {
    banco::imprimir_antes_de_la_carga(
        c, nombre,
        [&] {
            c.ejecutar(QStringLiteral("DELETE FROM oper_prod"));
            banco::vaciar_movimientos(c);
        },
        [&] { cargar_historia(c, p, banco::kRenglonesAntesDeLaCarga); }, [&] { existencia_articulo_a_fecha(p.codigo, kDia); });
    cargar_historia(c, p, lineas);
    banco::refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv"});
    // (the load's lines keep their months' balances as they are written: the first ask builds no
    // month)
    banco::imprimir_primeras_tras_la_carga(nombre, qPrintable(QStringLiteral("existencia a fecha tras cargar %1 renglones").arg(lineas)),
                                           [&](int) { existencia_articulo_a_fecha(p.codigo, kDia); });
    // (each figure the median of at least 5 runs: one save of each, one after the other, left the
    // ratio to the machine's load of the moment)
    const int veces = std::max(5, banco::repeticiones());
    ProduccionDiaria q = p;
    const QString guardar = QStringLiteral("guardar una corrida de %1 materiales").arg(q.materiales.size());
    const double guardada = imprimir_guardado(c, nombre, QStringLiteral("%1 sobre %2 renglones").arg(guardar).arg(lineas), q, true, veces);
    const double suelo_guardada = suelo_guardar(c, q, true, true, veces);
    banco::imprimir_suelo(nombre, suelo_guardada);
    crecimientos.anotar(nombre, guardar, lineas, guardada, suelo_guardada);
    // The same run changed and saved again (each time its first material's quantity changed, its
    // last line removed and a line added), beside its floor.
    std::vector<double> t;
    ProduccionDiaria cambiada;
    long long enviadas = 0;
    for (int k = 0; k < veces; ++k) {
        if (!cargar_produccion_diaria(q.mi_id, q.almacen, cambiada)) std::fprintf(stderr, "corrida no encontrada\n");
        cambiar_corrida(cambiada, k);
        banco::vaciar_registro(c);
        const long long antes = banco::sentencias(c);
        t.push_back(banco::medir_ms([&] { guardar_produccion_diaria(cambiada); }));
        enviadas += banco::sentencias(c) - antes - 1;
    }
    std::nth_element(t.begin(), t.begin() + int(t.size()) / 2, t.end());
    banco::imprimir(nombre, qPrintable(QStringLiteral("guardar de nuevo la corrida sobre %1 renglones").arg(lineas)), t[t.size() / 2]);
    if (!c.es_sqlite()) std::printf("%-8s   %lld sentencias\n", nombre, enviadas / veces);
    const double suelo_regrabada = suelo_regrabar(c, q, cambiada, false, veces);
    banco::imprimir_suelo(nombre, suelo_regrabada);
    crecimientos.anotar(nombre, QStringLiteral("guardar de nuevo la corrida"), lineas, t[t.size() / 2], suelo_regrabada);
    banco::imprimir(nombre, "    suelo anterior: sin bloquear ni comprobar, la línea nueva en la salida que ya había",
                    suelo_regrabar(c, q, cambiada, true, veces));
}

// The run the saves post: `materiales` materials of the order's formula in three warehouses (with
// MORVEL_BENCH_VARIADAS and `variar`, odd lines among them).
ProduccionDiaria corrida_de(int materiales, bool variar) {
    ProduccionDiaria p;
    p.almacen = 1;
    p.fecha = kDia;
    p.hora_inicio = QTime(7, 0);
    p.hora_fin = QTime(15, 0);
    p.trabajador = 1;
    p.op_id = 1;
    p.dpto = 1;
    p.tarea = 1;
    p.batch = 1;
    p.codigo = QStringLiteral("PT");
    p.descripcion = QStringLiteral("Producto");
    p.cantidad_real = p.producido = 10;
    for (int i = 0; i < materiales; ++i)
        p.materiales.push_back({material(i), QStringLiteral("Material %1").arg(i), double(1 + i % 5), 1 + i % 3, 0, 0, 1});
    if (variar && variadas() && materiales >= 7) {
        p.materiales[1].lote = QStringLiteral(" L-01 ");
        p.materiales[1].vencimiento = kDia.addDays(90);
        p.materiales[1].merma = true;
        p.materiales[2].lote = QStringLiteral("Null");
        p.materiales[4].cantidad = 0.3;
        p.materiales[5].cantidad = 1.0 / 3;
        p.materiales.push_back({material(0), QStringLiteral("Material 0 otra vez"), 0.25, 1, 0, 0, 0.25});
        p.materiales.push_back({material(6).toLower(), QStringLiteral("material 6"), 2.5, 1, 0, 0, 1});
        p.materiales.push_back({QStringLiteral("MÁT-Ñ"), QStringLiteral("Matéria ñ"), 1.125, 2, 0, 0, 1});
        p.materiales.push_back({QStringLiteral("SINPRECIO"), QStringLiteral("Sin precio"), 4, 3, 0, 0, 1});
    }
    // (the second of a worker that does not exist: the window leaves it out)
    p.operadores = {{1, 1, 8}, {77, 2, 1.5}};
    return p;
}

void medir(Conexion& c, const char* nombre, int materiales, int entradas, int otras) {
    preparar(c, materiales, entradas, otras);
    ProduccionDiaria p = corrida_de(materiales, true);
    const QString que = QStringLiteral("corrida de %1 materiales en 3 almacenes").arg(materiales);
    // The description of the tables whose texts a save and the order window check is read once
    // per connection (core/db/columnas): a session pays it at its first save or order, timed here
    // apart so that the figures below are what each save and each order costs.
    banco::imprimir(nombre, "descripción de columnas (una vez por conexión)", banco::medir_ms([&] {
                        for (const char* tabla : {"enc_mov_inv", "det_mov_inv", "trab_auditoria"})
                            limite_columna(c, QLatin1String(tabla), QStringLiteral("x"));
                    }));
    imprimir_guardado(c, nombre, QStringLiteral("guardar ") + que, p, true);
    const double suelo_guardado = suelo_guardar(c, p);
    const double suelo_sin_existencias = suelo_guardar(c, p, false);
    const double suelo_deshecho = suelo_guardar_sin_confirmar(c, p);
    std::optional<double> suelo_guardado_sin_valores;  // (timed once, at its first line)
    const auto imprimir_suelos_guardado = [&] {
        banco::imprimir_suelo(nombre, suelo_guardado);
        banco::imprimir_suelo_sin_valores(nombre, [&] {
            if (!suelo_guardado_sin_valores) suelo_guardado_sin_valores = suelo_guardar(c, p);
            return *suelo_guardado_sin_valores;
        });
        banco::imprimir(nombre, "  the former floor (the materials' stock not read)", suelo_sin_existencias);
        banco::imprimir(nombre, "  the former floor (rolled back, no commit)", suelo_deshecho);
    };
    imprimir_suelos_guardado();
    ProduccionDiaria leida;
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar ") + que),
                    banco::medir_ms([&] { cargar_produccion_diaria(p.mi_id, 1, leida); }));
    if (leida.materiales.size() != p.materiales.size()) std::fprintf(stderr, "corrida incorrecta: %d materiales\n", int(leida.materiales.size()));
    const double suelo_carga = banco::medir_ms([&] { suelo_cargar(c, p.mi_id); });
    banco::imprimir_suelo(nombre, suelo_carga);
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_cargar(c, p.mi_id); }); });
    if (variadas() && leida.materiales.size() > 3) {
        // (a saved line dropped, a new one added, a quantity changed)
        leida.eliminados.push_back(leida.materiales[3].mid_id);
        leida.materiales.erase(leida.materiales.begin() + 3);
        leida.materiales.push_back({QStringLiteral("SINPRECIO"), QStringLiteral("Sin precio otra vez"), 0.5, 3, 0, 0, 1});
        leida.materiales[0].cantidad = 1.75;
        // (lines that differ from the stored ones only in letter case, trailing spaces, a lot or
        // an expiry)
        leida.materiales[1].descripcion = leida.materiales[1].descripcion.toUpper() + QLatin1Char(' ');
        leida.materiales[1].lote = QStringLiteral("l-01");
        leida.materiales[1].vencimiento = kDia.addDays(30);
        leida.materiales[2].lote.clear();
    }
    imprimir_guardado(c, nombre, QStringLiteral("guardar de nuevo ") + que, leida, false);
    imprimir_suelos_guardado();
    banco::imprimir_huellas(c, nombre,
                            {"SELECT * FROM det_mov_inv ORDER BY mid_id", "SELECT * FROM enc_mov_inv ORDER BY mi_id, mi_cod_alm, mi_tipo_mov",
                             "SELECT codigo, existencia, pro_costo FROM articulos ORDER BY codigo",
                             "SELECT * FROM oper_prod ORDER BY opp_mov, opp_trab", "SELECT * FROM orden_prod ORDER BY op_id"});
    // The first window of a process pays Qt's one-time setup (the font engines and glyphs its texts
    // and the fitting of its columns are laid out with), timed apart once per process on a window
    // of its own, so that the rows below are what each window costs.
    static bool qt_preparado = false;
    const bool preparar_qt = !qt_preparado;
    qt_preparado = true;
    {
        traspaso().movimiento_inventario_id = p.mi_id;
        traspaso().almacen_actual = 1;
        if (preparar_qt) {
            FrmProDia primera;
            banco::imprimir(nombre, "primera ventana de la corrida del proceso (una vez)", banco::medir_ms([&] { primera.cargar(); }));
        }
        FrmProDia d;
        imprimir_ventana(c, nombre, QStringLiteral("ventana de la ") + que, [&] { d.cargar(); });
        if (d.grilla().filas() != int(leida.materiales.size())) std::fprintf(stderr, "ventana incorrecta: %d materiales\n", d.grilla().filas());
        // the run's window, for comparing two builds (MORVEL_BENCH_VOLCADO)
        const QString volcado = QStringLiteral("ventana_corrida_%1_%2").arg(QLatin1String(nombre)).arg(materiales);
        banco::volcar_hoja(d.grilla(), volcado);
        QFile archivo;
        if (banco::abrir_volcado(archivo, volcado + QStringLiteral("_campos"))) {
            QTextStream t(&archivo);
            volcar_campos(t, {d.txtNro, d.txtNroOrden, d.txtHora, d.txtCodTrab, d.txtNombre, d.txtcodart, d.txtDescArt, d.txtCodigo,
                              d.txtDescrip, d.txtCant, d.txtTotal, d.txtLote, d.txtObser});
            const TraspasoProduccion& tp = traspaso_produccion();
            t << "formula=" << tp.produccion_batch << " ajuste=" << tp.produccion_orden_ajuste << u'\n';
            for (const OperadorProduccion& o : produccion_operaciones())
                t << "operador " << o.trabajador << u'/' << o.actividad << u'/' << banco::bits_doble(o.horas) << u'\n';
        }
        banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_ventana(c, p.mi_id); }));
        banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_ventana(c, p.mi_id); }); });
    }

    if (preparar_qt) {
        FrmOrdenProducc primera;
        banco::imprimir(nombre, "primera ventana de la orden del proceso (una vez)", banco::medir_ms([&] {
                            primera.txtNro->setText(QStringLiteral("1"));
                            primera.buscar_datos();
                        }));
    }
    FrmOrdenProducc f;
    imprimir_ventana(c, nombre, QStringLiteral("ventana de la orden con %1 entradas").arg(entradas + 1), [&] {
        f.txtNro->setText(QStringLiteral("1"));
        f.buscar_datos();
    });
    // (the entries but the annulled ones, "anulado" among them, and the "(Nuevo)" row)
    const int anuladas = [&] {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_nro_op = 1 AND mi_tipo_mov = 1 AND mi_status = 'ANULADO'"));
        return a_entero(rs.campo(0));
    }();
    // (the runs saved above are entries of the order too)
    if (f.Lista->topLevelItemCount() != entradas + 2 + banco::repeticiones() - anuladas)
        std::fprintf(stderr, "lista incorrecta: %d filas\n", f.Lista->topLevelItemCount());
    // the window's lines and entries, for comparing two builds (MORVEL_BENCH_VOLCADO); then the
    // orders of a missing formula and of a processed one, loaded in the same window
    const auto volcar_ventana = [&](const QString& volcado) {
        banco::volcar_hoja(f.grilla(), volcado);
        QFile archivo;
        if (banco::abrir_volcado(archivo, volcado + QStringLiteral("_entradas"))) {
            QTextStream t(&archivo);
            volcar_campos(t, {f.txtNro, f.txtCodTrab, f.txtNombre, f.txtTipo, f.txtPedido, f.txtCodigo, f.txtDescrip, f.txtCant, f.txtProd,
                              f.txtPend, f.txtObser, f.txtCodart, f.txtDescArt, f.txtLote, f.txtMedida});
            const TraspasoProduccion& tp = traspaso_produccion();
            t << "estado=" << f.lblStatus->text() << " formula=" << tp.produccion_componente << u'/' << tp.formula_es_batch << u'/'
              << banco::bits_doble(tp.formula_total) << u'\n';
            for (int i = 0; i < f.Lista->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = f.Lista->topLevelItem(i);
                QStringList columnas;
                for (int c = 0; c < 4 && c < item->columnCount(); ++c) columnas << item->text(c);
                t << columnas.join(u'\t') << u'|' << item->data(0, Qt::UserRole).toString() << u'|'
                  << item->data(0, Qt::UserRole + 1).toString() << u'\n';
            }
        }
    };
    volcar_ventana(QStringLiteral("ventana_orden_%1_%2").arg(QLatin1String(nombre)).arg(entradas + 1));
    for (const int otra : {2, 3, 1}) {
        traspaso_produccion() = TraspasoProduccion{};
        f.txtNro->setText(QString::number(otra));
        f.buscar_datos();
        volcar_ventana(QStringLiteral("ventana_orden_%1_%2_otra_%3").arg(QLatin1String(nombre)).arg(entradas + 1).arg(otra));
    }
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_ventana_orden(c); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_ventana_orden(c); }); });
    const double suelo = banco::medir_mediana_ms([&] { suelo_orden(c); });
    banco::imprimir(nombre, "  the former floor (the report's reads, no audit row)", suelo);
    Hoja h;
    banco::imprimir(nombre, qPrintable(QStringLiteral("reporte de la orden con %1 entradas").arg(entradas + 1)),
                    banco::medir_ms([&] { llenar_reporte_orden_produccion(h, 1); }));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_reporte_orden(c); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_reporte_orden(c); }); });
    banco::imprimir(nombre, "    suelo anterior: también los materiales de la orden y lo tomado", suelo);
    banco::volcar_hoja(h, QStringLiteral("reporte_orden_%1_%2").arg(QLatin1String(nombre)).arg(entradas + 1));
    for (const int otra : {2, 3}) {
        Hoja x;
        llenar_reporte_orden_produccion(x, otra);
        banco::volcar_hoja(x, QStringLiteral("reporte_orden_%1_%2_otra_%3").arg(QLatin1String(nombre)).arg(entradas + 1).arg(otra));
    }
}

// One new run of `materiales` materials (whole quantities) saved over a history of a hundred times
// fewer lines than `historia`, then of `historia`, in a company of its own, and each save's growth:
// a run's cost must not grow with its articles' history.
void medir_historia(Conexion& c, const char* nombre, int materiales, int historia) {
    preparar(c, materiales, 1, 0);
    const ProduccionDiaria p = corrida_de(materiales, false);
    banco::Crecimientos crecimientos;
    for (const int h : {std::max(10, historia / 100), historia}) corrida_con_historia(c, nombre, p, h, crecimientos);
    crecimientos.imprimir();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int materiales = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const int entradas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 500;
    const int otras = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 0;
    const int historia = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 0;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // at ten times fewer materials and entries first, so a cost that grows faster than the work shows
    // (three materials at least: the odd orders' lines name the first three)
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("produccion_diaria"), [&](const char* nombre) {
            medir(conexion(), nombre, std::max(3, materiales / parte), std::max(1, entradas / parte), otras / parte);
        });
    if (historia > 0)
        banco::en_cada_base(conexion(), QStringLiteral("produccion_diaria_historia"),
                            [&](const char* nombre) { medir_historia(conexion(), nombre, materiales, historia); });
    return 0;
}
