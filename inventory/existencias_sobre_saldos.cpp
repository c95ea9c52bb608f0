#include "inventory/existencias_sobre_saldos.h"
#include "inventory/existencia_fecha_internos.h"

#include "inventory/existencia_fecha.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/saldos_inventario.h"

#include "core/db/conexion.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/tabla_valores.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QSet>

namespace morvel {

using namespace existencia_fecha_internos;

namespace {

// MariaDB computes the whole statement before its first row is read, so a read over a cover that
// no longer holds would still sum the lines its checks leave out (after a load, those before the
// first month, or those of the months since a cut the latest movement set): the lines' part also
// asks that no month lies before the first one and sin_movimientos_tras_corte, in forms the server
// settles once, before it reads a line (a count over the months and the lowest date of the
// headers from the cut, by their indexes), so that part reads nothing when they fail. They fail
// only when the checks do: the figure of a read that holds is the same. Appends its values.
QString lineas_si_vale(const CoberturaSaldos& cob, bool escribir, QVariantList& v) {
    v << cob.inicio;
    const QString tras_corte = sin_movimientos_tras_corte(cob.corte, cob.corte_pedido, v);
    if (!escribir) return {};
    return QStringLiteral(" AND (SELECT COUNT(*) FROM saldo_inv_periodo WHERE sip_desde < ?) = 0") +
           (tras_corte.isEmpty() ? QString() : QStringLiteral(" AND ") + tras_corte);
}

}  // namespace

namespace existencia_fecha_internos {

// One article's stock over the monthly balances of `cob`, in one statement: the balances of its
// months (by the index on article and month), the lines since their cut and, as the grouped
// queries do, any line before their first month. On SQLite those lines are reached through the
// article's index from the lowest header number of the days they may lie on (a table of the three
// directions -1, 0 and 1 with that number, the lines joined to each row), so that the article's older lines are not read; directions other than
// -1, 0 and 1 are read apart, without that bound, those below and those above each a range of
// the article's index on its direction (one part for both would read all the article's lines).
// MariaDB reaches them from the headers of those days. The statement also counts the balances' months and, with `mirar_disparadores`, their
// triggers: throws SaldosCambiados when a month is missing or a trigger is gone, or when a month
// before the first one is built (movements loaded before the cover since it was found: a cover
// prepared again takes that month in instead of reading its lines each time), and
// DisparadoresPorMirar when the triggers were not looked up and the schema changed since they were.
double existencia_sobre_saldos(const QString& codigo, const QDate& fecha, int almacen, int ubicacion, QString lote,
                               const CoberturaSaldos& cob, bool mirar_disparadores) {
    Conexion& cx = conexion();
    const bool lite = cx.es_sqlite();
    if (lote.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) lote.clear();
    const int sede = sesion().usuario_sede;
    // The statement's text depends only on the back end, the dialect's true, which filters are
    // given and whether the triggers are looked up; the asks of one article after another (a
    // document's lines, a list) take it as built the first time for those (building it costs
    // a good part of the article's read), and the values are appended in the same order each
    // time. The look at the triggers is built every time (it names the connection's schema).
    static QHash<int, QString> textos;
    QVariantList tras_corte_valores;
    const QString tras_corte = sin_movimientos_tras_corte(cob.corte, cob.corte_pedido, tras_corte_valores);
    const int forma = (lite ? 1 : 0) | (almacen > 0 ? 2 : 0) | (sede > 0 ? 4 : 0) | (ubicacion > 0 ? 8 : 0) |
                      (!lote.isEmpty() ? 16 : 0) | ((sesion().dialecto_verdadero + 2) << 5) | (tras_corte.isEmpty() ? 0 : 1 << 10);
    const auto guardado = mirar_disparadores ? textos.cend() : textos.constFind(forma);
    const bool escribir = guardado == textos.cend();
    QVariantList v;
    v.reserve(32);  // (the values of the longest form, appended without growing the list)
    const auto filtros = [&](const QString& alm, const QString& ubic, const QString& nro_lote) {
        QString sql;
        if (almacen > 0) {
            if (escribir) sql += QStringLiteral(" AND %1 = ?").arg(alm);
            v << almacen;
        }
        if (sede > 0) {
            if (escribir) sql += QStringLiteral(" AND c.campus = ?");
            v << sede;
        }
        if (ubicacion > 0) {
            if (escribir) sql += QStringLiteral(" AND %1 = ?").arg(ubic);
            v << ubicacion;
        }
        if (!lote.isEmpty()) {
            if (escribir) sql += QStringLiteral(" AND %1 = ?").arg(nro_lote);
            v << lote;
        }
        return sql;
    };
    // The days of the lines read: before the first month, and from the cut to the date.
    const auto dias = [&](const QString& columna) {
        v << cob.inicio << cob.corte;
        const QString hasta = condicion_dia(columna, QStringLiteral("<="), fecha, v);
        return escribir ? QStringLiteral("(%1 < ? OR (%1 >= ? AND ").arg(columna) + hasta + QStringLiteral("))") : QString();
    };
    QStringList partes;
    // (the other directions in two ranges of the article's index on its direction)
    enum class Lineas { DesdeCota, DireccionesMenores, DireccionesMayores, Todas };
    const auto lineas = [&](Lineas cuales) {
        QString sql;
        if (escribir) sql = QStringLiteral("SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) AS q, -1 AS meses FROM ");
        if (cuales == Lineas::DesdeCota) {
            // (mi_id + 0: the lowest number through the index on the date, never by walking the
            // headers in number order)
            const QString cota = dias(QStringLiteral("mi_fecha"));
            // (the three directions as the rows of a constant list the lines are joined to, each
            // one a seek of the index from the cut: an IN ( ) list would be copied into a
            // temporary table on every run)
            if (escribir)
                sql += QStringLiteral("(SELECT t.column1 AS tipo, (SELECT MIN(mi_id + 0) FROM enc_mov_inv WHERE ") + cota +
                       QStringLiteral(") AS cota FROM (VALUES (-1), (0), (1)) t) k CROSS JOIN ");
        }
        if (escribir) {
            sql += movimiento_join(QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("c"), QStringLiteral("u"));
            sql += QStringLiteral(" WHERE d.mid_cod_art = ? AND ");
        }
        v << codigo;
        if (escribir && cuales == Lineas::DesdeCota) sql += QStringLiteral("d.mid_tipo_mov = k.tipo AND d.mid_id_mov >= k.cota AND ");
        if (escribir && cuales == Lineas::DireccionesMenores) sql += QStringLiteral("d.mid_tipo_mov < -1 AND ");
        if (escribir && cuales == Lineas::DireccionesMayores) sql += QStringLiteral("d.mid_tipo_mov > 1 AND ");
        const QString en_dias = dias(QStringLiteral("e.mi_fecha"));
        if (escribir) sql += en_dias + QStringLiteral(" AND e.mi_confirmado = ") + verdadero();
        QString resto = filtros(QStringLiteral("e.mi_cod_alm"), QStringLiteral("d.mid_id_ubicacion"), QStringLiteral("d.mid_nro_lote"));
        if (cuales == Lineas::Todas) resto += lineas_si_vale(cob, escribir, v);
        if (escribir) partes << sql + resto;
    };
    // The checks lead (the months built, those before the first one in q, and in q too a movement
    // written since a cut that the latest movement set; the triggers; the schema's version): their
    // rows come first, so a read over a cover that no longer holds stops there, before the sums
    // are read.
    v << cob.inicio;
    v += tras_corte_valores;
    v << cob.inicio << cob.corte;
    if (escribir) {
        partes << QStringLiteral("SELECT COUNT(CASE WHEN sip_desde < ? THEN 1 END)%1 AS q, COUNT(CASE WHEN sip_desde >= ? THEN 1 END) AS meses "
                                 "FROM saldo_inv_periodo WHERE sip_desde < ?")
                      .arg(tras_corte.isEmpty() ? QString() : QStringLiteral(" + CASE WHEN ") + tras_corte + QStringLiteral(" THEN 0 ELSE 1 END"));
        if (mirar_disparadores) partes << QStringLiteral("SELECT (%1) AS q, -2 AS meses").arg(consulta_disparadores_saldos(cx));
        if (lite) partes << QStringLiteral("SELECT (SELECT schema_version FROM pragma_schema_version) AS q, -3 AS meses");
    }
    if (lite) {
        lineas(Lineas::DesdeCota);
        lineas(Lineas::DireccionesMenores);
        lineas(Lineas::DireccionesMayores);
    } else {
        lineas(Lineas::Todas);
    }
    {
        QString sql;
        if (escribir)
            sql = QStringLiteral("SELECT SUM(s.si_cantidad) AS q, -1 AS meses FROM saldo_inv s%1 INNER JOIN alm_art c ON c.id_alm = s.si_cod_alm "
                                 "INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion "
                                 "WHERE s.si_cod_art = ? AND s.si_desde >= ? AND s.si_desde < ? AND s.si_confirmado = ")
                      .arg(indices_de_saldos(lite)) +
                  verdadero();
        v << codigo << cob.inicio << cob.corte;
        const QString resto = filtros(QStringLiteral("s.si_cod_alm"), QStringLiteral("s.si_id_ubicacion"), QStringLiteral("s.si_nro_lote"));
        if (escribir) partes << sql + resto;
    }
    const QString texto = escribir ? partes.join(QStringLiteral(" UNION ALL ")) : *guardado;
    if (escribir && !mirar_disparadores) textos.insert(forma, texto);
    Recordset rs;
    rs.abrir(texto, v);
    double q = 0;
    qint64 version = -1;
    bool contado = false, iguales = false, vistos = false, disparadores = false;
    // (once every check's row is read, before the next row is stepped to: the sums after them are
    // not run when the cover no longer holds)
    int comprobaciones = 0;
    const int esperadas = 1 + (mirar_disparadores ? 1 : 0) + (lite ? 1 : 0);
    const auto comprobar = [&] {
        // (triggers looked up and not all there: looked up again by the next ask)
        if (vistos != mirar_disparadores || (vistos && !disparadores)) {
            disparadores_saldos_vistos().marca = 0;
            throw SaldosCambiados{};
        }
        if (!contado) throw SaldosCambiados{};
        // (triggers found, even when a month of the cover is missing: kept as seen, so the cover
        // prepared again need not look them up)
        if (mirar_disparadores) {
            disparadores_saldos_vistos().marca = cx.marca_esquema();
            disparadores_saldos_vistos().version = version;
            disparadores_saldos_vistos().visto.start();
        } else if (lite && version != disparadores_saldos_vistos().version) {
            throw DisparadoresPorMirar{};
        }
        if (!iguales) throw SaldosCambiados{};
    };
    // (columns by position: q, meses)
    for (; !rs.eof(); rs.siguiente()) {
        const int meses = a_entero(rs.campo(1));
        if (meses == -1) {
            q += a_doble(rs.campo(0));
            continue;
        }
        if (meses == -2) {
            vistos = true;
            disparadores = a_entero(rs.campo(0)) == cantidad_disparadores_saldos();
        } else if (meses == -3) {
            version = static_cast<qint64>(a_doble(rs.campo(0)));
        } else {
            contado = true;
            iguales = meses == cob.meses && a_entero(rs.campo(0)) == 0;
        }
        if (++comprobaciones == esperadas) comprobar();
    }
    // (a check's row missing: checked once the rows are read)
    if (comprobaciones < esperadas) comprobar();
    return q;
}

// The pieces of the one pass over the articles' lines (existencias_y_ultimas_entradas and its
// two-date form): every line joined to its header as the stock joins it and to its warehouse c and
// location u by LEFT JOINs; the lines the stock counts (a confirmed header, an existing warehouse
// and location: the inner joins of the stock query), with whether each is whole and how much the
// stock moves; the priced entries on a day (a condition on e.mi_fecha) ranked by date and line id
// in a key of fixed width, whose highest line is then read by its id.
QString linea_contada() {
    return QStringLiteral("e.mi_confirmado = %1 AND c.id_alm IS NOT NULL AND u.id_ubicacion IS NOT NULL").arg(verdadero());
}

}  // namespace existencia_fecha_internos

namespace {

QString lineas_enteras_y_movido(const QString& contada) {
    return QStringLiteral("MIN(CASE WHEN %1 THEN d.mid_cantidad = FLOOR(d.mid_cantidad) END) AS entera, "
                          "SUM(CASE WHEN %1 THEN ABS(e.mi_tipo_mov * d.mid_cantidad) END) AS magnitud, ")
        .arg(contada);
}
// The lines joined to their headers, the lines first; and, for the days [?, ?), the lowest and
// highest header numbers k.cota and k.tope, read before them (mi_id + 0: through the index on the
// date, never by walking the headers in number order), on SQLite the bounds of the usual
// directions' lines of those days reached through the article's index.
const QString kLineasYCabeceras = QStringLiteral(
    "det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
    "AND e.mi_tipo_mov = d.mid_tipo_mov ");
const QString kCotaYTope = QStringLiteral(
    "(SELECT MIN(mi_id + 0) AS cota, MAX(mi_id + 0) AS tope FROM enc_mov_inv WHERE mi_fecha >= ? AND mi_fecha < ?) k CROSS JOIN ");
// (a priced entry: quantity and price above 0, an entry on both line and header)
const QString kEntradaConPrecio = QStringLiteral("d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 AND e.mi_tipo_mov = 1");
// The key of a latest entry: its date's text, then its line id in ten digits (SQLite: by its own
// operators, which cost far less than the shared functions on every balance row).
QString texto_clave(const QString& fecha_columna, const QString& id, bool lite = false) {
    return lite ? fecha_columna + QStringLiteral(" || printf('%010d', ") + id + QLatin1Char(')')
                : QStringLiteral("CONCAT(%1, LPAD(%2, 10, '0'))").arg(fecha_columna, id);
}
QString clave_ultima_entrada(const QString& dia) {
    return QStringLiteral("MAX(CASE WHEN %1 AND %2 THEN %3 END) AS k ")
        .arg(kEntradaConPrecio, dia, texto_clave(QStringLiteral("e.mi_fecha"), QStringLiteral("d.mid_id")));
}
const QString kLineasDeArticulos = QStringLiteral(
    "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
    "AND e.mi_tipo_mov = d.mid_tipo_mov LEFT JOIN alm_art c ON c.id_alm = e.mi_cod_alm "
    "LEFT JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE d.mid_cod_art IN (%1) AND %2 ");
// (the entry's line by the id in its key, when `cual` says the row holds the article's latest;
// `lite`: the id read by SQLite's own operators)
QString linea_de_clave(const QString& cual, bool lite = false) {
    return QStringLiteral("LEFT JOIN det_mov_inv d2 ON %1d2.mid_id = %2 "
                          "LEFT JOIN enc_mov_inv e2 ON e2.mi_id = d2.mid_id_mov AND e2.mi_cod_alm = d2.mid_cod_alm")
        .arg(cual, lite ? QStringLiteral("CAST(substr(h.k, -10) AS INTEGER)") : QStringLiteral("CAST(RIGHT(h.k, 10) AS UNSIGNED)"));
}
// The columns both passes give from the fourth on: whether the row's counted lines are whole and
// how much they move (none when it has none), and the latest priced entry (code, line id, average,
// date, movement) when the row holds it.
void leer_pasada(const Recordset& rs, bool& enteras, double& movido, QStringList& fraccionarios,
                 std::vector<UltimaEntradaArticulo>& entradas) {
    if (!rs.campo(3).isNull()) {
        if (a_entero(rs.campo(3)) != 1) {
            enteras = false;
            fraccionarios << a_texto(rs.campo(0));
        }
        movido += std::fabs(a_doble(rs.campo(4)));
    }
    if (!rs.campo(6).isNull())
        entradas.push_back({a_texto(rs.campo(5)), a_entero(rs.campo(6)), a_doble(rs.campo(7)), rs.campo(8), a_entero(rs.campo(9))});
}

// The months the last two-date pass over the balances found built, inside its transaction (the
// first movement's month and those built before `mes`), for a read that follows it in the same
// transaction (existencia_almacen_antes_sobre_saldos) without asking them again: its own statement
// counts the months it uses, so a month changed since only sends it to the lines.
struct MesesLeidos {
    const Conexion* conexion = nullptr;
    QString base;
    quint64 transaccion = 0;
    QDate mes, inicio;
    QSet<QDate> hechos;
};
MesesLeidos meses_leidos;

// The two-date pass over the monthly balances: the articles' balances of the built months before
// the earlier date's month, and their lines of the months among them not built (changed by a
// backdated movement since) and of those after the last one built, so that a document posted in a
// company of years reads its articles' months and the lines since instead of their whole history,
// even while an early month waits to be built again. Those lines are reached through the article's
// index on direction and header number, from the lowest to the highest header number of those
// days (on SQLite a one-row table the lines are joined to, as the one article's stock over the
// balances), directions other than -1, 0 and 1 without that bound, each side of them a range of
// the article's index on direction. Given only when it is the very figure of the pass over every
// line: each counted balance knows its lines' wholeness (balances built before it was kept do
// not), every counted line is whole and the stock moved stays far below 2^53 (the sums are then
// exact in any grouping); the latest priced entry is the highest of the balances' own latest
// entries and the lines' ones, by the same key (on SQLite, where a date is its stored text, only
// when every such date is a plain date, so the key orders as the cost lookup's date does). The
// statement counts the months it reads and, when they are not known current, the balance
// triggers (on SQLite it also reads the schema's version, and looks again when it moved), and
// tells that no movement lies before the first month. nullopt otherwise (the caller reads the
// lines).

// The months found by the pass before it in the same transaction are taken again (its statement
// counts them and looks for a movement before the first month, so one changed since only fails
// the pass, which then reads them anew): `meses_nuevos` reads them in any case.
std::optional<ExistenciasDosFechasYEntradas> dos_fechas_sobre_saldos(const QStringList& codigos, const QDate& fecha, const QDate& otra,
                                                                     bool mirar_siempre = false, bool meses_nuevos = false) {
    Conexion& cx = conexion();
    const bool lite = cx.es_sqlite();
    if (codigos.isEmpty() || (!lite && !claves_alcanzadas_en_lista(codigos))) return std::nullopt;
    const QDate menor = std::min(fecha, otra), mayor = std::max(fecha, otra);
    const bool mirar = mirar_siempre || !disparadores_saldos_vigentes(cx);
    const QDate mes_menor(menor.year(), menor.month(), 1);
    const MesesLeidos& antes = meses_leidos;
    const bool de_antes = !meses_nuevos && antes.conexion == &cx && antes.base == cx.base_datos() && cx.en_transaccion() &&
                          antes.transaccion == cx.numero_transaccion() && antes.mes == mes_menor;
    const std::optional<MesesHechos> leidos = de_antes ? std::optional<MesesHechos>(MesesHechos{antes.inicio, antes.hechos})
                                                       : leer_meses_hechos(mes_menor);
    if (!leidos) return std::nullopt;
    if (cx.en_transaccion()) meses_leidos = MesesLeidos{&cx, cx.base_datos(), cx.numero_transaccion(), mes_menor, leidos->inicio, leidos->hechos};
    const std::optional<MesesSobreSaldos> cubiertos = meses_de(leidos->inicio, leidos->hechos, mes_menor, dia_siguiente(mayor));
    if (!cubiertos) return std::nullopt;
    const QVariantList& construidos = cubiertos->construidos;
    const std::vector<std::pair<QDate, QDate>>& tramos = cubiertos->tramos;
    const QString contada = linea_contada();
    const QString saldo_contado =
        QStringLiteral("s.si_confirmado = %1 AND c.id_alm IS NOT NULL AND u.id_ubicacion IS NOT NULL").arg(verdadero());
    // (SQLite: a balance or priced entry whose date is not a plain date counts among the rows
    // without those figures)
    const QString fecha_simple_saldo = lite ? QStringLiteral(" OR LENGTH(s.si_ult_fecha) <> 10") : QString();
    const QString fecha_simple_linea =
        lite ? QStringLiteral("CASE WHEN %1 AND LENGTH(e.mi_fecha) <> 10 THEN 1 ELSE 0 END").arg(kEntradaConPrecio) : QStringLiteral("0");
    QVariantList v;
    const QString marcas_saldos = marcas_de(codigos, v);
    const QString meses = meses_construidos(construidos, v);
    // The articles' lines from the cut to the later date, reached through the article's index:
    // the usual directions between the lowest and highest header numbers of those days, the other
    // directions in two ranges (the headers of those days first would read every article's lines
    // of them). On a server the two numbers are its constants read first, the lines lead the join
    // and every direction is one part through the index on article and direction, named: left to
    // choose, its planner estimates each article's ranges on every index of the lines, which costs
    // more than the read itself.
    enum class Lineas { DesdeCota, DireccionesMenores, DireccionesMayores };
    const auto lineas = [&](Lineas cuales, const QDate& desde, const QDate& hasta_antes) {
        const QString en_fecha = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
        const QString en_otra = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), otra, v);
        const QString entrada = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
        QString sql = QStringLiteral("SELECT d.mid_cod_art, CASE WHEN %1 AND %2 THEN e.mi_tipo_mov * d.mid_cantidad END, "
                                     "CASE WHEN %1 AND %3 THEN e.mi_tipo_mov * d.mid_cantidad END, "
                                     "CASE WHEN %1 AND d.mid_cantidad <> FLOOR(d.mid_cantidad) THEN 1 ELSE 0 END, "
                                     "CASE WHEN %1 THEN ABS(e.mi_tipo_mov * d.mid_cantidad) END, %4, "
                                     "CASE WHEN %5 AND %6 THEN %7 END FROM ")
                          .arg(contada, en_fecha, en_otra, fecha_simple_linea, kEntradaConPrecio, entrada,
                               texto_clave(QStringLiteral("e.mi_fecha"), QStringLiteral("d.mid_id"), lite));
        if (cuales == Lineas::DesdeCota && lite) {
            v << desde << hasta_antes;
            sql += kCotaYTope + kLineasYCabeceras;
        } else if (lite) {
            // (the lines first: left to itself SQLite walks every header of those days and looks
            // up each one's lines, a cost that grows with the days' documents and the table's
            // depth, where the article's two ranges of directions hold no line at all as a rule)
            sql += QStringLiteral("det_mov_inv d CROSS JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                  "AND e.mi_tipo_mov = d.mid_tipo_mov ");
        } else {
            sql += QStringLiteral("det_mov_inv d USE INDEX (ix_det_mov_inv_existencia) STRAIGHT_JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov "
                                  "AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov ");
        }
        v << desde << hasta_antes;
        const QString marcas_lineas = marcas_de(codigos, v);
        sql += QStringLiteral("LEFT JOIN alm_art c ON c.id_alm = e.mi_cod_alm LEFT JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
                              "WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND d.mid_cod_art IN (%1)")
                   .arg(marcas_lineas);
        if (cuales == Lineas::DesdeCota && lite)
            sql += QStringLiteral(" AND d.mid_tipo_mov IN (-1, 0, 1) AND d.mid_id_mov BETWEEN k.cota AND k.tope");
        if (cuales == Lineas::DesdeCota && !lite) {
            v << desde << hasta_antes << desde << hasta_antes;
            sql += QStringLiteral(" AND (d.mid_tipo_mov < -1 OR d.mid_tipo_mov > 1 OR (d.mid_tipo_mov IN (-1, 0, 1) AND d.mid_id_mov "
                                  "BETWEEN (SELECT MIN(mi_id) FROM enc_mov_inv WHERE mi_fecha >= ? AND mi_fecha < ?) AND (SELECT MAX(mi_id) "
                                  "FROM enc_mov_inv WHERE mi_fecha >= ? AND mi_fecha < ?)))");
        }
        if (cuales == Lineas::DireccionesMenores) sql += QStringLiteral(" AND d.mid_tipo_mov < -1");
        if (cuales == Lineas::DireccionesMayores) sql += QStringLiteral(" AND d.mid_tipo_mov > 1");
        return sql;
    };
    // (each part's values appended in the order of the text)
    QStringList partes_lineas;
    for (const auto& [desde, hasta_antes] : tramos) {
        partes_lineas << lineas(Lineas::DesdeCota, desde, hasta_antes);
        if (!lite) continue;
        partes_lineas << lineas(Lineas::DireccionesMenores, desde, hasta_antes);
        partes_lineas << lineas(Lineas::DireccionesMayores, desde, hasta_antes);
    }
    // The balances' rows: on SQLite each row with its warehouse and location; a server sums them
    // by article, warehouse and location first and looks those up once a group (the sums are
    // exact in any grouping whenever they are taken, see above), which spares it evaluating the
    // counted condition on every balance row. It reads them through the index on article and
    // month alone, each article's runs of months a range of it: the index by month would read the
    // balances of those months of every article (as a server may choose where the document's
    // articles are most of the company's, saving nothing there).
    const QString clave_saldo = texto_clave(QStringLiteral("s.si_ult_fecha"), QStringLiteral("s.si_ult_id"), lite);
    const QString saldos =
        lite ? QStringLiteral("SELECT s.si_cod_art AS art, CASE WHEN %1 THEN s.si_cantidad END AS q, CASE WHEN %1 THEN s.si_cantidad END AS q2, "
                              "CASE WHEN %1 THEN s.si_fraccionarias END AS fracc, CASE WHEN %1 THEN s.si_movido END AS movido, "
                              "CASE WHEN (%1 AND (s.si_fraccionarias IS NULL OR s.si_movido IS NULL))%3 THEN 1 ELSE 0 END AS nulos, "
                              "%5 AS k FROM saldo_inv s LEFT JOIN alm_art c ON c.id_alm = s.si_cod_alm "
                              "LEFT JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion WHERE s.si_cod_art IN (%2) AND %4")
                   .arg(saldo_contado, marcas_saldos, fecha_simple_saldo, meses, clave_saldo)
             : QStringLiteral("SELECT g.art, CASE WHEN %1 THEN g.q END AS q, CASE WHEN %1 THEN g.q END AS q2, CASE WHEN %1 THEN g.fracc END AS fracc, "
                              "CASE WHEN %1 THEN g.movido END AS movido, CASE WHEN %1 THEN g.nulos ELSE 0 END AS nulos, g.k FROM ("
                              "SELECT s.si_cod_art AS art, s.si_cod_alm AS alm, s.si_id_ubicacion AS ubicacion, "
                              "SUM(CASE WHEN %2 THEN s.si_cantidad END) AS q, SUM(CASE WHEN %2 THEN s.si_fraccionarias END) AS fracc, "
                              "SUM(CASE WHEN %2 THEN s.si_movido END) AS movido, SUM(CASE WHEN %2 AND (s.si_fraccionarias IS NULL "
                              "OR s.si_movido IS NULL) THEN 1 ELSE 0 END) AS nulos, MAX(%5) AS k FROM saldo_inv s%6 WHERE s.si_cod_art IN (%3) "
                              "AND %4 GROUP BY s.si_cod_art, s.si_cod_alm, s.si_id_ubicacion) g "
                              "LEFT JOIN alm_art c ON c.id_alm = g.alm LEFT JOIN ubicacion u ON u.id_ubicacion = g.ubicacion")
                   .arg(QStringLiteral("c.id_alm IS NOT NULL AND u.id_ubicacion IS NOT NULL"), QStringLiteral("s.si_confirmado = ") + verdadero(),
                        marcas_saldos, meses, clave_saldo, QStringLiteral(" FORCE INDEX (ix_saldo_inv_articulo)"));
    const QString sql =
        QStringLiteral(
            "SELECT 0 AS t, h.art, h.q, h.q2, h.fracc, h.movido, h.nulos, d2.mid_cod_art, d2.mid_id, d2.mid_precio_prom, e2.mi_fecha, "
            "e2.mi_id FROM (SELECT x.art, SUM(x.q) AS q, SUM(x.q2) AS q2, SUM(x.fracc) AS fracc, SUM(x.movido) AS movido, "
            "SUM(x.nulos) AS nulos, MAX(x.k) AS k FROM (") +
        saldos + QStringLiteral(" UNION ALL ") + partes_lineas.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") x GROUP BY x.art) h ") +
        linea_de_clave(QString(), lite) + filas_de_comprobacion(cx, *cubiertos, mirar, 8, v);
    ExistenciasDosFechasYEntradas r;
    double movido = 0;
    // (columns by position: kind, code, the two sums, fractional lines, quantity moved, balances
    // without those figures, then the entry's line as the pass over the lines gives it)
    const std::optional<ComprobacionLeida> c = leer_sobre_saldos(sql, v, *cubiertos, [&](Recordset& rs, int) {
        if (a_entero(rs.campo(6)) != 0 || a_doble(rs.campo(4)) != 0) return false;
        movido += std::fabs(a_doble(rs.campo(5)));
        r.existencias.push_back({a_texto(rs.campo(1)), a_doble(rs.campo(2)), a_doble(rs.campo(3))});
        if (!rs.campo(8).isNull())
            r.entradas.push_back({a_texto(rs.campo(7)), a_entero(rs.campo(8)), a_doble(rs.campo(9)), rs.campo(10), a_entero(rs.campo(11))});
        return true;
    });
    if (c && !c->contado && de_antes) return dos_fechas_sobre_saldos(codigos, fecha, otra, mirar_siempre, true);
    if (!c || !c->contado || !sumas_exactas(true, movido)) return std::nullopt;
    // (SQLite: a schema changed since the triggers were seen, by any connection, looks at them again)
    if (!disparadores_confirmados(cx, mirar, c->version)) return dos_fechas_sobre_saldos(codigos, fecha, otra, true, meses_nuevos);
    r.exactas = true;
    return r;
}

