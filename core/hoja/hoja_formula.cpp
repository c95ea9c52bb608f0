#include "core/hoja/hoja_formula.h"

#include <QSet>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>

namespace morvel {

namespace {

using Nodo = NodoFormula;
using NodoP = std::shared_ptr<const NodoFormula>;

const QSet<QString>& funciones_conocidas() {
    static const QSet<QString> f{
        QStringLiteral("SUM"),     QStringLiteral("ROUND"), QStringLiteral("ROUNDUP"), QStringLiteral("ROUNDDOWN"),
        QStringLiteral("IF"),      QStringLiteral("IFERROR"), QStringLiteral("MIN"),   QStringLiteral("MAX"),
        QStringLiteral("AVERAGE"), QStringLiteral("COUNT"), QStringLiteral("COUNTA"),  QStringLiteral("ABS"),
        QStringLiteral("INT"),     QStringLiteral("AND"),   QStringLiteral("OR"),      QStringLiteral("NOT"),
        QStringLiteral("CONCATENATE")};
    return f;
}

// The value of `t`, digits with at most one point and one digit at least, converted from its
// Latin-1 bytes: correctly rounded, so the same double QStringView::toDouble gives. False for
// any other text, or one longer than 64.
bool valor_digitos(QStringView t, double& v) {
    char b[64];
    const qsizetype n = t.size();
    if (n <= 0 || n > qsizetype(sizeof b)) return false;
    bool digito = false, punto = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') digito = true;
        else if (c == u'.' && !punto) punto = true;
        else return false;
        b[i] = char(c);
    }
    if (!digito) return false;
    const auto r = std::from_chars(b, b + n, v);
    return r.ec == std::errc() && r.ptr == b + n;
}

ValorHoja aritmetica(char16_t op, double x, double y);

// A binary node of an arithmetic operator between two numbers, or two such nodes, given the value
// its evaluation gives when that is a number (an error, as a division by 0, is left to it).
void plegar_constante(Nodo& n) {
    if (n.texto.size() != 1 || n.hijos.size() != 2) return;
    const char16_t op = n.texto[0].unicode();
    if (op != u'+' && op != u'-' && op != u'*' && op != u'/' && op != u'^') return;
    double v[2];
    for (size_t i = 0; i < 2; ++i) {
        const Nodo& h = *n.hijos[i];
        if (h.clase == Nodo::Clase::Numero) v[i] = h.numero;
        else if (h.clase == Nodo::Clase::Binario && h.constante) v[i] = h.valor_constante;
        else return;
    }
    const ValorHoja r = aritmetica(op, v[0], v[1]);
    if (r.tipo != ValorHoja::Tipo::Numero) return;
    n.constante = true;
    n.valor_constante = r.numero;
}

}  // namespace

bool leer_numero_formula(QStringView t, double& v) {
    // the numbers reports write converted from their digits; anything else (an exponent, a
    // second point, a long text) left to QStringView::toDouble
    if (valor_digitos(t, v)) return true;
    bool ok = false;
    v = t.toDouble(&ok);
    return ok;
}

namespace {

struct ErrorSintaxis {
    QString codigo;
};

class Analizador {
public:
    // filas: where the row numbers of the references read are noted, when given
    explicit Analizador(const QString& t, std::vector<std::pair<qsizetype, qsizetype>>* filas = nullptr) : t_(t), filas_(filas) {}

