// Production costing: the cost adjustment over a month of 2,000 production entries (list, indirect
// costs, and the repricing with the re-averaging of every line), and the month readjustment
// over a month of 20,000 journal lines (evaluation and posting).
//   bench_costos_produccion [entries] [journal lines]   (default 2000 20000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_REPETIR=N prints the median of N runs of "ver ajuste" and of its floors.
//   MORVEL_BENCH_HUELLA=1 prints md5 fingerprints of the repriced lines, the stored charges and the
//   readjustment's entry.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every line's price, average and quantity and every stored
//   charge after the processing, and the list read again, doubles as bits, to compare two builds.
//   MORVEL_BENCH_VARIADAS=1 adds odd entries (no, negative and inexact produced quantities, no
//   quantity, an entry without a price), odd rates (of two decimals, a presentation of 1.68 units,
//   a product's own rate in another warehouse) and odd charges (a code twice in other letters, one
//   with a trailing space, a negative one, charges of a line not repriced, a line listed twice).
#include "banco.h"
#include "empresa_banco.h"
#include "volcado.h"
#include "core/db/columnas.h"
#include "core/entorno.h"
#include "core/valores.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "production/costing/ajuste_costo.h"
#include "production/costing/reajuste_contable.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QHash>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace morvel;

namespace {

bool variadas() { return qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1"); }

const QDate kDia(2026, 5, 28);
const QDate kInicio(2026, 5, 1);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

void preparar(Conexion& c, int entradas, int lineas_diario) {
    banco::crear_empresa_banco(c);
    instalar_motor_inventario();
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (id_alm, desc_alm, cc_alm) VALUES (1, 'Planta', '1103'), (2, 'Tienda', '1102')"));
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (id_ubicacion, pasillo, estante, repisa, descripcion, venta, compra, produccion, "
                              "id_almacen) VALUES (1, '01', '01', '01', 'Planta', 0, 0, -1, 1), (2, '01', '01', '01', 'Tienda', -1, 0, 0, 2)"));
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (1, 'Ana', 'Paz')"));
    c.ejecutar(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des, pre_can) VALUES (1, 'Unidad', 1)"));
    for (const char* cta : {"5101", "5301", "1101", "1102", "1103", "9999"})
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                                  "aju_inf, depreciable) VALUES (?, ?, -1, 0, -1, 0, 0, 0, 0)"),
                   {QString::fromLatin1(cta), QString::fromLatin1(cta)});
    c.ejecutar(QStringLiteral("UPDATE empresa SET cc_mo = '5101', cc_cf = '5301'"));
    int id = 1;
    for (int p = 0; p < 20; ++p)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cod_pre, cc_compra) "
                                  "VALUES (?, ?, 'Inventario', 10, ?, 1, 1, '1101')"),
                   {QStringLiteral("PT%1").arg(p), QStringLiteral("Producto %1").arg(p), id++});
    for (const char* a : {"MP", "GAS", "LUZ"})
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id, cod_alm, cc_compra) "
                                  "VALUES (?, ?, 'Inventario', 1, ?, 1, '1101')"),
                   {QString::fromLatin1(a), QString::fromLatin1(a), id++});
    c.ejecutar(QStringLiteral("INSERT INTO cif (cif_alm, cif_art, cif_monto, cif_rart) VALUES (1, 'GAS', 0.5, 'PT0'), (1, 'LUZ', 0.25, '')"));
    // Each entry of a product with one linked exit of raw material; a sale exit every other one.
    banco::Lote enc(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_nro_op, "
                                      "mi_id_trab, mi_id_rel, mi_cod_alm_rel, mi_prod) VALUES "),
                    10);
    banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                      "mid_cantidad, mid_producido, mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES "),
                    10);
    for (int e = 1; e <= entradas; ++e) {
        const QDate f = kInicio.addDays(e % 28);
        const QString pt = QStringLiteral("PT%1").arg(e % 20);
        const int entrada = 2 * e - 1, salida = 2 * e;
        enc.agregar({entrada, 1, 1, f, -1, e, 1, QVariant(), QVariant(), -1});
        det.agregar({entrada, 1, 1, pt, pt, 10, 10, 1, 1, 1});
        enc.agregar({salida, 1, -1, f, -1, 0, 1, entrada, 1, 0});
        det.agregar({salida, 1, -1, QStringLiteral("MP"), QStringLiteral("MP"), 5, 0, 2, 2, 1});
        if (e % 2 == 0) {
            enc.agregar({salida, 2, -1, f, -1, 0, 1, QVariant(), QVariant(), 0});
            det.agregar({salida, 2, -1, pt, pt, 3, 0, 4, 4, 2});
        }
    }
    enc.vaciar();
    det.vaciar();
    if (variadas()) {
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_producido = 0 WHERE mid_tipo_mov = 1 AND mid_id % 17 = 1"));
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_producido = -2.5 WHERE mid_tipo_mov = 1 AND mid_id % 19 = 1"));
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_producido = 0.1 WHERE mid_tipo_mov = 1 AND mid_id % 7 = 1"));
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0 WHERE mid_tipo_mov = 1 AND mid_id % 23 = 1"));
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = NULL WHERE mid_tipo_mov = 1 AND mid_id % 29 = 1"));
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = 2.2 WHERE mid_tipo_mov = -1 AND mid_id % 9 = 4"));
        // rates and a presentation of two decimals a server keeps a little off the decimal, a
        // product's own rate in the other warehouse
        c.ejecutar(QStringLiteral("INSERT INTO presentacion (pre_id, pre_des, pre_can) VALUES (2, 'Caja', 1.68)"));
        c.ejecutar(QStringLiteral("UPDATE articulos SET cod_pre = 2 WHERE codigo IN ('PT1', 'PT2', 'PT3')"));
        c.ejecutar(QStringLiteral("INSERT INTO cif (cif_alm, cif_art, cif_monto, cif_rart) VALUES (1, 'LUZ', 1.61, 'PT1'), "
                                  "(1, 'MP', 1.89, ''), (2, 'GAS', 1.82, 'PT5')"));
    }
    // The month's journal: labour, overhead and the listed accounts.
    c.ejecutar(QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_descripcion, as_fecha, as_modulo, as_cierre, as_dia_asi) "
                              "VALUES (1, '20260510-0001', 'Mes', ?, 'Contabilidad', 0, 1)"),
               {QDate(2026, 5, 10)});
    banco::Lote ren(c, QStringLiteral("INSERT INTO ren_asiento (das_cc_asi, das_descripcion, das_documento, das_debe, das_haber, das_id, "
                                      "das_fecha) VALUES "),
                    7);
    const char* cuentas[] = {"5101", "5301", "1101", "1102", "1103"};
    for (int l = 0; l < lineas_diario; ++l) {
        const double m = 1 + l % 97;
        ren.agregar({QString::fromLatin1(cuentas[l % 5]), QStringLiteral("linea"), QString(), m, 0.0, 1, QDate(2026, 5, 10)});
        ++l;
        ren.agregar({QStringLiteral("9999"), QStringLiteral("linea"), QString(), 0.0, m, 1, QDate(2026, 5, 10)});
    }
    ren.vaciar();
    t.confirmar();
    banco::refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv", "mov_cif", "cif", "ren_asiento", "enc_asiento", "articulos"});
}

