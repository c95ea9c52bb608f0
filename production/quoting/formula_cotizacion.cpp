#include "production/quoting/formula_cotizacion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace morvel {

QString texto_dimension(double valor) {
    QString t = QString::number(valor, 'g', 15);
    if (t.contains(QLatin1Char('e'))) t = QString::number(valor, 'f', 10);  // never an exponent
    if (t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return valor < 0 ? t : QStringLiteral(" ") + t;
}

QString sustituir_dimensiones(const QString& formula, const DimensionesArticulo& d) {
    QString t = formula;
    t.replace(QStringLiteral("Altura"), texto_dimension(d.altura));
    t.replace(QStringLiteral("Profundidad"), texto_dimension(d.profundidad));
    t.replace(QStringLiteral("Ancho"), texto_dimension(d.ancho));
    t.replace(QStringLiteral("Radio"), texto_dimension(d.radio));
    return t;
}

namespace {

struct Rechazo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A recursive-descent reader of the expression:
//   suma    := termino (("+" | "-") termino)*
//   termino := unario (("*" | "/" | "%" | DIV | MOD) unario)*
//   unario  := ("+" | "-") unario | primario
//   primario:= numero | "(" suma ")" | funcion "(" [suma ("," suma)*] ")"
class Lector {
public:
    explicit Lector(const QString& t) : t_(t) {}

    double leer() {
        const double v = suma();
        blancos();
        if (i_ < t_.size()) throw Rechazo("texto no válido en la fórmula: " + t_.mid(i_).toStdString());
        return v;
    }

private:
    void blancos() {
        while (i_ < t_.size() && t_[i_].isSpace()) ++i_;
    }
    bool tomar(QChar c) {
        blancos();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    // A keyword operator (DIV, MOD) followed by a non-letter.
    bool tomar_palabra(const QString& p) {
        blancos();
        if (t_.mid(i_, p.size()).compare(p, Qt::CaseInsensitive) != 0) return false;
        const qsizetype fin = i_ + p.size();
        if (fin < t_.size() && (t_[fin].isLetterOrNumber() || t_[fin] == QLatin1Char('_'))) return false;
        i_ = fin;
        return true;
    }
    static double dividir(double a, double b) {
        if (b == 0) throw Rechazo("división por cero");
        return a / b;
    }
    double suma() {
        double v = termino();
        for (;;) {
            if (tomar(QLatin1Char('+'))) v += termino();
            else if (tomar(QLatin1Char('-'))) v -= termino();
            else return v;
        }
    }
    double termino() {
        double v = unario();
        for (;;) {
            if (tomar(QLatin1Char('*'))) v *= unario();
            else if (tomar(QLatin1Char('/'))) v = dividir(v, unario());
            else if (tomar(QLatin1Char('%')) || tomar_palabra(QStringLiteral("MOD"))) {
                const double b = unario();
                if (b == 0) throw Rechazo("división por cero");
                v = std::fmod(v, b);
            } else if (tomar_palabra(QStringLiteral("DIV"))) {
                v = std::trunc(dividir(v, unario()));
            } else
                return v;
        }
    }
    double unario() {
        if (tomar(QLatin1Char('-'))) return -unario();
        if (tomar(QLatin1Char('+'))) return unario();
        return primario();
    }
    double primario() {
        blancos();
        if (i_ >= t_.size()) throw Rechazo("la fórmula está incompleta");
        if (tomar(QLatin1Char('('))) {
            const double v = suma();
            if (!tomar(QLatin1Char(')'))) throw Rechazo("falta un paréntesis de cierre");
            return v;
        }
        const QChar c = t_[i_];
        if (c.isDigit() || c == QLatin1Char('.')) return numero();
        if (c.isLetter()) return funcion();
        throw Rechazo("texto no válido en la fórmula: " + t_.mid(i_).toStdString());
    }
    double numero() {
        const qsizetype ini = i_;
        while (i_ < t_.size() && (t_[i_].isDigit() || t_[i_] == QLatin1Char('.'))) ++i_;
        if (i_ < t_.size() && (t_[i_] == QLatin1Char('e') || t_[i_] == QLatin1Char('E'))) {
            qsizetype j = i_ + 1;
            if (j < t_.size() && (t_[j] == QLatin1Char('+') || t_[j] == QLatin1Char('-'))) ++j;
            if (j < t_.size() && t_[j].isDigit()) {
                i_ = j;
                while (i_ < t_.size() && t_[i_].isDigit()) ++i_;
            }
        }
        bool ok = false;
        const double v = t_.mid(ini, i_ - ini).toDouble(&ok);
        if (!ok) throw Rechazo("número no válido: " + t_.mid(ini, i_ - ini).toStdString());
        return v;
    }
    double funcion() {
        const qsizetype ini = i_;
        while (i_ < t_.size() && (t_[i_].isLetterOrNumber() || t_[i_] == QLatin1Char('_'))) ++i_;
        const QString nombre = t_.mid(ini, i_ - ini).toUpper();
        if (!tomar(QLatin1Char('('))) throw Rechazo("nombre desconocido en la fórmula: " + t_.mid(ini, i_ - ini).toStdString());
        std::vector<double> a;
        if (!tomar(QLatin1Char(')'))) {
            do a.push_back(suma());
            while (tomar(QLatin1Char(',')));
            if (!tomar(QLatin1Char(')'))) throw Rechazo("falta un paréntesis de cierre");
        }
        auto exigir = [&](size_t minimo, size_t maximo) {
            if (a.size() < minimo || a.size() > maximo)
                throw Rechazo("número de argumentos no válido para " + nombre.toStdString());
        };
        auto dominio = [&](double v) {
            if (std::isnan(v) || std::isinf(v)) throw Rechazo("valor fuera de dominio en " + nombre.toStdString());
            return v;
        };
        if (nombre == QLatin1String("PI")) return exigir(0, 0), std::numbers::pi;
        if (nombre == QLatin1String("SQRT")) return exigir(1, 1), dominio(std::sqrt(a[0]));
        if (nombre == QLatin1String("POW") || nombre == QLatin1String("POWER")) return exigir(2, 2), dominio(std::pow(a[0], a[1]));
        if (nombre == QLatin1String("ABS")) return exigir(1, 1), std::abs(a[0]);
        if (nombre == QLatin1String("ROUND") || nombre == QLatin1String("TRUNCATE")) {
            exigir(nombre == QLatin1String("ROUND") ? 1 : 2, 2);
            const double f = std::pow(10.0, a.size() > 1 ? std::trunc(a[1]) : 0);
            return nombre == QLatin1String("ROUND") ? std::round(a[0] * f) / f : std::trunc(a[0] * f) / f;
        }
        if (nombre == QLatin1String("CEIL") || nombre == QLatin1String("CEILING")) return exigir(1, 1), std::ceil(a[0]);
        if (nombre == QLatin1String("FLOOR")) return exigir(1, 1), std::floor(a[0]);
        if (nombre == QLatin1String("MOD")) {
            exigir(2, 2);
            if (a[1] == 0) throw Rechazo("división por cero");
            return std::fmod(a[0], a[1]);
        }
        if (nombre == QLatin1String("EXP")) return exigir(1, 1), dominio(std::exp(a[0]));
        if (nombre == QLatin1String("LN") || (nombre == QLatin1String("LOG") && a.size() == 1)) {
            exigir(1, 1);
            if (a[0] <= 0) throw Rechazo("valor fuera de dominio en " + nombre.toStdString());
            return std::log(a[0]);
        }
        if (nombre == QLatin1String("LOG")) {
            exigir(2, 2);
            if (a[0] <= 0 || a[0] == 1 || a[1] <= 0) throw Rechazo("valor fuera de dominio en LOG");
            return std::log(a[1]) / std::log(a[0]);
        }
        if (nombre == QLatin1String("LOG2") || nombre == QLatin1String("LOG10")) {
            exigir(1, 1);
            if (a[0] <= 0) throw Rechazo("valor fuera de dominio en " + nombre.toStdString());
            return nombre == QLatin1String("LOG2") ? std::log2(a[0]) : std::log10(a[0]);
        }
        if (nombre == QLatin1String("SIN")) return exigir(1, 1), std::sin(a[0]);
        if (nombre == QLatin1String("COS")) return exigir(1, 1), std::cos(a[0]);
        if (nombre == QLatin1String("TAN")) return exigir(1, 1), std::tan(a[0]);
        if (nombre == QLatin1String("ASIN")) return exigir(1, 1), dominio(std::asin(a[0]));
        if (nombre == QLatin1String("ACOS")) return exigir(1, 1), dominio(std::acos(a[0]));
        if (nombre == QLatin1String("ATAN")) return exigir(1, 1), std::atan(a[0]);
        if (nombre == QLatin1String("GREATEST") || nombre == QLatin1String("LEAST")) {
            exigir(2, 1000);
            double v = a[0];
            for (double x : a) v = nombre == QLatin1String("GREATEST") ? std::max(v, x) : std::min(v, x);
            return v;
        }
        throw Rechazo("función desconocida en la fórmula: " + nombre.toStdString());
    }

    const QString t_;
    qsizetype i_ = 0;
};

}  // namespace

ResultadoFormula evaluar_expresion(const QString& expresion) {
    ResultadoFormula r;
    if (expresion.trimmed().isEmpty()) {
        r.error = QStringLiteral("La fórmula está vacía");
        return r;
    }
    try {
        r.valor = Lector(expresion).leer();
        r.valido = true;
    } catch (const Rechazo& e) {
        r.error = QStringLiteral("Fórmula no válida: ") + QString::fromStdString(e.what());
    }
    return r;
}

ResultadoFormula evaluar_formula_cotizacion(const QString& formula, const DimensionesArticulo& d) {
    return evaluar_expresion(sustituir_dimensiones(formula, d));
}

void guardar_formula_articulo(const QString& codigo, const DimensionesArticulo& d, const QString& formula) {
    conexion().ejecutar(QStringLiteral("UPDATE articulos SET altura = ?, profundidad = ?, ancho = ?, radio = ?, formula = ? "
                                       "WHERE codigo = ?"),
                        {d.altura, d.profundidad, d.ancho, d.radio, formula.isNull() ? QStringLiteral("") : formula, codigo});
}

bool leer_formula_articulo(const QString& codigo, QString& descripcion, DimensionesArticulo& d, QString& formula) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descripcion, altura, profundidad, ancho, radio, formula FROM articulos WHERE codigo = ?"), {codigo});
    if (rs.eof()) return false;
    descripcion = rs.texto(QStringLiteral("descripcion"));
    d.altura = rs.doble(QStringLiteral("altura"));
    d.profundidad = rs.doble(QStringLiteral("profundidad"));
    d.ancho = rs.doble(QStringLiteral("ancho"));
    d.radio = rs.doble(QStringLiteral("radio"));
    formula = rs.texto(QStringLiteral("formula"));
    return true;
}

}  // namespace morvel