    NodoP analizar() {
        saltar();
        if (p_ < t_.size() && t_[p_] == QLatin1Char('=')) ++p_;
        NodoP n = comparacion();
        saltar();
        if (p_ != t_.size()) throw ErrorSintaxis{QStringLiteral("#ERROR!")};
        return n;
    }

private:
    void saltar() {
        while (p_ < t_.size() && t_[p_].isSpace()) ++p_;
    }
    bool ver(const char* s) {
        saltar();
        // compared in place: every operator tried at every level would otherwise copy a piece
        QLatin1String l(s);
        return p_ + l.size() <= t_.size() && QStringView(t_).mid(p_, l.size()) == l;
    }
    bool tomar(const char* s) {
        if (ver(s)) {
            p_ += int(qstrlen(s));
            return true;
        }
        return false;
    }
    static NodoP binario(const QString& op, NodoP a, NodoP b) {
        auto n = std::make_shared<Nodo>();
        n->clase = Nodo::Clase::Binario;
        n->texto = op;
        n->hijos = {std::move(a), std::move(b)};
        plegar_constante(*n);
        return n;
    }
    NodoP comparacion() {
        NodoP a = concatenacion();
        for (;;) {
            QString op;
            if (tomar("<>")) op = QStringLiteral("<>");
            else if (tomar("<=")) op = QStringLiteral("<=");
            else if (tomar(">=")) op = QStringLiteral(">=");
            else if (tomar("=")) op = QStringLiteral("=");
            else if (tomar("<")) op = QStringLiteral("<");
            else if (tomar(">")) op = QStringLiteral(">");
            else return a;
            a = binario(op, a, concatenacion());
        }
    }
    NodoP concatenacion() {
        NodoP a = suma();
        while (tomar("&")) a = binario(QStringLiteral("&"), a, suma());
        return a;
    }
    NodoP suma() {
        NodoP a = producto();
        for (;;) {
            if (tomar("+")) a = binario(QStringLiteral("+"), a, producto());
            else if (tomar("-")) a = binario(QStringLiteral("-"), a, producto());
            else return a;
        }
    }
    NodoP producto() {
        NodoP a = potencia();
        for (;;) {
            if (tomar("*")) a = binario(QStringLiteral("*"), a, potencia());
            else if (tomar("/")) a = binario(QStringLiteral("/"), a, potencia());
            else return a;
        }
    }
    NodoP potencia() {
        NodoP a = unario();
        while (tomar("^")) a = binario(QStringLiteral("^"), a, unario());
        return a;
    }
    NodoP unario() {
        if (tomar("-") || (ver("+") && tomar("+"))) {
            QChar op = t_[p_ - 1];
            auto n = std::make_shared<Nodo>();
            n->clase = Nodo::Clase::Unario;
            n->texto = op;
            n->hijos = {unario()};
            return n;
        }
        NodoP a = primario();
        while (tomar("%")) {
            auto n = std::make_shared<Nodo>();
            n->clase = Nodo::Clase::Porcentaje;
            n->hijos = {a};
            a = n;
        }
        return a;
    }
    // [$]LETTERS[$]DIGITS at p_; returns false (p_ unchanged) when none.
    bool referencia(int& col, int& fila, bool& abs_c, bool& abs_f) {
        int q = p_;
        abs_c = abs_f = false;
        if (q < t_.size() && t_[q] == QLatin1Char('$')) { abs_c = true; ++q; }
        int c0 = q;
        while (q < t_.size() && t_[q].isLetter() && t_[q].unicode() < 128) ++q;
        if (q == c0 || q - c0 > 3) return false;
        QString letras = t_.mid(c0, q - c0).toUpper();
        if (q < t_.size() && t_[q] == QLatin1Char('$')) { abs_f = true; ++q; }
        int f0 = q;
        while (q < t_.size() && t_[q].isDigit()) ++q;
        if (q == f0) return false;
        if (q < t_.size() && (t_[q].isLetter() || t_[q] == QLatin1Char('(') || t_[q] == QLatin1Char('_'))) return false;
        col = 0;
        for (QChar l : letras) col = col * 26 + (l.unicode() - 'A' + 1);
        fila = t_.mid(f0, q - f0).toInt();
        if (fila < 1 || col < 1) return false;
        p_ = q;
        if (filas_) filas_->emplace_back(f0, q);
        return true;
    }
    NodoP primario() {
        saltar();
        if (p_ >= t_.size()) throw ErrorSintaxis{QStringLiteral("#ERROR!")};
        QChar c = t_[p_];
        auto n = std::make_shared<Nodo>();
        if (c == QLatin1Char('(')) {
            ++p_;
            NodoP e = comparacion();
            if (!tomar(")")) throw ErrorSintaxis{QStringLiteral("#ERROR!")};
            return e;
        }
        if (c == QLatin1Char('"')) {
            QString s;
            ++p_;
            for (;;) {
                if (p_ >= t_.size()) throw ErrorSintaxis{QStringLiteral("#ERROR!")};
                if (t_[p_] == QLatin1Char('"')) {
                    if (p_ + 1 < t_.size() && t_[p_ + 1] == QLatin1Char('"')) { s += QLatin1Char('"'); p_ += 2; continue; }
                    ++p_;
                    break;
                }
                s += t_[p_++];
            }
            n->clase = Nodo::Clase::Texto;
            n->texto = s;
            return n;
        }
        if (c.isDigit() || c == QLatin1Char('.')) {
            int q = p_;
            while (q < t_.size() && (t_[q].isDigit() || t_[q] == QLatin1Char('.'))) ++q;
            if (q < t_.size() && (t_[q] == QLatin1Char('e') || t_[q] == QLatin1Char('E'))) {
                int r = q + 1;
                if (r < t_.size() && (t_[r] == QLatin1Char('+') || t_[r] == QLatin1Char('-'))) ++r;
                if (r < t_.size() && t_[r].isDigit()) {
                    q = r;
                    while (q < t_.size() && t_[q].isDigit()) ++q;
                }
            }
            double v;
            if (!leer_numero_formula(QStringView(t_).mid(p_, q - p_), v)) throw ErrorSintaxis{QStringLiteral("#ERROR!")};
            p_ = q;
            n->clase = Nodo::Clase::Numero;
            n->numero = v;
            return n;
        }
        if (c == QLatin1Char('#')) {
            static const char* errores[] = {"#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A", "#NULL!"};
            for (const char* e : errores) {
                if (tomar(e)) {
                    n->clase = Nodo::Clase::Error;
                    n->texto = QLatin1String(e);
                    return n;
                }
            }
            throw ErrorSintaxis{QStringLiteral("#ERROR!")};
        }
        int col, fila;
        bool ac, af;
        if (referencia(col, fila, ac, af)) {
            n->rango.columna1 = n->rango.columna2 = col;
            n->rango.fila1 = n->rango.fila2 = fila;
            n->absoluto = quint8((ac ? 1 : 0) | (af ? 2 : 0));
            n->clase = Nodo::Clase::Referencia;
            int guardado = p_;
            if (tomar(":")) {
                saltar();
                int c2, f2;
                if (!referencia(c2, f2, ac, af)) {
                    p_ = guardado;
                    throw ErrorSintaxis{QStringLiteral("#ERROR!")};
                }
                n->rango.columna1 = qMin(col, c2);
                n->rango.columna2 = qMax(col, c2);
                n->rango.fila1 = qMin(fila, f2);
                n->rango.fila2 = qMax(fila, f2);
                n->absoluto |= quint8((ac ? 4 : 0) | (af ? 8 : 0));
                n->clase = Nodo::Clase::RangoRef;
            }
            return n;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            int q = p_;
            while (q < t_.size() && (t_[q].isLetterOrNumber() || t_[q] == QLatin1Char('_') || t_[q] == QLatin1Char('.'))) ++q;
            QString nombre = t_.mid(p_, q - p_).toUpper();
            p_ = q;
            saltar();
            if (p_ < t_.size() && t_[p_] == QLatin1Char('(')) {
                ++p_;
                if (!funciones_conocidas().contains(nombre)) throw ErrorSintaxis{QStringLiteral("#NAME?")};
                n->clase = Nodo::Clase::Funcion;
                n->texto = nombre;
                if (!tomar(")")) {
                    for (;;) {
                        n->hijos.push_back(comparacion());
                        if (tomar(",") || tomar(";")) continue;
                        if (tomar(")")) break;
                        throw ErrorSintaxis{QStringLiteral("#ERROR!")};
                    }
                }
                return n;
            }
            if (nombre == QLatin1String("TRUE") || nombre == QLatin1String("FALSE")) {
                n->clase = Nodo::Clase::Logico;
                n->logico = nombre == QLatin1String("TRUE");
                return n;
            }
            throw ErrorSintaxis{QStringLiteral("#NAME?")};
        }
        throw ErrorSintaxis{QStringLiteral("#ERROR!")};
    }

