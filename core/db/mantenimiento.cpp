#include "core/db/mantenimiento.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"

#include <QStringList>

#include <iterator>

namespace morvel {

namespace {

int ajuste_mb(const char* clave, int por_defecto)
{
    bool ok = false;
    const int mb = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("BaseDatos"), QLatin1String(clave), por_defecto).toInt(&ok);
    return ok && mb >= 0 ? mb : por_defecto;
}

}  // namespace

int cache_sqlite_mb()
{
    return ajuste_mb("CacheSQLiteMB", 256);
}

int mapa_sqlite_mb()
{
    return ajuste_mb("MapaSQLiteMB", 1024);
}

void ajustar_memoria_sqlite(Conexion& c)
{
    if (!c.es_sqlite())
        return;
    // A negative cache size is in KiB.
    c.intentar(QStringLiteral("PRAGMA cache_size = -%1").arg(qint64(cache_sqlite_mb()) * 1024));
    c.intentar(QStringLiteral("PRAGMA mmap_size = %1").arg(qint64(mapa_sqlite_mb()) * 1024 * 1024));
}

void optimizar_sqlite(Conexion& c, bool inicio)
{
    if (!c.es_sqlite() || !c.abierta())
        return;
    bool analizada = true;
    if (inicio) {
        try {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_stat1'"));
            analizada = rs.campo(0).toInt() > 0;
            rs.cerrar();
            if (analizada) {
                rs.abrir(c, QStringLiteral("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = 'det_mov_inv'"));
                analizada = rs.campo(0).toInt() > 0;
            }
        } catch (const ErrorBD&) {
            analizada = false;
        }
    }
    c.intentar(analizada ? QStringLiteral("PRAGMA optimize") : QStringLiteral("ANALYZE"));
}