// The raw floor of the list: the month's production entries with their workers and articles, the
// cost of the consumptions tied to them and their stored charges, grouped.
void suelo_lista(Conexion& c, const FiltroAjusteCosto& f) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT d.mid_id, e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_id_trab, t.nombre, t.apellido, d.mid_cod_art, "
                                              "a.descripcion, d.mid_producido FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                              "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN trabajador t "
                                              "ON t.id_trabajador = e.mi_id_trab INNER JOIN articulos a ON a.codigo = d.mid_cod_art "
                                              "WHERE e.mi_tipo_mov = 1 AND e.mi_fecha >= ? AND e.mi_fecha < ? ORDER BY e.mi_fecha, d.mid_id"),
                            {f.desde, f.hasta.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT e.mi_id_rel, e.mi_cod_alm_rel, SUM(d.mid_cantidad * d.mid_precio) FROM enc_mov_inv e "
                                              "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                                              "AND d.mid_tipo_mov = e.mi_tipo_mov WHERE e.mi_id_rel IS NOT NULL GROUP BY e.mi_id_rel, e.mi_cod_alm_rel"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT id_mov, SUM(monto) FROM mov_cif GROUP BY id_mov"));
}

// The raw floor of the indirect costs: the articles' presentations and the rates; then, unless
// `solo_lecturas` (the former floor), each listed line's charges worked out from them as the
// result needs them (quantity x presentation x rate: the product's own rates, else its
// warehouse's general ones rounded to 3 decimals), codes matched exactly. Gives the charges.
size_t suelo_cif(Conexion& c, const std::vector<RenglonAjusteCosto>& filas, bool solo_lecturas) {
    QHash<QString, double> presentaciones;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT a.codigo, p.pre_can FROM articulos a INNER JOIN presentacion p ON p.pre_id = a.cod_pre"));
        for (; !rs.eof(); rs.siguiente())
            if (!solo_lecturas) presentaciones.insert(rs.campo(0).toString(), rs.campo(1).toDouble());
    }
    struct Tasa {
        QString articulo;
        double monto;
    };
    QHash<QString, std::vector<Tasa>> propias;
    QHash<int, std::vector<Tasa>> generales;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT cif_rart, cif_alm, cif_art, cif_monto FROM cif ORDER BY cif_id"));
        for (; !rs.eof(); rs.siguiente()) {
            if (solo_lecturas) continue;
            const QString producto = rs.campo(0).toString().trimmed();
            Tasa t{rs.campo(2).toString(), rs.campo(3).toDouble()};
            if (producto.isEmpty())
                generales[rs.campo(1).toInt()].push_back(std::move(t));
            else
                propias[producto].push_back(std::move(t));
        }
    }
    if (solo_lecturas) return 0;
    std::vector<AjusteCif> cargos;
    const std::vector<Tasa> ninguna;
    for (const RenglonAjusteCosto& r : filas) {
        if (!r.marcado) continue;
        const double q = r.cantidad * presentaciones.value(r.articulo);
        const auto p = propias.constFind(r.articulo);
        if (p != propias.cend()) {
            for (const Tasa& t : *p) cargos.push_back({r.mid_id, t.articulo, q * t.monto});
            continue;
        }
        const auto g = generales.constFind(r.almacen);
        for (const Tasa& t : g == generales.cend() ? ninguna : *g) cargos.push_back({r.mid_id, t.articulo, std::round(q * t.monto * 1000) / 1000});
    }
    return cargos.size();
}

