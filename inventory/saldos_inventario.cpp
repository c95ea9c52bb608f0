#include "inventory/saldos_inventario.h"

#include "core/db/conexion.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/entorno.h"
#include "core/sesion.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace morvel {

namespace {

QDate inicio_mes(const QDate& d) { return QDate(d.year(), d.month(), 1); }

// The cut of the cover of `fecha`: the first day of the month of the day after it.
QDate corte_de(const QDate& fecha) { return fecha.isValid() ? inicio_mes(fecha.addDays(1)) : QDate(); }

struct CoberturaPreparada {
    const Conexion* conexion = nullptr;
    QString base;
    CoberturaSaldos cobertura;
};
CoberturaPreparada cobertura_guardada;

DisparadoresVistos vistos;

// A look at the balance triggers begun at `desde` through `c`, whose schema mark was then
// `marca`, found them all: it counts as seen from then on. On SQLite only with the schema's
// `version` read in the same statement as the look (a later read over the balances compares it
// with the version it reads, and looks again when it moved); -1 when it was not read.
void disparadores_vistos_en(const Conexion& c, const QElapsedTimer& desde, quint64 marca, qint64 version) {
    const bool lite = c.es_sqlite();
    if (marca == 0 || c.marca_esquema() != marca || (lite && version < 0)) return;
    vistos.marca = marca;
    vistos.version = lite ? version : -1;
    vistos.visto = desde;
}

// On SQLite, the schema's version as a column of a statement that looks at the triggers, so both
// are read at once; NULL on MariaDB (its look holds for a while instead).
QString version_esquema(const Conexion& c) {
    return c.es_sqlite() ? QStringLiteral("(SELECT schema_version FROM pragma_schema_version)") : QStringLiteral("NULL");
}

qint64 version_leida(const Recordset& rs, const QString& columna) {
    return rs.nulo(columna) ? -1 : static_cast<qint64>(rs.doble(columna));
}

}  // namespace

CoberturaSaldos cobertura_preparada(const QDate& fecha) {
    const Conexion& c = conexion();
    const CoberturaPreparada& g = cobertura_guardada;
    if (g.conexion != &c || g.base != c.base_datos() || !fecha.isValid() || g.cobertura.corte_pedido != corte_de(fecha)) return {};
    return g.cobertura;
}

void olvidar_cobertura_preparada() { cobertura_guardada = CoberturaPreparada{}; }

DisparadoresVistos& disparadores_saldos_vistos() { return vistos; }

bool disparadores_saldos_vigentes(const Conexion& c) {
    if (vistos.marca == 0 || vistos.marca != c.marca_esquema()) return false;
    return c.es_sqlite() ? vistos.version >= 0 : vistos.visto.isValid() && vistos.visto.elapsed() < kVigenciaDisparadoresMs;
}

namespace {

// The statement that takes the rows of `n` months of saldo_inv_mes, their first days bound: a
// month without one gets it in state `nuevo`, an existing one the assignment `existente`.
QString tomar_meses(const Conexion& c, qsizetype n, int nuevo, const QString& existente) {
    return QStringLiteral("INSERT INTO saldo_inv_mes (sim_desde, sim_sucio) VALUES %1 %2")
        .arg(QStringList(n, QStringLiteral("(?, %1)").arg(nuevo)).join(QStringLiteral(", ")),
             (c.es_sqlite() ? QStringLiteral("ON CONFLICT (sim_desde) DO UPDATE SET ") : QStringLiteral("ON DUPLICATE KEY UPDATE ")) + existente);
}

}  // namespace

