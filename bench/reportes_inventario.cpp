// Stock reports over a company of 5,000 articles and 100,000 movement lines in five warehouses:
// the general inventory of a period, the inventory book of one month, the movements per
// warehouse of a month and the products per warehouse at a date, each beside the raw SQL floor of
// the rows it needs (the movement lines with their headers up to the report's date, summed per
// article, or the lines of the month with each article's stock before it, the articles, and for
// the general inventory each article's latest priced entry up to its date; for the book the
// monthly balances it reads and the month's lines under its rules), at ten times fewer lines first.
//   bench_reportes_inventario [articles [lines]]   (default 5000 100000, ten lines a movement)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of each report sheet to compare two builds.
//   MORVEL_BENCH_VARIADAS=1 adds odd movements about the reports' dates (see preparar).
//   MORVEL_BENCH_REPETIR=N prints the medians of N runs of each report and its floor, in turns.
// Run with QT_QPA_PLATFORM=offscreen on a machine without a display.
#include "banco.h"
#include "suelo_saldos.h"
#include "volcado.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "inventory/reportes_existencias.h"
#include "inventory/saldos_inventario.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDateTime>

#include <algorithm>

using namespace morvel;

namespace {

constexpr int kAlmacenes = 5;
constexpr int kLineas = 10;
const QDate kInicio(2024, 1, 1);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

QString codigo(int i) { return QStringLiteral("ART%1").arg(i, 6, 10, QLatin1Char('0')); }

void preparar(Conexion& c, int articulos, int lineas) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Transaccion t(c);
    int almacen[kAlmacenes], ubicacion[kAlmacenes];
    for (int a = 0; a < kAlmacenes; ++a) {
        c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm, campus) VALUES (?, 1)"), {QStringLiteral("Almacén %1").arg(a + 1)});
        almacen[a] = static_cast<int>(c.ultimo_id());
        c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                                  "VALUES ('1', '1', '1', 'Principal', -1, -1, 0, ?)"),
                   {almacen[a]});
        ubicacion[a] = static_cast<int>(c.ultimo_id());
    }
    {
        banco::Lote l(c, QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, venta, pro_costo, id) VALUES "), 7);
        for (int i = 0; i < articulos; ++i)
            l.agregar({codigo(i), QStringLiteral("PRODUCTO %1").arg(i), QStringLiteral("Inventario"), 10, -1, 5, i + 1});
    }
    // Two years of movements: one in four an entry with its price and average, the rest exits.
    banco::Lote enc(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_mov, "
                                      "mi_comentario) VALUES "),
                    7, 20);  // twenty headers a statement: written before their 200 lines
    banco::Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                      "mid_cantidad, mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES "),
                    9, 20 * kLineas);
    const int encabezados = std::max(1, lineas / kLineas);
    for (int h = 1; h <= encabezados; ++h) {
        const int a = h % kAlmacenes;
        const bool entrada = h % 4 == 1;
        const QDate fecha = kInicio.addDays((h - 1) * 730LL / encabezados);
        enc.agregar({h, almacen[a], entrada ? 1 : -1, fecha, -1, entrada ? 1 : 1 + h % 3, QStringLiteral("x")});
        for (int l = 0; l < kLineas; ++l) {
            const int art = (h * kLineas + l * 37) % articulos;
            const double precio = 5 + art % 7;
            det.agregar({h, almacen[a], entrada ? 1 : -1, codigo(art), QStringLiteral("x"), entrada ? 12 : 1 + l % 3, precio, precio,
                         ubicacion[a]});
        }
    }
    enc.vaciar();
    det.vaciar();
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) {
        // Odd rows about the reports' dates (30/06/2025 and the month before it): a line late on
        // the last day and one at the first second of the next, an unconfirmed header on the day,
        // a line whose location does not exist, fractional and negative quantities, and two
        // accented codes in mixed case, one moved only after the day.
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, venta, pro_costo, id) VALUES "
                                  "('árt-ñ', 'Ñandú', 'Inventario', 3, -1, 2, ?), ('Árt-Ñ2', 'ñandú 2', 'Inventario', 4, -1, 1.5, ?)"),
                   {articulos + 1, articulos + 2});
        struct Raro {
            QDateTime fecha;
            int tipo, confirmado, ubicacion;
            QString articulo;
            double cantidad, precio;
        };
        const QDate dia(2025, 6, 30);
        const Raro raros[] = {{QDateTime(dia, QTime(18, 30)), 1, -1, ubicacion[1], codigo(1), 2.5, 7.25},
                              {QDateTime(dia.addDays(1), QTime(0, 0)), -1, -1, ubicacion[1], codigo(1), 1.75, 7},
                              {QDateTime(dia, QTime(9, 0)), 1, 0, ubicacion[2], codigo(2), 40, 9},
                              {QDateTime(QDate(2025, 6, 10), QTime(0, 0)), 1, -1, 999999, codigo(3), 5, 6},
                              {QDateTime(QDate(2025, 6, 15), QTime(12, 0)), -1, -1, ubicacion[3], QStringLiteral("Árt-Ñ2"), 0.333, 4},
                              {QDateTime(QDate(2025, 5, 2), QTime(8, 0)), 1, -1, ubicacion[3], QStringLiteral("Árt-Ñ2"), 0.1, 4.5},
                              {QDateTime(QDate(2025, 8, 1), QTime(0, 0)), 1, -1, ubicacion[4], QStringLiteral("árt-ñ"), 3, 2}};
        int id = encabezados;
        for (const Raro& r : raros) {
            const int a = r.ubicacion == 999999 ? 0 : int(std::find(ubicacion, ubicacion + kAlmacenes, r.ubicacion) - ubicacion);
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_confirmado, mi_mov, mi_comentario) "
                                      "VALUES (?, ?, ?, ?, ?, 1, 'raro')"),
                       {++id, almacen[a], r.tipo, r.fecha, r.confirmado});
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                      "mid_precio, mid_precio_prom, mid_id_ubicacion) VALUES (?, ?, ?, ?, 'raro', ?, ?, ?, ?)"),
                       {id, almacen[a], r.tipo, r.articulo, r.cantidad, r.precio, r.precio, r.ubicacion});
        }
    }
    t.confirmar();
    banco::refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv", "articulos", "alm_art", "ubicacion"});
}

