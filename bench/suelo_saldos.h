// The raw read of a document's articles over the monthly stock balances, shared by the floors of
// the benchmarks that post one document at a time over a company's history.
#pragma once

#include "banco.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/valores.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <algorithm>

namespace morvel::banco {

// (the floor of one document over balanced months) The document's articles' stock at its date and today and their
// latest priced entry's average on or before its date: the months built read first, then the
// balances of the months before the cut and the lines since, from the headers of those days (on
// SQLite, as the program reaches them, through the lines' header number from the lowest header
// number of those days, the other directions apart). Only stock in a warehouse and location that
// exist counts, as in the program: the balances summed by article, warehouse and location and
// each sum joined to its warehouse and location, the lines joined to theirs.
inline void leer_sobre_saldos(Conexion& c, const QDate& emision, const QDate& dia, const QStringList& marcas, const QVariantList& codigos,
                       QHash<QString, double>& existencias, QHash<QString, double>& costos) {
    const QDate menor = std::min(emision, dia), mayor = std::max(emision, dia);
    QDate corte;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT MIN(mi_fecha) AS f FROM enc_mov_inv UNION ALL SELECT sip_desde FROM saldo_inv_periodo "
                                   "WHERE sip_desde < ?"),
                 {menor});
        QSet<QDate> hechos;
        QDate inicio;
        for (bool primera = true; !rs.eof(); rs.siguiente(), primera = false) {
            const QDate d = rs.fecha(QStringLiteral("f"));
            if (primera) inicio = QDate(d.year(), d.month(), 1);
            else hechos.insert(d);
        }
        corte = inicio;
        while (hechos.contains(corte)) corte = corte.addMonths(1);
    }
    const QString en = marcas.join(QStringLiteral(", "));
    // (the lines since the cut: with the bound and direction of each part)
    QString lineas;
    QVariantList valores_lineas;
    const auto parte = [&](const QString& desde, const QString& condicion, const QVariantList& cota) {
        if (!lineas.isEmpty()) lineas += QStringLiteral(" UNION ALL ");
        lineas += QStringLiteral("SELECT d.mid_cod_art, CASE WHEN e.mi_fecha <= ? THEN e.mi_tipo_mov * d.mid_cantidad END, CASE WHEN "
                                 "e.mi_fecha <= ? THEN e.mi_tipo_mov * d.mid_cantidad END, CASE WHEN d.mid_cantidad > 0 AND "
                                 "d.mid_precio > 0 AND e.mi_tipo_mov = 1 AND e.mi_fecha <= ? THEN CONCAT(e.mi_fecha, LPAD(d.mid_id, 10, '0')) "
                                 "END FROM %1 WHERE e.mi_fecha >= ? AND e.mi_fecha <= ? AND e.mi_confirmado = -1 AND d.mid_cod_art IN (%2)%3")
                      .arg(desde, en, condicion);
        valores_lineas += QVariantList{emision, dia, emision} + cota + QVariantList{corte, mayor} + codigos;
    };
    const QString join = QStringLiteral("INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                        "AND e.mi_tipo_mov = d.mid_tipo_mov");
    // (the lines' warehouse and location, looked up after the lines and their headers)
    const QString existentes = QStringLiteral(" CROSS JOIN alm_art c ON c.id_alm = e.mi_cod_alm CROSS JOIN ubicacion u "
                                              "ON u.id_ubicacion = d.mid_id_ubicacion");
    if (c.es_sqlite()) {
        parte(QStringLiteral("(SELECT MIN(mi_id + 0) AS cota FROM enc_mov_inv WHERE mi_fecha >= ? AND mi_fecha <= ?) k CROSS JOIN "
                             "det_mov_inv d ") + join + existentes,
              QStringLiteral(" AND d.mid_tipo_mov IN (-1, 0, 1) AND d.mid_id_mov >= k.cota"), {corte, mayor});
        // (the other directions by the article's index, the lines before their headers, as the
        // program reads them)
        const QString cruce = QStringLiteral("det_mov_inv d CROSS JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                             "AND e.mi_tipo_mov = d.mid_tipo_mov") + existentes;
        parte(cruce, QStringLiteral(" AND d.mid_tipo_mov < -1"), {});
        parte(cruce, QStringLiteral(" AND d.mid_tipo_mov > 1"), {});
    } else {
        parte(QStringLiteral("enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                             "AND d.mid_tipo_mov = e.mi_tipo_mov") + existentes,
              QString(), {});
    }
    const QString sql =
             QStringLiteral("SELECT h.art, h.q, h.q2, d2.mid_precio_prom FROM (SELECT x.art, SUM(x.q) AS q, SUM(x.q2) AS q2, MAX(x.k) AS k "
                            "FROM (SELECT g.art, g.q, g.q AS q2, g.k FROM (SELECT s.si_cod_art AS art, s.si_cod_alm AS alm, "
                            "s.si_id_ubicacion AS ubicacion, SUM(s.si_cantidad) AS q, MAX(CONCAT(s.si_ult_fecha, LPAD(s.si_ult_id, 10, '0'))) AS k "
                            "FROM saldo_inv s WHERE s.si_cod_art IN (%1) AND s.si_desde < ? AND s.si_confirmado = -1 "
                            "GROUP BY s.si_cod_art, s.si_cod_alm, s.si_id_ubicacion) g INNER JOIN alm_art c ON c.id_alm = g.alm "
                            "INNER JOIN ubicacion u ON u.id_ubicacion = g.ubicacion UNION ALL %2) x "
                            "GROUP BY x.art) h LEFT JOIN det_mov_inv d2 ON d2.mid_id = CAST(RIGHT(h.k, 10) AS UNSIGNED)")
                 .arg(en, lineas);
    const QVariantList valores = codigos + QVariantList{corte} + valores_lineas;
    Recordset rs;
    rs.abrir(c, sql, valores);
    for (; !rs.eof(); rs.siguiente()) {
        existencias.insert(a_texto(rs.campo(0)), a_doble(rs.campo(2)));
        if (!rs.campo(3).isNull()) costos.insert(a_texto(rs.campo(0)), a_doble(rs.campo(3)));
    }
}

// (the floor of the average cost at a day over balanced months) Each article's latest priced
// entry's average: of the balances' latest entries of the months from the first month to the cut
// and the entries from the cut to the day after; on SQLite, as the program reads them, of the
// balances only those of each article's latest entry date. Its values by costo_sobre_saldos_valores.
inline QString costo_sobre_saldos_sql(const Conexion& c) {
    const QString ultimas = c.es_sqlite() ? QStringLiteral(" INNER JOIN (SELECT si_cod_art AS c, MAX(si_ult_fecha) AS f FROM saldo_inv WHERE "
                                                           "si_desde >= ? AND si_desde < ? AND si_ult_id IS NOT NULL GROUP BY si_cod_art) m "
                                                           "ON m.c = s.si_cod_art AND (s.si_ult_fecha = m.f OR m.f IS NULL)")
                                          : QString();
    return QStringLiteral("SELECT x.codigo, x.prom FROM (SELECT y.codigo, y.prom, ROW_NUMBER() OVER (PARTITION BY y.codigo ORDER BY y.fecha DESC, "
                          "y.id DESC) AS n FROM (SELECT s.si_cod_art AS codigo, s.si_ult_prom AS prom, s.si_ult_fecha AS fecha, s.si_ult_id AS id "
                          "FROM saldo_inv s") +
           ultimas +
           QStringLiteral(" WHERE s.si_desde >= ? AND s.si_desde < ? AND s.si_ult_id IS NOT NULL UNION ALL SELECT d.mid_cod_art, d.mid_precio_prom, "
                          "e.mi_fecha, d.mid_id FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = "
                          "d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov WHERE d.mid_cantidad > 0 AND d.mid_precio > 0 AND d.mid_tipo_mov > 0 "
                          "AND e.mi_tipo_mov = 1 AND e.mi_fecha >= ? AND e.mi_fecha < ?) y) x WHERE x.n = 1");
}

inline QVariantList costo_sobre_saldos_valores(const Conexion& c, const QDate& inicio, const QDate& corte, const QDate& siguiente) {
    return (c.es_sqlite() ? QVariantList{inicio, corte} : QVariantList()) + QVariantList{inicio, corte, corte, siguiente};
}

// (the floor of one article's stock at a date over balanced months) The article's confirmed
// balances of the months before the cut, in an existing warehouse and location, and its
// confirmed lines before the first month and since the cut, signed by their header's direction up
// to the date, with the count of the months read: the rows the program's statement reads; on
// SQLite the lines of the usual directions reached by the article's index from the lowest header
// number of those days and the other directions apart, as the program reaches them. Its values by
// existencia_articulo_suelo_valores.
inline QString existencia_articulo_suelo_sql(const Conexion& c) {
    const QString dias = QStringLiteral("(e.mi_fecha < ? OR (e.mi_fecha >= ? AND e.mi_fecha < ?))");
    const QString lineas = QStringLiteral(
                               "SELECT SUM(e.mi_tipo_mov * d.mid_cantidad) FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND "
                               "e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art c ON c.id_alm = e.mi_cod_alm INNER "
                               "JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE d.mid_cod_art = ? AND %1") +
                           dias + QStringLiteral(" AND e.mi_confirmado = -1");
    const bool partes = c.es_sqlite();
    const QString cota = QStringLiteral("d.mid_id_mov >= (SELECT MIN(mi_id + 0) FROM enc_mov_inv e WHERE ") + dias + QStringLiteral(") AND ");
    QString sql = QStringLiteral("SELECT SUM(s.si_cantidad) FROM saldo_inv s INNER JOIN alm_art c ON c.id_alm = s.si_cod_alm "
                                 "INNER JOIN ubicacion u ON u.id_ubicacion = s.si_id_ubicacion WHERE s.si_cod_art = ? AND s.si_desde >= ? "
                                 "AND s.si_desde < ? AND s.si_confirmado = -1 UNION ALL ") +
                  lineas.arg(partes ? QStringLiteral("d.mid_tipo_mov IN (-1, 0, 1) AND ") + cota : QString());
    if (partes)
        sql += QStringLiteral(" UNION ALL ") + lineas.arg(QStringLiteral("d.mid_tipo_mov < -1 AND ")) + QStringLiteral(" UNION ALL ") +
               lineas.arg(QStringLiteral("d.mid_tipo_mov > 1 AND "));
    return sql + QStringLiteral(" UNION ALL SELECT COUNT(*) FROM saldo_inv_periodo WHERE sip_desde >= ? AND sip_desde < ?");
}

inline QVariantList existencia_articulo_suelo_valores(const Conexion& c, const QDate& inicio, const QDate& corte, const QDate& fecha,
                                                      const QVariant& codigo) {
    const bool partes = c.es_sqlite();
    const QVariantList en_dias{inicio, corte, fecha.addDays(1)};
    QVariantList v{codigo, inicio, corte, codigo};
    if (partes) v += en_dias;
    v += en_dias;
    if (partes)
        for (int k = 0; k < 2; ++k) v += QVariantList{codigo} + en_dias;
    return v + QVariantList{inicio, corte};
}

}  // namespace morvel::banco