// The raw floor of the processing: the list read again (suelo_lista: the lines every line of the
// filter re-averaged are, with their production costs and stored charges, which the result takes
// from the database, not from the caller's rows), unless `anterior` (the former floor); the
// produced articles' movements in date order (what their stock and moving average need), then each
// listed line's new price and average and its charges written 200 to a statement; rolled back, as
// the program has already written them.
void suelo_procesar(Conexion& c, const FiltroAjusteCosto& f, const std::vector<RenglonAjusteCosto>& filas, const std::vector<AjusteCif>& ajustes,
                    bool anterior = false) {
    QSet<QString> articulos;
    for (const RenglonAjusteCosto& r : filas) articulos.insert(r.articulo);
    QStringList marcas;
    QVariantList v;
    for (const QString& a : std::as_const(articulos)) {
        marcas << QStringLiteral("?");
        v << a;
    }
    Transaccion t(c);
    if (!anterior) suelo_lista(c, f);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT d.mid_id, d.mid_cod_art, d.mid_cod_alm, d.mid_cantidad, d.mid_precio, d.mid_precio_prom, e.mi_fecha, "
                                              "e.mi_tipo_mov FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND "
                                              "e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE d.mid_cod_art IN (") +
                                   marcas.join(u',') + QStringLiteral(") ORDER BY d.mid_cod_art, e.mi_fecha, d.mid_id"),
                            v);
    for (size_t i = 0; i < filas.size(); i += 200) {
        QString precio, promedio;
        QStringList ids;
        QVariantList vp, vm, vi;
        for (size_t j = i; j < std::min(filas.size(), i + 200); ++j) {
            const RenglonAjusteCosto& r = filas[j];
            precio += QStringLiteral(" WHEN ? THEN ?");
            promedio += QStringLiteral(" WHEN ? THEN ?");
            vp << r.mid_id << r.total() / std::max(1.0, r.cantidad);
            vm << r.mid_id << r.total() / std::max(1.0, r.cantidad) + 0.5;
            ids << QStringLiteral("?");
            vi << r.mid_id;
        }
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = CASE mid_id") + precio + QStringLiteral(" END, mid_precio_prom = CASE mid_id") +
                       promedio + QStringLiteral(" END WHERE mid_id IN (") + ids.join(u',') + u')',
                   vp + vm + vi);
        c.ejecutar(QStringLiteral("DELETE FROM mov_cif WHERE id_mov IN (") + ids.join(u',') + u')', vi);
    }
    // (a charge of a line not listed replaces its stored one; a code given twice for a line, in
    // other letters or with trailing spaces, is written once)
    QSet<int> listadas;
    for (const RenglonAjusteCosto& r : filas) listadas.insert(r.mid_id);
    for (const AjusteCif& a : ajustes)
        if (!listadas.contains(a.id_mov)) c.ejecutar(QStringLiteral("DELETE FROM mov_cif WHERE id_mov = ?"), {a.id_mov});
    QSet<QString> vistos;
    banco::Lote cargos(c, QStringLiteral("INSERT INTO mov_cif (id_mov, codart, monto) VALUES "), 3);
    for (const AjusteCif& a : ajustes) {
        const QString k = QString::number(a.id_mov) + u'|' + a.codart.trimmed().toUpper();
        if (vistos.contains(k)) continue;
        vistos.insert(k);
        cargos.agregar({a.id_mov, a.codart, a.monto});
    }
    cargos.vaciar();
}