namespace {

// Triggers that keep the monthly stock balances current. A new movement line is added to the
// balance of its month when the month is listed (built and kept), and a month no trigger has met
// before and that holds no other line is listed by its first one, so a company's movements keep
// their months listed as they are written, by any routine. Any other change of a movement line or
// header (a line changed or deleted, a header changed, a header whose lines were written before
// it) removes the month of its date (old and new) from saldo_inv_periodo and marks it in
// saldo_inv_mes, so that month is read from the movements again until it is rebuilt. An update
// that leaves every column the balances are built from as it was (a posting's entry number, a
// status, a line's stored stock or account) keeps the month, as does a change of a header without
// lines.
//
// Every writer of a month's balances (these triggers, construir_saldo_mes and the listing of
// months that hold no line) takes the month's row of saldo_inv_mes first: on MariaDB two
// workstations writing movements of the same month take turns, and the builder of a month waits
// for a workstation adding to it (and the other way round), so no line is counted twice or lost. A month the triggers had not met (state 2 while its first
// line is being added) is listed only when it holds no other line, read as the transaction sees
// the movements; one listed by a builder meanwhile is kept.
enum class Evento { Insercion, Cambio, Borrado };

struct Disparador {
    const char* nombre;
    const char* tabla;
    Evento evento;
    // (an update's columns the balances read, blank-separated; the texts are compared byte by byte)
    const char* columnas = "";
    const char* textos = "";
};

const Disparador disparadores[] = {
    {"tr_det_mov_inv_saldo_ai", "det_mov_inv", Evento::Insercion},
    {"tr_det_mov_inv_saldo_au", "det_mov_inv", Evento::Cambio,
     "mid_id mid_id_mov mid_cod_alm mid_tipo_mov mid_cantidad mid_precio mid_precio_prom mid_id_ubicacion", "mid_cod_art mid_nro_lote"},
    {"tr_det_mov_inv_saldo_ad", "det_mov_inv", Evento::Borrado},
    {"tr_enc_mov_inv_saldo_ai", "enc_mov_inv", Evento::Insercion},
    {"tr_enc_mov_inv_saldo_au", "enc_mov_inv", Evento::Cambio, "mi_id mi_cod_alm mi_tipo_mov mi_fecha mi_confirmado mi_id_rel mi_prod"},
    {"tr_enc_mov_inv_saldo_ad", "enc_mov_inv", Evento::Borrado},
};

bool de_lineas(const Disparador& d) { return qstrcmp(d.tabla, "det_mov_inv") == 0; }

// The condition that an update changed a column the balances read (NULL against a value counts
// as a change); empty for the other events.
QString cambio_leido(const Disparador& d, bool sqlite) {
    QStringList iguales;
    const auto igual = [&](const QString& c, bool texto) {
        if (sqlite)
            iguales << (texto ? QStringLiteral("OLD.%1 IS NEW.%1 COLLATE BINARY") : QStringLiteral("OLD.%1 IS NEW.%1")).arg(c);
        else
            iguales << (texto ? QStringLiteral("CAST(OLD.%1 AS BINARY) <=> CAST(NEW.%1 AS BINARY)") : QStringLiteral("OLD.%1 <=> NEW.%1")).arg(c);
    };
    for (const QString& col : QString::fromLatin1(d.columnas).split(QLatin1Char(' '), Qt::SkipEmptyParts)) igual(col, false);
    for (const QString& col : QString::fromLatin1(d.textos).split(QLatin1Char(' '), Qt::SkipEmptyParts)) igual(col, true);
    return iguales.isEmpty() ? QString() : QStringLiteral("NOT (") + iguales.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}

// The first day of the month of the date `f` (an expression read once per use): on SQLite of a
// stored text that falls inside that month as the balances' ranges compare texts, else Null.
QString mes_de(const QString& f, bool sqlite) {
    if (!sqlite) return QStringLiteral("(DATE(%1) - INTERVAL (DAYOFMONTH(%1) - 1) DAY)").arg(f);
    const QString m = QStringLiteral("date(substr(%1, 1, 7) || '-01')").arg(f);
    return QStringLiteral("CASE WHEN %1 >= %2 AND %1 < date(%2, '+1 month') THEN %2 END").arg(f, m);
}

// The header of the line `fila` (NEW or OLD); with `tipo` only when its direction is the line's,
// as the balances join them.
QString encabezado_de(const QString& fila, bool tipo) {
    QString r = QStringLiteral("FROM enc_mov_inv e WHERE e.mi_id = %1.mid_id_mov AND e.mi_cod_alm = %1.mid_cod_alm").arg(fila);
    if (tipo) r += QStringLiteral(" AND e.mi_tipo_mov = %1.mid_tipo_mov").arg(fila);
    return r;
}

// The date a change touches: the header's of the line `fila`, or the header's own.
QString fecha_tocada(const Disparador& d, const QString& fila) {
    return de_lineas(d) ? QStringLiteral("(SELECT e.mi_fecha %1)").arg(encabezado_de(fila, false)) : fila + QStringLiteral(".mi_fecha");
}

// A header's change touches the balances only when it has lines.
QString con_lineas(const QString& fila) {
    return QStringLiteral("EXISTS (SELECT 1 FROM det_mov_inv l WHERE l.mid_id_mov = %1.mi_id AND l.mid_cod_alm = %1.mi_cod_alm)").arg(fila);
}

// The statements (SQLite) that take the month of the date `f` off the list and mark it, when
// `cuando` (empty: always).
QString quitar_mes_sqlite(const QString& f, const QString& cuando) {
    const QString y = cuando.isEmpty() ? QString() : QStringLiteral(" AND ") + cuando;
    return QStringLiteral("INSERT INTO saldo_inv_mes (sim_desde, sim_sucio) SELECT y.m, 1 FROM (SELECT %1 AS m FROM (SELECT %2 AS f) x) y "
                          "WHERE y.m IS NOT NULL%3 ON CONFLICT (sim_desde) DO UPDATE SET sim_sucio = 1; "
                          "DELETE FROM saldo_inv_periodo WHERE sip_desde <= %2 AND sip_hasta > %2%3; ")
        .arg(mes_de(QStringLiteral("x.f"), true), f, y);
}

// The same on MariaDB, of the date in the variable `f`.
QString quitar_mes_mariadb(const QString& f) {
    return QStringLiteral("IF %1 IS NOT NULL THEN INSERT INTO saldo_inv_mes (sim_desde, sim_sucio) VALUES (%2, 1) "
                          "ON DUPLICATE KEY UPDATE sim_sucio = 1; DELETE FROM saldo_inv_periodo WHERE sip_desde <= %1 AND sip_hasta > %1; END IF; ")
        .arg(f, mes_de(f, false));
}

// The key of a line's balance row `s` of month `m` and confirmation `conf`.
QString clave_saldo(const QString& m, const QString& conf, bool sqlite) {
    const QString igual = sqlite ? QStringLiteral("IS") : QStringLiteral("<=>");
    return QStringLiteral("si_desde = %1 AND si_cod_art = NEW.mid_cod_art AND si_cod_alm = NEW.mid_cod_alm AND si_id_ubicacion %3 NEW.mid_id_ubicacion "
                          "AND si_nro_lote %3 NEW.mid_nro_lote AND si_confirmado = %2")
        .arg(m, conf, igual);
}

// Whether a line of the month `m` is joined to its header as the balances join them (with
// `salvo_nueva`, one other than the new line).
QString lineas_del_mes(const QString& m, bool sqlite, bool salvo_nueva = true) {
    return QStringLiteral("EXISTS (SELECT 1 FROM enc_mov_inv e2 INNER JOIN det_mov_inv d2 ON d2.mid_id_mov = e2.mi_id AND d2.mid_cod_alm = e2.mi_cod_alm "
                          "AND d2.mid_tipo_mov = e2.mi_tipo_mov WHERE e2.mi_fecha >= %1 AND e2.mi_fecha < %2 AND d2.mid_cod_art IS NOT NULL%3)")
        .arg(m, sqlite ? QStringLiteral("date(%1, '+1 month')").arg(m) : QStringLiteral("%1 + INTERVAL 1 MONTH").arg(m),
             salvo_nueva ? QStringLiteral(" AND d2.mid_id <> NEW.mid_id") : QString());
}

// The assignments that add the line's figures (the columns of columnas_linea_saldo, as `x`.col)
// to its balance row, each sum exact at the figures' five decimals (suma_exacta_mas_sql, as the
// builder sums them). `nueva` tells the line is its group's latest priced entry. On MariaDB an
// update assigns from left to right, each assignment reading the columns already assigned: the
// latest entry's columns come last, its date after its line (then the new line's, if it is it).
QString sumar_linea(const Conexion& c, const QString& x) {
    const bool sqlite = c.es_sqlite();
    const auto col = [&](const char* n) { return x + QLatin1String(n); };
    const QString nueva = QStringLiteral("(%1 = 1 AND (si_ult_id IS NULL OR %2 > si_ult_fecha OR (%2 = si_ult_fecha AND %3 > si_ult_id)))")
                              .arg(col("cp"), col("fecha"), col("id"));
    const auto exacta = [&](const char* columna, const QString& termino) {
        return QStringLiteral("%1 = %2").arg(QLatin1String(columna), suma_exacta_mas_sql(c, QLatin1String(columna), termino));
    };
    QStringList r{exacta("si_cantidad", col("q")),
                  exacta("si_valor_sueltas", col("vs")),
                  exacta("si_valor_pareadas", col("vp")),
                  exacta("si_valor_salidas", col("vx")),
                  QStringLiteral("si_fraccionarias = si_fraccionarias + CASE WHEN %1 <> ROUND(%1) THEN 1 ELSE 0 END").arg(col("cant")),
                  exacta("si_movido", QStringLiteral("ABS(%1)").arg(col("q"))),
                  exacta("si_cant_entradas", col("qe")),
                  exacta("si_valor_entradas", col("ve")),
                  QStringLiteral("si_entradas_inexactas = si_entradas_inexactas + CASE WHEN %1 <> ROUND(%1) OR %2 <> ROUND(%2) THEN 1 ELSE 0 END")
                      .arg(col("qe"), col("ve")),
                  exacta("si_valor_entradas_movido", QStringLiteral("ABS(%1)").arg(col("ve"))),
                  QStringLiteral("si_ult_prom = CASE WHEN %1 THEN %2 ELSE si_ult_prom END").arg(nueva, col("prom")),
                  QStringLiteral("si_ult_id = CASE WHEN %1 THEN %2 ELSE si_ult_id END").arg(nueva, col("id"))};
    r << (sqlite ? QStringLiteral("si_ult_fecha = CASE WHEN %1 THEN %2 ELSE si_ult_fecha END").arg(nueva, col("fecha"))
                 : QStringLiteral("si_ult_fecha = CASE WHEN %1 = 1 AND si_ult_id <=> %2 THEN %3 ELSE si_ult_fecha END")
                       .arg(col("cp"), col("id"), col("fecha")));
    return r.join(QStringLiteral(", "));
}

const char* const kColumnasFilaNueva =
    "si_desde, si_cod_art, si_cod_alm, si_id_ubicacion, si_nro_lote, si_confirmado, si_cantidad, si_valor_sueltas, si_valor_pareadas, "
    "si_valor_salidas, si_fraccionarias, si_movido, si_entradas_inexactas, si_valor_entradas_movido";

// The body of the trigger on a new line (SQLite: statements one after another, each under the
// month's state; MariaDB: a block that reads it once).
QString suma_linea_sqlite(const Conexion& c) {
    const QString encabezado = encabezado_de(QStringLiteral("NEW"), true);
    const QString mes = QStringLiteral("(SELECT %1 %2)").arg(mes_de(QStringLiteral("e.mi_fecha"), true), encabezado);
    const QString fila = QStringLiteral("(SELECT %1, %2 AS m %3) x").arg(columnas_linea_saldo(c, QStringLiteral("NEW")), mes_de(QStringLiteral("e.mi_fecha"), true), encabezado);
    const QString guardada = QStringLiteral("EXISTS (SELECT 1 FROM saldo_inv_mes WHERE sim_desde = x.m AND sim_sucio = 0)");
    QString r;
    // (a month met for the first time: state 2 until it is known; listed when it holds no other line)
    r += QStringLiteral("INSERT OR IGNORE INTO saldo_inv_mes (sim_desde, sim_sucio) SELECT y.m, 2 FROM (SELECT %1 AS m) y "
                        "WHERE y.m IS NOT NULL AND NEW.mid_cod_art IS NOT NULL; ").arg(mes);
    r += QStringLiteral("INSERT OR IGNORE INTO saldo_inv_periodo (sip_desde, sip_hasta) SELECT sim_desde, date(sim_desde, '+1 month') "
                        "FROM saldo_inv_mes WHERE sim_desde = %1 AND sim_sucio = 2 AND NOT %2; ")
             .arg(mes, lineas_del_mes(QStringLiteral("saldo_inv_mes.sim_desde"), true));
    // (kept while listed: a month listed meanwhile by a builder too, one taken off the list by an
    // earlier version's trigger not)
    r += QStringLiteral("UPDATE saldo_inv_mes SET sim_sucio = CASE WHEN EXISTS (SELECT 1 FROM saldo_inv_periodo p WHERE p.sip_desde = saldo_inv_mes.sim_desde) "
                        "THEN 0 ELSE 1 END WHERE sim_desde = %1 AND (sim_sucio = 2 OR (sim_sucio = 0 AND NOT EXISTS (SELECT 1 FROM saldo_inv_periodo p "
                        "WHERE p.sip_desde = saldo_inv_mes.sim_desde))); ").arg(mes);
    r += QStringLiteral("DELETE FROM saldo_inv_periodo WHERE sip_desde = %1 AND EXISTS (SELECT 1 FROM saldo_inv_mes WHERE sim_desde = saldo_inv_periodo.sip_desde "
                        "AND sim_sucio = 1); ").arg(mes);
    // (a header dated outside any month, as a text can be: every listed month whose range takes it in)
    const QString fecha = QStringLiteral("(SELECT e.mi_fecha %1)").arg(encabezado);
    r += QStringLiteral("DELETE FROM saldo_inv_periodo WHERE sip_desde <= %1 AND sip_hasta > %1 AND NEW.mid_cod_art IS NOT NULL AND %2 IS NULL; ")
             .arg(fecha, mes);
    // (a group's first line of the month appends its row, whatever its key: the reads take an
    // article's rows of a month through an index that ends with the group's keys, in the order of
    // those keys, as a month built writes them)
    r += QStringLiteral("INSERT INTO saldo_inv (%1) SELECT x.m, NEW.mid_cod_art, NEW.mid_cod_alm, NEW.mid_id_ubicacion, NEW.mid_nro_lote, x.conf, "
                        "0, 0, 0, 0, 0, 0, 0, 0 FROM %2 WHERE NEW.mid_cod_art IS NOT NULL AND %3 AND NOT EXISTS (SELECT 1 FROM saldo_inv WHERE %4); ")
             .arg(QLatin1String(kColumnasFilaNueva), fila, guardada, clave_saldo(QStringLiteral("x.m"), QStringLiteral("x.conf"), true));
    r += QStringLiteral("UPDATE saldo_inv SET %1 FROM %2 WHERE NEW.mid_cod_art IS NOT NULL AND %3 AND %4")
             .arg(sumar_linea(c, QStringLiteral("x.")), fila, guardada, clave_saldo(QStringLiteral("x.m"), QStringLiteral("x.conf"), true));
    return r;
}

QString suma_linea_mariadb(const Conexion& c) {
    return QStringLiteral(
               "BEGIN DECLARE m DATE; DECLARE estado, n, xconf, xid, xcp INT; DECLARE xq, xcant, xvs, xvp, xvx, xqe, xve, xprom DOUBLE; "
               "DECLARE xfecha DATETIME; DECLARE CONTINUE HANDLER FOR NOT FOUND SET m = NULL; "
               "IF NEW.mid_cod_art IS NOT NULL THEN "
               // (the line's figures as the builder's derived table holds them: at the decimals of their factors)
               "SELECT %1, x.conf, x.q, x.cant, x.vs, x.vp, x.vx, x.qe, x.ve, x.fecha, x.id, x.prom, x.cp "
               "INTO m, xconf, xq, xcant, xvs, xvp, xvx, xqe, xve, xfecha, xid, xprom, xcp FROM (SELECT %2 %3 LIMIT 1) x; "
               "IF m IS NOT NULL THEN "
               "INSERT INTO saldo_inv_mes (sim_desde, sim_sucio) VALUES (m, 2) ON DUPLICATE KEY UPDATE sim_sucio = sim_sucio; "
               "SELECT sim_sucio INTO estado FROM saldo_inv_mes WHERE sim_desde = m FOR UPDATE; "
               "IF estado = 2 AND NOT %4 THEN INSERT IGNORE INTO saldo_inv_periodo (sip_desde, sip_hasta) VALUES (m, m + INTERVAL 1 MONTH); END IF; "
               "IF estado <> 1 THEN SELECT COUNT(*) INTO n FROM saldo_inv_periodo WHERE sip_desde = m FOR UPDATE; "
               "SET estado = IF(n > 0, 0, 1); UPDATE saldo_inv_mes SET sim_sucio = estado WHERE sim_desde = m AND sim_sucio <> estado; END IF; "
               "IF estado = 0 THEN SELECT COUNT(*) INTO n FROM saldo_inv WHERE %5 FOR UPDATE; "
               "IF n = 0 THEN INSERT INTO saldo_inv (%6) VALUES (m, NEW.mid_cod_art, NEW.mid_cod_alm, NEW.mid_id_ubicacion, NEW.mid_nro_lote, xconf, "
               "0, 0, 0, 0, 0, 0, 0, 0); END IF; END IF; "
               "IF estado = 1 THEN DELETE FROM saldo_inv_periodo WHERE sip_desde = m; ELSE UPDATE saldo_inv SET %7 WHERE %5; END IF; "
               "END IF; END IF; END")
        .arg(mes_de(QStringLiteral("x.fecha"), false), columnas_linea_saldo(c, QStringLiteral("NEW")), encabezado_de(QStringLiteral("NEW"), true),
             lineas_del_mes(QStringLiteral("m"), false), clave_saldo(QStringLiteral("m"), QStringLiteral("xconf"), false),
             QLatin1String(kColumnasFilaNueva), sumar_linea(c, QStringLiteral("x")));
}

// The body of a trigger: the statements between BEGIN and END on SQLite, the whole statement after
// FOR EACH ROW on MariaDB.
QString cuerpo_disparador(const Conexion& c, const Disparador& d) {
    const bool sqlite = c.es_sqlite();
    if (d.evento == Evento::Insercion && de_lineas(d)) return sqlite ? suma_linea_sqlite(c) : suma_linea_mariadb(c);
    // (the rows whose dates the change touches: the old and the new of an update)
    QStringList filas;
    if (d.evento != Evento::Insercion) filas << QStringLiteral("OLD");
    if (d.evento != Evento::Borrado) filas << QStringLiteral("NEW");
    QStringList cuando;
    if (d.evento == Evento::Cambio) cuando << cambio_leido(d, sqlite);
    if (!de_lineas(d)) {
        QStringList alguna;
        for (const QString& f : filas) alguna << con_lineas(f);
        cuando << QLatin1Char('(') + alguna.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    cuando.removeAll(QString());
    const QString condicion = cuando.join(QStringLiteral(" AND "));
    if (sqlite) {
        QString r;
        for (const QString& f : filas) r += quitar_mes_sqlite(fecha_tocada(d, f), condicion);
        r.chop(2);
        return r;
    }
    QString r = QStringLiteral("BEGIN DECLARE f DATETIME; ");
    if (!condicion.isEmpty()) r += QStringLiteral("IF %1 THEN ").arg(condicion);
    for (const QString& f : filas) r += QStringLiteral("SET f = %1; ").arg(fecha_tocada(d, f)) + quitar_mes_mariadb(QStringLiteral("f"));
    if (!condicion.isEmpty()) r += QStringLiteral("END IF; ");
    return r + QStringLiteral("END");
}

const char* nombre_evento(Evento e) {
    switch (e) {
    case Evento::Insercion: return "INSERT";
    case Evento::Cambio: return "UPDATE";
    case Evento::Borrado: return "DELETE";
    }
    return "";
}

QString creacion_disparador(const Conexion& c, const Disparador& d) {
    const QString cuerpo = cuerpo_disparador(c, d);
    return QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW %4")
        .arg(QLatin1String(d.nombre), QLatin1String(nombre_evento(d.evento)), QLatin1String(d.tabla),
             c.es_sqlite() ? QStringLiteral("BEGIN %1; END").arg(cuerpo) : cuerpo);
}

}  // namespace

QString columnas_linea_saldo(const Conexion& c, const QString& d) {
    // The value columns follow valor_inventario_articulo_a_fecha: entries at their price (those of
    // paired movements apart), exits at their average; each line's value as MariaDB holds it in a
    // derived table, at the five decimals of its factors (SQLite takes it there). The latest priced
    // entry (cp) is the one calcular_costo_promedio_anterior would take from a group.
    const QString sueltas = QStringLiteral("(e.mi_id_rel IS NULL OR e.mi_prod = -1)");
    const QString pareadas = QStringLiteral("(e.mi_id_rel IS NOT NULL OR e.mi_prod = 0)");
    const auto valor = [&](const QString& expresion) { return columna_a_decimales_sql(c, expresion.arg(d)); };
    return QStringLiteral(
               "%1.mid_cod_art AS art, e.mi_cod_alm AS alm, %1.mid_id_ubicacion AS ubic, %1.mid_nro_lote AS lote, e.mi_confirmado AS conf, "
               "e.mi_tipo_mov * %1.mid_cantidad AS q, %1.mid_cantidad AS cant, "
               "CASE WHEN %1.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1 AND %2 THEN %4 END AS vs, "
               "CASE WHEN %1.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1 AND %3 THEN %4 END AS vp, "
               "CASE WHEN %1.mid_tipo_mov < 0 AND e.mi_tipo_mov = -1 AND %2 THEN %5 END AS vx, "
               "CASE WHEN %1.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1 THEN %1.mid_cantidad END AS qe, "
               "CASE WHEN %1.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1 THEN %6 END AS ve, "
               "e.mi_fecha AS fecha, %1.mid_id AS id, %1.mid_precio_prom AS prom, CASE WHEN %7 THEN 1 ELSE 0 END AS cp")
        .arg(d, sueltas, pareadas, valor(QStringLiteral("%1.mid_cantidad * e.mi_tipo_mov * %1.mid_precio")),
             valor(QStringLiteral("%1.mid_cantidad * e.mi_tipo_mov * %1.mid_precio_prom")), valor(QStringLiteral("%1.mid_precio * %1.mid_cantidad")),
             entrada_con_precio_saldo(d));
}

QString entrada_con_precio_saldo(const QString& d) {
    return QStringLiteral("(%1.mid_cantidad > 0 AND %1.mid_precio > 0 AND %1.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1)").arg(d);
}

bool existe_tabla(Conexion& c, const QString& tabla) {
    try {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT 1 FROM %1 WHERE 1 = 0").arg(tabla));
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

void descartar_saldos(Conexion& c, bool avisar) {
    // (a month that holds no line is forgotten: its first line lists it again, as one the triggers
    // never met)
    const bool sqlite = c.es_sqlite();
    const QString sentencias[] = {QStringLiteral("UPDATE saldo_inv_mes SET sim_sucio = 1"),
                                  QStringLiteral("DELETE FROM saldo_inv_mes WHERE NOT %1")
                                      .arg(lineas_del_mes(QStringLiteral("saldo_inv_mes.sim_desde"), sqlite, false)),
                                  QStringLiteral("DELETE FROM saldo_inv_periodo"), QStringLiteral("DELETE FROM saldo_inv")};
    // (in one unit of work: no month stays listed over balances taken away, nor kept line by line
    // while its rows are gone)
    const auto descartar = [&] {
        for (const QString& s : sentencias) {
            if (avisar) c.ejecutar(s);
            else c.intentar(s);
        }
    };
    if (avisar) {
        ejecutar_unidad(c, descartar);
        return;
    }
    try {
        ejecutar_unidad(c, descartar);
    } catch (const ErrorBD&) {
    }
}

namespace {

// True when every trigger named exists in the database. On MariaDB the triggers are looked up by
// the tables they belong to (the catalogue's key), so the server reads only those tables' triggers
// instead of every table of every database it holds.
QString consulta_disparadores(Conexion& c, const QStringList& nombres, const QStringList& tablas) {
    const auto citar = [](const QStringList& l) {
        QStringList r;
        for (const QString& n : l) r << QLatin1Char('\'') + n + QLatin1Char('\'');
        return r.join(QStringLiteral(", "));
    };
    return c.es_sqlite() ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name IN (%1)").arg(citar(nombres))
                         : QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = DATABASE() "
                                          "AND EVENT_OBJECT_TABLE IN (%1) AND TRIGGER_NAME IN (%2)")
                               .arg(citar(tablas), citar(nombres));
}

bool disparadores_presentes(Conexion& c, const QStringList& nombres, const QStringList& tablas) {
    const QString sql = consulta_disparadores(c, nombres, tablas);
    try {
        Recordset rs;
        rs.abrir(c, sql);
        return !rs.eof() && rs.campo(0).toInt() == nombres.size();
    } catch (const ErrorBD&) {
        return false;
    }
}

}  // namespace

namespace {

void nombres_disparadores_saldos(QStringList& nombres, QStringList& tablas) {
    for (const auto& d : disparadores) {
        nombres << QLatin1String(d.nombre);
        if (!tablas.contains(QLatin1String(d.tabla))) tablas << QLatin1String(d.tabla);
    }
}

}  // namespace

bool disparadores_saldos_presentes(Conexion& c) {
    QStringList nombres, tablas;
    nombres_disparadores_saldos(nombres, tablas);
    return disparadores_presentes(c, nombres, tablas);
}

QString consulta_disparadores_saldos(Conexion& c) {
    QStringList nombres, tablas;
    nombres_disparadores_saldos(nombres, tablas);
    return consulta_disparadores(c, nombres, tablas);
}

int cantidad_disparadores_saldos() { return int(std::size(disparadores)); }

namespace {

// The text the database keeps of a trigger: the whole statement on SQLite, its body on MariaDB
// (empty when it cannot be read).
QString definicion_disparador(Conexion& c, const Disparador& d) {
    try {
        Recordset rs;
        if (c.es_sqlite())
            rs.abrir(c, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"), {QLatin1String(d.nombre)});
        else
            rs.abrir(c, QStringLiteral("SELECT ACTION_STATEMENT FROM information_schema.TRIGGERS WHERE EVENT_OBJECT_SCHEMA = DATABASE() "
                                       "AND EVENT_OBJECT_TABLE = ? AND TRIGGER_NAME = ?"),
                     {QLatin1String(d.tabla), QLatin1String(d.nombre)});
        return rs.eof() ? QString() : rs.campo(0).toString();
    } catch (const ErrorBD&) {
        return {};
    }
}

}  // namespace

void crear_disparadores_saldos(Conexion& c) {
    const bool sqlite = c.es_sqlite();
    // (the triggers read the movement lines, their headers and the balance tables: a company
    // without one of them keeps no balances)
    for (const char* tabla : {"enc_mov_inv", "det_mov_inv", "saldo_inv", "saldo_inv_periodo", "saldo_inv_mes"})
        if (!existe_tabla(c, QLatin1String(tabla))) return;
    if (disparadores_saldos_presentes(c)) {
        // Every trigger in place: one written another way (an earlier version's) is replaced in a
        // single step, so no change of a movement goes unseen and the balances stay good.
        for (const auto& d : disparadores) {
            const QString creacion = creacion_disparador(c, d);
            const QString actual = definicion_disparador(c, d);
            if (actual.isEmpty() || actual == (sqlite ? creacion : cuerpo_disparador(c, d))) continue;
            if (sqlite) {
                try {
                    c.iniciar_transaccion();
                    c.ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(d.nombre)));
                    c.ejecutar(creacion);
                    c.confirmar();
                } catch (const ErrorBD&) {
                    if (c.en_transaccion()) c.deshacer();
                }
            } else {
                c.intentar(QStringLiteral("CREATE OR REPLACE") + creacion.mid(int(qstrlen("CREATE"))));
            }
        }
        return;
    }
    // Some trigger was missing (a new database, or a table rebuilt without them): movements may have
    // changed unseen, so every balance is dropped and built again when asked for.
    descartar_saldos(c, false);
    for (const auto& d : disparadores) {
        c.intentar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(d.nombre)));
        c.intentar(creacion_disparador(c, d));
    }
}

