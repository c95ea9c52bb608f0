#pragma once
// A1 formulas of the report sheet: numbers, texts, TRUE/FALSE, cell and range references
// ($ allowed), + - * / ^ & % and comparisons, and the functions that reports use:
// SUM, ROUND, ROUNDUP, ROUNDDOWN, IF, IFERROR, MIN, MAX, AVERAGE, COUNT, COUNTA, ABS, INT,
// AND, OR, NOT, CONCATENATE. Arguments may be separated by "," or ";".

#include "core/hoja/hoja.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace morvel {

struct NodoFormula {
    enum class Clase : quint8 { Numero, Texto, Logico, Referencia, RangoRef, Unario, Binario, Porcentaje, Funcion, Error };
    Clase clase = Clase::Error;
    double numero = 0;
    QString texto;  // text constant, operator, function name or error code
    bool logico = false;
    Rango rango;    // reference: columna1/fila1 only
    quint8 absoluto = 0;  // bit 0 column1, bit 1 row1, bit 2 column2, bit 3 row2
    // an arithmetic operator between two numbers (or two such operators) whose result is a number:
    // that result, worked out when the node is made as evaluating it gives it ("1+16/100")
    bool constante = false;
    double valor_constante = 0;
    std::vector<std::shared_ptr<const NodoFormula>> hijos;
};

// Parses a formula (with or without the leading "="). On a syntax error the tree is one
// Error node ("#NAME?" for an unknown function, "#ERROR!" otherwise).
std::shared_ptr<const NodoFormula> analizar_formula(const QString& formula);
// A formula's text read by the full reading, the places [desde, hasta) of its references' row
// numbers in it, in the order they stand, and its tree: a text that differs from it only in those
// numbers has the same tree with those rows (a report writes one formula per row, the row's own
// number in it).
struct FormaFormula {
    QString texto;
    std::vector<std::pair<qsizetype, qsizetype>> filas;
    std::shared_ptr<const NodoFormula> arbol;
};

// The same tree, with the last shapes of formulas parsed kept in `formas` (`cuantas` of them,
// `siguiente` the one to replace next): a text of one of those shapes has its tree made from that
// shape's tree with its own rows instead of being parsed again.
std::shared_ptr<const NodoFormula> analizar_formula(const QString& formula, FormaFormula* formas, int cuantas, int& siguiente);
// The places of the references' row numbers in `formula` (with its leading "="), read as the
// full reading reads it, and its tree when analizar_formula would make the tree of the same text
// with other rows from it (null when that tree comes another way: a compact formula, a plain sum,
// no reference). False when the text does not read or a row is not in ASCII digits.
bool leer_forma_formula(const QString& formula, FormaFormula& forma);
// The tree of a shape's text with the row numbers `filas` (one for each of `forma.filas`, 1 to
// 999,999,999) in place of its own: the tree the full reading builds of that text.
std::shared_ptr<const NodoFormula> arbol_de_forma(const FormaFormula& forma, const int* filas);
// The tree with every reference's rows `filas` further down (the same tree for 0).
std::shared_ptr<const NodoFormula> arbol_movido(const std::shared_ptr<const NodoFormula>& arbol, int filas);
// A number of a formula (digits, a point, an exponent) as the full reading converts it; false
// when it is not one.
bool leer_numero_formula(QStringView t, double& v);
// x rounded to 15 significant digits, as QString::number(x, 'g', 15).toDouble() gives it (a
// tie away from zero).
double a_15_cifras(double x);
// The formula written back in spreadsheet notation ("," separators, no leading "=").
QString escribir_formula(const NodoFormula& nodo);
// The value of the formula whose tree is `nodo` with every reference `filas_movidas` rows further
// down (arbol_movido), without making that tree.
ValorHoja evaluar_formula(const NodoFormula& nodo, const Hoja& hoja, int filas_movidas = 0);

// A formula text (with or without the leading "=", no blanks) of a compact shape read into `f`;
// false, `f` left as it was, for any other text.
bool leer_formula_compacta(const QString& formula, FormulaCompacta& f);
// The tree that the full reading builds of a compact formula's text.
std::shared_ptr<const NodoFormula> arbol_compacto(const FormulaCompacta& f);
// A compact formula's value, as its tree gives it.
ValorHoja evaluar_compacta(const FormulaCompacta& f, const Hoja& hoja);

}  // namespace morvel