// The raw floor of the readjustment, as it reads them: the month's stock movement lines summed in
// its three groups (the cost of sales by article account, what sales and production moved by
// warehouse account), the month's debits and credits of the accounts it weighs (the two balances'
// and the groups'), without the readjustment entries, and the listed accounts' descriptions (on
// SQLite one read by key each, on a server in one list). `forma` 1, the former floor: every line of
// the month with what puts it in its group, the journal of every account of the month, the
// descriptions in one list; 2, the oldest one: the lines alone, without what groups them, and the
// journal.
void suelo_reajuste(Conexion& c, const Reajuste& r, int forma = 0) {
    const QVariantList mes{QDate(2026, 5, 1), QDate(2026, 6, 1)};
    if (forma == 0) {
        const QString lineas = QStringLiteral(
            " FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND "
            "e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion INNER JOIN alm_art w ON "
            "w.id_alm = e.mi_cod_alm INNER JOIN articulos a ON a.codigo = d.mid_cod_art WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND ");
        banco::leer_filas_suelo(c, QStringLiteral("SELECT a.cc_compra, SUM(d.mid_cantidad)") + lineas +
                                       QStringLiteral("e.mi_tipo_mov = -1 AND u.venta <> 0 AND u.compra = 0 GROUP BY a.cc_compra ORDER BY a.cc_compra"),
                                mes);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT w.cc_alm, SUM(e.mi_tipo_mov * d.mid_cantidad)") + lineas +
                                       QStringLiteral("u.venta <> 0 AND u.compra = 0 AND u.produccion = 0 GROUP BY w.cc_alm ORDER BY w.cc_alm"),
                                mes);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT w.cc_alm, SUM(e.mi_tipo_mov * d.mid_cantidad)") + lineas +
                                       QStringLiteral("u.produccion <> 0 AND u.venta = 0 GROUP BY w.cc_alm ORDER BY w.cc_alm"),
                                mes);
        QStringList cuentas{r.cuenta_mo};
        if (!cuentas.contains(r.cuenta_cf)) cuentas << r.cuenta_cf;
        QStringList listadas;
        for (const FilaReajusteProduccion& f : r.filas) {
            if (!cuentas.contains(f.cuenta)) cuentas << f.cuenta;
            if (!listadas.contains(f.cuenta)) listadas << f.cuenta;
        }
        banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_cc_asi, SUM(r.das_debe), SUM(r.das_haber) FROM ren_asiento r INNER JOIN "
                                                  "enc_asiento a ON a.as_id = r.das_id WHERE r.das_cc_asi IN (%1) AND a.as_fecha >= ? AND "
                                                  "a.as_fecha < ? AND a.as_reajuste = 0 GROUP BY r.das_cc_asi")
                                       .arg(QStringList(cuentas.size(), QStringLiteral("?")).join(u',')),
                                QVariantList(cuentas.cbegin(), cuentas.cend()) + mes);
        if (c.es_sqlite())
            for (const QString& cuenta : listadas)
                banco::leer_filas_suelo(c, QStringLiteral("SELECT descripcion FROM plan_cuentas WHERE codigo = ?"), {cuenta});
        else if (!listadas.isEmpty())
            banco::leer_filas_suelo(c, QStringLiteral("SELECT codigo, descripcion FROM plan_cuentas WHERE codigo IN (%1)")
                                           .arg(QStringList(listadas.size(), QStringLiteral("?")).join(u',')),
                                    QVariantList(listadas.cbegin(), listadas.cend()));
        return;
    }
    const bool anterior = forma == 2;
    if (anterior)
        banco::leer_filas_suelo(c, QStringLiteral("SELECT e.mi_cod_alm, e.mi_tipo_mov, d.mid_cod_art, d.mid_cantidad, d.mid_precio FROM det_mov_inv d "
                                                  "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND "
                                                  "e.mi_tipo_mov = d.mid_tipo_mov WHERE e.mi_fecha >= ? AND e.mi_fecha < ?"),
                                mes);
    else
        banco::leer_filas_suelo(c, QStringLiteral("SELECT e.mi_tipo_mov, d.mid_cantidad, u.venta, u.compra, u.produccion, w.cc_alm, a.cc_compra "
                                                  "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = "
                                                  "d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN ubicacion u ON u.id_ubicacion = "
                                                  "d.mid_id_ubicacion INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm INNER JOIN articulos a "
                                                  "ON a.codigo = d.mid_cod_art WHERE e.mi_fecha >= ? AND e.mi_fecha < ?"),
                                mes);
    banco::leer_filas_suelo(c, QStringLiteral("SELECT r.das_cc_asi, SUM(r.das_debe), SUM(r.das_haber) FROM enc_asiento a INNER JOIN ren_asiento r "
                                              "ON r.das_id = a.as_id WHERE a.as_fecha >= ? AND a.as_fecha < ? GROUP BY r.das_cc_asi"),
                            mes);
    if (anterior || r.filas.empty()) return;
    QStringList marcas;
    QVariantList v;
    for (const FilaReajusteProduccion& f : r.filas) {
        marcas << QStringLiteral("?");
        v << f.cuenta;
    }
    banco::leer_filas_suelo(c, QStringLiteral("SELECT codigo, descripcion FROM plan_cuentas WHERE codigo IN (") + marcas.join(u',') + u')', v);
}

