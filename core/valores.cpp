#include "core/valores.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace morvel {

QString a_texto(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString();
}

std::optional<double> doble_simple(QStringView s)
{
    char b[64];
    const qsizetype n = s.size();
    if (n == 0 || n > qsizetype(sizeof b))
        return std::nullopt;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ch = s.at(i).unicode();
        if (!((ch >= u'0' && ch <= u'9') || ch == u'-' || ch == u'.' || ch == u'e' || ch == u'E'))
            return std::nullopt;
        b[i] = char(ch);
    }
    double d = 0;
    const std::from_chars_result r = std::from_chars(b, b + n, d);
    if (r.ec != std::errc() || r.ptr != b + n)
        return std::nullopt;
    return d;
}

double a_doble(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString)
        if (const std::optional<double> d = doble_simple(v.toString()))
            return *d;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

double a_doble_texto(QStringView texto)
{
    if (const std::optional<double> d = doble_simple(texto))
        return *d;
    return a_doble(QVariant(texto.toString()));
}

int a_entero(const QVariant& v)
{
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return v.toInt();
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return static_cast<int>(v.toLongLong());
    case QMetaType::Bool:
        return v.toBool() ? -1 : 0;
    default:
        return static_cast<int>(std::nearbyint(a_doble(v)));  // halves to even
    }
}

qlonglong a_entero_largo(const QVariant& v)
{
    if (v.isNull())
        return 0;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (ok)
        return n;
    return static_cast<qlonglong>(std::nearbyint(a_doble(v)));
}

bool a_bandera(const QVariant& v)
{
    return a_doble(v) != 0.0;
}

namespace {

// The number written with the n digits of s from position i; -1 when they are not all digits.
int digitos(const QString& s, int i, int n)
{
    int r = 0;
    for (int k = i; k < i + n; ++k) {
        const char16_t c = s.at(k).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        r = r * 10 + (c - u'0');
    }
    return r;
}

// The date a "yyyy-MM-dd" text begins with, read without the general parser (reports read many
// of them) and without building a date-time of the local zone (each one asks the zone's rules).
std::optional<QDate> fecha_iso(const QString& s)
{
    if (s.size() < 10 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-'))
        return std::nullopt;
    const QDate d(digitos(s, 0, 4), digitos(s, 5, 2), digitos(s, 8, 2));
    if (!d.isValid() || digitos(s, 0, 4) < 0)
        return std::nullopt;
    return d;
}

// The usual texts of the databases, "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss" (a "T" allowed
// between them).
std::optional<QDateTime> fecha_hora_iso(const QString& s)
{
    const std::optional<QDate> d = fecha_iso(s);
    if (!d)
        return std::nullopt;
    if (s.size() < 19)
        return QDateTime(*d, QTime(0, 0));
    const QChar sep = s.at(10);
    if ((sep != QLatin1Char(' ') && sep != QLatin1Char('T')) || s.at(13) != QLatin1Char(':') || s.at(16) != QLatin1Char(':'))
        return std::nullopt;
    const QTime t(digitos(s, 11, 2), digitos(s, 14, 2), digitos(s, 17, 2));
    if (!t.isValid())
        return std::nullopt;
    return QDateTime(*d, t);
}

}  // namespace

QDateTime a_fecha_hora(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    const QString s = v.toString().trimmed();
    if (const std::optional<QDateTime> rapida = fecha_hora_iso(s))
        return *rapida;
    if (s.size() >= 19) {
        QString t = s.left(19);
        t[10] = QLatin1Char(' ');
        const QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dt.isValid())
            return dt;
    }
    const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

QString fecha_dma(const QDate& d)
{
    if (!d.isValid() || d.year() < 1000 || d.year() > 9999)
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    const int anio = d.year(), mes = d.month(), dia = d.day();
    const char16_t t[10] = {char16_t(u'0' + dia / 10),    char16_t(u'0' + dia % 10),         u'/',
                            char16_t(u'0' + mes / 10),    char16_t(u'0' + mes % 10),         u'/',
                            char16_t(u'0' + anio / 1000), char16_t(u'0' + anio / 100 % 10), char16_t(u'0' + anio / 10 % 10),
                            char16_t(u'0' + anio % 10)};
    return QString(reinterpret_cast<const QChar*>(t), 10);
}

QDate a_fecha(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();  // no date-time of the local zone (a look at the zone file) on the way
    if (v.typeId() == QMetaType::QString) {
        // the date a text begins with, read without building a date-time of the local zone
        const QString s = v.toString().trimmed();
        if (const std::optional<QDate> rapida = fecha_iso(s))
            return *rapida;
    }
    return a_fecha_hora(v).date();
}

bool ascii_imprimible(QStringView texto) {
    for (const QChar ch : texto)
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7e) return false;
    return true;
}

QString nombre_propio(const QString& texto) {
    QString r = texto.toLower();
    bool inicio = true;
    for (QChar& ch : r) {
        if (ch.isSpace()) {
            inicio = true;
            continue;
        }
        if (inicio) ch = ch.toUpper();
        inicio = false;
    }
    return r;
}

}  // namespace morvel
