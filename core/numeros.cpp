#include "core/numeros.h"

#include "core/db/conexion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace morvel {

namespace {

// Value of the number written at the start of s (dot decimals, blanks ignored).
double valor_inicial(const QString& s)
{
    QString limpio;
    limpio.reserve(s.size());
    for (QChar c : s)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            limpio += c;
    int i = 0;
    const int n = limpio.size();
    QString num;
    if (i < n && (limpio[i] == QLatin1Char('-') || limpio[i] == QLatin1Char('+')))
        num += limpio[i++];
    bool digitos = false;
    while (i < n && limpio[i].isDigit()) {
        num += limpio[i++];
        digitos = true;
    }
    if (i < n && limpio[i] == QLatin1Char('.')) {
        num += limpio[i++];
        while (i < n && limpio[i].isDigit()) {
            num += limpio[i++];
            digitos = true;
        }
    }
    if (!digitos)
        return 0;
    if (i < n && (limpio[i] == QLatin1Char('e') || limpio[i] == QLatin1Char('E'))) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (limpio[j] == QLatin1Char('-') || limpio[j] == QLatin1Char('+')))
            exp += limpio[j++];
        bool dig = false;
        while (j < n && limpio[j].isDigit()) {
            exp += limpio[j++];
            dig = true;
        }
        if (dig)
            num += exp;
    }
    return num.toDouble();
}

// The value of the 15-significant-digit decimal that "%.15g" writes for `valor`, as strtold reads
// it back: the digits as a whole number times or divided by an exact power of ten (one correctly
// rounded operation, as strtold's), without writing and parsing the text (reports round many
// amounts).
long double decimal_de_15_cifras(double valor)
{
    static const long double potencias[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                            1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                            1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    char buf[64];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 14);
    const char* p = buf;
    const bool negativo = *p == '-';
    if (negativo)
        ++p;
    long long cifras = 0;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.')
            cifras = cifras * 10 + (*p - '0');
    int exponente = 0;
    if (p < r.ptr)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exponente);
    exponente -= 14;
    if (exponente < -27 || exponente > 27) {
        std::snprintf(buf, sizeof buf, "%.15g", valor);
        return std::strtold(buf, nullptr);
    }
    const long double x = exponente >= 0 ? static_cast<long double>(cifras) * potencias[exponente]
                                         : static_cast<long double>(cifras) / potencias[-exponente];
    return negativo ? -x : x;
}

// Where the margin of an exact half (escalado * 1e-15 + 1e-12) reaches a quarter of a unit.
constexpr long double kSinMitades = 2.5e14L;

// A finite non-negative value rounded to `decimales` decimals as a whole number of 10^-decimales
// (`f` is 10^decimales), taking the value as the 15-digit decimal that represents it (so 0.125
// is 0.125 and 2.675 is 2.675, not 2.67499999...).
long double entero_redondeado(double valor, int decimales, bool a_par, long double& f)
{
    static const long double potencias[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L, 1e10L};
    const long double x = decimal_de_15_cifras(valor);
    // powers of ten up to 10^10 are exact, as std::pow gives them
    f = decimales >= 0 && decimales <= 10 ? potencias[decimales] : std::pow(10.0L, decimales);
    const long double escalado = x * f;
    // From 10^14 units of the last decimal on, every digit of the 15-digit decimal lies before the
    // point: it is a whole number of units and has no half to decide. The margin below grows with
    // the value and would reach half a unit at 5*10^14, taking every whole number for a half
    // (12345678901234.5 to two decimals gave ...234.51): past a quarter of a unit the nearest
    // whole number is taken instead, which also undoes the rounding of the scaling.
    if (escalado >= kSinMitades)
        return std::round(escalado);
    long double entero = std::floor(escalado);
    const long double resto = escalado - entero;
    const long double eps = escalado * 1e-15L + 1e-12L;
    if (std::fabs(resto - 0.5L) <= eps) {
        if (!a_par || std::fmod(entero, 2.0L) != 0)
            entero += 1;
    } else if (resto > 0.5L) {
        entero += 1;
    }
    return entero;
}

// Rounds a non-negative value to `decimales` decimals (see entero_redondeado).
double redondear_positivo(double valor, int decimales, bool a_par)
{
    if (!std::isfinite(valor))
        return valor;
    long double f = 1;
    const long double entero = entero_redondeado(valor, decimales, a_par, f);
    return static_cast<double>(entero / f);
}

}  // namespace