// The raw floor: the confirmed movement lines with their headers on or before `hasta` (from
// `desde` when given), summed per article (and warehouse), or, with `lineas`, read line by line;
// and the articles. Without `valores` (the former floors printed beside), its rows stepped through
// without reading their values.
double suelo(Conexion& c, const QDate& hasta, const QDate& desde = {}, bool por_almacen = false, bool lineas = false, bool valores = true) {
    const banco::LectorSuelo leer{c, valores};
    return banco::medir_ms([&] {
        QVariantList v{hasta.addDays(1)};
        QString sql = lineas ? QStringLiteral("SELECT d.mid_cod_art, e.mi_id, e.mi_fecha, e.mi_cod_alm, d.mid_cantidad, d.mid_precio, "
                                              "d.mid_precio_prom")
                             : QStringLiteral("SELECT d.mid_cod_art%1, SUM(e.mi_tipo_mov * d.mid_cantidad), SUM(d.mid_precio)")
                                   .arg(por_almacen ? QStringLiteral(", d.mid_cod_alm") : QString());
        sql += QStringLiteral(" FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                              "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE e.mi_fecha < ? AND e.mi_confirmado <> 0");
        if (desde.isValid()) {
            sql += QStringLiteral(" AND e.mi_fecha >= ?");
            v << desde;
        }
        if (!lineas) sql += por_almacen ? QStringLiteral(" GROUP BY d.mid_cod_art, d.mid_cod_alm") : QStringLiteral(" GROUP BY d.mid_cod_art");
        leer(sql, v);
        // The lines of a period start from each article's stock before it (its "Saldo Inicial").
        if (lineas && desde.isValid())
            leer(QStringLiteral("SELECT d.mid_cod_art, SUM(e.mi_tipo_mov * d.mid_cantidad) FROM det_mov_inv d INNER JOIN "
                                   "enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = "
                                   "d.mid_tipo_mov WHERE e.mi_fecha < ? AND e.mi_confirmado <> 0 GROUP BY d.mid_cod_art"),
                 {desde});
        leer(QStringLiteral("SELECT codigo, descripcion, precio, marca, pro_costo, cod_uni FROM articulos"), {});
    });
}

// The raw floor of the general inventory: that of the stock at `hasta`, and the average cost of
// each article at that day that its cost columns show: the stored average of its latest priced
// entry (by date, then line) on or before it, read as the program reads it over the monthly
// balances (the latest entries of the balances before the day's cut, on SQLite only those of each
// article's latest entry date, and the entries since the cut); with `de_lineas`, the former floor,
// read from every entering line.
double suelo_general(Conexion& c, const QDate& hasta, bool de_lineas = false) {
    const QDate siguiente = hasta.addDays(1), inicio(kInicio.year(), kInicio.month(), 1);
    const QDate corte(siguiente.year(), siguiente.month(), 1);
    const QString sobre_saldos = banco::costo_sobre_saldos_sql(c);
    const QVariantList valores = banco::costo_sobre_saldos_valores(c, inicio, corte, siguiente);
    return suelo(c, hasta) + banco::medir_ms([&] {
        if (!de_lineas) {
            banco::leer_filas_suelo(c, sobre_saldos, valores);
            banco::leer_filas_suelo(c, QStringLiteral("SELECT COUNT(*) FROM saldo_inv_periodo WHERE sip_desde >= ? AND sip_desde < ?"),
                                    {inicio, corte});
            return;
        }
        banco::leer_filas_suelo(c, QStringLiteral("SELECT x.mid_cod_art, x.mid_precio_prom FROM (SELECT d.mid_cod_art, d.mid_precio_prom, "
                                                  "ROW_NUMBER() OVER (PARTITION BY d.mid_cod_art ORDER BY e.mi_fecha DESC, d.mid_id DESC) AS n "
                                                  "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = "
                                                  "d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE e.mi_fecha < ? AND e.mi_tipo_mov = 1 "
                                                  "AND d.mid_cantidad > 0 AND d.mid_precio > 0) x WHERE x.n = 1"),
                                {siguiente});
    });
}

// The raw floor of the inventory book, the rows it reads under its conditions: the monthly
// balances from the first month up to the month's end summed per article, into the stock before
// the month (confirmed, of an existing warehouse not of consignment and an existing location) and
// the three sums of the value before the month and at its end, beside the count of those months;
// the month's lines of confirmed headers of such warehouses and locations, without transfers,
// summed per article into entries, exits, withdrawals, own use and the entries' and exits' values;
// the lines of the month and the one before carrying a cost adjustment; and the articles by code.
// (On SQLite the balances are read through the index by article, as the program reads them for a
// recent month.)
double suelo_libro(Conexion& c, const QDate& desde, const QDate& hasta) {
    const banco::LectorSuelo leer{c, true};
    const QString fecha_saldo = c.es_sqlite() ? QStringLiteral("+s.si_desde") : QStringLiteral("s.si_desde");
    const QString verdadero = QString::number(sesion().dialecto_verdadero);
    return banco::medir_ms([&] {
        const auto antes = [&](const QString& que) { return QStringLiteral("SUM(CASE WHEN %1 < ? THEN %2 END)").arg(fecha_saldo, que); };
        leer(QStringLiteral("SELECT s.si_cod_art, ") +
                 antes(QStringLiteral("CASE WHEN s.si_confirmado = %1 AND c.id_alm IS NOT NULL AND u.id_ubicacion IS NOT NULL AND "
                                      "c.tipo_alm <> 2 THEN s.si_cantidad END")
                           .arg(verdadero)) +
                 QStringLiteral(", ") + antes(QStringLiteral("s.si_valor_sueltas")) + QStringLiteral(", ") +
                 antes(QStringLiteral("s.si_valor_pareadas")) + QStringLiteral(", ") + antes(QStringLiteral("s.si_valor_salidas")) +
                 QStringLiteral(", SUM(s.si_valor_sueltas), SUM(s.si_valor_pareadas), SUM(s.si_valor_salidas) FROM saldo_inv s "
                                "LEFT JOIN alm_art c ON c.id_alm = s.si_cod_alm LEFT JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion "
                                "WHERE %1 >= ? AND %1 < ? AND s.si_confirmado <> 0 GROUP BY s.si_cod_art")
                     .arg(fecha_saldo),
             {desde, desde, desde, desde, QDate(kInicio.year(), kInicio.month(), 1), hasta.addDays(1)});
        leer(QStringLiteral("SELECT COUNT(*) FROM saldo_inv_periodo WHERE sip_desde >= ? AND sip_desde < ?"),
             {QDate(kInicio.year(), kInicio.month(), 1), hasta.addDays(1)});
        const QString cantidad = QStringLiteral("b.mi_tipo_mov * a.mid_cantidad");
        leer(QStringLiteral("SELECT a.mid_cod_art, SUM(CASE WHEN b.mi_tipo_mov = 1 THEN %1 END), "
                            "SUM(CASE WHEN b.mi_tipo_mov = -1 AND b.mi_mov IN (1, 4, 5) THEN %1 END), "
                            "SUM(CASE WHEN b.mi_tipo_mov = -1 AND b.mi_mov = 2 THEN %1 END), SUM(CASE WHEN b.mi_tipo_mov = -1 AND b.mi_mov = 3 THEN %1 END), "
                            "SUM(CASE WHEN b.mi_tipo_mov = 1 AND a.mid_cantidad <> 0 THEN %1 * a.mid_precio END), "
                            "SUM(CASE WHEN b.mi_tipo_mov = -1 AND a.mid_cantidad <> 0 THEN %1 * a.mid_precio END) "
                            "FROM det_mov_inv a INNER JOIN enc_mov_inv b ON a.mid_cod_alm = b.mi_cod_alm AND a.mid_id_mov = b.mi_id AND "
                            "a.mid_tipo_mov = b.mi_tipo_mov INNER JOIN alm_art c ON c.id_alm = b.mi_cod_alm INNER JOIN ubicacion u ON "
                            "u.id_ubicacion = a.mid_id_ubicacion WHERE b.mi_fecha >= ? AND b.mi_fecha < ? AND (COALESCE(b.mi_id_rel, 0) = 0 OR "
                            "b.mi_prod = -1) AND b.mi_tipo_mov IN (1, -1) AND b.mi_confirmado = %2 AND c.tipo_alm <> 2 GROUP BY a.mid_cod_art")
                 .arg(cantidad, verdadero),
             {desde, hasta.addDays(1)});
        leer(QStringLiteral("SELECT d.mid_cod_art, SUM(CASE WHEN e.mi_fecha < ? AND d.mid_cajuste <> 0 THEN 1 ELSE 0 END), "
                            "SUM(CASE WHEN e.mi_fecha >= ? AND d.mid_eajuste <> 0 THEN 1 ELSE 0 END), "
                            "SUM(CASE WHEN e.mi_fecha >= ? AND d.mid_sajuste <> 0 THEN 1 ELSE 0 END), "
                            "SUM(CASE WHEN e.mi_fecha >= ? AND d.mid_cajuste <> 0 THEN 1 ELSE 0 END) FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                            "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                            "WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND (d.mid_cajuste <> 0 OR d.mid_eajuste <> 0 OR d.mid_sajuste <> 0) "
                            "GROUP BY d.mid_cod_art"),
             {desde, desde, desde, desde, desde.addMonths(-1), desde.addMonths(1)});
        leer(QStringLiteral("SELECT codigo, descripcion FROM articulos ORDER BY codigo"));
    });
}

// The former floor of the inventory book: that of the stock at the month's end read from every
// line (without the warehouses' and locations' rules), and the month's confirmed lines summed per
// article into its entries and exits with their values.
double suelo_libro_lineas(Conexion& c, const QDate& desde, const QDate& hasta) {
    return suelo(c, hasta) + banco::medir_ms([&] {
        banco::leer_filas_suelo(c, QStringLiteral("SELECT d.mid_cod_art, SUM(CASE WHEN e.mi_tipo_mov = 1 THEN d.mid_cantidad ELSE 0 END), "
                                                  "SUM(CASE WHEN e.mi_tipo_mov = 1 THEN d.mid_cantidad * d.mid_precio ELSE 0 END), "
                                                  "SUM(CASE WHEN e.mi_tipo_mov = -1 THEN d.mid_cantidad ELSE 0 END), "
                                                  "SUM(CASE WHEN e.mi_tipo_mov = -1 THEN d.mid_cantidad * d.mid_precio_prom ELSE 0 END) "
                                                  "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = "
                                                  "d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE e.mi_fecha >= ? AND e.mi_fecha < ? "
                                                  "AND e.mi_confirmado <> 0 GROUP BY d.mid_cod_art"),
                                {desde, hasta.addDays(1)});
    });
}

// The rows of the stock at `fecha` over the monthly balances, as the reports read them: the
// confirmed balances before the date's cut of existing warehouses and locations summed per article
// (and warehouse), the confirmed lines since the cut up to the date with their headers, warehouses
// and locations summed so, and the count of those months. (On SQLite the balances per article
// alone through the index by article, as the program reads those of a recent date.)
void leer_existencia_sobre_saldos(Conexion& c, const banco::LectorSuelo& leer, const QDate& fecha, bool por_almacen) {
    const QDate siguiente = fecha.addDays(1), inicio(kInicio.year(), kInicio.month(), 1);
    const QDate corte(siguiente.year(), siguiente.month(), 1);
    const QString desde = c.es_sqlite() && !por_almacen ? QStringLiteral("+s.si_desde") : QStringLiteral("s.si_desde");
    leer(QStringLiteral("SELECT s.si_cod_art%1, SUM(s.si_cantidad) FROM saldo_inv s INNER JOIN alm_art c ON c.id_alm = s.si_cod_alm "
                        "INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion WHERE %2 >= ? AND %2 < ? AND s.si_confirmado = -1 "
                        "GROUP BY s.si_cod_art%1")
             .arg(por_almacen ? QStringLiteral(", s.si_cod_alm") : QString(), desde),
         {inicio, corte});
    leer(QStringLiteral("SELECT d.mid_cod_art%1, SUM(e.mi_tipo_mov * d.mid_cantidad) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON "
                        "e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art c ON "
                        "c.id_alm = e.mi_cod_alm INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_fecha >= ? AND "
                        "e.mi_fecha < ? AND e.mi_confirmado = -1 GROUP BY d.mid_cod_art%1")
             .arg(por_almacen ? QStringLiteral(", e.mi_cod_alm") : QString()),
         {corte, siguiente});
    leer(QStringLiteral("SELECT COUNT(*) FROM saldo_inv_periodo WHERE sip_desde >= ? AND sip_desde < ?"), {inicio, corte});
}

// The raw floor of the movements per warehouse: the month's confirmed lines with the columns the
// report writes in its order, the month's articles grouped with their latest date, each
// article's stock before the month over the balances (without `sobre_saldos`, the former floor,
// from every line before it) and the articles.
double suelo_movimientos(Conexion& c, const QDate& desde, const QDate& hasta, bool sobre_saldos = true) {
    return banco::medir_ms([&] {
        const QString union_mov = QStringLiteral(
            " FROM alm_art alm INNER JOIN enc_mov_inv a ON alm.id_alm = a.mi_cod_alm INNER JOIN det_mov_inv b ON "
            "a.mi_cod_alm = b.mid_cod_alm AND a.mi_id = b.mid_id_mov AND a.mi_tipo_mov = b.mid_tipo_mov ");
        const QVariantList mes{desde, hasta.addDays(1)};
        banco::leer_filas_suelo(c, QStringLiteral("SELECT b.mid_cod_art, a.mi_id, a.mi_cod_alm, a.mi_tipo_mov, a.mi_fecha, a.mi_cod_alm_rel, "
                                                  "b.mid_precio_prom, a.mi_comentario, a.mi_tipo_mov * b.mid_cantidad, b.mid_precio, a.mi_tipo_doc, "
                                                  "a.mi_nro_fv, a.mi_nro_fc, b.mid_desc_art, b.mid_nro_lote, b.mid_id") +
                                       union_mov + QStringLiteral("WHERE a.mi_fecha >= ? AND a.mi_fecha < ? AND a.mi_confirmado <> 0 "
                                                                  "ORDER BY a.mi_fecha, a.mi_tipo_mov DESC, a.mi_id, a.mi_id_rel, b.mid_id"),
                                mes);
        banco::leer_filas_suelo(c, QStringLiteral("SELECT b.mid_cod_art, MAX(c.descripcion), MAX(c.cod_uni), MAX(a.mi_fecha) AS ultima") + union_mov +
                                       QStringLiteral("INNER JOIN articulos c ON c.codigo = b.mid_cod_art WHERE a.mi_fecha >= ? AND a.mi_fecha < ? "
                                                      "GROUP BY b.mid_cod_art ORDER BY ultima DESC, MAX(a.mi_id), b.mid_cod_art"),
                                mes);
        if (sobre_saldos)
            leer_existencia_sobre_saldos(c, banco::LectorSuelo{c, true}, desde.addDays(-1), false);
        else
            banco::leer_filas_suelo(c, QStringLiteral("SELECT d.mid_cod_art, SUM(e.mi_tipo_mov * d.mid_cantidad) FROM det_mov_inv d INNER JOIN "
                                                      "enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = "
                                                      "d.mid_tipo_mov WHERE e.mi_fecha < ? AND e.mi_confirmado <> 0 GROUP BY d.mid_cod_art"),
                                    {desde});
        banco::leer_filas_suelo(c, QStringLiteral("SELECT codigo, descripcion, precio, marca, pro_costo, cod_uni FROM articulos"));
    });
}

// The raw floor of the products per warehouse, the rows it reads: the warehouses, the confirmed
// monthly balances before the date's cut of existing warehouses and locations summed per article
// and warehouse, the confirmed lines since the cut up to the date with their headers, warehouses
// and locations summed so, the count of those months, and the articles moved with their units
// (each one's first line looked up).
double suelo_productos(Conexion& c, const QDate& fecha) {
    const banco::LectorSuelo leer{c, true};
    return banco::medir_ms([&] {
        leer(QStringLiteral("SELECT id_alm, desc_alm FROM alm_art alm ORDER BY id_alm"));
        leer_existencia_sobre_saldos(c, leer, fecha, true);
        leer(QStringLiteral("SELECT a.codigo, a.descripcion, un.uni_des FROM articulos a LEFT JOIN unidad un ON un.uni_id = a.cod_uni "
                            "WHERE (SELECT 1 FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = "
                            "d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art alm ON alm.id_alm = e.mi_cod_alm WHERE "
                            "d.mid_cod_art = a.codigo LIMIT 1) IS NOT NULL ORDER BY a.codigo"));
    });
}

// The time of a report (`programa`, a sheet filled) and of its floor (`suelo`, which times
// itself), or with MORVEL_BENCH_REPETIR=N the medians of N runs of each, in turns.
std::pair<double, double> programa_y_suelo(const std::function<void()>& programa, const std::function<double()>& suelo) {
    std::vector<double> p, s;
    for (int i = 0; i < banco::repeticiones(); ++i) {
        p.push_back(banco::medir_ms(programa));
        s.push_back(suelo());
    }
    const auto mediana = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    return {mediana(p), mediana(s)};
}

void medir(Conexion& c, const char* backend, int articulos, int lineas) {
    preparar(c, articulos, lineas);
    std::printf("%-8s %d artículos, %d líneas de movimiento\n", backend, articulos, lineas);
    // The monthly balances are built the first time a date after them is asked (once per company).
    banco::imprimir(backend, "saldos mensuales: construirlos todos", banco::medir_ms([&] { preparar_saldos_inventario(QDate(2025, 6, 30)); }));
    Hoja h;
    int filas = 0;
    FiltroInventarioGeneral g;
    g.desde = QDate(2025, 6, 1);
    g.hasta = QDate(2025, 6, 30);
    const auto [general, suelo_g] = programa_y_suelo([&] { filas = llenar_inventario_general(h, g); }, [&] { return suelo_general(c, *g.hasta); });
    banco::imprimir(backend, "inventario general de un mes (promedio)", general);
    banco::imprimir_suelo(backend, suelo_g);
    banco::imprimir(backend, "  (suelo anterior: el costo de las líneas)", suelo_general(c, *g.hasta, true));
    banco::imprimir_suelo_sin_valores(backend, [&] { return suelo_general(c, *g.hasta, true); });
    banco::imprimir(backend, "  (suelo anterior, sin los costos promedio)", suelo(c, *g.hasta));
    banco::volcar_hoja(h, QStringLiteral("%1.%2%3").arg(QLatin1String(backend), QLatin1String("general")).arg(lineas));
    std::printf("%-8s   %d artículos\n", backend, filas);
    FiltroLibroInventario l;
    l.anio = 2025;
    l.anio_texto = QStringLiteral("2025");
    l.mes = 6;
    l.mes_texto = QStringLiteral("Junio");
    const auto [libro, suelo_l] =
        programa_y_suelo([&] { filas = llenar_libro_inventario(h, l); }, [&] { return suelo_libro(c, QDate(2025, 6, 1), QDate(2025, 6, 30)); });
    banco::imprimir(backend, "libro de inventario de un mes", libro);
    banco::imprimir_suelo(backend, suelo_l);
    banco::imprimir(backend, "  (suelo anterior: de las líneas, sin reglas)", suelo_libro_lineas(c, QDate(2025, 6, 1), QDate(2025, 6, 30)));
    banco::imprimir_suelo_sin_valores(backend, [&] { return suelo_libro_lineas(c, QDate(2025, 6, 1), QDate(2025, 6, 30)); });
    banco::imprimir(backend, "  (suelo anterior, sin las cifras del mes)", suelo(c, QDate(2025, 6, 30), {}, false, false, false));
    banco::volcar_hoja(h, QStringLiteral("%1.%2%3").arg(QLatin1String(backend), QLatin1String("libro")).arg(lineas));
    std::printf("%-8s   %d artículos\n", backend, filas);
    FiltroMovimientosAlmacen m;
    m.desde = QDate(2025, 6, 1);
    m.hasta = QDate(2025, 6, 30);
    const auto [movimientos, suelo_m] =
        programa_y_suelo([&] { filas = llenar_movimientos_almacen(h, m); }, [&] { return suelo_movimientos(c, *m.desde, m.hasta); });
    banco::imprimir(backend, "movimientos por almacén de un mes", movimientos);
    banco::imprimir_suelo(backend, suelo_m);
    banco::imprimir(backend, "  (suelo anterior: la existencia de las líneas)", suelo_movimientos(c, *m.desde, m.hasta, false));
    banco::imprimir_suelo_sin_valores(backend, [&] { return suelo_movimientos(c, *m.desde, m.hasta, false); });
    banco::imprimir(backend, "  (suelo anterior, sin orden ni artículos)", suelo(c, m.hasta, *m.desde, false, true, false));
    banco::volcar_hoja(h, QStringLiteral("%1.%2%3").arg(QLatin1String(backend), QLatin1String("movimientos")).arg(lineas));
    std::printf("%-8s   %d artículos, %d filas\n", backend, filas, h.filas());
    FiltroProductosAlmacen p;
    p.fecha = QDate(2025, 6, 30);
    const auto [productos, suelo_p] = programa_y_suelo([&] { filas = llenar_productos_por_almacen(h, p); }, [&] { return suelo_productos(c, p.fecha); });
    banco::imprimir(backend, "productos por almacén", productos);
    banco::imprimir_suelo(backend, suelo_p);
    banco::imprimir(backend, "  (suelo anterior: de las líneas)", suelo(c, p.fecha, {}, true));
    banco::imprimir_suelo_sin_valores(backend, [&] { return suelo(c, p.fecha, {}, true); });
    banco::volcar_hoja(h, QStringLiteral("%1.%2%3").arg(QLatin1String(backend), QLatin1String("productos")).arg(lineas));
    std::printf("%-8s   %d artículos\n", backend, filas);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    instalar_motor_inventario();
    // as the program has them before its first report
    banco::abrir_fuentes_del_programa();
    const int articulos = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    const int lineas = argc > 2 ? std::max(kLineas, std::atoi(argv[2])) : 100000;
    // at ten times fewer lines (and articles) first, so a cost that grows faster than the work shows
    for (const int d : {10, 1}) {
        const int a = std::max(1, articulos / d), n = std::max(kLineas, lineas / d);
        {
            QTemporaryDir dir;
            Conexion& c = sesion().conexion;
            c.abrir_sqlite(dir.filePath(QStringLiteral("bench.db")), true);
            medir(c, "sqlite", a, n);
            c.cerrar();
        }
        banco::en_base_mariadb(sesion().conexion, QStringLiteral("pvnbench_reportes_inventario"),
                               [&] { medir(sesion().conexion, "mariadb", a, n); });
    }
    instalar_interfaz(nullptr);
    return 0;
}
