// Fixed-asset and maintenance reports: the asset report in its detailed and summarised layouts
// over many assets with their instalments, and the supplies-per-request report over a year of
// stock movements tied to requests.
//   bench_activos [assets] [instalments] [requests]   (default 500 60 1000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of the reports' sheets to compare two builds.
//   MORVEL_BENCH_REPETIR=N times each report and floor as the median of N runs (the load once).
//   The fonts are loaded first, as the program has them before its first report (timed apart).
#include "assets/reporte_activos.h"
#include "assets/reportes_mantenimiento.h"
#include "banco.h"
#include "volcado.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <optional>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

const QDate kInicio(2024, 1, 31);

// The id of the second-last group (the one with a Null name, of the two just inserted).
int grupos_extra(Conexion& c) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT MAX(act_id) - 1 FROM grupo_activo_fijo"));
    return rs.campo(0).toInt();
}

void preparar(Conexion& c, int activos, int cuotas, int solicitudes) {
    crear_estructura_empresa(c);
    sesion().fijar(c.backend());
    actualizar_esquema_inicio(c);
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido) VALUES (1, 'Ana', 'Paz')"));
    // the requests name departments 0 to 6: 0 has no row, 3 an empty description
    c.ejecutar(QStringLiteral("UPDATE dpto SET dpt_des = '' WHERE dpt_id = 3"));
    for (int g = 1; g <= 5; ++g) c.ejecutar(QStringLiteral("INSERT INTO grupo_activo_fijo (act_Des) VALUES (?)"), {QStringLiteral("GRUPO %1").arg(g)});
    banco::Lote cuota(c, QStringLiteral("INSERT INTO activo_fijo_dep (afd_gaf, afd_art, afd_fecha, afd_monto, nro_asi) VALUES "), 5);
    banco::Lote linea(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, mid_cantidad, "
                                        "mid_precio) VALUES "),
                      QStringLiteral("(?, 1, -1, ?, ?, ?, ?)"));
    for (int a = 0; a < activos; ++a) {
        const int grupo = a % 5 + 1;
        const QString codigo = QStringLiteral("%1").arg(a + 1, 7, 10, QLatin1Char('0'));
        c.ejecutar(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, af_monto, af_fecha, af_cantidad, af_periodo, foto, af_adqui) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 'Mensual', '', ?)"),
                   {grupo, codigo, QStringLiteral("Activo %1").arg(a), 6000.0, QDateTime(kInicio, QTime(0, 0)), cuotas, QDateTime(kInicio, QTime(0, 0))});
        for (int q = 0; q < cuotas; ++q) {
            const QDate d = kInicio.addMonths(q);
            // amounts that do not add up exactly, so a change in the order of the sums shows
            cuota.agregar({grupo, codigo, QDateTime(d, QTime(0, 0)), 6000.0 / cuotas + (q % 7) * 0.013,
                           q < 12 ? QVariant(QStringLiteral("2024%1-0001").arg(q + 1, 2, 10, QLatin1Char('0'))) : QVariant()});
        }
    }
    cuota.vaciar();
    // Odd assets: one fully depreciated, one bought in the middle of a month with zero, negative
    // and Null instalments and entries written "NULL", empty or blank, one without instalments,
    // one with instalments at a time of day on the period's edges, one whose instalments give its
    // code in other letters; a group without assets; a code in two groups.
    c.ejecutar(QStringLiteral("INSERT INTO grupo_activo_fijo (act_Des) VALUES ('GRUPO VACIO')"));
    const auto otro = [&](int grupo, const QString& codigo, const QDateTime& compra, int meses) {
        c.ejecutar(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, af_monto, af_fecha, af_cantidad, af_periodo, foto, af_adqui) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 'Mensual', '', ?)"),
                   {grupo, codigo, QStringLiteral("Otro %1").arg(codigo), 1200.0, compra, meses, compra});
    };
    otro(1, QStringLiteral("Z0001"), QDateTime(QDate(2023, 1, 10), QTime(0, 0)), 12);
    for (int q = 0; q < 12; ++q)
        cuota.agregar({1, QStringLiteral("Z0001"), QDateTime(QDate(2023, 1, 10).addMonths(q), QTime(0, 0)), 100.0,
                       QStringLiteral("2023%1-0009").arg(q + 1, 2, 10, QLatin1Char('0'))});
    otro(2, QStringLiteral("Z0002"), QDateTime(QDate(2024, 3, 15), QTime(0, 0)), 24);
    for (int q = 0; q < 24; ++q) {
        const QVariant monto = q == 4 ? QVariant() : q % 5 == 0 ? QVariant(0.0) : q % 7 == 3 ? QVariant(-5.5) : QVariant(50.0 + q * 0.1);
        const QVariant asiento = q < 3    ? QVariant(QStringLiteral("2024%1-0007").arg(q + 3, 2, 10, QLatin1Char('0')))
                                 : q == 3 ? QVariant(QStringLiteral("NULL"))
                                 : q == 5 ? QVariant(QStringLiteral(""))
                                 : q == 6 ? QVariant(QStringLiteral("  "))
                                          : QVariant();
        cuota.agregar({2, QStringLiteral("Z0002"), QDateTime(QDate(2024, 3, 15).addMonths(q), QTime(0, 0)), monto, asiento});
    }
    otro(3, QStringLiteral("Z0003"), QDateTime(QDate(2024, 5, 1), QTime(0, 0)), 0);
    otro(4, QStringLiteral("Z0004"), QDateTime(QDate(2024, 5, 31), QTime(0, 0)), 4);
    for (const QDateTime& d : {QDateTime(QDate(2024, 5, 31), QTime(23, 0)), QDateTime(QDate(2024, 6, 1), QTime(0, 0)),
                               QDateTime(QDate(2024, 12, 31), QTime(12, 0)), QDateTime(QDate(2025, 1, 1), QTime(0, 0))})
        cuota.agregar({4, QStringLiteral("Z0004"), d, 33.3, QVariant()});
    // one whose instalments name it in other letters too, written out of date order, with amounts
    // whose sums show their order
    otro(3, QStringLiteral("Z0005"), QDateTime(QDate(2024, 2, 1), QTime(0, 0)), 10);
    for (int q = 0; q < 10; ++q)
        cuota.agregar({3, q % 2 ? QStringLiteral("z0005") : QStringLiteral("Z0005"), QDateTime(QDate(2024, 2, 1).addMonths((q * 7) % 10), QTime(0, 0)),
                       q % 3 ? 0.1 * (q + 1) : -1e-5 * q, q % 4 ? QVariant() : QVariant(QStringLiteral("2024%1-0005").arg(q + 1, 2, 10, QLatin1Char('0')))});
    // the code of an asset of group 1 given to one of group 3 as well, with other instalments
    otro(3, QStringLiteral("Z0001"), QDateTime(QDate(2024, 4, 1), QTime(0, 0)), 3);
    for (int q = 0; q < 3; ++q)
        cuota.agregar({3, QStringLiteral("Z0001"), QDateTime(QDate(2024, 4, 1).addMonths(q), QTime(0, 0)), 7.25 + q, QVariant()});
    // Groups named Null and empty, each with an asset named Null or empty; an accented code in
    // other letters on its instalments; and an asset of many small instalments that do not add up
    // exactly (0.1, 0.2, 0.3), written from the last date back, half of them posted.
    c.ejecutar(QStringLiteral("INSERT INTO grupo_activo_fijo (act_Des) VALUES (NULL), ('')"));
    const int nulo_grupo = grupos_extra(c);
    c.ejecutar(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, af_monto, af_fecha, af_cantidad, af_periodo, foto, af_adqui) "
                              "VALUES (?, 'Ñandú-01', NULL, 90, ?, 36, NULL, '', ?), (?, 'ñandú-02', '', 90, ?, 36, 'Mensual', '', ?)"),
               {nulo_grupo, QDateTime(QDate(2024, 1, 15), QTime(0, 0)), QDateTime(QDate(2024, 1, 15), QTime(0, 0)), nulo_grupo + 1,
                QDateTime(QDate(2024, 1, 15), QTime(0, 0)), QDateTime(QDate(2024, 1, 15), QTime(0, 0))});
    for (int q = 35; q >= 0; --q) {
        const QDateTime d(QDate(2024, 1, 15).addMonths(q), QTime(0, 0));
        cuota.agregar({nulo_grupo, q % 2 ? QStringLiteral("ÑANDú-01") : QStringLiteral("Ñandú-01"), d, 0.1 * (1 + q % 3),
                       q % 2 ? QVariant() : QVariant(QStringLiteral("2024%1-0011").arg(q % 12 + 1, 2, 10, QLatin1Char('0')))});
        cuota.agregar({nulo_grupo + 1, QStringLiteral("ñandú-02"), d, 0.3 - 0.1 * (q % 3), q < 18 ? QVariant(QStringLiteral("X")) : QVariant()});
    }
    cuota.vaciar();
    for (int s = 1; s <= solicitudes; ++s) {
        const QDate d = QDate(2024, 1, 1).addDays(s % 366);
        c.ejecutar(QStringLiteral("INSERT INTO sol_mtto (man_id, man_fecha, man_trab, man_dpto, man_tipo, man_obs, man_area) VALUES (?, ?, 1, ?, ?, ?, ?)"),
                   {s, d, s % 7, s % 3, QStringLiteral("Solicitud %1").arg(s), s % 4 == 0 ? QVariant() : QVariant(s % 9)});
        for (int m = 0; m < 3; ++m) {
            const int id = s * 3 + m;
            c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_mtto) VALUES (?, 1, -1, ?, ?)"),
                       {id, d.addDays(m), s});
            for (int l = 0; l < 4; ++l)
                linea.agregar({id, QStringLiteral("ART%1").arg(l), QStringLiteral("Repuesto %1").arg(l), 1.0 + l, 10.0 * (l + 1)});
        }
    }
    // Odd requests and lines: areas with a classification of accented, empty or no description;
    // a request of an area of its own whose movement has no lines, one with an empty remark whose
    // lines give codes accented and in other letters, Null and empty descriptions, fractional and
    // negative quantities, and one whose movements all fall after the year.
    c.ejecutar(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (1, 'ELÉCTRICA', 0), (2, '', 0), (4, 'Plomería y gas', 0)"));
    const auto solicitud = [&](int s, const QDate& d, const QVariant& area, const QString& obs) {
        c.ejecutar(QStringLiteral("INSERT INTO sol_mtto (man_id, man_fecha, man_trab, man_dpto, man_tipo, man_obs, man_area, man_status2) "
                                  "VALUES (?, ?, 1, 2, 1, ?, ?, 'ATENCIÓN')"),
                   {s, d, obs, area});
    };
    const auto movimiento = [&](int id, const QDate& d, int s) {
        c.ejecutar(QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_mtto) VALUES (?, 1, -1, ?, ?)"),
                   {id, QDateTime(d, QTime(12, 30)), s});
    };
    const int extra = solicitudes * 3 + 10;
    solicitud(solicitudes + 1, QDate(2024, 6, 10), 42, QStringLiteral("Sin insumos"));
    movimiento(extra + 1, QDate(2024, 6, 10), solicitudes + 1);
    solicitud(solicitudes + 2, QDate(2024, 3, 5), 1, QStringLiteral(""));
    movimiento(extra + 2, QDate(2024, 3, 5), solicitudes + 2);
    const QVariant nulo;
    const QVariantList raras[] = {{extra + 2, QStringLiteral("ñandú-01"), QStringLiteral("Válvula ½\""), 0.25, 12.5},
                                  {extra + 2, QStringLiteral("ÑANDÚ-01"), nulo, -1.0, 12.5},
                                  {extra + 2, QStringLiteral("Art0"), QStringLiteral(""), 1.0 / 3, 0.1},
                                  {extra + 2, QStringLiteral(""), QStringLiteral("Sin código"), 2.0, 0.0}};
    for (const QVariantList& r : raras) linea.agregar(r);
    solicitud(solicitudes + 3, QDate(2025, 2, 1), 1, QStringLiteral("Del año siguiente"));
    movimiento(extra + 3, QDate(2025, 2, 1), solicitudes + 3);
    linea.agregar({extra + 3, QStringLiteral("ART1"), QStringLiteral("Repuesto 1"), 1.0, 10.0});
    linea.vaciar();
    t.confirmar();
    banco::refrescar_estadisticas(c, {"grupo_activo_fijo", "activo_fijo", "activo_fijo_dep", "sol_mtto", "enc_mov_inv", "det_mov_inv"});
}