// The average entry cost of costo_promedio_entradas_a_fecha over the monthly balances: the
// article's confirmed entries' value and quantity of the built months up to the date (by the
// index on article and month) added to those of its entries in the runs of days read from their
// lines (on SQLite reached through the article's index from the lowest header number of each
// run's days, as the stock over the balances; a server from the headers of those days), the
// quotient of the two sums taken as over every line (cociente_de_sumas). Given only when it is
// that very figure: each balance knows its entries' wholeness (balances built before it was kept
// do not), every entry's quantity and value is whole and they stay far below 2^53 in all (the
// sums are then exact in any grouping; on a server each balance's sums are read rounded to no
// decimals, which leaves a whole number as it is). The statement counts the months it reads and, when they are not known
// current, the balance triggers (on SQLite it also reads the schema's version, and looks again
// when it moved), and tells that no movement lies before the first month. nullopt otherwise (the
// caller reads the lines).
std::optional<double> promedio_entradas_sobre_saldos(const QString& codigo, const QDate& fecha, bool mirar_siempre = false) {
    Conexion& cx = conexion();
    const bool lite = cx.es_sqlite();
    if (!fecha.isValid() || (!lite && !claves_alcanzadas_en_lista({codigo}))) return std::nullopt;
    const bool mirar = mirar_siempre || !disparadores_saldos_vigentes(cx);
    const QDate hasta_antes = dia_siguiente(fecha);
    const std::optional<MesesSobreSaldos> cubiertos = meses_sobre_saldos(QDate(hasta_antes.year(), hasta_antes.month(), 1), hasta_antes);
    if (!cubiertos) return std::nullopt;
    const QVariantList& construidos = cubiertos->construidos;
    const QString verdad = verdadero();
    const auto saldo = [&](const char* columna) {
        return lite ? QStringLiteral("s.") + QLatin1String(columna) : QStringLiteral("ROUND(s.%1, 0)").arg(QLatin1String(columna));
    };
    QVariantList v{codigo};
    const QString meses = meses_construidos(construidos, v);
    QString partes = QStringLiteral("SELECT %1 AS v, %2 AS q, COALESCE(s.si_entradas_inexactas, 1) AS n, s.si_valor_entradas_movido AS m, "
                                    "s.si_movido AS mq FROM saldo_inv s%5 WHERE s.si_cod_art = ? AND %3 AND s.si_confirmado = %4")
                         .arg(saldo("si_valor_entradas"), saldo("si_cant_entradas"), meses, verdad, indices_de_saldos(lite));
    const QString valor = QStringLiteral("d.mid_precio * d.mid_cantidad");
    const QString lineas = QStringLiteral(
        " UNION ALL SELECT %1, d.mid_cantidad, CASE WHEN d.mid_cantidad <> ROUND(d.mid_cantidad) OR %1 <> ROUND(%1) THEN 1 ELSE 0 END, "
        "ABS(%1), ABS(d.mid_cantidad) FROM ").arg(valor);
    for (const auto& [desde, hasta] : cubiertos->tramos) {
        partes += lineas;
        if (lite) {
            v << desde << hasta;
            partes += kCotaYTope + kLineasYCabeceras;
        } else {
            partes += QStringLiteral("enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                                     "AND d.mid_tipo_mov = e.mi_tipo_mov ");
        }
        v << desde << hasta << codigo;
        partes += QStringLiteral("WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND d.mid_cod_art = ? AND d.mid_tipo_mov = 1 "
                                 "AND e.mi_tipo_mov = 1 AND e.mi_confirmado = ") + verdad;
        if (lite) partes += QStringLiteral(" AND d.mid_id_mov BETWEEN k.cota AND k.tope");
    }
    const QString sql = QStringLiteral("SELECT 0 AS t, SUM(x.v) AS v, SUM(x.n) AS n, SUM(x.m) AS m, SUM(x.mq) AS mq, SUM(x.q) AS q FROM (") +
                        partes + QStringLiteral(") x") + filas_de_comprobacion(cx, *cubiertos, mirar, 2, v);
    double promedio = 0;
    bool leido = false;
    // (columns by position: kind, value, entries not whole, value and quantity moved, quantity; the
    // quotient taken as over the lines)
    const std::optional<ComprobacionLeida> c = leer_sobre_saldos(sql, v, *cubiertos, [&](Recordset& rs, int) {
        if (a_entero(rs.campo(2)) != 0 || !sumas_exactas(true, a_doble(rs.campo(3))) || !sumas_exactas(true, a_doble(rs.campo(4))))
            return false;
        promedio = cociente_de_sumas(cx, rs.campo(1), rs.campo(5));
        leido = true;
        return true;
    });
    if (!c || !c->contado || !leido) return std::nullopt;
    // (SQLite: a schema changed since the triggers were seen, by any connection, looks at them again)
    if (!disparadores_confirmados(cx, mirar, c->version)) return promedio_entradas_sobre_saldos(codigo, fecha, true);
    return promedio;
}

}  // namespace