bool construir_saldo_mes(const QDate& desde) {
    Conexion& c = conexion();
    const QDate hasta = desde.addMonths(1);
    try {
        c.iniciar_transaccion();
        // The month's row is taken first, as every trigger that adds a line to its balances takes
        // it: a workstation adding a movement line to the month meanwhile waits for this transaction
        // and then adds to the rows written here (one changing a movement of it takes it off the list
        // again), and the sums below read every movement committed before.
        c.ejecutar(tomar_meses(c, 1, 0, QStringLiteral("sim_sucio = 0")), {desde});
        c.ejecutar(QStringLiteral("INSERT INTO saldo_inv_periodo (sip_desde, sip_hasta) VALUES (?, ?)"), {desde, hasta});
        c.ejecutar(QStringLiteral("DELETE FROM saldo_inv WHERE si_desde = ?"), {desde});
        // The figures of each line are those the trigger on a new line adds (columnas_linea_saldo),
        // and every sum of them is exact at their five decimals (suma_exacta_sql), so a month built
        // here and one kept line by line hold the same rows, whatever order the lines came in. The latest priced entry of each group (by date, then line) is the
        // one calcular_costo_promedio_anterior would take from it. How many lines are not whole and
        // what they move in all tell a document's posting whether the group's sum is exact, the very
        // figure of its lines added in any order. The confirmed entries' quantity and value (price x
        // quantity, as costo_promedio_entradas_a_fecha sums them, Null when none has one) come with
        // how many of them are not whole and what their values bring without signs, which tell the
        // average entry cost the same.
        const QString con_precio = entrada_con_precio_saldo(QStringLiteral("d"));
        const auto exacta = [&](const QString& expresion) { return suma_exacta_sql(c, expresion); };
        c.ejecutar(
            QStringLiteral(
                "INSERT INTO saldo_inv (si_desde, si_cod_art, si_cod_alm, si_id_ubicacion, si_nro_lote, si_confirmado, si_cantidad, "
                "si_valor_sueltas, si_valor_pareadas, si_valor_salidas, si_ult_fecha, si_ult_id, si_ult_prom, si_fraccionarias, si_movido, si_cant_entradas, si_valor_entradas, "
                "si_entradas_inexactas, si_valor_entradas_movido) "
                "SELECT ?, x.art, x.alm, x.ubic, x.lote, x.conf, COALESCE(%8, 0), COALESCE(%3, 0), "
                "COALESCE(%4, 0), COALESCE(%5, 0), MAX(CASE WHEN x.n = 1 THEN x.fecha END), "
                "MAX(CASE WHEN x.n = 1 THEN x.id END), MAX(CASE WHEN x.n = 1 THEN x.prom END), "
                "SUM(CASE WHEN x.cant <> ROUND(x.cant) THEN 1 ELSE 0 END), COALESCE(%9, 0), %10, %6, "
                "SUM(CASE WHEN x.qe <> ROUND(x.qe) OR x.ve <> ROUND(x.ve) THEN 1 ELSE 0 END), COALESCE(%7, 0) FROM ("
                "SELECT %1, "
                "CASE WHEN %2 THEN ROW_NUMBER() OVER (PARTITION BY d.mid_cod_art, e.mi_cod_alm, d.mid_id_ubicacion, d.mid_nro_lote, "
                "e.mi_confirmado, CASE WHEN %2 THEN 1 ELSE 0 END ORDER BY e.mi_fecha DESC, d.mid_id DESC) END AS n "
                "FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                "AND d.mid_tipo_mov = e.mi_tipo_mov "
                "WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND d.mid_cod_art IS NOT NULL) x "
                "GROUP BY x.art, x.alm, x.ubic, x.lote, x.conf")
                .arg(columnas_linea_saldo(c, QStringLiteral("d")), con_precio, exacta(QStringLiteral("x.vs")), exacta(QStringLiteral("x.vp")),
                     exacta(QStringLiteral("x.vx")), exacta(QStringLiteral("x.ve")), exacta(QStringLiteral("ABS(x.ve)")), exacta(QStringLiteral("x.q")))
                    .arg(exacta(QStringLiteral("ABS(x.q)")), exacta(QStringLiteral("x.qe"))),
            {desde, desde, hasta});
        c.confirmar();
        return true;
    } catch (const ErrorBD&) {
        if (c.en_transaccion()) c.deshacer();
        return false;
    }
}