// The raw floor of the readjustment's entry: its header and its lines (three for each weighed
// account) in one INSERT each. As the entry needs, in a unit of work of its own that commits: the
// row that serialises the journal's writers locked, the highest entry id and the day's highest
// number read, then the header and the lines; its rows are taken away afterwards (not timed). With
// `anterior`, the former floor: the two INSERTs alone, rolled back.
double suelo_asiento(Conexion& c, const Reajuste& r, bool anterior = false) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT COALESCE(MAX(as_id), 0) + 1000 FROM enc_asiento"));
    const int id = a_entero(rs.campo(0));
    rs.cerrar();
    auto escribir = [&] {
        c.ejecutar(QStringLiteral("INSERT INTO enc_asiento (as_id, as_numero, as_descripcion, as_fecha, as_modulo, as_dia_asi, as_cierre, "
                                  "as_plantilla, as_reajuste) VALUES (?, 'PISO', 'REAJUSTE', ?, 'Contabilidad', 1, 0, 0, 0)"),
                   {id, r.hasta});
        banco::Lote l(c, QStringLiteral("INSERT INTO ren_asiento (das_cc_asi, das_descripcion, das_documento, das_debe, das_haber, das_id, "
                                        "das_fecha) VALUES "),
                      7);
        for (const FilaReajusteProduccion& f : r.filas) {
            l.agregar({r.cuenta_mo, QStringLiteral("REAJUSTE"), QString(), std::abs(f.ajuste_mo), 0.0, id, r.hasta});
            l.agregar({r.cuenta_cf, QStringLiteral("REAJUSTE"), QString(), std::abs(f.ajuste_cf), 0.0, id, r.hasta});
            l.agregar({f.cuenta, QStringLiteral("REAJUSTE"), QString(), 0.0, std::abs(f.ajuste), id, r.hasta});
        }
    };
    if (anterior) {
        c.iniciar_transaccion();
        const double ms = banco::medir_ms(escribir);
        c.deshacer();
        return ms;
    }
    const QString bloqueo = c.es_mysql() ? QStringLiteral(" FOR UPDATE") : QString();
    const double ms = banco::medir_ms([&] {
        c.iniciar_transaccion();
        if (c.es_mysql()) banco::leer_filas(c, QStringLiteral("SELECT 1 FROM empresa FOR UPDATE"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT MAX(as_id) FROM enc_asiento") + bloqueo);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT MAX(as_dia_asi) FROM enc_asiento WHERE as_fecha >= ? AND as_fecha < ?"),
                                {r.hasta, r.hasta.addDays(1)});
        escribir();
        c.confirmar();
    });
    c.ejecutar(QStringLiteral("DELETE FROM ren_asiento WHERE das_id = ?"), {id});
    c.ejecutar(QStringLiteral("DELETE FROM enc_asiento WHERE as_id = ?"), {id});
    return ms;
}