namespace existencia_fecha_internos {

std::optional<double> costo_promedio_entradas_sobre_saldos(const QString& codigo, const QDate& fecha) {
    return promedio_entradas_sobre_saldos(codigo, fecha);
}

}  // namespace existencia_fecha_internos

namespace {

// existencia_almacen_antes_sobre_saldos; with `mirar_siempre` looking at the balance triggers.
std::optional<double> almacen_antes_sobre_saldos(const QString& codigo, const QDate& fecha, int almacen, int mi_id, const QString& otra,
                                                 const QVariantList& valores_otra, QVariant* leida, bool mirar_siempre) {
    Conexion& cx = conexion();
    const bool lite = cx.es_sqlite();
    if (!fecha.isValid()) return std::nullopt;
    const bool mirar = mirar_siempre || !disparadores_saldos_vigentes(cx);
    // The months read: the cover kept for the date's month, else those the run's own two-date read
    // found just now in this transaction, else those built as found now (none built here); the
    // months among them not built and those since the last one built read from their lines. The
    // statement below counts the months and looks at the triggers.
    const QDate hasta_antes = dia_siguiente(fecha);
    const QDate mes(fecha.year(), fecha.month(), 1);
    std::optional<MesesSobreSaldos> cubiertos;
    bool sobre_guardada = false;
    {
        const CoberturaSaldos r = cobertura_preparada(fecha);
        const MesesLeidos& m = meses_leidos;
        if (r.meses > 0) {
            QSet<QDate> hechos;
            for (QDate d = r.inicio; d < r.corte; d = d.addMonths(1)) hechos.insert(d);
            cubiertos = meses_de(r.inicio, hechos, r.corte, hasta_antes);
            sobre_guardada = cubiertos.has_value();
            if (cubiertos) {
                cubiertos->corte = r.corte;
                cubiertos->corte_pedido = r.corte_pedido;
            }
        } else if (m.conexion == &cx && m.base == cx.base_datos() && cx.en_transaccion() && m.transaccion == cx.numero_transaccion() &&
                   m.mes == mes) {
            cubiertos = meses_de(m.inicio, m.hechos, mes, hasta_antes);
        } else {
            cubiertos = meses_sobre_saldos(mes, hasta_antes);
        }
    }
    if (!cubiertos) return std::nullopt;
    const QString contadas = QStringLiteral(
        "SUM(e.mi_tipo_mov * d.mid_cantidad), SUM(CASE WHEN d.mid_cantidad <> FLOOR(d.mid_cantidad) THEN 1 ELSE 0 END), "
        "SUM(ABS(e.mi_tipo_mov * d.mid_cantidad)), 0, NULL FROM ");
    const QString cabeceras_y_lineas = QStringLiteral(
        "enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
        "AND d.mid_tipo_mov = e.mi_tipo_mov ");
    // (kinds: 0 added, 3 taken off, then the check rows, 4 the other value)
    // (every warehouse when `almacen` is not above 0)
    const bool un_almacen = almacen > 0;
    const QString del_almacen = un_almacen ? QStringLiteral(" AND e.mi_cod_alm = ?") : QString();
    QVariantList v{codigo};
    if (un_almacen) v << almacen;
    QString sql = QStringLiteral(
                      "SELECT 0 AS t, SUM(s.si_cantidad), SUM(s.si_fraccionarias), SUM(ABS(s.si_movido)), "
                      "SUM(CASE WHEN s.si_fraccionarias IS NULL OR s.si_movido IS NULL THEN 1 ELSE 0 END), NULL FROM saldo_inv s%3 "
                      "INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion WHERE s.si_cod_art = ?%2 "
                      "AND s.si_confirmado <> 0 AND %1")
                      .arg(meses_construidos(cubiertos->construidos, v),
                           un_almacen ? QStringLiteral(" AND s.si_cod_alm = ?") : QString(), indices_de_saldos(cx.es_sqlite()));
    // The article's lines of kind `tipo` in the headers of [desde, antes_de) that also meet
    // `condicion` (its values `valores`): on SQLite reached through the article's index, from the
    // lowest to the highest header number of those days for the usual directions and in two ranges
    // for the others (the headers of those days first would read every article's lines of them);
    // a server joins them as it plans.
    const auto lineas = [&](int tipo, const QDate& desde, const QDate& antes_de, const QString& condicion, const QVariantList& valores) {
        const auto parte = [&](const QString& tablas, const QString& direccion) {
            sql += QStringLiteral(" UNION ALL SELECT %1, ").arg(tipo) + contadas + tablas +
                   QStringLiteral("INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND ") +
                   condicion + del_almacen + QStringLiteral(" AND d.mid_cod_art = ? AND e.mi_confirmado <> 0") + direccion;
            v << desde << antes_de << valores;
            if (un_almacen) v << almacen;
            v << codigo;
        };
        if (!lite) {
            parte(cabeceras_y_lineas, QString());
            return;
        }
        v << desde << antes_de;
        parte(kCotaYTope + kLineasYCabeceras, QStringLiteral(" AND d.mid_tipo_mov IN (-1, 0, 1) AND d.mid_id_mov BETWEEN k.cota AND k.tope"));
        parte(kLineasYCabeceras, QStringLiteral(" AND d.mid_tipo_mov < -1"));
        parte(kLineasYCabeceras, QStringLiteral(" AND d.mid_tipo_mov > 1"));
    };
    // (the runs of days read from their lines, up to the date)
    for (const auto& [desde, hasta] : cubiertos->tramos) {
        QVariantList valores;
        const QString hasta_fecha = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, valores);
        lineas(0, desde, hasta, hasta_fecha, valores);
    }
    // (the date's lines of the headers after mi_id, taken off)
    lineas(3, fecha, hasta_antes, QStringLiteral("e.mi_id > ?"), {mi_id});
    sql += filas_de_comprobacion(cx, *cubiertos, mirar, 2, v);
    if (!otra.isEmpty()) {
        sql += QStringLiteral(" UNION ALL SELECT 4, NULL, NULL, NULL, NULL, (") + otra + QLatin1Char(')');
        v << valores_otra;
    }
    double q = 0, movido = 0;
    bool exacta = true;
    QVariant valor_otra;
    // (columns by position: kind, sum, fractional lines, quantity moved, balances without
    // those figures, the other value)
    const std::optional<ComprobacionLeida> c = leer_sobre_saldos(sql, v, *cubiertos, [&](Recordset& rs, int t) {
        if (t == 4) {
            valor_otra = rs.campo(5);
            return true;
        }
        if (a_entero(rs.campo(4)) != 0 || a_doble(rs.campo(2)) != 0) exacta = false;
        movido += std::fabs(a_doble(rs.campo(3)));
        q += t == 3 ? -a_doble(rs.campo(1)) : a_doble(rs.campo(1));
        return true;
    });
    if (!c) return std::nullopt;
    if (!c->contado) {
        olvidar_cobertura_preparada();
        // (a kept cover out of date: read again over the months built now)
        if (sobre_guardada) return almacen_antes_sobre_saldos(codigo, fecha, almacen, mi_id, otra, valores_otra, leida, mirar_siempre);
        return std::nullopt;
    }
    if (!sumas_exactas(exacta, movido)) return std::nullopt;
    // (SQLite: a schema changed since the triggers were seen, by any connection, looks at them again)
    if (!disparadores_confirmados(cx, mirar, c->version))
        return almacen_antes_sobre_saldos(codigo, fecha, almacen, mi_id, otra, valores_otra, leida, true);
    if (leida) *leida = valor_otra;
    // (a sum of nothing is 0, without the sign of an empty sum)
    return q + 0.0;
}

}  // namespace