    const QString& t_;
    std::vector<std::pair<qsizetype, qsizetype>>* filas_;
    int p_ = 0;
};

QString texto_numero(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

// Coercions in the manner of the spreadsheet.
bool a_numero(const ValorHoja& v, double& r, ValorHoja& error) {
    switch (v.tipo) {
    case ValorHoja::Tipo::Vacio: r = 0; return true;
    case ValorHoja::Tipo::Numero: r = v.numero; return true;
    case ValorHoja::Tipo::Logico: r = v.logico ? 1 : 0; return true;
    case ValorHoja::Tipo::Error: error = v; return false;
    case ValorHoja::Tipo::Texto: {
        bool ok = false;
        r = v.texto.trimmed().toDouble(&ok);
        if (!ok) { error = ValorHoja::de_error(QStringLiteral("#VALUE!")); return false; }
        return true;
    }
    }
    return false;
}

QString a_texto(const ValorHoja& v) {
    switch (v.tipo) {
    case ValorHoja::Tipo::Numero: return texto_numero(v.numero);
    case ValorHoja::Tipo::Texto: return v.texto;
    case ValorHoja::Tipo::Logico: return v.logico ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default: return QString();
    }
}

bool a_logico(const ValorHoja& v, bool& r, ValorHoja& error) {
    if (v.tipo == ValorHoja::Tipo::Texto) {
        QString t = v.texto.trimmed().toUpper();
        if (t == QLatin1String("TRUE")) { r = true; return true; }
        if (t == QLatin1String("FALSE")) { r = false; return true; }
        error = ValorHoja::de_error(QStringLiteral("#VALUE!"));
        return false;
    }
    double n;
    if (!a_numero(v, n, error)) return false;
    r = n != 0;
    return true;
}

}  // namespace

double a_15_cifras(double x) {
    if (!std::isfinite(x) || x <= 0) return QString::number(x, 'g', 15).toDouble();
    // 16 digits, correctly rounded: a tie at 15 can only be a value of exactly 16 digits ending in 5
    char b[800];
    const auto r16 = std::to_chars(b, b + sizeof b, x, std::chars_format::scientific, 15);
    bool empate = r16.ec == std::errc() && b[16] == '5';
    if (empate) {
        // every digit of the value (a double has at most 767 significant ones)
        const auto todo = std::to_chars(b, b + sizeof b, x, std::chars_format::scientific, 780);
        char* const e = std::find(b, todo.ptr, 'e');
        empate = todo.ec == std::errc() && b[16] == '5' && std::all_of(b + 17, e, [](char c) { return c == '0'; });
        if (empate) {
            // the 15 digits rounded away from zero, as the number's text does
            std::string t(b, b + 16);  // d.dddddddddddddd
            int i = 15;
            for (; i >= 0; --i) {
                if (t[size_t(i)] == '.') continue;
                if (t[size_t(i)] != '9') {
                    ++t[size_t(i)];
                    break;
                }
                t[size_t(i)] = '0';
            }
            if (i < 0) t.insert(t.begin(), '1');  // 9.99…9 became 10.00…0
            t.append(e, todo.ptr);
            double y = 0;
            const auto l = std::from_chars(t.data(), t.data() + t.size(), y);
            if (l.ec == std::errc()) return y;
            return QString::number(x, 'g', 15).toDouble();
        }
    }
    const auto r15 = std::to_chars(b, b + sizeof b, x, std::chars_format::scientific, 14);
    double y = 0;
    if (r15.ec != std::errc() || std::from_chars(b, r15.ptr, y).ec != std::errc()) return QString::number(x, 'g', 15).toDouble();
    return y;
}

namespace {

double redondear_excel(double v, int d, int modo) {  // modo 0 half away, 1 up (away), 2 down (toward zero)
    // 10 to 0..22 is exact, as pow gives it
    static constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double f = d >= 0 && d < int(std::size(kPotencias)) ? kPotencias[d] : std::pow(10.0, d);
    double x = std::fabs(v) * f;
    double r;
    // Far from the point where the rounding turns (a half, or a whole for the other two modes),
    // the value at 15 digits (within 6e-15 of it) and the value itself round alike, and so does
    // their sum with the half: that point is not read first.
    if (x < 1e15) {
        const double entero = std::floor(x), resto = x - entero;
        const double margen = 1e-12 * (x + 1);
        if (modo == 0 ? std::fabs(resto - 0.5) > margen : (resto > margen && resto < 1 - margen)) {
            if (modo == 0) r = std::floor(x + 0.5);
            else if (modo == 1) r = entero + 1;
            else r = entero;
            r /= f;
            return v < 0 ? -r : r;
        }
    }
    // correct the representation error before deciding (as the spreadsheet does with 15 digits)
    double x15 = a_15_cifras(x);
    if (modo == 0) r = std::floor(x15 + 0.5);
    else if (modo == 1) r = std::ceil(x15);
    else r = std::floor(x15);
    r /= f;
    return v < 0 ? -r : r;
}

// The value of x op y for an arithmetic operator (+ - * / ^), as the operators compute it.
ValorHoja aritmetica(char16_t op, double x, double y) {
    double r = 0;
    switch (op) {
    case u'+': r = x + y; break;
    case u'-': r = x - y; break;
    case u'*': r = x * y; break;
    case u'/':
        if (y == 0) return ValorHoja::de_error(QStringLiteral("#DIV/0!"));
        r = x / y;
        break;
    case u'^':
        r = std::pow(x, y);
        if (!std::isfinite(r)) return ValorHoja::de_error(QStringLiteral("#NUM!"));
        break;
    default: break;
    }
    return ValorHoja::de_numero(r);
}

// a op b for an arithmetic operator, as a binary node of two values computes it: the first error
// met, or the two values as numbers.
ValorHoja aritmetica_valores(char16_t op, const ValorHoja& a, const ValorHoja& b) {
    if (a.es_error()) return a;
    if (b.es_error()) return b;
    double x, y;
    ValorHoja e;
    if (!a_numero(a, x, e) || !a_numero(b, y, e)) return e;
    return aritmetica(op, x, y);
}

class Evaluador {
public:
    Evaluador(const Hoja& h, int filas_movidas) : h_(h), movidas_(filas_movidas) {}

