#include "core/hoja/hoja_formato.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace morvel {

namespace {

// Splits a format code into its sections (";" outside quotes).
QStringList secciones(const QString& f) {
    QStringList r;
    QString actual;
    bool comillas = false;
    for (int i = 0; i < f.size(); ++i) {
        QChar c = f[i];
        if (c == QLatin1Char('"')) comillas = !comillas;
        if (c == QLatin1Char('\\') && i + 1 < f.size() && !comillas) {
            actual += c;
            actual += f[++i];
            continue;
        }
        if (c == QLatin1Char(';') && !comillas) {
            r << actual;
            actual.clear();
        } else {
            actual += c;
        }
    }
    r << actual;
    return r;
}

// |v| (finite, not zero) with 15 significant digits, as QString::number(v, 'e', 14) writes them:
// `mant` the digits, `exp` the power of ten of the first. Both round correctly; they differ
// only on an exact half, which that one rounds up: a value whose 16th digit is a 5 (possibly
// such a half) is left to it. Any other 16th digit rounds the 16 correctly rounded digits to
// the 15 correctly rounded ones.
void cifras_significativas(double v, char (&mant)[15], int& exp) {
    char b[64];
    const auto r16 = std::to_chars(b, b + sizeof b - 1, v, std::chars_format::scientific, 15);
    const char* e16 = std::find(b, r16.ptr, 'e');
    if (r16.ec != std::errc() || e16 - b != 17 || *(e16 - 1) == '5') {
        const QByteArray q = QString::number(v, 'e', 14).toLatin1();  // d.dddddddddddddde+XX
        const qsizetype pe = q.indexOf('e');
        int n = 0;
        for (qsizetype i = 0; i < pe && n < 15; ++i)
            if (q[i] != '.') mant[n++] = q[i];
        while (n < 15) mant[n++] = '0';
        exp = std::atoi(q.constData() + pe + 1);
        return;
    }
    *r16.ptr = '\0';  // to_chars writes no end
    exp = std::atoi(e16 + 1);
    mant[0] = b[0];
    for (int i = 1; i < 15; ++i) mant[i] = b[i + 1];
    if (b[16] > '5') {
        int i = 14;
        for (; i >= 0 && mant[i] == '9'; --i) mant[i] = '0';
        if (i >= 0) {
            ++mant[i];
        } else {
            mant[0] = '1';
            ++exp;
        }
    }
}

// Decimal digits of |v| rounded to 15 significant digits, then to `decimales` places
// with halves away from zero. Gives the integer and fraction digits.
void digitos(double v, int decimales, std::string& entero, std::string& fraccion) {
    v = std::fabs(v);
    if (v == 0 || !std::isfinite(v)) {
        entero = "0";
        fraccion.assign(size_t(qMax(0, decimales)), '0');
        return;
    }
    char mant[15];  // value = 0.mant * 10^(exp+1)
    int exp = 0;
    cifras_significativas(v, mant, exp);
    int punto = exp + 1;  // digits before the decimal point
    std::string todos;
    if (punto <= 0) {
        todos.assign(size_t(-punto), '0');
        todos.append(mant, 15);
        punto = 0;
    } else {
        todos.assign(mant, 15);
        if (int(todos.size()) < punto) todos.append(size_t(punto) - todos.size(), '0');
    }
    // todos: digits, with `punto` of them before the point
    const int necesarios = punto + decimales;
    if (int(todos.size()) < necesarios) todos.append(size_t(necesarios) - todos.size(), '0');
    const bool subir = int(todos.size()) > necesarios && todos[size_t(necesarios)] >= '5';
    todos.resize(size_t(qMax(0, necesarios)));
    if (subir) {
        int i = int(todos.size()) - 1;
        for (; i >= 0; --i) {
            if (todos[size_t(i)] == '9') {
                todos[size_t(i)] = '0';
            } else {
                ++todos[size_t(i)];
                break;
            }
        }
        if (i < 0) {
            todos.insert(todos.begin(), '1');
            ++punto;
        }
    }
    const size_t p = qMin(size_t(punto), todos.size());
    size_t cero = 0;  // leading zeros of the integer part, one digit kept
    while (cero + 1 < p && todos[cero] == '0') ++cero;
    entero = p == 0 ? std::string("0") : todos.substr(cero, p - cero);
    fraccion = todos.substr(p);
}

void digitos(double v, int decimales, QString& entero, QString& fraccion) {
    std::string e, f;
    digitos(v, decimales, e, f);
    entero = QString::fromLatin1(e.data(), qsizetype(e.size()));
    fraccion = QString::fromLatin1(f.data(), qsizetype(f.size()));
}

QString formato_general(double v, QChar decimal) {
    if (v == 0) return QStringLiteral("0");
    double a = std::fabs(v);
    QString s;
    if (a >= 1e11 || a < 1e-9) {
        s = QString::number(v, 'E', 5);
    } else {
        s = QString::number(v, 'f', 10);
        // at most 10 significant digits in all
        int enteros = a >= 1 ? int(std::floor(std::log10(a))) + 1 : 0;
        int dec = qMax(0, 10 - enteros);
        QString ent, fr;
        digitos(v, dec, ent, fr);
        while (!fr.isEmpty() && fr.endsWith(QLatin1Char('0'))) fr.chop(1);
        s = (v < 0 ? QStringLiteral("-") : QString()) + ent;
        if (!fr.isEmpty()) s += QLatin1Char('.') + fr;
    }
    s.replace(QLatin1Char('.'), decimal);
    return s;
}

struct SeccionNumero {
    QString prefijo, sufijo;
    int min_enteros = 0;
    int min_decimales = 0;
    int max_decimales = 0;
    bool miles = false;
    int porcentajes = 0;
    bool hay_digitos = false;
    bool texto_solo = false;
};

SeccionNumero analizar(const QString& s) {
    SeccionNumero r;
    bool en_numero = false, despues = false, en_decimales = false;
    QString* destino = &r.prefijo;
    for (int i = 0; i < s.size(); ++i) {
        QChar c = s[i];
        if (c == QLatin1Char('[')) {  // colour or condition: ignored
            int f = s.indexOf(QLatin1Char(']'), i);
            if (f < 0) break;
            i = f;
            continue;
        }
        if (c == QLatin1Char('"')) {
            int f = s.indexOf(QLatin1Char('"'), i + 1);
            if (f < 0) f = s.size();
            *destino += s.mid(i + 1, f - i - 1);
            i = f;
            if (en_numero) { despues = true; destino = &r.sufijo; }
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            *destino += s[++i];
            continue;
        }
        if ((c == QLatin1Char('_') || c == QLatin1Char('*')) && i + 1 < s.size()) {
            if (c == QLatin1Char('_')) *destino += QLatin1Char(' ');
            ++i;
            continue;
        }
        bool marcador = c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('?');
        if (marcador && !despues) {
            en_numero = true;
            r.hay_digitos = true;
            destino = &r.sufijo;
            if (en_decimales) {
                ++r.max_decimales;
                if (c != QLatin1Char('#')) r.min_decimales = r.max_decimales;
            } else if (c != QLatin1Char('#')) {
                ++r.min_enteros;
            }
            continue;
        }
        if (c == QLatin1Char('.') && !despues && (en_numero || (i + 1 < s.size() && (s[i + 1] == QLatin1Char('0') || s[i + 1] == QLatin1Char('#'))))) {
            en_numero = true;
            en_decimales = true;
            destino = &r.sufijo;
            continue;
        }
        if (c == QLatin1Char(',') && en_numero && !en_decimales && !despues) {
            r.miles = true;
            continue;
        }
        if (c == QLatin1Char('%')) {
            ++r.porcentajes;
            *destino += c;
            if (en_numero) despues = true;
            continue;
        }
        if (c == QLatin1Char('@')) {
            r.texto_solo = true;
            continue;
        }
        if (en_numero) despues = true;
        *destino += c;
    }
    return r;
}

}  // namespace