std::optional<double> existencia_almacen_antes_sobre_saldos(const QString& codigo, const QDate& fecha, int almacen, int mi_id,
                                                          const QString& otra, const QVariantList& valores_otra, QVariant* leida) {
    return almacen_antes_sobre_saldos(codigo, fecha, almacen, mi_id, otra, valores_otra, leida, false);
}

ExistenciasYEntradas existencias_y_ultimas_entradas(const QStringList& codigos, const QDate& hasta, const QDate& fecha) {
    ExistenciasYEntradas r;
    if (codigos.isEmpty()) return r;
    // The counted lines summed by day (see the pieces above).
    const QString contada = linea_contada();
    QVariantList v;
    const QString entrada = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    const QString marcas = marcas_de(codigos, v);
    const QString lineas = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
    // The article's latest key over all its days: the same lines grouped by article alone (a
    // window over the days' rows re-reads the article's rows for every row on MariaDB).
    const QString entrada_m = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    const QString marcas_m = marcas_de(codigos, v);
    const QString lineas_m = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
    const QString sql =
        QStringLiteral(
            "SELECT h.mid_cod_art, h.mi_fecha, h.q, h.entera, h.magnitud, d2.mid_cod_art, d2.mid_id, d2.mid_precio_prom, e2.mi_fecha, "
            "e2.mi_id FROM (SELECT d.mid_cod_art, e.mi_fecha, SUM(CASE WHEN %1 THEN e.mi_tipo_mov * d.mid_cantidad END) AS q, ")
            .arg(contada) +
        lineas_enteras_y_movido(contada) + clave_ultima_entrada(entrada) + kLineasDeArticulos.arg(marcas, lineas) +
        QStringLiteral("GROUP BY d.mid_cod_art, e.mi_fecha) h INNER JOIN (SELECT d.mid_cod_art, ") + clave_ultima_entrada(entrada_m) +
        kLineasDeArticulos.arg(marcas_m, lineas_m) + QStringLiteral("GROUP BY d.mid_cod_art) m ON m.mid_cod_art = h.mid_cod_art ") +
        linea_de_clave(QStringLiteral("h.k = m.k AND "));
    Recordset rs;
    rs.abrir(sql, v);
    bool enteras = true;
    double movido = 0;
    // (columns by position: code, date, sum, then those leer_pasada reads; a day with a sum has
    // counted lines)
    for (; !rs.eof(); rs.siguiente()) {
        if (!rs.campo(2).isNull()) r.dias.push_back({a_texto(rs.campo(0)), dia_comparable(rs.campo(1)), a_doble(rs.campo(2))});
        leer_pasada(rs, enteras, movido, r.fraccionarios, r.entradas);
    }
    r.exactas = sumas_exactas(enteras, movido);
    if (!r.exactas) r.dias.clear();
    return r;
}