    ValorHoja eval(const Nodo& n) {
        switch (n.clase) {
        case Nodo::Clase::Numero: return ValorHoja::de_numero(n.numero);
        case Nodo::Clase::Texto: return ValorHoja::de_texto(n.texto);
        case Nodo::Clase::Logico: return ValorHoja::de_logico(n.logico);
        case Nodo::Clase::Error: return ValorHoja::de_error(n.texto);
        case Nodo::Clase::Referencia: return h_.evaluar_celda(n.rango.columna1, n.rango.fila1 + movidas_);
        case Nodo::Clase::RangoRef: return ValorHoja::de_error(QStringLiteral("#VALUE!"));
        case Nodo::Clase::Porcentaje: {
            ValorHoja a = eval(*n.hijos[0]), e;
            double x;
            if (!a_numero(a, x, e)) return e;
            return ValorHoja::de_numero(x / 100);
        }
        case Nodo::Clase::Unario: {
            ValorHoja a = eval(*n.hijos[0]), e;
            double x;
            if (!a_numero(a, x, e)) return e;
            return ValorHoja::de_numero(n.texto == QLatin1String("-") ? -x : x);
        }
        case Nodo::Clase::Binario: return n.constante ? ValorHoja::de_numero(n.valor_constante) : binario(n);
        case Nodo::Clase::Funcion: return funcion(n);
        }
        return ValorHoja::de_error(QStringLiteral("#VALUE!"));
    }

private:
    // a reference's block on the rows the formula stands for
    Rango movido(const Rango& r) const { return movidas_ ? Rango{r.columna1, r.fila1 + movidas_, r.columna2, r.fila2 + movidas_} : r; }

    ValorHoja binario(const Nodo& n) {
        ValorHoja a = eval(*n.hijos[0]);
        ValorHoja b = eval(*n.hijos[1]);
        const QString& op = n.texto;
        if (a.es_error()) return a;
        if (b.es_error()) return b;
        // the arithmetic operators first (what amounts are made of), between two numbers without
        // their conversions
        if (op.size() == 1 && op[0] != u'&' && op[0] != u'=' && op[0] != u'<' && op[0] != u'>') {
            if (a.tipo == ValorHoja::Tipo::Numero && b.tipo == ValorHoja::Tipo::Numero) return aritmetica(op[0].unicode(), a.numero, b.numero);
            return aritmetica_valores(op[0].unicode(), a, b);
        }
        if (op == QLatin1String("&")) return ValorHoja::de_texto(a_texto(a) + a_texto(b));
        if (op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("<") || op == QLatin1String(">") ||
            op == QLatin1String("<=") || op == QLatin1String(">="))
            return ValorHoja::de_logico(comparar(a, b, op));
        return aritmetica_valores(op.size() == 1 ? op[0].unicode() : u'\0', a, b);
    }

    static int rango_tipo(const ValorHoja& v) {  // numbers < texts < logicals
        switch (v.tipo) {
        case ValorHoja::Tipo::Texto: return 1;
        case ValorHoja::Tipo::Logico: return 2;
        default: return 0;
        }
    }
    static bool comparar(ValorHoja a, ValorHoja b, const QString& op) {
        // an empty cell compares as 0, "" or FALSE according to the other side
        if (a.tipo == ValorHoja::Tipo::Vacio) a = b.tipo == ValorHoja::Tipo::Texto ? ValorHoja::de_texto(QString()) : b.tipo == ValorHoja::Tipo::Logico ? ValorHoja::de_logico(false) : ValorHoja::de_numero(0);
        if (b.tipo == ValorHoja::Tipo::Vacio) b = a.tipo == ValorHoja::Tipo::Texto ? ValorHoja::de_texto(QString()) : a.tipo == ValorHoja::Tipo::Logico ? ValorHoja::de_logico(false) : ValorHoja::de_numero(0);
        int c;
        if (rango_tipo(a) != rango_tipo(b)) c = rango_tipo(a) < rango_tipo(b) ? -1 : 1;
        else if (a.tipo == ValorHoja::Tipo::Texto) c = QString::compare(a.texto, b.texto, Qt::CaseInsensitive);
        else if (a.tipo == ValorHoja::Tipo::Logico) c = int(a.logico) - int(b.logico);
        else c = a.numero < b.numero ? -1 : (a.numero > b.numero ? 1 : 0);
        if (op == QLatin1String("=")) return c == 0;
        if (op == QLatin1String("<>")) return c != 0;
        if (op == QLatin1String("<")) return c < 0;
        if (op == QLatin1String(">")) return c > 0;
        if (op == QLatin1String("<=")) return c <= 0;
        return c >= 0;
    }

    // Walks the values of the arguments: each range cell is given with desde_rango = true.
    bool recorrer(const Nodo& n, ValorHoja& error, const std::function<bool(const ValorHoja&, bool)>& f) {
        for (const auto& h : n.hijos) {
            if (h->clase == Nodo::Clase::RangoRef) {
                const Rango r = movido(h->rango);
                for (int fi = r.fila1; fi <= r.fila2; ++fi)
                    for (int c = r.columna1; c <= r.columna2; ++c) {
                        ValorHoja v = h_.evaluar_celda(c, fi);
                        if (!f(v, true)) { error = v; return false; }
                    }
            } else {
                ValorHoja v = eval(*h);
                bool desde_ref = h->clase == Nodo::Clase::Referencia;
                if (!f(v, desde_ref)) { error = v; return false; }
            }
        }
        return true;
    }

    // Numbers of the arguments: in ranges/references only numbers count; direct values are converted.
    bool numeros(const Nodo& n, std::vector<double>& r, ValorHoja& error) {
        ValorHoja err;
        bool ok = recorrer(n, error, [&](const ValorHoja& v, bool ref) {
            if (v.es_error()) return false;
            if (ref) {
                if (v.tipo == ValorHoja::Tipo::Numero) r.push_back(v.numero);
                return true;
            }
            double x;
            if (!a_numero(v, x, err)) return false;
            r.push_back(x);
            return true;
        });
        if (!ok && !error.es_error()) error = err;
        if (!ok && error.tipo != ValorHoja::Tipo::Error) error = ValorHoja::de_error(QStringLiteral("#VALUE!"));
        return ok;
    }