namespace {

// A format code taken apart once: a report formats thousands of amounts with the same few codes.
struct FormatoAnalizado {
    enum class Clase : quint8 { General, Fecha, Numero } clase = Clase::General;
    QString recortado;                 // the code without surrounding blanks
    std::vector<SeccionNumero> secciones;
    std::vector<bool> con_punto;       // each section holds a "."
};

const FormatoAnalizado& formato_analizado(const QString& formato) {
    struct Reciente {
        QString formato;
        std::shared_ptr<const FormatoAnalizado> analizado;
    };
    thread_local std::array<Reciente, 8> recientes;
    thread_local size_t siguiente = 0;
    // the same code is most often the same string, shared
    for (const Reciente& r : recientes)
        if (r.analizado && r.formato.constData() == formato.constData() && r.formato.size() == formato.size()) return *r.analizado;
    for (const Reciente& r : recientes)
        if (r.analizado && r.formato == formato) return *r.analizado;
    auto a = std::make_shared<FormatoAnalizado>();
    a->recortado = formato.trimmed();
    const QString& f = a->recortado;
    if (f.isEmpty() || f.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 || f == QLatin1String("@")) {
        a->clase = FormatoAnalizado::Clase::General;
    } else if (es_formato_fecha(f)) {
        a->clase = FormatoAnalizado::Clase::Fecha;
    } else {
        a->clase = FormatoAnalizado::Clase::Numero;
        const QStringList sec = secciones(f);
        for (qsizetype i = 0; i < sec.size() && i < 3; ++i) {
            a->secciones.push_back(analizar(sec[i]));
            a->con_punto.push_back(sec[i].contains(QLatin1Char('.')));
        }
    }
    Reciente& r = recientes[siguiente];
    siguiente = (siguiente + 1) % recientes.size();
    r = Reciente{formato, std::move(a)};
    return *r.analizado;
}

// The section of a number format that writes `valor`, and whether a "-" goes before it (the
// negative section writes its own sign or brackets).
size_t seccion_de(const FormatoAnalizado& fa, double valor, bool& signo) {
    signo = valor < 0;
    if (valor < 0 && fa.secciones.size() >= 2) {
        signo = false;
        return 1;
    }
    return valor == 0 && fa.secciones.size() >= 3 ? 2 : 0;
}

}  // namespace