// The figure of the program with the statements it sent on a server; with `repetible` the median
// of MORVEL_BENCH_REPETIR runs, with the statements of the first.
void imprimir_con_sentencias(Conexion& c, const char* nombre, const char* que, const std::function<void()>& f, bool repetible = false) {
    const long long antes = banco::sentencias(c);
    std::vector<double> t{banco::medir_ms(f)};
    const long long enviadas = antes >= 0 ? banco::sentencias(c) - antes - 1 : -1;
    const int veces = repetible ? banco::repeticiones() : 1;
    while (int(t.size()) < veces) t.push_back(banco::medir_ms(f));
    std::nth_element(t.begin(), t.begin() + veces / 2, t.end());
    banco::imprimir(nombre, que, t[size_t(veces / 2)]);
    if (enviadas >= 0) std::printf("%-8s   %lld sentencias\n", nombre, enviadas);
}

// The listed lines' production costs and stored charges, to compare runs digit for digit.
void imprimir_costos(const char* nombre, const std::vector<RenglonAjusteCosto>& filas) {
    double produccion = 0, cargos = 0, pesados = 0;
    for (const RenglonAjusteCosto& r : filas) {
        produccion += r.costo_produccion;
        cargos += r.costo_ajustado;
        pesados += r.mid_id * (r.costo_produccion + 3 * r.costo_ajustado);
    }
    std::printf("%-8s   costos de la lista %.17g, cargos %.17g, por linea %.17g\n", nombre, produccion, cargos, pesados);
}

// A value read from the database as it compares between two builds: empty for NULL, a double's
// bits, or its text.
QString texto_volcado(const QVariant& v) {
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::Double) return QStringLiteral("d") + banco::bits_doble(v.toDouble());
    return v.toString();
}