    ValorHoja funcion(const Nodo& n) {
        const QString& f = n.texto;
        const auto& a = n.hijos;
        auto cuenta = [&](int minimo, int maximo) { return int(a.size()) >= minimo && int(a.size()) <= maximo; };
        ValorHoja e;
        // each name compared only with the names of its first letter (a sheet evaluates thousands)
        const char16_t inicial = f.isEmpty() ? u'\0' : f.front().unicode();
        if (inicial == u'S' && f == QLatin1String("SUM")) {
            // A sum of cells and blocks (the totals of every page) adds their numbers as they are
            // met, in the order the general case collects them.
            bool solo_celdas = true;
            for (const auto& h : a)
                if (h->clase != Nodo::Clase::RangoRef && h->clase != Nodo::Clase::Referencia) { solo_celdas = false; break; }
            if (solo_celdas) {
                double s = 0;
                for (const auto& h : a)
                    if (!h_.sumar_numeros(movido(h->rango), s, e)) return e;
                return ValorHoja::de_numero(s);
            }
        }
        if ((inicial == u'S' || inicial == u'M' || inicial == u'A') &&
            (f == QLatin1String("SUM") || f == QLatin1String("MIN") || f == QLatin1String("MAX") || f == QLatin1String("AVERAGE"))) {
            std::vector<double> v;
            if (!numeros(n, v, e)) return e;
            if (f == QLatin1String("SUM")) {
                double s = 0;
                for (double x : v) s += x;
                return ValorHoja::de_numero(s);
            }
            if (v.empty()) return f == QLatin1String("AVERAGE") ? ValorHoja::de_error(QStringLiteral("#DIV/0!")) : ValorHoja::de_numero(0);
            double r = v[0];
            if (f == QLatin1String("MIN")) { for (double x : v) r = qMin(r, x); }
            else if (f == QLatin1String("MAX")) { for (double x : v) r = qMax(r, x); }
            else { r = 0; for (double x : v) r += x; r /= double(v.size()); }
            return ValorHoja::de_numero(r);
        }
        if (inicial == u'C' && (f == QLatin1String("COUNT") || f == QLatin1String("COUNTA"))) {
            bool todos = f == QLatin1String("COUNTA");
            double k = 0;
            recorrer(n, e, [&](const ValorHoja& v, bool ref) {
                if (todos) { if (v.tipo != ValorHoja::Tipo::Vacio) ++k; }
                else if (v.tipo == ValorHoja::Tipo::Numero) ++k;
                else if (!ref && v.tipo != ValorHoja::Tipo::Error) { double x; ValorHoja z; if (a_numero(v, x, z)) ++k; }
                return true;
            });
            return ValorHoja::de_numero(k);
        }
        // (the name compared once: a list rounds on every row)
        if (const int modo = inicial != u'R'                  ? -1
                             : f == QLatin1String("ROUND")     ? 0
                             : f == QLatin1String("ROUNDUP")   ? 1
                             : f == QLatin1String("ROUNDDOWN") ? 2
                                                               : -1;
            modo >= 0) {
            if (!cuenta(2, 2)) return ValorHoja::de_error(QStringLiteral("#VALUE!"));
            double x, d;
            if (!a_numero(eval(*a[0]), x, e) || !a_numero(eval(*a[1]), d, e)) return e;
            return ValorHoja::de_numero(redondear_excel(x, int(std::trunc(d)), modo));
        }
        if (inicial == u'I' && f == QLatin1String("IF")) {
            if (!cuenta(1, 3)) return ValorHoja::de_error(QStringLiteral("#VALUE!"));
            bool c;
            if (!a_logico(eval(*a[0]), c, e)) return e;
            if (c) return a.size() >= 2 ? eval(*a[1]) : ValorHoja::de_logico(true);
            return a.size() >= 3 ? eval(*a[2]) : ValorHoja::de_logico(false);
        }
        if (inicial == u'I' && f == QLatin1String("IFERROR")) {
            if (!cuenta(2, 2)) return ValorHoja::de_error(QStringLiteral("#VALUE!"));
            ValorHoja v = eval(*a[0]);
            return v.es_error() ? eval(*a[1]) : v;
        }
        if ((inicial == u'A' || inicial == u'I') && (f == QLatin1String("ABS") || f == QLatin1String("INT"))) {
            if (!cuenta(1, 1)) return ValorHoja::de_error(QStringLiteral("#VALUE!"));
            double x;
            if (!a_numero(eval(*a[0]), x, e)) return e;
            return ValorHoja::de_numero(f == QLatin1String("ABS") ? std::fabs(x) : std::floor(x));
        }
        if ((inicial == u'A' || inicial == u'O') && (f == QLatin1String("AND") || f == QLatin1String("OR"))) {
            bool y = f == QLatin1String("AND");
            bool r = y, alguno = false;
            ValorHoja err;
            bool ok = recorrer(n, e, [&](const ValorHoja& v, bool ref) {
                if (v.es_error()) return false;
                if (ref && (v.tipo == ValorHoja::Tipo::Vacio || v.tipo == ValorHoja::Tipo::Texto)) return true;
                bool b;
                if (!a_logico(v, b, err)) return false;
                alguno = true;
                r = y ? (r && b) : (r || b);
                return true;
            });
            if (!ok) return e.es_error() ? e : err;
            if (!alguno) return ValorHoja::de_error(QStringLiteral("#VALUE!"));
            return ValorHoja::de_logico(r);
        }
        if (inicial == u'N' && f == QLatin1String("NOT")) {
            if (!cuenta(1, 1)) return ValorHoja::de_error(QStringLiteral("#VALUE!"));
            bool b;
            if (!a_logico(eval(*a[0]), b, e)) return e;
            return ValorHoja::de_logico(!b);
        }
        if (inicial == u'C' && f == QLatin1String("CONCATENATE")) {
            QString s;
            for (const auto& h : a) {
                ValorHoja v = eval(*h);
                if (v.es_error()) return v;
                s += a_texto(v);
            }
            return ValorHoja::de_texto(s);
        }
        return ValorHoja::de_error(QStringLiteral("#NAME?"));
    }

