// The figures of the chart of accounts for one period, read with one grouped query over the
// journal: per account code, the balance before the period and the debits and credits within
// it, under the entry options of the accounting reports (closing and readjustment entries) and
// the report currency. The reports then take an account's own figures or those of every code
// that begins with it from memory, with no query per account.
#pragma once

#include "reports/contabilidad/libro_diario.h"

#include <QDate>
#include <QString>

#include <map>
#include <vector>

namespace morvel {

class Conexion;

struct SumaCuenta {
    double anterior = 0;  // debits − credits dated before the period
    double debe = 0;      // debits of the period
    double haber = 0;     // credits of the period
    double periodo() const { return debe - haber; }
    SumaCuenta& operator+=(const SumaCuenta& o) {
        anterior += o.anterior;
        debe += o.debe;
        haber += o.haber;
        return *this;
    }
};

struct FiltroSumas {
    QDate desde, hasta;     // the period, both days included
    bool cierre = true;     // closing entries count
    bool reajuste = false;  // readjustment entries count
    QString banco;          // only the lines of this bank account (das_cc_banco) when not empty
    ConversionContable conversion;
    bool anterior = true;   // the balance before the period too; false reads the period's lines only
};

// The filter of a period's report, with the balance before the period and every bank account.
FiltroSumas filtro_periodo(const QDate& desde, const QDate& hasta, bool cierre, bool reajuste, const ConversionContable& conversion);

// The figures per account code as posted (trimmed), in the report currency: stored rates drop
// the entries without a rate of the currency; a fixed value multiplies or divides each sum.
class SumasContables {
public:
    SumasContables() = default;
    SumasContables(Conexion& c, const FiltroSumas& f);

    // The figures of exactly this code.
    SumaCuenta exacta(const QString& codigo) const;
    // The figures of every code that begins with this one.
    SumaCuenta prefijo(const QString& codigo) const;
    const std::map<QString, SumaCuenta>& cuentas() const { return cuentas_; }

private:
    std::map<QString, SumaCuenta> cuentas_;
};

// Debits and credits from `desde` to `hasta` per account code (trimmed) and month (its first
// day), under the same options; `anterior` stays 0.
std::map<QString, std::map<QDate, SumaCuenta>> sumas_mensuales(Conexion& c, const FiltroSumas& f);

// One account of the chart.
struct CuentaPlan {
    QString codigo;  // trimmed
    QString descripcion;
    bool movimiento = false;
    bool bal_gen = false;
    bool edo_resul = false;
    bool haber = false;  // credit nature
};
// The chart ordered by code.
std::vector<CuentaPlan> leer_plan_cuentas(Conexion& c);

// The SQL of an amount column (0 when Null), converted by the stored rate of the row "m." of
// multimonedas when `tasas`: multiplied or divided by mm_valor when it is above 0.
QString monto_convertido_sql(const QString& columna, bool tasas);

// An amount that rounds to 0.00 is exactly 0.
double cero_si_redondea(double monto);

}  // namespace morvel