// MORVEL_BENCH_VOLCADO: every row of the lines and of the charges after the processing, and the
// list read again, to FOLDER/costos_BACKEND_ENTRIES.txt.
void volcar_procesado(Conexion& c, const char* nombre, int entradas, const std::vector<RenglonAjusteCosto>& lista) {
    QFile archivo;
    if (!banco::abrir_volcado(archivo, QStringLiteral("costos_%1_%2").arg(QLatin1String(nombre)).arg(entradas))) return;
    QTextStream s(&archivo);
    for (const char* sql : {"SELECT mid_id, mid_precio, mid_precio_prom, mid_cantidad, mid_producido FROM det_mov_inv ORDER BY mid_id",
                            "SELECT id_mov, codart, monto FROM mov_cif ORDER BY id_mov, codart"}) {
        s << sql << '\n';
        Recordset rs;
        rs.abrir(c, QString::fromLatin1(sql));
        for (; !rs.eof(); rs.siguiente()) {
            QStringList campos;
            for (int i = 0; i < rs.cantidad_campos(); ++i) campos << texto_volcado(rs.campo(i));
            s << campos.join(u'|') << '\n';
        }
    }
    s << "lista\n";
    for (const RenglonAjusteCosto& r : lista)
        s << r.mid_id << '|' << r.mi_id << '|' << r.almacen << '|' << r.fecha.toString(Qt::ISODate) << '|' << r.articulo << '|'
          << banco::bits_doble(r.cantidad) << '|' << banco::bits_doble(r.costo_produccion) << '|' << banco::bits_doble(r.costo_ajustado) << '\n';
}