    const Hoja& h_;
    int movidas_;
};

QString referencia_texto(int col, int fila, bool ac, bool af) {
    return (ac ? QStringLiteral("$") : QString()) + letras_columna(col) + (af ? QStringLiteral("$") : QString()) + QString::number(fila);
}

int precedencia(const QString& op) {
    if (op == QLatin1String("^")) return 5;
    if (op == QLatin1String("*") || op == QLatin1String("/")) return 4;
    if (op == QLatin1String("+") || op == QLatin1String("-")) return 3;
    if (op == QLatin1String("&")) return 2;
    return 1;
}

}  // namespace

namespace {

// A plain number at `p`: digits, or digits, a point and digits; its end, or -1.
qsizetype fin_numero_simple(const QString& t, qsizetype p) {
    const qsizetype inicio = p;
    while (p < t.size() && t[p].unicode() >= '0' && t[p].unicode() <= '9') ++p;
    if (p == inicio) return -1;
    if (p < t.size() && t[p] == QLatin1Char('.')) {
        const qsizetype decimales = ++p;
        while (p < t.size() && t[p].unicode() >= '0' && t[p].unicode() <= '9') ++p;
        if (p == decimales) return -1;
    }
    return p;
}

// The value of the plain number t[desde, hasta) (digits with at most one point): correctly
// rounded, so the same double the full reading's conversion gives. False when too long.
bool valor_numero_simple(const QString& t, qsizetype desde, qsizetype hasta, double& v) {
    return valor_digitos(QStringView(t).mid(desde, hasta - desde), v);
}

NodoP nodo_numero(double v) {
    auto n = std::make_shared<Nodo>();
    n->clase = Nodo::Clase::Numero;
    n->numero = v;
    return n;
}

NodoP nodo_binario(QChar op, NodoP a, NodoP b) {
    auto n = std::make_shared<Nodo>();
    n->clase = Nodo::Clase::Binario;
    switch (op.unicode()) {
    case '+': n->texto = QStringLiteral("+"); break;
    case '-': n->texto = QStringLiteral("-"); break;
    case '*': n->texto = QStringLiteral("*"); break;
    default: n->texto = QStringLiteral("/"); break;
    }
    n->hijos = {std::move(a), std::move(b)};
    plegar_constante(*n);
    return n;
}

// Reports write amounts by the thousand as formulas of plain numbers: "=125.5", "=-0.25",
// "=125.5*1", "=-3/36.5". Such a text, without blanks, is read here as the full reading takes
// it (a leading minus binds to the first number, the operator joins the two); false for any
// other text, which the full reading takes.
bool leer_numeros_simples(const QString& t, FormulaCompacta& f) {
    qsizetype p = t.startsWith(QLatin1Char('=')) ? 1 : 0;
    const bool menos = p < t.size() && t[p] == QLatin1Char('-');
    if (menos) ++p;
    const qsizetype fin1 = fin_numero_simple(t, p);
    if (fin1 < 0) return false;
    QChar op;
    qsizetype inicio2 = -1, fin2 = -1;
    if (fin1 < t.size()) {
        op = t[fin1];
        if (op != QLatin1Char('*') && op != QLatin1Char('/') && op != QLatin1Char('+') && op != QLatin1Char('-')) return false;
        inicio2 = fin1 + 1;
        fin2 = fin_numero_simple(t, inicio2);
        if (fin2 != t.size()) return false;
    }
    double v1 = 0, v2 = 0;
    if (!valor_numero_simple(t, p, fin1, v1)) return false;
    if (inicio2 >= 0 && !valor_numero_simple(t, inicio2, fin2, v2)) return false;
    f = FormulaCompacta();
    f.clase = FormulaCompacta::Clase::Numeros;
    f.menos = menos;
    f.operador = inicio2 < 0 ? 0 : char(op.unicode());
    f.numeros[0] = v1;
    f.numeros[1] = v2;
    return true;
}

// A cell reference [$]LETTERS[$]DIGITS at `p` as the full reading takes it (one to three
// letters, a row from 1); its end, or -1 for anything else. Lower-case letters are left to the
// full reading.
qsizetype referencia_simple(const QString& t, qsizetype p, int& columna, int& fila, quint8& absoluto) {
    absoluto = 0;
    if (p < t.size() && t[p] == QLatin1Char('$')) { absoluto |= 1; ++p; }
    const qsizetype c0 = p;
    columna = 0;
    while (p < t.size() && t[p].unicode() >= 'A' && t[p].unicode() <= 'Z') columna = columna * 26 + (t[p++].unicode() - 'A' + 1);
    if (p == c0 || p - c0 > 3) return -1;
    if (p < t.size() && t[p] == QLatin1Char('$')) { absoluto |= 2; ++p; }
    const qsizetype f0 = p;
    qint64 f = 0;
    while (p < t.size() && t[p].unicode() >= '0' && t[p].unicode() <= '9') f = f * 10 + (t[p++].unicode() - '0');
    if (p == f0 || p - f0 > 9 || f < 1) return -1;
    // what the full reading refuses or reads otherwise after a reference
    if (p < t.size()) {
        const QChar c = t[p];
        if (c.isLetterOrNumber() || c == QLatin1Char('(') || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('.')) return -1;
    }
    fila = int(f);
    return p;
}

NodoP nodo_referencia(int columna, int fila, quint8 absoluto) {
    auto n = std::make_shared<Nodo>();
    n->clase = Nodo::Clase::Referencia;
    n->rango.columna1 = n->rango.columna2 = columna;
    n->rango.fila1 = n->rango.fila2 = fila;
    n->absoluto = absoluto;
    return n;
}

// The sum of a block or a cell that reports write on every page ("=SUM(L9:L30)"). Such a text,
// without blanks, is read here into the very tree the full reading builds; null for any other
// text.
NodoP suma_simple(const QString& t) {
    const qsizetype p = t.startsWith(QLatin1Char('=')) ? 1 : 0;
    if (t.size() - p >= 7 && QStringView(t).mid(p, 4) == QLatin1String("SUM(") && t.endsWith(QLatin1Char(')'))) {
        int c1, f1;
        quint8 a1;
        qsizetype q = referencia_simple(t, p + 4, c1, f1, a1);
        if (q < 0) return nullptr;
        NodoP hijo;
        if (t[q] == QLatin1Char(':')) {
            int c2, f2;
            quint8 a2;
            const qsizetype r = referencia_simple(t, q + 1, c2, f2, a2);
            if (r != t.size() - 1) return nullptr;
            auto n = std::make_shared<Nodo>();
            n->clase = Nodo::Clase::RangoRef;
            n->rango.columna1 = qMin(c1, c2);
            n->rango.columna2 = qMax(c1, c2);
            n->rango.fila1 = qMin(f1, f2);
            n->rango.fila2 = qMax(f1, f2);
            n->absoluto = quint8(a1 | a2 << 2);
            hijo = std::move(n);
        } else if (q == t.size() - 1) {
            hijo = nodo_referencia(c1, f1, a1);
        } else {
            return nullptr;
        }
        auto f = std::make_shared<Nodo>();
        f->clase = Nodo::Clase::Funcion;
        f->texto = QStringLiteral("SUM");
        f->hijos = {std::move(hijo)};
        return f;
    }
    return nullptr;
}

// References joined by + and - ("=H7+F8-G8", a running balance), at most
// FormulaCompacta::kMaxReferencias of them, or two references multiplied or divided ("=D8*E8",
// an amount: alone, so that reading from the left is the operators' own order), read as the full
// reading takes them; false for any other text.
bool leer_referencias_simples(const QString& t, FormulaCompacta& f) {
    qsizetype p = t.startsWith(QLatin1Char('=')) ? 1 : 0;
    FormulaCompacta r;
    r.clase = FormulaCompacta::Clase::Referencias;
    bool producto = false;
    for (;;) {
        int c, fi;
        quint8 ab;
        const qsizetype q = referencia_simple(t, p, c, fi, ab);
        if (q < 0 || r.cuantas == FormulaCompacta::kMaxReferencias) return false;
        r.signos[r.cuantas] = r.cuantas ? char(t[p - 1].unicode()) : 0;
        r.columnas[r.cuantas] = c;
        r.filas[r.cuantas] = fi;
        r.absolutos[r.cuantas] = ab;
        ++r.cuantas;
        if (q == t.size()) break;
        if (producto) return false;
        if (t[q] == QLatin1Char('*') || t[q] == QLatin1Char('/')) {
            if (r.cuantas != 1) return false;
            producto = true;
        } else if (t[q] != QLatin1Char('+') && t[q] != QLatin1Char('-')) {
            return false;
        }
        p = q + 1;
    }
    f = r;
    return true;
}

}  // namespace

bool leer_formula_compacta(const QString& formula, FormulaCompacta& f) {
    return leer_numeros_simples(formula, f) || leer_referencias_simples(formula, f);
}

std::shared_ptr<const NodoFormula> arbol_compacto(const FormulaCompacta& f) {
    NodoP a;
    if (f.clase == FormulaCompacta::Clase::Numeros) {
        a = nodo_numero(f.numeros[0]);
        if (f.menos) {
            auto u = std::make_shared<Nodo>();
            u->clase = Nodo::Clase::Unario;
            u->texto = QStringLiteral("-");
            u->hijos = {std::move(a)};
            a = std::move(u);
        }
        if (f.operador) a = nodo_binario(QLatin1Char(f.operador), std::move(a), nodo_numero(f.numeros[1]));
    } else if (f.clase == FormulaCompacta::Clase::Referencias) {
        for (int i = 0; i < f.cuantas; ++i) {
            NodoP r = nodo_referencia(f.columnas[i], f.filas[i], f.absolutos[i]);
            a = a ? nodo_binario(QLatin1Char(f.signos[i]), std::move(a), std::move(r)) : std::move(r);
        }
    }
    return a;
}

ValorHoja evaluar_compacta(const FormulaCompacta& f, const Hoja& hoja) {
    if (f.clase == FormulaCompacta::Clase::Numeros) {
        const double x = f.menos ? -f.numeros[0] : f.numeros[0];
        return f.operador ? aritmetica(char16_t(f.operador), x, f.numeros[1]) : ValorHoja::de_numero(x);
    }
    if (f.clase != FormulaCompacta::Clase::Referencias || f.cuantas == 0) return ValorHoja::de_error(QStringLiteral("#VALUE!"));
    // each reference read in turn, as the tree's nodes (joined from the left) read them
    ValorHoja a = hoja.evaluar_celda(f.columnas[0], f.filas[0]);
    for (int i = 1; i < f.cuantas; ++i) a = aritmetica_valores(char16_t(f.signos[i]), a, hoja.evaluar_celda(f.columnas[i], f.filas[i]));
    return a;
}

namespace {

// The rows of `t` when it is `forma`'s text with other row numbers (1 to 999,999,999, in ASCII
// digits) at its references' places; false otherwise.
bool filas_de_forma(const FormaFormula& forma, const QString& t, std::vector<int>& filas) {
    filas.clear();
    const QStringView m(forma.texto), n(t);
    qsizetype i = 0, j = 0;
    for (const auto& [desde, hasta] : forma.filas) {
        const qsizetype largo = desde - i;
        if (j + largo > n.size() || n.mid(j, largo) != m.mid(i, largo)) return false;
        j += largo;
        const qsizetype d = j;
        qint64 v = 0;
        while (j < n.size() && n[j].unicode() >= '0' && n[j].unicode() <= '9') {
            if (j - d == 9) return false;
            v = v * 10 + (n[j++].unicode() - '0');
        }
        if (j == d || v < 1) return false;
        filas.push_back(int(v));
        i = hasta;
    }
    return n.size() - j == m.size() - i && n.mid(j) == m.mid(i);
}

// How many row numbers the references of a tree hold (a range two).
int filas_del_arbol(const Nodo& n) {
    if (n.clase == Nodo::Clase::Referencia) return 1;
    if (n.clase == Nodo::Clase::RangoRef) return 2;
    int k = 0;
    for (const auto& h : n.hijos) k += filas_del_arbol(*h);
    return k;
}

// The tree `n` with each reference's rows given by `fila` (called for each row number in the
// order of the text, a range's two in turn, with the row the tree holds), as the full reading
// builds it from them; the branches without references are shared.
template <class F> NodoP con_filas(const NodoP& n, F& fila) {
    if (n->clase == Nodo::Clase::Referencia || n->clase == Nodo::Clase::RangoRef) {
        auto r = std::make_shared<Nodo>(*n);
        if (n->clase == Nodo::Clase::Referencia) {
            r->rango.fila1 = r->rango.fila2 = fila(n->rango.fila1);
        } else {
            const int a = fila(n->rango.fila1), b = fila(n->rango.fila2);
            r->rango.fila1 = qMin(a, b);
            r->rango.fila2 = qMax(a, b);
        }
        return r;
    }
    // the children copied from the first one that changes
    std::vector<NodoP> hijos;
    for (size_t i = 0; i < n->hijos.size(); ++i) {
        NodoP h = con_filas(n->hijos[i], fila);
        if (hijos.empty() && h == n->hijos[i]) continue;
        if (hijos.empty()) {
            hijos.reserve(n->hijos.size());
            hijos.assign(n->hijos.begin(), n->hijos.begin() + qsizetype(i));
        }
        hijos.push_back(std::move(h));
    }
    if (hijos.empty()) return n;
    auto r = std::make_shared<Nodo>();
    r->clase = n->clase;
    r->numero = n->numero;
    r->texto = n->texto;
    r->logico = n->logico;
    r->rango = n->rango;
    r->absoluto = n->absoluto;
    r->hijos = std::move(hijos);
    return r;
}

// The same with the rows of the text, in its order.
NodoP con_filas(const NodoP& n, const int*& filas) {
    auto siguiente = [&filas](int) { return *filas++; };
    return con_filas(n, siguiente);
}

}  // namespace

std::shared_ptr<const NodoFormula> analizar_formula(const QString& formula, FormaFormula* formas, int cuantas, int& siguiente) {
    FormulaCompacta f;
    if (leer_formula_compacta(formula, f)) return arbol_compacto(f);
    if (NodoP n = suma_simple(formula)) return n;
    thread_local std::vector<int> filas;
    for (int i = 0; i < cuantas; ++i) {
        const FormaFormula& forma = formas[i];
        if (forma.arbol && filas_de_forma(forma, formula, filas)) {
            const int* p = filas.data();
            return con_filas(forma.arbol, p);
        }
    }
    thread_local std::vector<std::pair<qsizetype, qsizetype>> lugares;
    lugares.clear();
    NodoP n;
    try {
        n = Analizador(formula, &lugares).analizar();
    } catch (const ErrorSintaxis& e) {
        auto x = std::make_shared<NodoFormula>();
        x->clase = NodoFormula::Clase::Error;
        x->texto = e.codigo;
        return x;
    }
    // kept when the tree holds just the rows noted (and one at least)
    if (!lugares.empty() && filas_del_arbol(*n) == int(lugares.size())) {
        FormaFormula& nueva = formas[siguiente];
        nueva.texto = formula;
        nueva.filas = lugares;
        nueva.arbol = n;
        siguiente = (siguiente + 1) % cuantas;
    }
    return n;
}

bool leer_forma_formula(const QString& formula, FormaFormula& forma) {
    std::vector<std::pair<qsizetype, qsizetype>> lugares;
    NodoP n;
    try {
        n = Analizador(formula, &lugares).analizar();
    } catch (const ErrorSintaxis&) {
        return false;
    }
    for (const auto& [desde, hasta] : lugares)
        for (qsizetype i = desde; i < hasta; ++i)
            if (formula[i].unicode() < u'0' || formula[i].unicode() > u'9') return false;
    forma.texto = formula;
    forma.filas = std::move(lugares);
    // the tree of another row's text comes from this one only where analizar_formula takes it
    // from a shape
    FormulaCompacta f;
    const bool propio = !forma.filas.empty() && filas_del_arbol(*n) == int(forma.filas.size()) && !leer_formula_compacta(formula, f) &&
                        !suma_simple(formula);
    forma.arbol = propio ? std::move(n) : nullptr;
    return true;
}

std::shared_ptr<const NodoFormula> arbol_de_forma(const FormaFormula& forma, const int* filas) { return con_filas(forma.arbol, filas); }

std::shared_ptr<const NodoFormula> arbol_movido(const std::shared_ptr<const NodoFormula>& arbol, int filas) {
    auto mover = [filas](int fila) { return fila + filas; };
    return filas ? con_filas(arbol, mover) : arbol;
}

std::shared_ptr<const NodoFormula> analizar_formula(const QString& formula) {
    FormulaCompacta f;
    if (leer_formula_compacta(formula, f)) return arbol_compacto(f);
    if (NodoP n = suma_simple(formula)) return n;
    try {
        return Analizador(formula).analizar();
    } catch (const ErrorSintaxis& e) {
        auto n = std::make_shared<NodoFormula>();
        n->clase = NodoFormula::Clase::Error;
        n->texto = e.codigo;
        return n;
    }
}

QString escribir_formula(const NodoFormula& n) {
    switch (n.clase) {
    case NodoFormula::Clase::Numero: return texto_numero(n.numero);
    case NodoFormula::Clase::Texto: return QLatin1Char('"') + QString(n.texto).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    case NodoFormula::Clase::Logico: return n.logico ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case NodoFormula::Clase::Error: return n.texto;
    case NodoFormula::Clase::Referencia:
        return referencia_texto(n.rango.columna1, n.rango.fila1, n.absoluto & 1, n.absoluto & 2);
    case NodoFormula::Clase::RangoRef:
        return referencia_texto(n.rango.columna1, n.rango.fila1, n.absoluto & 1, n.absoluto & 2) + QLatin1Char(':') +
               referencia_texto(n.rango.columna2, n.rango.fila2, n.absoluto & 4, n.absoluto & 8);
    case NodoFormula::Clase::Unario:
    case NodoFormula::Clase::Porcentaje: {
        QString s = escribir_formula(*n.hijos[0]);
        if (n.hijos[0]->clase == NodoFormula::Clase::Binario) s = QLatin1Char('(') + s + QLatin1Char(')');
        return n.clase == NodoFormula::Clase::Unario ? n.texto + s : s + QLatin1Char('%');
    }
    case NodoFormula::Clase::Binario: {
        auto lado = [&](const NodoFormula& h, bool derecho) {
            QString s = escribir_formula(h);
            if (h.clase == NodoFormula::Clase::Binario) {
                int ph = precedencia(h.texto), pn = precedencia(n.texto);
                if (ph < pn || (derecho && ph == pn)) s = QLatin1Char('(') + s + QLatin1Char(')');
            }
            return s;
        };
        return lado(*n.hijos[0], false) + n.texto + lado(*n.hijos[1], true);
    }
    case NodoFormula::Clase::Funcion: {
        QStringList args;
        for (const auto& h : n.hijos) args << escribir_formula(*h);
        return n.texto + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    }
    return QString();
}

ValorHoja evaluar_formula(const NodoFormula& nodo, const Hoja& hoja, int filas_movidas) {
    return Evaluador(hoja, filas_movidas).eval(nodo);
}

}  // namespace morvel