namespace {

// The first days of `meses` and of the month after each, in turn: the bounds of their ranges.
QVariantList rangos_de(const QList<QDate>& meses) {
    QVariantList r;
    for (const QDate& m : meses) r << m << m.addMonths(1);
    return r;
}

// Which of `meses` (first days of months) hold a movement line, read as the builder reads a
// month's movements (its headers dated from its first day to the next month's, and their lines of
// an article), in one statement that names each table once: on MariaDB every other mention would
// open the table once more, its triggers read with it.
QSet<QDate> meses_con_lineas(Conexion& c, const QList<QDate>& meses) {
    QStringList casos;
    for (qsizetype i = 0; i < meses.size(); ++i) casos << QStringLiteral("WHEN e.mi_fecha >= ? AND e.mi_fecha < ? THEN %1").arg(i);
    const QVariantList rangos = rangos_de(meses);
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT CASE %1 END AS i FROM enc_mov_inv e WHERE (%2) AND EXISTS (SELECT 1 FROM det_mov_inv d WHERE "
                            "d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov AND "
                            "d.mid_cod_art IS NOT NULL) GROUP BY i")
                 .arg(casos.join(QLatin1Char(' ')),
                      QStringList(meses.size(), QStringLiteral("(e.mi_fecha >= ? AND e.mi_fecha < ?)")).join(QStringLiteral(" OR "))),
             rangos + rangos);
    QSet<QDate> r;
    for (; !rs.eof(); rs.siguiente())
        if (!rs.nulo(QStringLiteral("i"))) r.insert(meses.value(rs.entero(QStringLiteral("i"))));
    return r;
}

// Builds the months of `faltan` (first days, in order, none built). The months' rows are taken
// first, in one transaction, as construir_saldo_mes takes one (a month met for the first time
// gets its row as not built), and the months are asked, under them, which hold a line: those
// that hold none are listed there, without balance rows, instead of in a transaction each (a
// company's quiet months, met by the first ask over them). A workstation adding a line to one
// of them meanwhile waits for this transaction and then adds to its balances, as to any listed
// month. The others are then built one by one, each in its own transaction, so another
// workstation's movement waits for one month's build at a time.
bool construir_faltantes(Conexion& c, const QList<QDate>& faltan) {
    if (c.en_transaccion()) return false;
    if (faltan.size() == 1) return construir_saldo_mes(faltan.front());
    QSet<QDate> con_lineas;
    try {
        c.iniciar_transaccion();
        c.ejecutar(tomar_meses(c, faltan.size(), 1, QStringLiteral("sim_sucio = sim_sucio")), QVariantList(faltan.begin(), faltan.end()));
        con_lineas = meses_con_lineas(c, faltan);
        QList<QDate> vacios;
        for (const QDate& m : faltan)
            if (!con_lineas.contains(m)) vacios << m;
        if (!vacios.isEmpty()) {
            const QVariantList desdes(vacios.begin(), vacios.end());
            const QString en = QStringList(vacios.size(), QStringLiteral("?")).join(QStringLiteral(", "));
            c.ejecutar(QStringLiteral("UPDATE saldo_inv_mes SET sim_sucio = 0 WHERE sim_desde IN (%1)").arg(en), desdes);
            c.ejecutar(QStringLiteral("INSERT INTO saldo_inv_periodo (sip_desde, sip_hasta) VALUES %1")
                           .arg(QStringList(vacios.size(), QStringLiteral("(?, ?)")).join(QStringLiteral(", "))),
                       rangos_de(vacios));
            c.ejecutar(QStringLiteral("DELETE FROM saldo_inv WHERE si_desde IN (%1)").arg(en), desdes);
        }
        c.confirmar();
    } catch (const ErrorBD&) {
        if (c.en_transaccion()) c.deshacer();
        return false;
    }
    for (const QDate& m : faltan)
        if (con_lineas.contains(m) && !construir_saldo_mes(m)) return false;
    return true;
}