std::optional<ExistenciasDosFechasYEntradas> existencias_a_dos_fechas_sobre_saldos(const QStringList& codigos, const QDate& fecha,
                                                                                 const QDate& otra) {
    return dos_fechas_sobre_saldos(codigos, fecha, otra);
}

std::optional<double> promedio_ultima_entrada_sobre_saldos(const QString& codigo, const QDate& fecha, int mi_id) {
    if (codigo.trimmed().isEmpty() || !fecha.isValid()) return std::nullopt;
    const std::optional<ExistenciasDosFechasYEntradas> saldos = dos_fechas_sobre_saldos({codigo}, fecha, fecha);
    if (!saldos || !saldos->exactas) return std::nullopt;
    // (the latest of every spelling the database takes for the code: one spelt otherwise, or one
    // under the number left out, leaves it to the lines)
    const UltimaEntradaArticulo* ultima = nullptr;
    for (const UltimaEntradaArticulo& e : saldos->entradas) {
        if (clave_codigo_existencia(e.codigo) != clave_codigo_existencia(codigo) || e.codigo != codigo) return std::nullopt;
        if (ultima) return std::nullopt;
        ultima = &e;
    }
    if (!ultima || ultima->mi_id == mi_id || ultima->precio_prom == 0) return std::nullopt;
    return ultima->precio_prom;
}