bool es_tipo_numero(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

double a_numero(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return 0;
    if (es_tipo_numero(valor))
        return valor.toDouble();
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool() ? -1 : 0;
    const QString s = valor.toString();
    if (s.contains(QLatin1Char(','))) {
        QString t = s.trimmed();
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        t.remove(QLatin1Char(' '));
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok) {
            mostrar_advertencia(QString(), texto_tipos_no_coinciden());
            return 0;
        }
        return d;
    }
    return valor_inicial(s);
}

double redondear(double valor, int decimales)
{
    if (valor < 0)
        return -redondear_positivo(-valor, decimales, true);
    return redondear_positivo(valor, decimales, true);
}

double redondear_lejos_de_cero(double valor, int decimales)
{
    if (valor < 0)
        return -redondear_positivo(-valor, decimales, false);
    return redondear_positivo(valor, decimales, false);
}

double como_columna(double valor, int decimales)
{
    static constexpr double kPotencias[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    if (!std::isfinite(valor) || decimales < 0 || decimales > 10)
        return valor;
    // The fraction alone is scaled and rounded: the whole value times 10^D would lose the last
    // bits of a large whole part and round some halves the other way (1.000005 times 10^5 is
    // 100000.5 exactly, while its fraction times 10^5 is just above a half). The whole number of
    // units then divided back is the double nearest to the decimal the column shows.
    const double escala = kPotencias[decimales];
    const double entero = std::floor(valor);
    const double unidades = entero * escala + std::nearbyint((valor - entero) * escala);
    return std::isfinite(unidades) ? unidades / escala : valor;
}

QString numero_editable(double valor)
{
    QString t = QString::number(valor, 'g', 15);
    const qsizetype e = t.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // the same significant digits written out, the point moved by the exponent
        const bool negativo = t.startsWith(QLatin1Char('-'));
        const int exponente = t.mid(e + 1).toInt();
        QString cifras = t.left(e).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
        const int enteros = exponente + 1;  // digits before the point
        if (enteros <= 0)
            cifras = QStringLiteral("0.") + QString(-enteros, QLatin1Char('0')) + cifras;
        else if (enteros >= cifras.size())
            cifras += QString(enteros - cifras.size(), QLatin1Char('0'));
        else
            cifras.insert(enteros, QLatin1Char('.'));
        t = negativo ? QLatin1Char('-') + cifras : cifras;
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

// 10^n for n in [0, 22], exact.
double potencia_diez(int n)
{
    static constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return kPotencias[std::clamp(n, 0, 22)];
}

}  // namespace

bool numero_mostrable(double valor, int digitos)
{
    return std::fabs(valor) < potencia_diez(digitos);
}

int digitos_enteros(const QString& texto)
{
    if (texto.contains(QLatin1Char(','))) {
        int n = 0;
        for (QChar c : texto) {
            if (c == QLatin1Char(','))
                break;
            if (c.isDigit() && (n > 0 || c != QLatin1Char('0')))
                ++n;
        }
        return n;
    }
    // the digits at the start, as valor_inicial reads them (blanks left out, a sign first)
    int n = 0;
    qsizetype i = 0;
    const auto blanco = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    const auto saltar = [&] {
        while (i < texto.size() && blanco(texto[i]))
            ++i;
    };
    saltar();
    if (i < texto.size() && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+')))
        ++i;
    for (saltar(); i < texto.size() && texto[i].isDigit(); ++i, saltar())
        if (n > 0 || texto[i] != QLatin1Char('0'))
            ++n;
    // with an exponent the value tells them
    if (texto.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        const double a = std::fabs(valor_inicial(texto));
        if (!std::isfinite(a))
            return 309;  // more than any double has
        n = 0;
        while (n < 22 && a >= potencia_diez(n))
            ++n;
        if (n == 22)
            n = int(std::floor(std::log10(a))) + 1;
    }
    return n;
}

QString mensaje_digitos_enteros(const QString& campo, int digitos)
{
    return QStringLiteral("El campo %1 admite %2 dígitos enteros").arg(campo).arg(digitos);
}

QString NumerosEnMascara::texto(double valor)
{
    quint64 bits = 0;
    std::memcpy(&bits, &valor, sizeof bits);
    if (const auto i = textos_.constFind(bits); i != textos_.constEnd())
        return *i;
    QString t = formatear_numero(valor, mascara_);
    // a long report of amounts that never repeat keeps no more than this many
    if (textos_.size() < 65536)
        textos_.insert(bits, t);
    return t;
}

QString formatear_decimales(double valor, int decimales)
{
    const double r = redondear_lejos_de_cero(valor, decimales);
    const QString s = QString::number(std::fabs(r), 'f', decimales);
    // the whole part (up to the first point) in groups of three from the right joined by points,
    // then a comma and the decimals up to any further point, written into one text
    const qsizetype punto = s.indexOf(QLatin1Char('.'));
    const qsizetype entero = punto < 0 ? s.size() : punto;
    qsizetype fin_dec = 0;
    if (decimales > 0 && punto >= 0) {
        fin_dec = s.indexOf(QLatin1Char('.'), punto + 1);
        if (fin_dec < 0)
            fin_dec = s.size();
    }
    QString res;
    res.reserve(entero + entero / 3 + (fin_dec > punto ? fin_dec - punto : 0) + 2);
    if (r < 0)
        res += QLatin1Char('-');
    const QChar* d = s.constData();
    for (qsizetype k = 0; k < entero; ++k) {
        if (k > 0 && (entero - k) % 3 == 0)
            res += QLatin1Char('.');
        res += d[k];
    }
    if (decimales > 0) {
        res += QLatin1Char(',');
        if (punto >= 0)
            res.append(d + punto + 1, fin_dec - punto - 1);
    }
    return res;
}

// Both round the exact binary value correctly and differ only on an exact half, which Qt rounds
// up: a value whose next digit is a 5 (possibly such a half) is left to Qt.
bool cifras_fijas(double a, int decimales, char* buf, int tam, int& largo)
{
    if (!std::isfinite(a) || std::signbit(a) || decimales < 0 || decimales > 30 || tam < 2)
        return false;
    // one more decimal, written after a byte of room for a digit carried to the front; that
    // decimal then rounds the last by hand (a 0-4 or 6-9 decides it as the true value would)
    char* inicio = buf + 1;
    const std::to_chars_result r = std::to_chars(inicio, buf + tam, a, std::chars_format::fixed, decimales + 1);
    if (r.ec != std::errc() || r.ptr == inicio || *(r.ptr - 1) == '5')
        return false;
    char* fin = r.ptr - 1;
    if (decimales == 0)
        --fin;  // and its point
    if (*(r.ptr - 1) > '5')
        for (char* p = fin - 1;; --p) {
            if (p < inicio) {
                *--inicio = '1';  // every digit was a 9
                break;
            }
            if (*p == '.')
                continue;
            if (*p != '9') {
                ++*p;
                break;
            }
            *p = '0';
        }
    largo = int(fin - inicio);
    if (inicio != buf)
        std::memmove(buf, inicio, size_t(largo));
    return true;
}

QString cifras_sin_ceros(double v, int decimales) {
    char b[352];
    int n = 0;
    const bool negativo = std::signbit(v);
    if (!cifras_fijas(std::fabs(v), decimales, b + 1, int(sizeof b) - 1, n)) {
        QString t = QString::number(v, 'f', decimales);
        while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
        return t == QStringLiteral("-0") ? QStringLiteral("0") : t;
    }
    char* fin = b + 1 + n;
    if (std::memchr(b + 1, '.', size_t(n))) {
        while (fin[-1] == '0') --fin;
        if (fin[-1] == '.') --fin;
    }
    char* inicio = b + 1;
    if (negativo && !(fin - inicio == 1 && *inicio == '0')) *--inicio = '-';
    return QString::fromLatin1(inicio, fin - inicio);
}

namespace {

// The digits of `a` (finite, not negative) rounded away from zero to `decimales` (at most 10)
// decimals, "ddd.dd", as QString::number(redondear_lejos_de_cero(a, decimales), 'f', decimales)
// writes them, taken from the rounded whole number itself: below 10^15 units of the last decimal
// the double nearest the rounded value lies far closer to it than half a unit, so printing the
// double gives those digits. False for a larger value.
bool digitos_redondeados(double a, int decimales, char* buf, int& largo)
{
    long double f = 1;
    const long double entero = entero_redondeado(a, decimales, false, f);
    if (!(entero < 1e15L))
        return false;
    char cifras[24];
    const std::to_chars_result r = std::to_chars(cifras, cifras + sizeof cifras, static_cast<unsigned long long>(entero));
    int n = int(r.ptr - cifras);
    // at least one digit before the point
    int ceros = std::max(0, decimales + 1 - n);
    char* p = buf;
    const int enteros = ceros + n - decimales;
    for (int i = 0; i < ceros + n; ++i) {
        if (i == enteros)
            *p++ = '.';
        *p++ = i < ceros ? '0' : cifras[i - ceros];
    }
    largo = int(p - buf);
    return true;
}

// What formatear_numero reads of a mask, kept for the last mask used (a list formats many
// amounts with the company's one mask).
struct Mascara {
    QString texto;
    bool punto = false;
    int decimales = 0;
    int obligatorios = 0;  // decimals of 0
    int ceros_enteros = 0;
    bool miles = false;
};

const Mascara& leer_mascara(const QString& mascara)
{
    thread_local Mascara m;
    thread_local bool leida = false;
    if (leida && m.texto == mascara)
        return m;
    // Mask: an integer part of # and 0 (with "," for thousands) and an optional "." part.
    const int punto = mascara.indexOf(QLatin1Char('.'));
    const QStringView entera = punto >= 0 ? QStringView(mascara).left(punto) : QStringView(mascara);
    const QStringView decimal = punto >= 0 ? QStringView(mascara).mid(punto + 1) : QStringView();
    m.texto = mascara;
    m.punto = punto >= 0;
    m.obligatorios = int(decimal.count(QLatin1Char('0')));
    m.decimales = m.obligatorios + int(decimal.count(QLatin1Char('#')));
    m.miles = entera.contains(QLatin1Char(','));
    m.ceros_enteros = int(entera.count(QLatin1Char('0')));
    leida = true;
    return m;
}

}  // namespace

QString formatear_numero(double valor, const QString& mascara)
{
    // A whole number under a mask of zeros (a document number): its digits padded with zeros to
    // the mask's length, what the general way below gives, without rounding or a formatted text.
    // (Below 10^14 the rounding keeps a whole number as it is.)
    if (!mascara.isEmpty() && std::all_of(mascara.cbegin(), mascara.cend(), [](QChar c) { return c == QLatin1Char('0'); }) &&
        std::isfinite(valor) && valor == std::trunc(valor) && std::fabs(valor) < 1e14) {
        QString entero = QString::number(qint64(std::fabs(valor)));
        if (entero.size() < mascara.size())
            entero.prepend(QString(mascara.size() - entero.size(), QLatin1Char('0')));
        if (valor < 0)
            entero.prepend(QLatin1Char('-'));
        return entero;
    }
    const Mascara& m = leer_mascara(mascara);
    char digitos[400];
    int n = 0;
    bool negativo = false;
    if (std::isfinite(valor) && m.decimales <= 10 &&
        digitos_redondeados(std::fabs(valor), m.decimales, digitos, n)) {
        // the digits of the rounded value, what printing the rounded double gives
        negativo = valor < 0 && std::string_view(digitos, std::size_t(n)).find_first_not_of("0.") != std::string_view::npos;
    } else {
        const double r = redondear_lejos_de_cero(valor, m.decimales);
        negativo = r < 0;
        if (!cifras_fijas(std::fabs(r), m.decimales, digitos, int(sizeof digitos), n)) {
        const QByteArray s = QString::number(std::fabs(r), 'f', m.decimales).toLatin1();
        if (s.size() > qsizetype(sizeof digitos))
            return QString();  // not a number a mask can show
        n = int(s.size());
        std::copy(s.cbegin(), s.cend(), digitos);
        }
    }
    const std::string_view s(digitos, std::size_t(n));
    const std::size_t punto = s.find('.');
    std::string_view entero = punto != std::string_view::npos ? s.substr(0, punto) : s;
    std::string_view dec = m.decimales > 0 && punto != std::string_view::npos ? s.substr(punto + 1) : std::string_view();
    if (entero == "0" && m.ceros_enteros == 0)
        entero = std::string_view();
    // Optional decimals (#) drop trailing zeros.
    while (int(dec.size()) > m.obligatorios && !dec.empty() && dec.back() == '0')
        dec.remove_suffix(1);
    const int relleno = std::max(0, m.ceros_enteros - int(entero.size()));
    const int largo = relleno + int(entero.size());
    QString res(1 + largo + largo / 3 + 1 + int(dec.size()), Qt::Uninitialized);
    QChar* p = res.data();
    if (negativo)
        *p++ = QLatin1Char('-');
    // The integer digits, padded with zeros, a thousands dot before each further group of three.
    for (int j = 0; j < largo; ++j) {
        *p++ = QLatin1Char(j < relleno ? '0' : entero[std::size_t(j - relleno)]);
        const int quedan = largo - j - 1;
        if (m.miles && quedan > 0 && quedan % 3 == 0)
            *p++ = QLatin1Char('.');
    }
    if (!dec.empty() || (m.punto && m.obligatorios > 0)) {
        *p++ = QLatin1Char(',');
        for (char c : dec)
            *p++ = QLatin1Char(c);
    }
    res.truncate(p - res.constData());
    return res;
}

double numero_en_mascara(double valor, const QString& mascara)
{
    const QString s = formatear_numero(valor, mascara);
    // a text with a comma, as a_numero reads it: its thousands dots left out and the comma as the
    // point, read as a plain number when it is one
    if (s.contains(QLatin1Char(','))) {
        QString t = s;
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        if (const std::optional<double> d = doble_simple(t))
            return *d;
    }
    return a_numero(s);
}

namespace {

// A whole number of at most 15 digits with an optional sign, the form most fields of a file
// take: its value is exact, the one the text's reading gives. False for any other text.
bool leer_entero_corto(QStringView t, double& valor)
{
    qsizetype i = 0;
    const bool negativo = !t.isEmpty() && t.front() == u'-';
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+'))
        i = 1;
    const qsizetype cifras = t.size() - i;
    if (cifras < 1 || cifras > 15)
        return false;
    qint64 n = 0;
    for (; i < t.size(); ++i) {
        const char16_t ch = t.at(i).unicode();
        if (ch < u'0' || ch > u'9')
            return false;
        n = n * 10 + (ch - u'0');
    }
    valor = negativo ? -double(n) : double(n);
    return true;
}

// A number with decimals of at most 15 digits in all, digits on both sides of `separador` and
// an optional sign ("-12,50"): the whole of its digits divided by a power of ten, both exact, is
// the number's value rounded once, as the text's reading gives it. False for any other text.
bool leer_decimal_corto(QStringView t, char16_t separador, double& valor)
{
    static constexpr double kPotencias[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    const bool negativo = !t.isEmpty() && t.front() == u'-';
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+'))
        i = 1;
    qint64 n = 0;
    int cifras = 0, decimales = 0;
    bool separado = false;
    for (; i < t.size(); ++i) {
        const char16_t ch = t.at(i).unicode();
        if (ch == separador && !separado && cifras > 0) {
            separado = true;
            continue;
        }
        if (ch < u'0' || ch > u'9' || ++cifras > 15)
            return false;
        n = n * 10 + (ch - u'0');
        decimales += separado;
    }
    if (!decimales)
        return false;
    const double v = double(n) / kPotencias[decimales];
    valor = negativo ? -v : v;
    return true;
}

// The number of `texto` when it is written whole in one of the two forms (the dot form with an
// exponent when `exponente`); false otherwise.
bool leer_numero_escrito(const QString& texto, bool regional, bool exponente, double& valor)
{
    const QStringView recortado = QStringView(texto).trimmed();
    if (leer_entero_corto(recortado, valor))
        return true;
    if (leer_decimal_corto(recortado, regional && recortado.contains(u',') ? u',' : u'.', valor))
        return true;
    static const QRegularExpression punto(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    static const QRegularExpression cientifico(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    static const QRegularExpression coma(QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d+)?,\\d*$"));
    valor = 0;
    QString t = texto.trimmed();
    if (regional && t.contains(QLatin1Char(','))) {
        if (!coma.match(t).hasMatch() || std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); }))
            return false;
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (!(exponente ? cientifico : punto).match(t).hasMatch()) {
        return false;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

}  // namespace

bool leer_numero_regional(const QString& texto, double& valor)
{
    return leer_numero_escrito(texto, true, true, valor);
}

bool leer_numero_punto(const QString& texto, double& valor)
{
    return leer_numero_escrito(texto, false, false, valor);
}

bool leer_numero_regional_archivo(const QString& texto, double& valor)
{
    return leer_numero_escrito(texto, true, false, valor);
}

QString texto_tipos_no_coinciden()
{
    return QStringLiteral("No coinciden los tipos");
}

QString texto_uso_no_valido_null()
{
    return QStringLiteral("Uso no válido de Null");
}

QString texto_desbordamiento()
{
    return QStringLiteral("Desbordamiento");
}

QString texto_division_por_cero()
{
    return QStringLiteral("División por cero");
}

QString texto_subindice_fuera_del_intervalo()
{
    return QStringLiteral("Subíndice fuera del intervalo");
}

int entero_estricto(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ErrorBD(texto_tipos_no_coinciden());
    return n;
}

double numero_estricto(const QString& texto)
{
    double valor = 0;
    if (!leer_numero_regional(texto, valor))
        throw ErrorBD(texto_tipos_no_coinciden());
    return valor;
}

}  // namespace morvel