// The raw floors: the groups, their assets and the instalments the report shows or sums.
void suelo_activos(Conexion& c, bool resumido, const std::optional<QDate>& desde, const std::optional<QDate>& hasta,
                   bool ordenado = false) {
    // the floor (ordered) reads each value, as the report does; the old floors step through the rows
    const banco::LectorSuelo leer{c, ordenado};
    leer(QStringLiteral("SELECT act_id, act_Des FROM grupo_activo_fijo"));
    leer(QStringLiteral("SELECT af_gaf, af_art, af_des, af_periodo, af_fecha FROM activo_fijo") +
         (ordenado ? QStringLiteral(" ORDER BY af_gaf, af_art") : QString()));
    // the summary counts every instalment (the cost), the detailed layout the period's; the
    // detailed layout lists each asset's instalments by date, the assets by group and code
    // (ordered, as the report reads them: on MariaDB led by the instalments' key, in its order, the
    // dates and amounts as the server's text; on SQLite led by the assets)
    if (ordenado && !c.es_sqlite())
        leer(QStringLiteral("SELECT a.af_gaf, a.af_art, %1, %2, d.nro_asi FROM activo_fijo_dep d "
                            "STRAIGHT_JOIN activo_fijo a ON d.afd_gaf = a.af_gaf AND d.afd_art = a.af_art "
                            "ORDER BY d.afd_gaf, d.afd_art, d.afd_fecha")
                 .arg(columna_leida(QStringLiteral("d.afd_fecha"), QStringLiteral("afd_fecha"), true),
                      columna_leida(QStringLiteral("d.afd_monto"), QStringLiteral("afd_monto"), true)));
    else if (ordenado)
        leer(QStringLiteral("SELECT a.af_gaf, a.af_art, d.afd_fecha, d.afd_monto, d.nro_asi FROM activo_fijo a "
                            "CROSS JOIN activo_fijo_dep d ON d.afd_gaf = a.af_gaf AND d.afd_art = a.af_art "
                            "ORDER BY a.af_gaf, a.af_art, d.afd_fecha"));
    else if (resumido || !desde)
        leer(QStringLiteral("SELECT afd_gaf, afd_art, afd_fecha, afd_monto, nro_asi FROM activo_fijo_dep"));
    else
        leer(QStringLiteral("SELECT afd_gaf, afd_art, afd_fecha, afd_monto, nro_asi FROM activo_fijo_dep WHERE afd_fecha >= ? AND afd_fecha < ?"),
             {*desde, hasta->addDays(1)});
}