QString formatear_numero_hoja(double valor, const QString& formato, QChar decimal, QChar miles) {
    if (!std::isfinite(valor)) return QStringLiteral("#NUM!");
    const FormatoAnalizado& fa = formato_analizado(formato);
    if (fa.clase == FormatoAnalizado::Clase::General) return formato_general(valor, decimal);
    if (fa.clase == FormatoAnalizado::Clase::Fecha) return formatear_fecha_hoja(serie_a_fecha(valor), fa.recortado);
    bool signo;
    const size_t elegida = seccion_de(fa, valor, signo);
    const SeccionNumero& s = fa.secciones[elegida];
    if (!s.hay_digitos) return s.prefijo + s.sufijo;
    double v = valor;
    for (int i = 0; i < s.porcentajes; ++i) v *= 100;
    std::string ent, fr;
    digitos(v, s.max_decimales, ent, fr);
    while (int(fr.size()) > s.min_decimales && !fr.empty() && fr.back() == '0') fr.pop_back();
    if (ent == "0" && s.min_enteros == 0) ent.clear();
    if (int(ent.size()) < s.min_enteros) ent.insert(0, size_t(s.min_enteros) - ent.size(), '0');
    const bool es_cero = ent.find_first_not_of('0') == std::string::npos && fr.find_first_not_of('0') == std::string::npos;
    QString r;
    r.reserve(s.prefijo.size() + s.sufijo.size() + qsizetype(ent.size() + ent.size() / 3 + fr.size()) + 3);
    if (signo && !es_cero) r += QLatin1Char('-');
    r += s.prefijo;
    const qsizetype inicio = r.size();
    const size_t n = ent.size();
    for (size_t i = 0; i < n; ++i) {
        r += QLatin1Char(ent[i]);
        const size_t quedan = n - 1 - i;
        if (s.miles && quedan > 0 && quedan % 3 == 0) r += miles;
    }
    if (!fr.empty() || (s.max_decimales > 0 && s.min_decimales > 0)) {
        r += decimal;
        r += QLatin1String(fr.data(), qsizetype(fr.size()));
    } else if (s.max_decimales > 0 && fr.empty() && fa.con_punto[elegida]) {
        r += decimal;
    }
    if (r.size() == inicio) r += QLatin1Char('0');
    r += s.sufijo;
    return r;
}

