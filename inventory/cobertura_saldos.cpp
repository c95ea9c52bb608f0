// The cover of the reads over the monthly balances: which months are built before a cut, the
// rows by which a read's own statement checks that they still are and that the balance triggers
// are there, and that no movement lies before the first month or after a cut.
#include "inventory/existencia_fecha_internos.h"

#include "inventory/saldos_inventario.h"

#include "core/db/conexion.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"

namespace morvel {

namespace existencia_fecha_internos {

QString sin_movimientos_tras_corte(const QDate& corte, const QDate& corte_pedido, QVariantList& v) {
    if (!corte_pedido.isValid() || !(corte < corte_pedido)) return {};
    v << corte << corte_pedido << corte_pedido;
    // (the lowest date from the cut, by the headers' date index: MariaDB settles it before reading
    // a row of the statement it is part of, as it does not a NOT EXISTS)
    return QStringLiteral("COALESCE((SELECT MIN(mi_fecha) FROM enc_mov_inv WHERE mi_fecha >= ?), ?) >= ?");
}

// The months of meses_sobre_saldos from the first movement's month `inicio` and the months found
// built (`hechos`), asking nothing.
std::optional<MesesSobreSaldos> meses_de(const QDate& inicio, const QSet<QDate>& hechos, const QDate& corte, const QDate& hasta_antes) {
    constexpr int kTramos = 12;
    if (!inicio.isValid()) return std::nullopt;
    MesesSobreSaldos r;
    r.inicio = inicio;
    for (QDate m = r.inicio; m < corte; m = m.addMonths(1)) {
        if (hechos.contains(m)) {
            r.construidos << m;
        } else if (!r.tramos.empty() && r.tramos.back().second == m) {
            r.tramos.back().second = m.addMonths(1);
        } else {
            r.tramos.emplace_back(m, m.addMonths(1));
        }
    }
    if (r.construidos.isEmpty()) return std::nullopt;
    // (the lines from the month after the last one built on)
    const QDate tras_ultimo = r.construidos.constLast().toDate().addMonths(1);
    if (!r.tramos.empty() && r.tramos.back().second == corte && r.tramos.back().first >= tras_ultimo) r.tramos.pop_back();
    r.tramos.emplace_back(tras_ultimo, hasta_antes);
    if (int(r.tramos.size()) > kTramos) return std::nullopt;
    return r;
}

// The balances of the built months `construidos` (their first days, in order) as a condition on
// s.si_desde, appending its values: a range for each run of consecutive months. A range is one
// seek of an index on article and month for each article, where a list of the months is one for
// each article and month: a hundred articles over 30 months are 3,000 seeks, about a quarter of
// their read on a server. The months between two runs, not built, are left out as by the list
// (one taken off the list may still hold rows until it is built again).
QString meses_construidos(const QVariantList& construidos, QVariantList& v) {
    QStringList rangos;
    for (qsizetype i = 0; i < construidos.size();) {
        const QDate desde = construidos[i].toDate();
        QDate hasta = desde.addMonths(1);
        for (++i; i < construidos.size() && construidos[i].toDate() == hasta; ++i) hasta = hasta.addMonths(1);
        v << desde << hasta;
        rangos << QStringLiteral("s.si_desde >= ? AND s.si_desde < ?");
    }
    return rangos.size() == 1 ? rangos.front() : QStringLiteral("((") + rangos.join(QStringLiteral(") OR (")) + QStringLiteral("))");
}

std::optional<MesesHechos> leer_meses_hechos(const QDate& corte) {
    MesesHechos r;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT 0 AS k, MIN(mi_fecha) AS f FROM enc_mov_inv UNION ALL "
                                "SELECT 1, sip_desde FROM saldo_inv_periodo WHERE sip_desde < ?"),
                 {corte});
        for (; !rs.eof(); rs.siguiente()) {
            const QDate d = rs.fecha(QStringLiteral("f"));
            if (rs.entero(QStringLiteral("k")) == 0) {
                if (!d.isValid()) return std::nullopt;
                r.inicio = QDate(d.year(), d.month(), 1);
            } else {
                r.hechos.insert(d);
            }
        }
    } catch (const ErrorBD&) {
        return std::nullopt;
    }
    if (!r.inicio.isValid()) return std::nullopt;
    return r;
}

