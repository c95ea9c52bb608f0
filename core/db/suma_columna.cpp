#include "core/db/suma_columna.h"

#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <cmath>

namespace morvel {

double suma_a_decimales(double s, int decimales)
{
    if (!std::isfinite(s) || s == std::floor(s))
        return s;
    // The server writes the sum's decimal digits and the driver reads them back: past ten decimals,
    // or where the units of the last decimal pass 2^53 (10^7 at nine decimals), they are not all
    // doubles and como_columna's whole number of them would round off, so the same digits are
    // written and read here.
    if (decimales > 10 || (decimales > 0 && std::abs(s) * std::pow(10.0, decimales) >= 9007199254740992.0))
        return QString::number(s, 'f', decimales).toDouble();
    return como_columna(s, decimales);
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

}  // namespace morvel
