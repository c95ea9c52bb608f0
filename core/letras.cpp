#include "core/letras.h"

#include "core/numeros.h"

#include <QStringList>
#include <cmath>

namespace morvel {

namespace {

const char* const kUnidades[] = {"",
    "UNO", "DOS", "TRES", "CUATRO", "CINCO", "SEIS", "SIETE", "OCHO", "NUEVE", "DIEZ",
    "ONCE", "DOCE", "TRECE", "CATORCE", "QUINCE", "DIECISEIS", "DIECISIETE", "DIECIOCHO", "DIECINUEVE",
    "VEINTE", "VEINTIUN", "VEINTIDOS", "VEINTITRES", "VEINTICUATRO", "VEINTICINCO", "VEINTISEIS",
    "VEINTISIETE", "VEINTIOCHO", "VEINTINUEVE"};
const char* const kDecenas[] = {"", "DIEZ", "VEINTE", "TREINTA", "CUARENTA", "CINCUENTA",
                                "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
const char* const kCentenas[] = {"", "CIENTO", "DOSCIENTOS", "TRESCIENTOS", "CUATROCIENTOS", "QUINIENTOS",
                                 "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};

// Words of one group of up to three digits.
QString palabras_grupo(int grupo)
{
    const int u = grupo % 10;
    const int t = (grupo / 10) % 10;
    const int c = (grupo / 100) % 10;
    QString resto;
    if (t == 1 || t == 2)
        resto = QLatin1String(kUnidades[10 * t + u]);
    else if (t >= 3)
        resto = QLatin1String(kDecenas[t]) + (u ? QStringLiteral(" Y ") + QLatin1String(kUnidades[u]) : QString());
    else if (u)
        resto = QLatin1String(kUnidades[u]);
    if (c == 0)
        return resto;
    if (c == 1 && t == 0 && u == 0)
        return QStringLiteral("CIEN");
    return resto.isEmpty() ? QLatin1String(kCentenas[c]) : QLatin1String(kCentenas[c]) + QLatin1Char(' ') + resto;
}

// Words of a whole number below one thousand million.
QString palabras_numero(qint64 n)
{
    const int millones = static_cast<int>(n / 1000000);
    const int miles = static_cast<int>((n / 1000) % 1000);
    const int unidades = static_cast<int>(n % 1000);
    QStringList partes;
    if (millones > 0)
        partes << palabras_grupo(millones) + (millones == 1 ? QStringLiteral(" MILLON") : QStringLiteral(" MILLONES"));
    if (miles > 0)
        partes << palabras_grupo(miles) + QStringLiteral(" MIL");
    if (unidades > 0)
        partes << palabras_grupo(unidades);
    return partes.join(QLatin1Char(' '));
}

}  // namespace

QString monto_en_letras_miles_millones(double& cantidad)
{
    if (!std::isfinite(cantidad) || cantidad < 0)
        return {};
    cantidad = redondear(cantidad, 2);
    const auto n = static_cast<qint64>(std::floor(cantidad));
    if (n >= 1000000000LL)
        return {};
    QString w = palabras_numero(n);
    w.replace(QStringLiteral("UNO"), QStringLiteral("UN"));
    return w;
}

QString monto_en_letras(double& monto)
{
    if (!std::isfinite(monto) || monto < 0 || monto >= 1e12)
        return {};
    double miles_millones = std::floor(monto / 1e9);
    const double parte_entera = std::floor(monto);
    const double bajo = redondear(std::fmod(parte_entera, 1e9) + (monto - parte_entera), 2);
    monto = bajo;
    const auto n = static_cast<qint64>(std::floor(bajo));
    const int centimos = static_cast<int>(std::lround((bajo - static_cast<double>(n)) * 100.0));
    QString palabras = palabras_numero(n);
    palabras.replace(QStringLiteral("UNO MIL"), QStringLiteral("UN MIL"));
    if (miles_millones > 0) {
        const QString alto = monto_en_letras_miles_millones(miles_millones);
        // With no millions in the last nine digits the thousands of millions carry the word
        // MILLONES themselves: 2,000,500,000 is DOS MIL MILLONES QUINIENTOS MIL.
        if (n < 1000000)
            palabras = alto + QStringLiteral(" MIL MILLONES") + (palabras.isEmpty() ? QString() : u' ' + palabras);
        else
            palabras = alto + QStringLiteral(" MIL ") + palabras;
    }
    const QString r = palabras + QStringLiteral(" CON ") + QStringLiteral("%1").arg(centimos, 2, 10, QLatin1Char('0')) +
                      QStringLiteral("/100");
    return r.trimmed();
}

}  // namespace morvel