// The cover of preparar_saldos_inventario, building the missing months (`construir`) or ending it
// at the first of them (its triggers looked up unless `mirar_disparadores` is false: the caller
// has seen them).
CoberturaSaldos cobertura_saldos(const QDate& fecha, bool construir, bool mirar_disparadores = true) {
    Conexion& c = conexion();
    if (!fecha.isValid()) return {};
    CoberturaSaldos r;
    r.corte = corte_de(fecha);
    r.corte_pedido = r.corte;
    QSet<QDate> hechos;
    QElapsedTimer desde;
    desde.start();
    const quint64 marca = c.marca_esquema();
    try {
        // The balance triggers, the first movement's date and the months built before the cut, in
        // one statement (a row each: kind 0, 1 and 2). Without any movement no balance is used,
        // whatever the triggers: they are then not looked up (on MariaDB the look reads each
        // table's trigger definitions, more than the rest of the statement). When no month is to
        // be built they are looked up apart, once a month is found built (on MariaDB a statement
        // that names them costs that much more even when it does not look).
        // (on SQLite the look's row also gives the schema's version, in its column v; the latest
        // movement's date comes in a row of its own, kind 3: SQLite reads a minimum and a maximum
        // through the index only when each is the one aggregate of its statement)
        const bool mirar_aqui = construir && mirar_disparadores;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT 0 AS k, %1 AS n, NULL AS f, %2 AS v UNION ALL "
                                "SELECT 1, CASE WHEN EXISTS (SELECT 1 FROM enc_mov_inv) THEN 1 ELSE 0 END, MIN(mi_fecha), NULL FROM enc_mov_inv "
                                "UNION ALL SELECT 3, NULL, MAX(mi_fecha), NULL FROM enc_mov_inv "
                                "UNION ALL SELECT 2, NULL, sip_desde, NULL FROM saldo_inv_periodo WHERE sip_desde < ?")
                     .arg(mirar_aqui ? QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM enc_mov_inv) THEN (%1) END").arg(consulta_disparadores_saldos(c))
                                     : QStringLiteral("NULL"),
                          mirar_aqui ? version_esquema(c) : QStringLiteral("NULL")),
                 {r.corte});
        bool disparadores = false, primera = false;
        QDate ultima;
        for (; !rs.eof(); rs.siguiente()) {
            const int k = rs.entero(QStringLiteral("k"));
            if (k == 0) {
                disparadores = rs.entero(QStringLiteral("n")) == cantidad_disparadores_saldos();
                if (disparadores) disparadores_vistos_en(c, desde, marca, version_leida(rs, QStringLiteral("v")));
            } else if (k == 1) {
                if (rs.nulo(QStringLiteral("f"))) {
                    // (headers whose dates are all missing are movements all the same)
                    CoberturaSaldos vacia;
                    vacia.sin_movimientos = rs.entero(QStringLiteral("n")) == 0;
                    return vacia;
                }
                const QDate d = rs.fecha(QStringLiteral("f"));
                if (!d.isValid()) return {};
                r.inicio = inicio_mes(d);
                primera = true;
            } else if (k == 3) {
                if (!rs.nulo(QStringLiteral("f"))) ultima = rs.fecha(QStringLiteral("f"));
            } else {
                hechos.insert(rs.fecha(QStringLiteral("f")));
            }
        }
        if (construir && !mirar_disparadores) {
            disparadores = true;
        } else if (!construir && primera && hechos.contains(r.inicio)) {
            if (mirar_disparadores) {
                Recordset t;
                t.abrir(QStringLiteral("SELECT (%1) AS n, %2 AS v").arg(consulta_disparadores_saldos(c), version_esquema(c)));
                disparadores = t.entero(QStringLiteral("n")) == cantidad_disparadores_saldos();
                if (disparadores) disparadores_vistos_en(c, desde, marca, version_leida(t, QStringLiteral("v")));
            } else {
                disparadores = true;
            }
        }
        if (!disparadores || !primera) return {};
        // (the months after the latest movement's hold no movement: the cover ends before them)
        if (!ultima.isValid()) return {};
        r.corte = std::min(r.corte, inicio_mes(ultima).addMonths(1));
    } catch (const ErrorBD&) {
        return {};
    }
    if (r.inicio >= r.corte) return {};
    try {
        QList<QDate> faltan;
        for (QDate m = r.inicio; m < r.corte; m = m.addMonths(1)) {
            if (!hechos.contains(m)) {
                if (!construir) {
                    if (r.meses == 0) return {};
                    r.corte = m;
                    r.corte_pedido = QDate();
                    return r;
                }
                faltan << m;
            }
            ++r.meses;
        }
        if (!faltan.isEmpty() && !construir_faltantes(c, faltan)) return {};
    } catch (const ErrorBD&) {
        return {};
    }
    return r;
}

}  // namespace

