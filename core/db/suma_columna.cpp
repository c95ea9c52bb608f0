#include "core/db/suma_columna.h"

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <charconv>
#include <cmath>

namespace morvel {

double suma_a_decimales(double s, int decimales)
{
    if (!std::isfinite(s) || s == std::floor(s) || decimales < 0)
        return s;
    // The server writes the sum's decimal digits from its exact binary value and the driver reads
    // them back: the same digits are written and read here. (A value stored into such a column is
    // rounded another way, as como_columna does: 0.33333 * 0.5, 0.1666650000000000076, is handed
    // as a sum at 0.16667 and stored into a column at 0.16666.)
    // Away from a half of the last decimal (the usual sum of amounts of those decimals, off by the
    // noise of its additions) the digits are the nearest whole number of units, and the double they
    // read back as is that number over 10^D (a correctly rounded quotient of two exact doubles):
    // no text needed.
    static constexpr double kPotencias[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimales <= 15) {
        const double x = s * kPotencias[decimales];
        if (std::abs(x) < 0x1p40 && std::abs(x - std::floor(x) - 0.5) > 0.01)
            return std::nearbyint(x) / kPotencias[decimales];
    }
    char texto[512];
    const auto escrito = std::to_chars(texto, texto + sizeof texto, s, std::chars_format::fixed, decimales);
    double leido = s;
    if (escrito.ec != std::errc() || std::from_chars(texto, escrito.ptr, leido).ec != std::errc())
        return s;
    return leido;
}

double suma_de_columna(const Conexion& c, const QVariant& suma, int decimales)
{
    const double s = a_doble(suma);
    return c.es_sqlite() ? suma_a_decimales(s, decimales) : s;
}

double suma_de_columna(const QVariant& suma, int decimales) { return suma_de_columna(sesion().conexion, suma, decimales); }

double cociente_de_sumas(const Conexion& c, const QVariant& dividendo, const QVariant& divisor, int decimales)
{
    const double d = suma_de_columna(c, divisor, decimales);
    return d == 0 ? 0.0 : suma_de_columna(c, dividendo, decimales) / d;
}

double cociente_de_sumas(const QVariant& dividendo, const QVariant& divisor, int decimales)
{
    return cociente_de_sumas(sesion().conexion, dividendo, divisor, decimales);
}

QString suma_de_columna_sql(const Conexion& c, const QString& consulta, int decimales)
{
    if (!c.es_sqlite())
        return consulta;
    return QStringLiteral("SELECT ") + columna_a_decimales_sql(c, QLatin1Char('(') + consulta + QLatin1Char(')'), decimales);
}

QString columna_a_decimales_sql(const Conexion& c, const QString& expresion, int decimales)
{
    if (!c.es_sqlite())
        return expresion;
    return QStringLiteral("COMO_COLUMNA(%1, %2)").arg(expresion).arg(decimales);
}

namespace {

// (SQLite: whole units of the fifth decimal added as integers, over 10^5 at the end, a correctly
// rounded quotient; MariaDB: the decimal sum, read as the nearest double) A figure as the exact
// sums add it, and their sum `suma` of such terms read back as a double.
QString termino_exacto(const Conexion& c, const QString& expresion)
{
    return c.es_sqlite() ? QStringLiteral("CAST(ROUND((%1) * 100000) AS INTEGER)").arg(expresion)
                         : QStringLiteral("CAST((%1) AS DECIMAL(40,5))").arg(expresion);
}

QString suma_exacta_leida(const Conexion& c, const QString& suma)
{
    return c.es_sqlite() ? QStringLiteral("((%1) / 100000.0)").arg(suma) : QStringLiteral("CAST(%1 AS DOUBLE)").arg(suma);
}

}  // namespace

QString suma_exacta_sql(const Conexion& c, const QString& expresion)
{
    return suma_exacta_leida(c, QStringLiteral("SUM(%1)").arg(termino_exacto(c, expresion)));
}

QString suma_exacta_mas_sql(const Conexion& c, const QString& a, const QString& b)
{
    const QString suma = suma_exacta_leida(
        c, QStringLiteral("%1 + %2").arg(termino_exacto(c, QStringLiteral("COALESCE(%1, 0)").arg(a)), termino_exacto(c, b)));
    return QStringLiteral("CASE WHEN (%2) IS NULL THEN %1 ELSE %3 END").arg(a, b, suma);
}

}  // namespace morvel