ExistenciasDosFechasYEntradas existencias_a_dos_fechas_y_ultimas_entradas(const QStringList& codigos, const QDate& fecha,
                                                                          const QDate& otra) {
    ExistenciasDosFechasYEntradas r;
    if (codigos.isEmpty()) return r;
    if (std::optional<ExistenciasDosFechasYEntradas> saldos = dos_fechas_sobre_saldos(codigos, fecha, otra)) return std::move(*saldos);
    // The counted lines summed by article at each date (see the pieces above).
    const QString contada = linea_contada();
    QVariantList v;
    const QString en_fecha = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    const QString en_otra = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), otra, v);
    const QString entrada = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fecha, v);
    const QString marcas = marcas_de(codigos, v);
    const QString lineas = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), std::max(fecha, otra), v);
    const QString sql =
        QStringLiteral(
            "SELECT h.mid_cod_art, h.q, h.q2, h.entera, h.magnitud, d2.mid_cod_art, d2.mid_id, d2.mid_precio_prom, e2.mi_fecha, "
            "e2.mi_id FROM (SELECT d.mid_cod_art, SUM(CASE WHEN %1 AND %2 THEN e.mi_tipo_mov * d.mid_cantidad END) AS q, "
            "SUM(CASE WHEN %1 AND %3 THEN e.mi_tipo_mov * d.mid_cantidad END) AS q2, ")
            .arg(contada, en_fecha, en_otra) +
        lineas_enteras_y_movido(contada) + clave_ultima_entrada(entrada) + kLineasDeArticulos.arg(marcas, lineas) +
        QStringLiteral("GROUP BY d.mid_cod_art) h ") + linea_de_clave(QString());
    Recordset rs;
    rs.abrir(sql, v);
    bool enteras = true;
    double movido = 0;
    // (columns by position: code, the two sums, then those leer_pasada reads)
    for (; !rs.eof(); rs.siguiente()) {
        r.existencias.push_back({a_texto(rs.campo(0)), a_doble(rs.campo(1)), a_doble(rs.campo(2))});
        leer_pasada(rs, enteras, movido, r.fraccionarios, r.entradas);
    }
    r.exactas = sumas_exactas(enteras, movido);
    if (!r.exactas) r.existencias.clear();
    return r;
}