CoberturaSaldos preparar_saldos_inventario(const QDate& fecha, bool mirar_disparadores) {
    const CoberturaSaldos r = cobertura_saldos(fecha, true, mirar_disparadores);
    Conexion& c = conexion();
    if (r.meses > 0) cobertura_guardada = CoberturaPreparada{&c, c.base_datos(), r};
    else if (cobertura_guardada.conexion == &c && cobertura_guardada.cobertura.corte_pedido == corte_de(fecha)) olvidar_cobertura_preparada();
    return r;
}

CoberturaSaldos saldos_inventario_construidos(const QDate& fecha, bool mirar_disparadores) {
    return cobertura_saldos(fecha, false, mirar_disparadores);
}

CoberturaSaldos cobertura_anterior(const CoberturaSaldos& mayor, const QDate& fecha) {
    if (mayor.meses <= 0 || !fecha.isValid()) return {};
    CoberturaSaldos r;
    r.inicio = mayor.inicio;
    r.corte_pedido = corte_de(fecha);
    r.corte = std::min(r.corte_pedido, mayor.corte);
    if (r.inicio >= r.corte) return {};
    for (QDate m = r.inicio; m < r.corte; m = m.addMonths(1)) ++r.meses;
    return r;
}

void completar_saldos_inventario() {
    Conexion& c = conexion();
    if (!c.abierta() || c.en_transaccion()) return;
    QDate ultima;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT MAX(mi_fecha) AS f FROM enc_mov_inv"));
        if (rs.eof() || rs.nulo(QStringLiteral("f"))) return;
        ultima = rs.fecha(QStringLiteral("f"));
    } catch (const ErrorBD&) {
        return;
    }
    if (!ultima.isValid()) return;
    // (the cover of a date reaches the month before the day after it: the month's last day takes
    // that month in, and today stops short of a month still running) Prepared for the day before
    // today's month when the latest movement's month ends before it, so the cover kept is the one
    // the asks of today's figures look for (the months between hold no movement: none is built).
    const QDate fin = std::max(std::min(inicio_mes(ultima).addMonths(1).addDays(-1), hoy()), inicio_mes(hoy()).addDays(-1));
    const CoberturaSaldos cob = preparar_saldos_inventario(fin);
    // The figures a form shows right after such a routine read over that cover, and preparing it
    // has looked at the triggers: on SQLite that look holds while the schema's version read with
    // it stays the same. On MariaDB, when building took longer than a look holds, they are looked
    // up once more now, so those reads do not each pay for it.
    if (cob.meses > 0 && !c.es_sqlite() && !disparadores_saldos_vigentes(c)) {
        QElapsedTimer desde;
        desde.start();
        const quint64 marca = c.marca_esquema();
        if (disparadores_saldos_presentes(c)) disparadores_vistos_en(c, desde, marca, -1);
    }
}

void descartar_saldos_inventario() { descartar_saldos(conexion(), true); }

}  // namespace morvel
