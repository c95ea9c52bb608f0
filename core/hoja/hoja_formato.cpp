#include "core/hoja/hoja_formato.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>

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

// |v| (finite, not zero) with 15 significant digits, "d.dddddddddddddde+XX", as QString::number
// (v, 'e', 14) writes it. Both round correctly; they differ only on an exact half, which that one
// rounds up: a value whose 16th digit is a 5 (possibly such a half) is left to it.
QString cifras_significativas(double v) {
    char b[64];
    const auto r16 = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, 15);
    const char* e16 = std::find(b, r16.ptr, 'e');
    if (r16.ec != std::errc() || e16 == r16.ptr || *(e16 - 1) == '5') return QString::number(v, 'e', 14);
    const auto r15 = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, 14);
    if (r15.ec != std::errc()) return QString::number(v, 'e', 14);
    return QString::fromLatin1(b, r15.ptr - b);
}

// Decimal digits of |v| rounded to 15 significant digits, then to `decimales` places
// with halves away from zero. Returns integer and fraction digit texts.
void digitos(double v, int decimales, QString& entero, QString& fraccion) {
    v = std::fabs(v);
    if (v == 0 || !std::isfinite(v)) {
        entero = QStringLiteral("0");
        fraccion = QString(decimales, QLatin1Char('0'));
        return;
    }
    QString e = cifras_significativas(v);  // d.dddddddddddddde+XX
    int pe = e.indexOf(QLatin1Char('e'));
    int exp = e.mid(pe + 1).toInt();
    QString mant = e.left(pe);
    mant.remove(QLatin1Char('.'));  // 15 digits, value = 0.mant * 10^(exp+1)
    int punto = exp + 1;            // digits before the decimal point
    QString todos;
    if (punto <= 0) {
        todos = QString(-punto, QLatin1Char('0')) + mant;
        punto = 0;
    } else {
        todos = mant;
        if (todos.size() < punto) todos += QString(punto - todos.size(), QLatin1Char('0'));
    }
    // todos: digits, with `punto` of them before the point
    int necesarios = punto + decimales;
    if (todos.size() < necesarios) todos += QString(necesarios - todos.size(), QLatin1Char('0'));
    bool subir = todos.size() > necesarios && todos[necesarios].digitValue() >= 5;
    todos.truncate(necesarios);
    if (subir) {
        int i = todos.size() - 1;
        for (; i >= 0; --i) {
            if (todos[i] == QLatin1Char('9')) {
                todos[i] = QLatin1Char('0');
            } else {
                todos[i] = QChar(todos[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            todos.prepend(QLatin1Char('1'));
            ++punto;
        }
    }
    entero = todos.left(punto);
    fraccion = todos.mid(punto);
    while (entero.size() > 1 && entero[0] == QLatin1Char('0')) entero.remove(0, 1);
    if (entero.isEmpty()) entero = QStringLiteral("0");
}

QString con_miles(const QString& entero, QChar miles) {
    QString r;
    int n = entero.size();
    for (int i = 0; i < n; ++i) {
        r += entero[i];
        int quedan = n - 1 - i;
        if (quedan > 0 && quedan % 3 == 0) r += miles;
    }
    return r;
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

QString formatear_numero_hoja(double valor, const QString& formato, QChar decimal, QChar miles) {
    if (!std::isfinite(valor)) return QStringLiteral("#NUM!");
    QString f = formato.trimmed();
    if (f.isEmpty() || f.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 || f == QLatin1String("@"))
        return formato_general(valor, decimal);
    if (es_formato_fecha(f)) return formatear_fecha_hoja(serie_a_fecha(valor), f);
    QStringList sec = secciones(f);
    QString elegida = sec[0];
    bool signo = valor < 0;
    if (valor < 0 && sec.size() >= 2) {
        elegida = sec[1];
        signo = false;  // the negative section writes its own sign or brackets
    } else if (valor == 0 && sec.size() >= 3) {
        elegida = sec[2];
    }
    SeccionNumero s = analizar(elegida);
    if (!s.hay_digitos) return s.prefijo + s.sufijo;
    double v = valor;
    for (int i = 0; i < s.porcentajes; ++i) v *= 100;
    QString ent, fr;
    digitos(v, s.max_decimales, ent, fr);
    while (fr.size() > s.min_decimales && fr.endsWith(QLatin1Char('0'))) fr.chop(1);
    if (ent == QLatin1String("0") && s.min_enteros == 0) ent.clear();
    while (ent.size() < s.min_enteros) ent.prepend(QLatin1Char('0'));
    bool es_cero = ent.count(QLatin1Char('0')) == ent.size() && fr.count(QLatin1Char('0')) == fr.size();
    QString num = s.miles ? con_miles(ent, miles) : ent;
    if (!fr.isEmpty() || (s.max_decimales > 0 && s.min_decimales > 0)) num += decimal + fr;
    else if (s.max_decimales > 0 && fr.isEmpty() && elegida.contains(QLatin1Char('.'))) num += decimal;
    if (num.isEmpty()) num = QStringLiteral("0");
    return (signo && !es_cero ? QStringLiteral("-") : QString()) + s.prefijo + num + s.sufijo;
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
