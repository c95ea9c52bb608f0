#include "reports/contabilidad/sumas_contables.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/contabilidad.h"
#include "core/valores.h"
#include "core/numeros.h"

#include <algorithm>
#include <cmath>

namespace morvel {

QString monto_convertido_sql(const QString& columna, bool tasas) {
    const QString x = QStringLiteral("COALESCE(%1, 0)").arg(columna);
    if (!tasas) return x;
    return monto_por_tasa_sql(x);
}

namespace {
const auto convertido = monto_convertido_sql;
}  // namespace

FiltroSumas filtro_periodo(const QDate& desde, const QDate& hasta, bool cierre, bool reajuste, const ConversionContable& conversion) {
    FiltroSumas f;
    f.desde = desde;
    f.hasta = hasta;
    f.cierre = cierre;
    f.reajuste = reajuste;
    f.conversion = conversion;
    return f;
}

SumasContables::SumasContables(Conexion& c, const FiltroSumas& f) {
    const bool tasas = f.conversion.modo == ConversionContable::Modo::Tasas;
    const QString debe = convertido(QStringLiteral("r.das_debe"), tasas);
    const QString haber = convertido(QStringLiteral("r.das_haber"), tasas);
    // One pass over the journal up to the end of the period (index of enc_asiento on as_fecha,
    // lines by ren_asiento's entry key das_id), summed per account code.
    QString sql = QStringLiteral("SELECT r.das_cc_asi AS cuenta, SUM(CASE WHEN e.as_fecha < ? THEN %1 - %2 ELSE 0 END) AS anterior, "
                                 "SUM(CASE WHEN e.as_fecha >= ? THEN %1 ELSE 0 END) AS debe, "
                                 "SUM(CASE WHEN e.as_fecha >= ? THEN %2 ELSE 0 END) AS haber "
                                 "FROM ren_asiento r INNER JOIN enc_asiento e ON e.as_id = r.das_id")
                      .arg(debe, haber);
    QVariantList valores{f.desde, f.desde, f.desde};
    if (tasas) {
        sql += QStringLiteral(" INNER JOIN multimonedas m ON m.id_mov = e.as_id AND m.modulo = 'Contabilidad' AND m.mm_con = ?");
        valores << f.conversion.moneda;
    }
    sql += QStringLiteral(" WHERE e.as_fecha < ? AND r.das_cc_asi IS NOT NULL");
    valores << f.hasta.addDays(1);
    if (!f.anterior) {
        sql += QStringLiteral(" AND e.as_fecha >= ?");
        valores << f.desde;
    }
    if (!f.banco.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND r.das_cc_banco = ?");
        valores << f.banco.trimmed();
    }
    if (!f.cierre) sql += QStringLiteral(" AND e.as_cierre = 0");
    if (!f.reajuste) sql += QStringLiteral(" AND e.as_reajuste = 0");
    sql += QStringLiteral(" GROUP BY r.das_cc_asi");
    Recordset rs;
    rs.abrir(c, sql, valores);
    for (; !rs.eof(); rs.siguiente()) {
        SumaCuenta s;
        s.anterior = f.conversion.aplicar(rs.doble(QStringLiteral("anterior")));
        s.debe = f.conversion.aplicar(rs.doble(QStringLiteral("debe")));
        s.haber = f.conversion.aplicar(rs.doble(QStringLiteral("haber")));
        cuentas_[rs.texto(QStringLiteral("cuenta")).trimmed()] += s;
    }
}

std::map<QString, std::map<QDate, SumaCuenta>> sumas_mensuales(Conexion& c, const FiltroSumas& f) {
    const bool tasas = f.conversion.modo == ConversionContable::Modo::Tasas;
    const bool sqlite = c.es_sqlite();
    // Summed per day by the database (the same on both servers), then per month here. On MariaDB
    // each group's date is read as a date (its driver reads a date-time through the local time
    // zone, which costs more than the rest of the row) and each sum as the server's text of it
    // (the text its driver would convert with the locale's machinery, which cost more than the
    // query; read here as a plain number); the sums themselves are grouped as numbers, as a text
    // of each would widen the grouping's table past its memory. The columns are read by position.
    const auto suma = [&](const char* columna) {
        const QString s = QStringLiteral("SUM(%1)").arg(convertido(QLatin1String(columna), tasas));
        return sqlite ? s : QStringLiteral("CAST(%1 AS CHAR)").arg(s);
    };
    QString sql = QStringLiteral("SELECT r.das_cc_asi AS cuenta, %1 AS fecha, %2 AS debe, %3 AS haber")
                      .arg(sqlite ? QStringLiteral("e.as_fecha") : QStringLiteral("DATE(e.as_fecha)"), suma("r.das_debe"),
                           suma("r.das_haber")) +
                  QStringLiteral(" FROM ren_asiento r INNER JOIN enc_asiento e ON e.as_id = r.das_id");
    QVariantList valores;
    if (tasas) {
        sql += QStringLiteral(" INNER JOIN multimonedas m ON m.id_mov = e.as_id AND m.modulo = 'Contabilidad' AND m.mm_con = ?");
        valores << f.conversion.moneda;
    }
    // (the lines without an account are left out below, from their groups: as a condition, MariaDB
    // built a filter of every line of the account index for it before the period's lines)
    sql += QStringLiteral(" WHERE e.as_fecha >= ? AND e.as_fecha < ?");
    valores << f.desde << f.hasta.addDays(1);
    if (!f.cierre) sql += QStringLiteral(" AND e.as_cierre = 0");
    if (!f.reajuste) sql += QStringLiteral(" AND e.as_reajuste = 0");
    sql += QStringLiteral(" GROUP BY r.das_cc_asi, e.as_fecha");
    std::map<QString, std::map<QDate, SumaCuenta>> r;
    Recordset rs;
    rs.abrir(c, sql, valores);
    // the groups of one account come together: its months are looked up once for them
    QVariant cuenta_anterior;
    std::map<QDate, SumaCuenta>* meses = nullptr;
    for (; !rs.eof(); rs.siguiente()) {
        const QVariant cuenta = rs.campo(0);
        if (cuenta.isNull()) continue;
        if (!meses || cuenta != cuenta_anterior) {
            meses = &r[a_texto(cuenta).trimmed()];
            cuenta_anterior = cuenta;
        }
        const QDate d = a_fecha(rs.campo(1));
        SumaCuenta s;
        s.debe = f.conversion.aplicar(a_doble(rs.campo(2)));
        s.haber = f.conversion.aplicar(a_doble(rs.campo(3)));
        (*meses)[QDate(d.year(), d.month(), 1)] += s;
    }
    return r;
}

SumaCuenta SumasContables::exacta(const QString& codigo) const {
    const auto i = cuentas_.find(codigo.trimmed());
    return i == cuentas_.end() ? SumaCuenta{} : i->second;
}

SumaCuenta SumasContables::prefijo(const QString& codigo) const {
    const QString k = codigo.trimmed();
    SumaCuenta s;
    for (auto i = cuentas_.lower_bound(k); i != cuentas_.end() && i->first.startsWith(k); ++i) s += i->second;
    return s;
}

std::vector<CuentaPlan> leer_plan_cuentas(Conexion& c) {
    std::vector<CuentaPlan> plan;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codigo, descripcion, movimiento, bal_gen, edo_resul, haber FROM plan_cuentas"));
    for (; !rs.eof(); rs.siguiente()) {
        CuentaPlan k;
        k.codigo = rs.texto(QStringLiteral("codigo")).trimmed();
        k.descripcion = rs.texto(QStringLiteral("descripcion"));
        k.movimiento = rs.entero(QStringLiteral("movimiento")) != 0;
        k.bal_gen = rs.entero(QStringLiteral("bal_gen")) != 0;
        k.edo_resul = rs.entero(QStringLiteral("edo_resul")) != 0;
        k.haber = rs.entero(QStringLiteral("haber")) != 0;
        plan.push_back(k);
    }
    // Ordered here so that both database servers list the codes alike.
    std::sort(plan.begin(), plan.end(), [](const CuentaPlan& a, const CuentaPlan& b) { return a.codigo < b.codigo; });
    return plan;
}

double cero_si_redondea(double monto) { return redondear(monto, 2) == 0 ? 0 : monto; }

}  // namespace morvel