// The ordered floor this bench printed before: the instalments joined from the assets on, sorted,
// every value typed by the driver.
void suelo_activos_tipado(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT act_id, act_Des FROM grupo_activo_fijo"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT af_gaf, af_art, af_des, af_periodo, af_fecha FROM activo_fijo"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.af_gaf, a.af_art, d.afd_fecha, d.afd_monto, d.nro_asi FROM activo_fijo a "
                                              "INNER JOIN activo_fijo_dep d ON d.afd_gaf = a.af_gaf AND d.afd_art = a.af_art "
                                              "ORDER BY a.af_gaf, a.af_art, d.afd_fecha"));
}

// The raw floor of the summarised layout: the groups and their assets, and every asset's
// instalments counted and summed in one grouped read, the depreciated and pending ones by the
// report's conditions (posted or not; or the period and what comes after it), as the report
// groups them.
void suelo_resumido(Conexion& c, const std::optional<QDate>& desde, const std::optional<QDate>& hasta) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT act_id, act_Des FROM grupo_activo_fijo"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT af_gaf, af_art, af_des, af_periodo, af_fecha FROM activo_fijo"));
    QString dep, pen;
    QVariantList v;
    if (desde && hasta) {
        dep = QStringLiteral("d.afd_fecha >= ? AND d.afd_fecha < ?");
        pen = QStringLiteral("d.afd_fecha >= ?");
        v = {*desde, hasta->addDays(1), hasta->addDays(1), *desde, hasta->addDays(1), hasta->addDays(1)};
    } else {
        dep = QStringLiteral("d.nro_asi IS NOT NULL AND d.nro_asi <> 'NULL'");
        pen = QStringLiteral("(d.nro_asi IS NULL OR d.nro_asi = 'NULL')");
    }
    banco::leer_filas_suelo(c, QStringLiteral("SELECT a.af_gaf, a.af_art, COUNT(CASE WHEN %1 THEN 1 END), COUNT(CASE WHEN %2 THEN 1 END), "
                                              "SUM(d.afd_monto), SUM(CASE WHEN %1 THEN d.afd_monto END), SUM(CASE WHEN %2 THEN d.afd_monto END) "
                                              "FROM activo_fijo a INNER JOIN activo_fijo_dep d ON d.afd_gaf = a.af_gaf AND d.afd_art = a.af_art "
                                              "GROUP BY a.af_gaf, a.af_art")
                                   .arg(dep, pen),
                            v);
}