double valor_mostrado_hoja(double valor, const QString& formato) {
    if (!std::isfinite(valor) || valor == 0) return valor;
    const FormatoAnalizado& fa = formato_analizado(formato);
    if (fa.clase == FormatoAnalizado::Clase::Fecha) return valor;
    int decimales = 0, potencia = 0;  // the value shown is the digits times 10^-potencia
    if (fa.clase == FormatoAnalizado::Clase::General) {
        // 15 significant digits: the digits of the first one's power of ten and 14 below it
        const double a = std::fabs(valor);
        const int primera = int(std::floor(std::log10(a)));
        decimales = 14 - primera;
        if (decimales < 0 || decimales > 300) return valor;
    } else {
        bool signo;
        const SeccionNumero& s = fa.secciones[seccion_de(fa, valor, signo)];
        if (!s.hay_digitos || s.texto_solo) return valor;
        decimales = s.max_decimales;
        potencia = 2 * s.porcentajes;
    }
    double v = valor;
    for (int i = 0; i < potencia / 2; ++i) v *= 100;
    std::string ent, fr;
    digitos(v, decimales, ent, fr);
    // read back from its digits, so that the double is the one nearest to the number shown
    std::string texto = (valor < 0 ? "-" : "") + ent + (fr.empty() ? "" : "." + fr);
    if (potencia > 0) texto += "e-" + std::to_string(potencia);
    double r = 0;
    const auto leido = std::from_chars(texto.data(), texto.data() + texto.size(), r);
    if (leido.ec != std::errc()) return valor;
    return r == 0 ? 0.0 : r;  // a value shown as zero is no negative zero
}

quint32 forma_numero_hoja(double valor, const QString& formato) {
    if (!std::isfinite(valor)) return 0;
    const double v = std::fabs(valor);
    if (v < 1 || v >= 1e15) return 0;
    const FormatoAnalizado& fa = formato_analizado(formato);
    static constexpr double potencias[16] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (fa.clase == FormatoAnalizado::Clase::General) {
        // a whole number of up to ten digits is written as its digits (formato_general), with
        // its sign; the shape's section 0xff tells it from those of a number format
        if (v >= potencias[10] || v != std::trunc(v)) return 0;
        int m = 0;
        while (v >= potencias[m + 1]) ++m;
        return 1u << 31 | 0xffu << 8 | quint32(valor < 0) << 7 | quint32(m + 1);
    }
    if (fa.clase != FormatoAnalizado::Clase::Numero) return 0;
    bool signo;
    const size_t elegida = seccion_de(fa, valor, signo);
    const SeccionNumero& s = fa.secciones[elegida];
    if (!s.hay_digitos || s.porcentajes > 0 || s.min_decimales != s.max_decimales || s.max_decimales > 9) return 0;
    // Whole digits of v: digitos() rounds to 15 significant digits, then to the decimals, both
    // monotonically, so a value from 10^m keeps at least m + 1 digits; it may only reach 10^(m+1)
    // from within half a unit of the last decimal (plus the 15-digit rounding) below it: such
    // values are left out, with a wide margin.
    static constexpr double medias[10] = {0.5, 0.05, 0.005, 5e-4, 5e-5, 5e-6, 5e-7, 5e-8, 5e-9, 5e-10};
    int m = 0;
    while (m < 14 && v >= potencias[m + 1]) ++m;
    const double techo = potencias[m + 1];
    if (v >= techo - (2 * medias[s.max_decimales] + techo * 1e-13)) return 0;
    return 1u << 31 | quint32(elegida) << 8 | quint32(signo) << 7 | quint32(m + 1);
}

bool es_formato_fecha(const QString& formato) {
    bool comillas = false;
    for (int i = 0; i < formato.size(); ++i) {
        QChar c = formato[i];
        if (c == QLatin1Char('"')) comillas = !comillas;
        if (comillas) continue;
        if (c == QLatin1Char('[')) {
            int f = formato.indexOf(QLatin1Char(']'), i);
            if (f < 0) return false;
            i = f;
            continue;
        }
        if (c == QLatin1Char('\\')) { ++i; continue; }
        QChar l = c.toLower();
        if (l == QLatin1Char('d') || l == QLatin1Char('y') || l == QLatin1Char('m') || l == QLatin1Char('h') || l == QLatin1Char('s'))
            return true;
    }
    return false;
}