namespace {

// The searched text of an article in articulos_texto: its code, description, characteristic and
// references, one blank apart, as the triggers write it (`f` is NEW, or the table's alias).
QString texto_articulo_sqlite(const QString& f) {
    return QStringLiteral("%1.codigo || ' ' || COALESCE(%1.descripcion, '') || ' ' || COALESCE(%1.caracteristica, '') || ' ' || "
                          "COALESCE(%1.referencias, '')")
        .arg(f);
}

QString texto_articulo_mysql(const QString& f) {
    return QStringLiteral("LEFT(CONCAT_WS(' ', %1.codigo, %1.descripcion, %1.caracteristica, %1.referencias), 1000)").arg(f);
}

const char* const disparadores_texto[] = {"tr_articulos_texto_ai", "tr_articulos_texto_au", "tr_articulos_texto_ad"};

}  // namespace

bool indice_texto_articulos_presente(Conexion& c) {
    QStringList nombres;
    for (const char* n : disparadores_texto) nombres << QLatin1String(n);
    return disparadores_presentes(c, nombres, {QStringLiteral("articulos")});
}

void crear_indice_texto_articulos(Conexion& c) {
    if (indice_texto_articulos_presente(c)) return;
    const bool lite = c.es_sqlite();
    const QString nuevo = lite ? texto_articulo_sqlite(QStringLiteral("NEW")) : texto_articulo_mysql(QStringLiteral("NEW"));
    const QString poner = (lite ? QStringLiteral("INSERT OR REPLACE") : QStringLiteral("REPLACE")) +
                          QStringLiteral(" INTO articulos_texto (codigo, texto) VALUES (NEW.codigo, %1)").arg(nuevo);
    const QString quitar_viejo = QStringLiteral("DELETE FROM articulos_texto WHERE codigo = OLD.codigo");
    if (lite) {
        c.intentar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS tr_articulos_texto_ai AFTER INSERT ON articulos "
                                  "FOR EACH ROW BEGIN %1; END").arg(poner));
        c.intentar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS tr_articulos_texto_au AFTER UPDATE OF codigo, descripcion, "
                                  "caracteristica, referencias ON articulos FOR EACH ROW BEGIN %1; %2; END")
                       .arg(quitar_viejo, poner));
        c.intentar(QStringLiteral("CREATE TRIGGER IF NOT EXISTS tr_articulos_texto_ad AFTER DELETE ON articulos "
                                  "FOR EACH ROW BEGIN %1; END").arg(quitar_viejo));
    } else {
        for (const char* n : disparadores_texto) c.intentar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(n)));
        c.intentar(QStringLiteral("CREATE TRIGGER tr_articulos_texto_ai AFTER INSERT ON articulos FOR EACH ROW %1").arg(poner));
        // Only a change of the searched columns rewrites the row (the stock and prices change often).
        c.intentar(QStringLiteral("CREATE TRIGGER tr_articulos_texto_au AFTER UPDATE ON articulos FOR EACH ROW "
                                  "IF NOT (OLD.codigo <=> NEW.codigo AND OLD.descripcion <=> NEW.descripcion AND "
                                  "OLD.caracteristica <=> NEW.caracteristica AND OLD.referencias <=> NEW.referencias) THEN "
                                  "BEGIN %1; %2; END; END IF")
                       .arg(quitar_viejo, poner));
        c.intentar(QStringLiteral("CREATE TRIGGER tr_articulos_texto_ad AFTER DELETE ON articulos FOR EACH ROW %1").arg(quitar_viejo));
    }
    // Filled after the triggers exist, so an article saved meanwhile by another workstation is
    // not left out.
    try {
        Transaccion t(c);
        c.ejecutar(QStringLiteral("DELETE FROM articulos_texto"));
        c.ejecutar(QStringLiteral("INSERT INTO articulos_texto (codigo, texto) SELECT a.codigo, %1 FROM articulos a")
                       .arg(lite ? texto_articulo_sqlite(QStringLiteral("a")) : texto_articulo_mysql(QStringLiteral("a"))));
        t.confirmar();
    } catch (const ErrorBD&) {
        // Without the table filled the searches must not use it.
        for (const char* n : disparadores_texto) c.intentar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(n)));
    }
}

}  // namespace morvel