void medir(Conexion& c, const char* nombre, int entradas, int lineas) {
    preparar(c, entradas, lineas);
    const FiltroAjusteCosto f{kInicio, kInicio.addMonths(1).addDays(-1), {}, 0};
    std::vector<RenglonAjusteCosto> filas;
    banco::imprimir(nombre, qPrintable(QStringLiteral("lista del ajuste, %1 entradas").arg(entradas)),
                    banco::medir_ms([&] { filas = cargar_ajuste_costo(f, true); }));
    if (int(filas.size()) != entradas) std::fprintf(stderr, "lista incorrecta: %d filas\n", int(filas.size()));
    imprimir_costos(nombre, filas);
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_lista(c, f); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_lista(c, f); }); });
    std::vector<AjusteCif> a;
    imprimir_con_sentencias(c, nombre, "ver ajuste (costos indirectos)", [&] { a = calcular_ajuste_cif(filas); }, true);
    double cargos = 0;
    for (const AjusteCif& x : a) cargos += x.monto;
    double por_linea = 0;
    for (const AjusteCif& x : a) por_linea += x.id_mov * x.monto * (1 + x.codart.size());
    std::printf("%-8s   %zu cargos, %.17g, por linea %.17g\n", nombre, a.size(), cargos, por_linea);
    size_t cargos_suelo = 0;
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { cargos_suelo = suelo_cif(c, filas, false); }));
    if (cargos_suelo != a.size()) std::fprintf(stderr, "suelo de los cargos incorrecto: %zu cargos\n", cargos_suelo);
    banco::imprimir(nombre, "  SQL simple, suelo anterior (sólo las lecturas)", banco::medir_mediana_ms([&] { suelo_cif(c, filas, true); }));
    if (variadas() && filas.size() > 4) {
        a.push_back({filas[0].mid_id, QStringLiteral("gas"), 0.125});
        a.push_back({filas[0].mid_id, QStringLiteral("LUZ "), 0.5});
        a.push_back({filas[1].mid_id, QStringLiteral("NEG"), -3.25});
        a.push_back({filas[2].mid_id + 1, QStringLiteral("GAS"), 1.5});  // an exit line, not repriced
        RenglonAjusteCosto otra = filas[3];
        otra.costo_produccion += 7.77;
        filas.push_back(otra);
    }
    imprimir_con_sentencias(c, nombre, "procesar con re-promedio de todas", [&] { procesar_ajuste_costo(filas, a, f, true); });
    banco::imprimir_huellas(c, nombre,
                            {"SELECT mid_id, mid_precio, mid_precio_prom, mid_cantidad FROM det_mov_inv ORDER BY mid_id", "SELECT * FROM mov_cif",
                             "SELECT * FROM mov_cif ORDER BY id_mov, codart"});
    volcar_procesado(c, nombre, entradas, cargar_ajuste_costo(f, true));
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT SUM(mid_precio), SUM(mid_precio_prom) FROM det_mov_inv"));
        std::printf("%-8s   precios %.17g, promedios %.17g\n", nombre, a_doble(rs.campo(0)), a_doble(rs.campo(1)));
        rs.cerrar();
        rs.abrir(c, QStringLiteral("SELECT COUNT(*), SUM(monto), SUM(id_mov * monto) FROM mov_cif"));
        std::printf("%-8s   cargos guardados %lld, %.17g, %.17g\n", nombre, static_cast<long long>(a_doble(rs.campo(0))), a_doble(rs.campo(1)),
                    a_doble(rs.campo(2)));
    }
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_procesar(c, f, filas, a); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_procesar(c, f, filas, a); }); });
    banco::imprimir(nombre, "    (suelo anterior: sin leer la lista de nuevo)", banco::medir_ms([&] { suelo_procesar(c, f, filas, a, true); }));
    imprimir_costos(nombre, cargar_ajuste_costo(f, true));
    Reajuste r;
    banco::imprimir(nombre, qPrintable(QStringLiteral("reajuste contable, %1 líneas del diario").arg(lineas)),
                    banco::medir_ms([&] { r = evaluar_reajuste(QStringLiteral("5101"), QStringLiteral("5301"), 2026, 5); }));
    if (!r.aviso.isEmpty() || r.filas.size() != 3) std::fprintf(stderr, "reajuste incorrecto: %s\n", qPrintable(r.aviso));
    std::printf("%-8s   reajuste %.17g %.17g %.17g %.17g %.17g\n", nombre, r.saldo_mo, r.saldo_cf, r.total, r.parte_mo, r.parte_cf);
    for (const FilaReajusteProduccion& x : r.filas)
        std::printf("%-8s     %s %s %.17g %.17g %.17g %.17g %.17g %.17g\n", nombre, qPrintable(x.cuenta), qPrintable(x.descripcion), x.cantidad,
                    x.monto, x.porcentaje, x.ajuste, x.ajuste_mo, x.ajuste_cf);
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_reajuste(c, r); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_ms([&] { suelo_reajuste(c, r); }); });
    banco::imprimir(nombre, "    suelo anterior: cada línea del mes, el diario de todas las cuentas",
                    banco::medir_ms([&] { suelo_reajuste(c, r, 1); }));
    banco::imprimir(nombre, "    (suelo anterior: las líneas sin lo que las agrupa)", banco::medir_ms([&] { suelo_reajuste(c, r, 2); }));
    // The description of the tables whose texts an entry checks is read once per connection
    // (core/db/columnas): a session pays it at its first entry, timed here apart so that the entry's
    // figure is what each entry costs.
    banco::imprimir(nombre, "descripción de columnas (una vez por conexión)", banco::medir_ms([&] {
                        for (const char* tabla : {"enc_asiento", "ren_asiento"}) limite_columna(c, QLatin1String(tabla), QStringLiteral("x"));
                    }));
    // the floors after the program's entry, so that the floor's committed rows move none of its ids
    banco::imprimir(nombre, "asiento del reajuste", banco::medir_ms([&] { contabilizar_reajuste(r); }));
    banco::imprimir_huellas(c, nombre,
                            {"SELECT a.as_id, a.as_numero, a.as_descripcion, a.as_fecha, a.as_modulo, a.as_dia_asi, r.das_registro, "
                             "r.das_cc_asi, r.das_descripcion, r.das_documento, r.das_debe, r.das_haber, r.das_fecha FROM enc_asiento a "
                             "INNER JOIN ren_asiento r ON r.das_id = a.as_id WHERE a.as_descripcion LIKE 'ASIENTO DE AJUSTE%' "
                             "ORDER BY r.das_registro"});
    banco::imprimir_suelo(nombre, suelo_asiento(c, r));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo_asiento(c, r); });
    banco::imprimir(nombre, "  suelo anterior: sin numerar ni confirmar (no es el suelo)", suelo_asiento(c, r, true));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int entradas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int lineas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // at ten times fewer entries and journal lines first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("costos_produccion"),
                            [&](const char* nombre) { medir(conexion(), nombre, std::max(1, entradas / parte), std::max(2, lineas / parte)); });
    return 0;
}