ExistenciasYEntradasLineas existencias_por_dia_y_entradas(const QStringList& codigos, const QDate& hasta) {
    ExistenciasYEntradasLineas r;
    if (codigos.isEmpty()) return r;
    // by stored code: the days, whether a counted date is not a plain one
    QHash<QString, std::map<QDate, double>> dias;
    QSet<QString> sin_dia;
    // (the lines come article after article, and those of a day mostly together: a code's sums
    // and a stored date's day are looked up once for a run of lines)
    QString codigo_previo, texto_previo;
    bool hay_codigo = false, hay_texto = false;
    QHash<QString, QDate> dias_de_textos;
    std::map<QDate, double>* dias_codigo = nullptr;
    double* movido = nullptr;
    QDate dia_previo;
    // Each line the stock counts up to `hasta` or that is a priced entry, once (see the pieces
    // above): its code, date, what it adds to the stock when counted, and its entry when it is one.
    // (a statement of at most 200 parts: SQLite takes no more than 500 in one compound SELECT; a
    // code's lines all come in its own part, so the runs by code stay whole)
    constexpr qsizetype kPorSentencia = 200;
    for (qsizetype desde = 0; desde < codigos.size(); desde += kPorSentencia) {
        QVariantList v;
        QStringList partes;
        for (const QString& c : codigos.mid(desde, kPorSentencia)) {
            // (values in the order of the text: the counted line's day, the code, the day again)
            const QString contada =
                linea_contada() + QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
            v << texto_sql(c);
            condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
            partes << QStringLiteral("SELECT d.mid_cod_art, e.mi_fecha, CASE WHEN %1 THEN e.mi_tipo_mov * d.mid_cantidad END, CASE WHEN %2 THEN "
                                     "d.mid_id END, d.mid_precio_prom, e.mi_id ")
                              .arg(contada, kEntradaConPrecio) +
                          kLineasDeArticulos.arg(QStringLiteral("?"), QStringLiteral("((%1) OR (%2))").arg(contada, kEntradaConPrecio));
        }
        Recordset rs;
        rs.abrir(partes.join(QStringLiteral(" UNION ALL ")), v);
        // (columns by position: code, date, counted quantity, entry's line id, average, movement)
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant leido = rs.campo(0);
            if (!hay_codigo || leido.toString() != codigo_previo) {
                codigo_previo = a_texto(leido);
                hay_codigo = true;
                dias_codigo = nullptr;
                movido = nullptr;
            }
            const QVariant fecha = rs.campo(1);
            const QVariant q = rs.campo(2);
            if (!q.isNull()) {
                QDate dia;
                if (fecha.typeId() == QMetaType::QString && hay_texto && fecha.toString() == texto_previo) {
                    dia = dia_previo;
                } else if (fecha.typeId() == QMetaType::QString) {
                    const QString texto = fecha.toString();
                    auto i = dias_de_textos.constFind(texto);
                    if (i == dias_de_textos.cend()) i = dias_de_textos.insert(texto, dia_comparable(fecha));
                    dia = *i;
                    hay_texto = true;
                    texto_previo = texto, dia_previo = dia;
                } else {
                    dia = dia_comparable(fecha);
                }
                const double cantidad = a_doble(q);
                if (!movido) movido = &r.movido[codigo_previo];
                *movido += std::trunc(cantidad) == cantidad ? std::fabs(cantidad) : std::numeric_limits<double>::quiet_NaN();
                if (!dia.isValid()) {
                    sin_dia.insert(codigo_previo);
                } else {
                    if (!dias_codigo) dias_codigo = &dias[codigo_previo];
                    (*dias_codigo)[dia] += cantidad;
                }
            }
            if (!rs.campo(3).isNull())
                r.entradas.push_back({codigo_previo, a_entero(rs.campo(3)), a_doble(rs.campo(4)), fecha, a_entero(rs.campo(5))});
        }
    }
    for (auto i = dias.cbegin(); i != dias.cend(); ++i)
        for (const auto& [dia, cantidad] : i.value()) r.dias.push_back({i.key(), dia, cantidad});
    for (const QString& c : std::as_const(sin_dia)) r.dias.push_back({c, QDate(), 0});
    return r;
}