// The requests with movements in the year, all their lines (the report lists every line of a
// listed request, of a movement after the year too), workers and departments. Earlier floors read
// only the lines of the year's movements, and before them no departments.
// The floor reads the lines as the report does, over the range of the listed requests' numbers
// (on MariaDB the date and the figures as the server's text); `tipado` gives the floor printed
// before it, the listed requests' lines found by a subquery, their values typed by the driver.
void suelo_insumos(Conexion& c, const QDate& desde, const QDate& hasta, bool con_departamentos = true, bool todas_sus_lineas = true,
                   bool tipado = false) {
    const QVariantList periodo = {desde, hasta.addDays(1)};
    // the floor reads each value, as the report does; the earlier floors step through the rows
    const banco::LectorSuelo leer{c, con_departamentos && todas_sus_lineas};
    const QString solicitudes = QStringLiteral("FROM sol_mtto s INNER JOIN enc_mov_inv e ON e.mi_mtto = s.man_id WHERE e.mi_fecha >= ? AND e.mi_fecha < ?");
    if (con_departamentos && todas_sus_lineas && !tipado) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT DISTINCT s.man_id, s.man_trab, s.man_dpto, s.man_tipo, s.man_fecha, s.man_status2, s.man_obs ") +
                        solicitudes + QStringLiteral(" AND s.man_id > 0"),
                 periodo);
        int menor = 0, mayor = 0;
        bool alguna = false;
        for (; !rs.eof(); rs.siguiente()) {
            for (int i = 1; i < 7; ++i) rs.campo(i);
            const int id = rs.campo(0).toInt();
            menor = alguna ? std::min(menor, id) : id;
            mayor = alguna ? std::max(mayor, id) : id;
            alguna = true;
        }
        rs.cerrar();
        const bool texto = !c.es_sqlite();
        if (alguna)
            banco::leer_filas_suelo(c, QStringLiteral("SELECT e.mi_mtto, %1, d.mid_cod_art, d.mid_desc_art, %2, %3 FROM enc_mov_inv e INNER JOIN "
                                                      "det_mov_inv d ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND "
                                                      "e.mi_tipo_mov = d.mid_tipo_mov WHERE e.mi_mtto >= ? AND e.mi_mtto <= ?")
                                           .arg(columna_leida(QStringLiteral("e.mi_fecha"), QStringLiteral("mi_fecha"), texto),
                                                columna_leida(QStringLiteral("d.mid_cantidad"), QStringLiteral("mid_cantidad"), texto),
                                                columna_leida(QStringLiteral("d.mid_precio"), QStringLiteral("mid_precio"), texto)),
                                    {menor, mayor});
        banco::leer_filas_suelo(c, QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador"));
        banco::leer_filas_suelo(c, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto"));
        return;
    }
    leer(QStringLiteral("SELECT DISTINCT s.man_id, s.man_trab, s.man_dpto, s.man_tipo, s.man_fecha, s.man_status2, s.man_obs ") + solicitudes,
         periodo);
    const QString lineas = QStringLiteral("SELECT e.mi_mtto, e.mi_fecha, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, d.mid_precio FROM enc_mov_inv e "
                                          "INNER JOIN det_mov_inv d ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                          "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE ");
    if (todas_sus_lineas)
        leer(lineas + QStringLiteral("e.mi_mtto IN (SELECT s.man_id FROM sol_mtto s INNER JOIN enc_mov_inv m ON m.mi_mtto = s.man_id "
                                     "WHERE m.mi_fecha >= ? AND m.mi_fecha < ?)"),
             periodo);
    else
        leer(lineas + QStringLiteral("e.mi_mtto > 0 AND e.mi_fecha >= ? AND e.mi_fecha < ?"), periodo);
    leer(QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador"));
    if (con_departamentos) leer(QStringLiteral("SELECT dpt_id, dpt_des FROM dpto"));
}

// The sum of the sheet's number cells and the length of its texts, to see that a change leaves
// the report as it was.
void huella(const char* nombre, const Hoja& h) {
    double s = 0;
    qsizetype t = 0;
    for (int f = 1; f <= h.filas(); ++f)
        for (int col = 1; col <= h.columnas(); ++col) {
            s += h.numero(col, f);
            t += h.texto(col, f).size();
        }
    std::printf("%-8s   huella de la hoja %.17g / %lld\n", nombre, s, static_cast<long long>(t));
}

void medir(Conexion& c, const char* nombre, int activos, int cuotas, int solicitudes) {
    banco::imprimir(nombre, "carga de activos, cuotas y movimientos", banco::medir_ms([&] { preparar(c, activos, cuotas, solicitudes); }));
    FiltroReporteActivos f;
    f.titulo = QStringLiteral("ACTIVOS FIJOS");
    Hoja h;
    banco::imprimir(nombre, "reporte de activos detallado", banco::medir_mediana_ms([&] { generar_reporte_activos_detallado(c, h, f); }));
    banco::imprimir_sentencias(c, nombre, [&] { generar_reporte_activos_detallado(c, h, f); });
    std::printf("%-8s %-50s %10d filas\n", nombre, "  hoja detallada", h.filas());
    huella(nombre, h);
    banco::volcar_hoja(h, QStringLiteral("%1.detallado.%2").arg(QLatin1String(nombre)).arg(activos));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_activos(c, false, {}, {}, true); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_activos(c, false, {}, {}, true); }); });
    banco::imprimir(nombre, "    suelo anterior: valores tipados por el controlador", banco::medir_mediana_ms([&] { suelo_activos_tipado(c); }));
    banco::imprimir(nombre, "  SQL simple, suelo anterior sin orden", banco::medir_mediana_ms([&] { suelo_activos(c, false, {}, {}); }));
    f.contabilizado = true;
    banco::imprimir(nombre, "reporte de activos resumido (contabilizado)",
                    banco::medir_mediana_ms([&] { generar_reporte_activos_resumido(c, h, f); }));
    banco::imprimir_sentencias(c, nombre, [&] { generar_reporte_activos_resumido(c, h, f); });
    std::printf("%-8s %-50s %.17g\n", nombre, "  total depreciado", h.numero(7, h.filas()));
    banco::volcar_hoja(h, QStringLiteral("%1.resumido_contabilizado.%2").arg(QLatin1String(nombre)).arg(activos));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_resumido(c, {}, {}); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_resumido(c, {}, {}); }); });
    banco::imprimir(nombre, "  SQL simple, suelo anterior sin agrupar", banco::medir_mediana_ms([&] { suelo_activos(c, true, {}, {}); }));
    f.contabilizado = false;
    f.desde = QDate(2024, 6, 1);
    f.hasta = QDate(2024, 12, 31);
    banco::imprimir(nombre, "reporte de activos resumido (corte por fechas)",
                    banco::medir_mediana_ms([&] { generar_reporte_activos_resumido(c, h, f); }));
    banco::imprimir_sentencias(c, nombre, [&] { generar_reporte_activos_resumido(c, h, f); });
    std::printf("%-8s %-50s %10d filas\n", nombre, "  hoja resumida", h.filas());
    std::printf("%-8s %-50s %.17g / %.17g\n", nombre, "  total depreciado / pendiente", h.numero(7, h.filas()), h.numero(9, h.filas()));
    banco::volcar_hoja(h, QStringLiteral("%1.resumido_corte.%2").arg(QLatin1String(nombre)).arg(activos));
    {
        // the detailed report of the period without decimals and only what was posted, written out only
        FiltroReporteActivos d = f;
        d.decimales = 0;
        d.solo_depreciado = true;
        Hoja x;
        generar_reporte_activos_detallado(c, x, d);
        banco::volcar_hoja(x, QStringLiteral("%1.detallado_depreciado.%2").arg(QLatin1String(nombre)).arg(activos));
    }
    if (!qEnvironmentVariableIsEmpty("MORVEL_BENCH_VOLCADO")) {
        // the summary's other filters, written out only: one group, one asset of a group, every
        // asset with its zeros, only a start or an end, posted within a period
        FiltroReporteActivos r;
        r.titulo = f.titulo;
        const auto volcar = [&](const char* de, const FiltroReporteActivos& x) {
            Hoja y;
            generar_reporte_activos_resumido(c, y, x);
            banco::volcar_hoja(y, QStringLiteral("%1.resumido_%2.%3").arg(QLatin1String(nombre), QLatin1String(de)).arg(activos));
        };
        r.grupo = 3;
        volcar("grupo", r);
        r.activo = QStringLiteral("z0001");
        volcar("activo", r);
        r.grupo = -1;
        r.activo.clear();
        r.todos = true;
        volcar("todos", r);
        r.todos = false;
        r.desde = QDate(2024, 6, 1);
        volcar("desde", r);
        r.desde.reset();
        r.hasta = QDate(2024, 6, 30);
        volcar("hasta", r);
        r.desde = QDate(2024, 3, 1);
        r.contabilizado = true;
        r.decimales = 4;
        volcar("contabilizado_periodo", r);
    }
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_resumido(c, f.desde, f.hasta); }));
    banco::imprimir_suelo_sin_valores(nombre, [&] { return banco::medir_mediana_ms([&] { suelo_resumido(c, f.desde, f.hasta); }); });
    banco::imprimir(nombre, "  SQL simple, suelo anterior (sólo el período, sin agrupar)",
                    banco::medir_mediana_ms([&] { suelo_activos(c, true, f.desde, f.hasta); }));
    banco::imprimir(nombre, "insumos por solicitud (un año)", banco::medir_mediana_ms([&] {
                        generar_reporte_insumos(c, h, QDate(2024, 1, 1), QDate(2024, 12, 31), AgrupacionInsumos::Solicitud);
                    }));
    std::printf("%-8s %-50s %10d filas\n", nombre, "  hoja de insumos", h.filas());
    banco::volcar_hoja(h, QStringLiteral("%1.insumos_sol.%2").arg(QLatin1String(nombre)).arg(solicitudes));
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_insumos(c, QDate(2024, 1, 1), QDate(2024, 12, 31)); }));
    banco::imprimir_suelo_sin_valores(nombre,
                                      [&] { return banco::medir_mediana_ms([&] { suelo_insumos(c, QDate(2024, 1, 1), QDate(2024, 12, 31)); }); });
    banco::imprimir(nombre, "    suelo anterior: sus líneas por subconsulta, valores tipados",
                    banco::medir_mediana_ms([&] { suelo_insumos(c, QDate(2024, 1, 1), QDate(2024, 12, 31), true, true, true); }));
    banco::imprimir(nombre, "  SQL simple, suelo anterior (sólo las líneas del año)",
                    banco::medir_mediana_ms([&] { suelo_insumos(c, QDate(2024, 1, 1), QDate(2024, 12, 31), true, false); }));
    banco::imprimir(nombre, "  SQL simple, suelo anterior (sin departamentos)",
                    banco::medir_mediana_ms([&] { suelo_insumos(c, QDate(2024, 1, 1), QDate(2024, 12, 31), false, false); }));
    banco::imprimir(nombre, "insumos agrupados por área (un año)", banco::medir_mediana_ms([&] {
                        generar_reporte_insumos(c, h, QDate(2024, 1, 1), QDate(2024, 12, 31), AgrupacionInsumos::Area);
                    }));
    banco::volcar_hoja(h, QStringLiteral("%1.insumos_area.%2").arg(QLatin1String(nombre)).arg(solicitudes));
    if (!qEnvironmentVariableIsEmpty("MORVEL_BENCH_VOLCADO"))
        // the other groupings, written out only
        for (const auto& [agrupacion, de] : {std::pair{AgrupacionInsumos::Departamento, "dpto"}, std::pair{AgrupacionInsumos::Tipo, "tipo"},
                                             std::pair{AgrupacionInsumos::Reparacion, "reparacion"}}) {
            Hoja x;
            generar_reporte_insumos(c, x, QDate(2024, 1, 1), QDate(2024, 12, 31), agrupacion);
            banco::volcar_hoja(x, QStringLiteral("%1.insumos_%2.%3").arg(QLatin1String(nombre), QLatin1String(de)).arg(solicitudes));
        }
    banco::imprimir_suelo(nombre, banco::medir_mediana_ms([&] { suelo_insumos(c, QDate(2024, 1, 1), QDate(2024, 12, 31)); }));
    banco::imprimir_suelo_sin_valores(nombre,
                                      [&] { return banco::medir_mediana_ms([&] { suelo_insumos(c, QDate(2024, 1, 1), QDate(2024, 12, 31)); }); });
    banco::imprimir(nombre, "    suelo anterior: sus líneas por subconsulta, valores tipados",
                    banco::medir_mediana_ms([&] { suelo_insumos(c, QDate(2024, 1, 1), QDate(2024, 12, 31), true, true, true); }));
    banco::imprimir(nombre, "  SQL simple, suelo anterior (sólo las líneas del año)",
                    banco::medir_mediana_ms([&] { suelo_insumos(c, QDate(2024, 1, 1), QDate(2024, 12, 31), true, false); }));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    const int activos = argc > 1 ? std::atoi(argv[1]) : 500;
    const int cuotas = argc > 2 ? std::atoi(argv[2]) : 60;
    const int solicitudes = argc > 3 ? std::atoi(argv[3]) : 1000;
    // as the program has them before its first report
    banco::abrir_fuentes_del_programa();
    // at ten times fewer assets and requests first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1}) {
        const int a = std::max(1, activos / parte), s = std::max(1, solicitudes / parte);
        QTemporaryDir dir;
        {
            Conexion& c = sesion().conexion;
            c.abrir_sqlite(QDir(dir.path()).filePath(QStringLiteral("bench.db")), true);
            medir(c, "sqlite", a, cuotas, s);
            c.cerrar();
        }
        banco::en_base_mariadb(sesion().conexion, QStringLiteral("pvnbench_activos"), [&] { medir(sesion().conexion, "mariadb", a, cuotas, s); });
    }
    instalar_interfaz(nullptr);
    return 0;
}
