#include "core/db/suma_columna.h"

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/valores.h"

namespace morvel {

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

QString redondeo_sql(const Conexion& c, const QString& expresion, int decimales)
{
    if (c.es_sqlite())
        return QStringLiteral("ROUND(%1, %2)").arg(expresion).arg(decimales);
    return QStringLiteral("ROUND(CAST(%1 AS DECIMAL(30, 10)), %2)").arg(expresion).arg(decimales);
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