std::optional<MesesSobreSaldos> meses_sobre_saldos(const QDate& corte, const QDate& hasta_antes) {
    const std::optional<MesesHechos> h = leer_meses_hechos(corte);
    if (!h) return std::nullopt;
    return meses_de(h->inicio, h->hechos, corte, hasta_antes);
}

// The rows a read over the months `m` adds to its statement, after its own rows (kind 0) and in
// their columns (`nulas` more after the fourth): kind 1 counts the months still built in its
// second column and tells in its third that the balance triggers are there (looked up with
// `mirar`, else taken as seen) and that no movement lies before the first month (nor, over a kept
// cover, after a cut its latest movement set: sin_movimientos_tras_corte); on SQLite kind 2 gives
// the schema's version in its third column. Appends their values.
QString filas_de_comprobacion(Conexion& cx, const MesesSobreSaldos& m, bool mirar, int nulas, QVariantList& v) {
    QString vigentes = QStringLiteral("1");
    if (mirar) vigentes = QStringLiteral("(%1) = %2").arg(consulta_disparadores_saldos(cx)).arg(cantidad_disparadores_saldos());
    v << m.inicio;
    const QString tras_corte = sin_movimientos_tras_corte(m.corte, m.corte_pedido, v);
    v << m.construidos;
    const QString resto = QString(QStringLiteral(", NULL")).repeated(nulas);
    QString sql = QStringLiteral(" UNION ALL SELECT 1, NULL, COUNT(*), CASE WHEN %1 AND NOT EXISTS (SELECT 1 FROM enc_mov_inv WHERE mi_fecha < ?)%4 "
                                 "THEN 1 ELSE 0 END%2 FROM saldo_inv_periodo WHERE sip_desde IN (%3)")
                      .arg(vigentes, resto, QStringList(m.construidos.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
                           tras_corte.isEmpty() ? QString() : QStringLiteral(" AND ") + tras_corte);
    if (cx.es_sqlite()) sql += QStringLiteral(" UNION ALL SELECT 2, NULL, (SELECT schema_version FROM pragma_schema_version), NULL") + resto;
    return sql;
}

// After a read over the balances that found its months and triggers (`version`: the schema's
// version it read on SQLite): false when on SQLite the schema moved since the triggers were last
// seen and they were not looked up (the read is then made again looking at them); with `mirar`,
// the triggers are kept as seen now.
bool disparadores_confirmados(const Conexion& cx, bool mirar, qint64 version) {
    const bool lite = cx.es_sqlite();
    if (lite && !mirar && version != disparadores_saldos_vistos().version) return false;
    if (mirar) {
        disparadores_saldos_vistos().marca = cx.marca_esquema();
        disparadores_saldos_vistos().version = lite ? version : -1;
        disparadores_saldos_vistos().visto.start();
    }
    return true;
}

// The cover of the asks of `fecha`: the one kept for its cut (`guardada` true) or the one
// preparar_saldos_inventario gives now (which keeps it when it has months). Preparing the
// balances looks the triggers up first, unless they were seen lately (the read over the cover
// checks them as over a kept one).
CoberturaSaldos cobertura_articulo(const QDate& fecha, bool& guardada) {
    const CoberturaSaldos cob = cobertura_preparada(fecha);
    guardada = cob.meses > 0;
    if (guardada) return cob;
    return preparar_saldos_inventario(fecha, !disparadores_saldos_vigentes(conexion()));
}

}  // namespace existencia_fecha_internos

}  // namespace morvel