QHash<QString, double> existencias_totales_sobre_saldos(const QStringList& codigos, const QDate& fecha) {
    QHash<QString, double> r;
    if (codigos.isEmpty() || !claves_exactas_en_lista(codigos)) return r;
    QSet<QString> claves;
    for (const QString& c : codigos) claves.insert(clave_codigo_existencia(c));
    const std::optional<ExistenciasDosFechasYEntradas> saldos = dos_fechas_sobre_saldos(codigos, fecha, fecha);
    if (!saldos || !saldos->exactas) return r;
    for (const ExistenciaDosFechas& fila : saldos->existencias) {
        if (!claves_exactas_en_lista({fila.codigo})) return {};
        const QString k = clave_codigo_existencia(fila.codigo);
        if (!claves.contains(k)) return {};
        r[k] += fila.en_fecha;
    }
    // (none without a figure, nor of 0: their own sum may give no row, or a zero with a sign)
    for (auto i = r.begin(); i != r.end();)
        i = i.value() == 0 ? r.erase(i) : std::next(i);
    return r;
}

QHash<QString, double> existencias_totales_enteras(const QStringList& codigos, const QDate& fecha) {
    QHash<QString, double> r;
    if (codigos.isEmpty()) return r;
    if (!claves_exactas_en_lista(codigos)) return {};
    QSet<QString> claves;
    for (const QString& c : codigos) claves.insert(clave_codigo_existencia(c));
    // The stock's own query, its one article made a list of them and its sum one per article.
    QVariantList valores;
    QVariantList listados;
    const QString marcas = marcas_de(codigos, listados);
    Recordset rs;
    rs.abrir(consulta_existencia_agrupada(QStringLiteral("d.mid_cod_art IN (") + marcas + QLatin1Char(')'), listados,
                                          fecha,
                                          QStringLiteral("d.mid_cod_art, SUM(e.mi_tipo_mov * d.mid_cantidad), MIN(d.mid_cantidad = FLOOR(d.mid_cantidad)), "
                                                         "SUM(ABS(e.mi_tipo_mov * d.mid_cantidad))"),
                                          QStringLiteral("d.mid_cod_art"), valores) +
                 // (a locking read, as the sum inside the articles' UPDATE is: it waits for
                 // another workstation's uncommitted lines and counts them once committed, where
                 // the transaction's snapshot would leave them out)
                 QLatin1String(conexion().es_sqlite() ? "" : " LOCK IN SHARE MODE"),
             valores);
    QSet<QString> vistas;
    for (; !rs.eof(); rs.siguiente()) {
        const QString codigo = a_texto(rs.campo(0));
        if (!claves_exactas_en_lista({codigo})) return {};
        const QString k = clave_codigo_existencia(codigo);
        if (!claves.contains(k) || vistas.contains(k)) return {};
        vistas.insert(k);
        // (2^53 is about 9.007e15: below 1e15 every partial sum of whole quantities is exact)
        const double movido = a_doble(rs.campo(3));
        if (rs.campo(1).isNull() || a_entero(rs.campo(2)) != 1 || !(movido > 0) || !(movido < 1e15)) continue;
        r.insert(k, a_doble(rs.campo(1)));
    }
    for (const QString& k : claves)
        if (!vistas.contains(k)) r.insert(k, 0.0);
    return r;
}

}  // namespace morvel