QString formatear_fecha_hoja(const QDate& fecha, const QString& formato) {
    if (!fecha.isValid()) return QString();
    QString f = formato.trimmed();
    if (f.isEmpty() || !es_formato_fecha(f)) return fecha.toString(QStringLiteral("dd/MM/yyyy"));
    QString r;
    bool hora_antes = false;
    for (int i = 0; i < f.size();) {
        QChar c = f[i];
        if (c == QLatin1Char('"')) {
            int e = f.indexOf(QLatin1Char('"'), i + 1);
            if (e < 0) e = f.size();
            r += f.mid(i + 1, e - i - 1);
            i = e + 1;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < f.size()) { r += f[i + 1]; i += 2; continue; }
        if (c == QLatin1Char('[')) { int e = f.indexOf(QLatin1Char(']'), i); i = e < 0 ? f.size() : e + 1; continue; }
        QChar l = c.toLower();
        int n = 1;
        while (i + n < f.size() && f[i + n].toLower() == l) ++n;
        if (l == QLatin1Char('d')) {
            if (n == 1) r += QString::number(fecha.day());
            else if (n == 2) r += QStringLiteral("%1").arg(fecha.day(), 2, 10, QLatin1Char('0'));
            else r += fecha.toString(n == 3 ? QStringLiteral("ddd") : QStringLiteral("dddd"));
        } else if (l == QLatin1Char('y')) {
            r += n <= 2 ? QStringLiteral("%1").arg(fecha.year() % 100, 2, 10, QLatin1Char('0')) : QString::number(fecha.year());
        } else if (l == QLatin1Char('m')) {
            // minutes after an hour part or before seconds: the date has none
            int j = i + n;
            while (j < f.size() && !f[j].isLetter()) ++j;
            bool minutos = (hora_antes || (j < f.size() && f[j].toLower() == QLatin1Char('s'))) && n <= 2;
            if (minutos) r += QStringLiteral("00");
            else if (n == 1) r += QString::number(fecha.month());
            else if (n == 2) r += QStringLiteral("%1").arg(fecha.month(), 2, 10, QLatin1Char('0'));
            else r += fecha.toString(n == 3 ? QStringLiteral("MMM") : QStringLiteral("MMMM"));
        } else if (l == QLatin1Char('h') || l == QLatin1Char('s')) {
            hora_antes = l == QLatin1Char('h');
            r += QString(qMin(n, 2), QLatin1Char('0'));
        } else {
            r += QString(n, c);
        }
        i += n;
    }
    return r;
}

bool fecha_de_cifras_fijas(const QString& formato) {
    // the same walk over the format as formatear_fecha_hoja
    const QString f = formato.trimmed();
    if (f.isEmpty() || !es_formato_fecha(f)) return true;  // "dd/MM/yyyy"
    bool hora_antes = false;
    for (int i = 0; i < f.size();) {
        const QChar c = f[i];
        if (c == QLatin1Char('"')) {
            const int e = f.indexOf(QLatin1Char('"'), i + 1);
            i = (e < 0 ? int(f.size()) : e) + 1;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < f.size()) { i += 2; continue; }
        if (c == QLatin1Char('[')) { const int e = f.indexOf(QLatin1Char(']'), i); i = e < 0 ? int(f.size()) : e + 1; continue; }
        const QChar l = c.toLower();
        int n = 1;
        while (i + n < f.size() && f[i + n].toLower() == l) ++n;
        if (l == QLatin1Char('d')) {
            if (n != 2) return false;
        } else if (l == QLatin1Char('m')) {
            int j = i + n;
            while (j < f.size() && !f[j].isLetter()) ++j;
            const bool minutos = (hora_antes || (j < f.size() && f[j].toLower() == QLatin1Char('s'))) && n <= 2;
            if (!minutos && n != 2) return false;
        } else if (l == QLatin1Char('h') || l == QLatin1Char('s')) {
            hora_antes = l == QLatin1Char('h');
        }
        i += n;
    }
    return true;
}

double fecha_a_serie(const QDate& fecha) {
    static const QDate base(1899, 12, 30);
    double d = double(base.daysTo(fecha));
    if (d < 61) d -= 1;  // dates before 1 March 1900 (the spreadsheet's 29 Feb 1900)
    return d;
}

QDate serie_a_fecha(double serie) {
    static const QDate base(1899, 12, 30);
    qint64 d = qint64(std::floor(serie));
    if (d < 61) d += 1;
    return base.addDays(d);
}

}  // namespace morvel
