// The quoting formula of an article: the article's dimensions put in place of their names
// ("Altura", "Profundidad", "Ancho", "Radio") and the resulting numeric expression evaluated by
// the program. The expression is the arithmetic the stored formulas are written in: numbers,
// + - * / % DIV MOD, parentheses and the numeric functions PI, SQRT, POW, POWER, ABS, ROUND,
// TRUNCATE, CEIL, CEILING, FLOOR, MOD, EXP, LN, LOG, LOG2, LOG10, SIN, COS, TAN, ASIN, ACOS,
// ATAN, GREATEST and LEAST (any letter case). Any other text is refused: nothing of it reaches
// the database.
#pragma once

#include <QString>

namespace morvel {

struct DimensionesArticulo {
    double altura = 0;
    double profundidad = 0;
    double ancho = 0;
    double radio = 0;
};

// A dimension as it is put into the formula: dot decimals, no thousands separator, as many
// decimals as it has, and one leading blank when it is not negative (" 12.5", "-3").
QString texto_dimension(double valor);
// The formula with every "Altura", then "Profundidad", "Ancho" and "Radio" replaced (exact,
// case-sensitive, also inside longer words).
QString sustituir_dimensiones(const QString& formula, const DimensionesArticulo& d);

struct ResultadoFormula {
    bool valido = false;
    double valor = 0;
    QString error;  // why the expression was refused, when not valid
};
// Evaluates a numeric expression. An empty text, a name that is not a function, a text constant,
// a division by zero or a syntax error give a refusal with its reason.
ResultadoFormula evaluar_expresion(const QString& expresion);
// sustituir_dimensiones, then evaluar_expresion.
ResultadoFormula evaluar_formula_cotizacion(const QString& formula, const DimensionesArticulo& d);

// Stores the dimensions and the formula of the article (one statement; no row for an unknown code).
void guardar_formula_articulo(const QString& codigo, const DimensionesArticulo& d, const QString& formula);
// Reads them; false when no article has that code.
bool leer_formula_articulo(const QString& codigo, QString& descripcion, DimensionesArticulo& d, QString& formula);

}  // namespace morvel
