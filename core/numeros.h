// Numbers: regional text, rounding rules and display masks.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace morvel {

// A value of uncertain form as a number. Null gives 0. A text holding a comma is read in the
// regional form (comma decimals, dot thousands); a failure there shows the warning box and
// gives 0. Without a comma, the number at the start of the text is read with a dot as
// decimal separator (blanks skipped); a text that does not start with a number gives 0.
double a_numero(const QVariant& valor);

// The program's one message for a value that is not of the type a step needs (a box without a
// number, a cancelled or unreadable date).
QString texto_tipos_no_coinciden();
// The program's words for a missing (Null) value used where a value is needed.
QString texto_uso_no_valido_null();
// The program's words for a number beyond the range its value must fit.
QString texto_desbordamiento();
// The program's words for a division whose divisor is 0.
QString texto_division_por_cero();
// The program's words for an item asked of a list or reply by a position it does not hold.
QString texto_subindice_fuera_del_intervalo();
// A text that must hold a whole number (blanks around it aside); any other text fails with
// ErrorBD(texto_tipos_no_coinciden()).
int entero_estricto(const QString& texto);
// A text that must hold a number in the regional form (leer_numero_regional); an empty text or
// any other fails with ErrorBD(texto_tipos_no_coinciden()).
double numero_estricto(const QString& texto);
// True for a value held as a number type (an integer or floating-point type; not a text, not a
// boolean).
bool es_tipo_numero(const QVariant& valor);

// Rounds to `decimales` decimals with exact halves to the even digit (0.125 -> 0.12).
double redondear(double valor, int decimales = 2);
// Rounds with exact halves away from zero (what display masks do).
double redondear_lejos_de_cero(double valor, int decimales = 2);
// The value as a column declared with `decimales` decimals (DOUBLE(M,D)) holds it on MariaDB, read
// back: the whole part kept and the fraction times 10^D to the nearest whole number, halves to
// even, divided back. A figure the program rounds so before writing it is stored alike on both
// back ends.
double como_columna(double valor, int decimales);

// Formats a number with a display mask such as "###,###.00", "#,##0.00", "0.00" or "00":
// regional separators (dot thousands, comma decimals), halves away from zero.
QString formatear_numero(double valor, const QString& mascara);
// formatear_numero of many values under one mask, each value's text worked out once and kept (a
// report writes the same quantities, prices and amounts row after row): the same texts.
class NumerosEnMascara {
public:
    explicit NumerosEnMascara(const QString& mascara) : mascara_(mascara) {}
    QString texto(double valor);

private:
    QString mascara_;
    QHash<quint64, QString> textos_;  // by the value's bits
};
// The number that a_numero reads of formatear_numero(valor, mascara): an amount as a cell shows
// it in the mask, made a number again (read without the locale machinery where it can be, to the
// same double).
double numero_en_mascara(double valor, const QString& mascara);
// Formats with a number of decimals and thousands separators ("1.234,56").
QString formatear_decimales(double valor, int decimales = 2);
// A number as an editable box or cell shows it: every significant digit (15 at most), a decimal
// comma and no thousands separator ("1234,5678"), never an exponent, so that it reads back whole.
QString numero_editable(double valor);

// The whole digits of the largest number that a box, a cell and a document of the program show
// whole: 12, with three decimals the 15 digits a double keeps ("999.999.999.999,999"). A number
// typed or read with more is refused where it is typed or read.
inline constexpr int kDigitosEnteros = 12;
// True when `valor` has at most `digitos` whole digits.
bool numero_mostrable(double valor, int digitos = kDigitosEnteros);
// The whole digits of the number a box's text writes, read as a_numero reads a box: with a comma,
// the digits before it (thousands dots and blanks left out); without one, the number at the start
// of the text (an exponent included). Leading zeros do not count; 0 for a text that writes no
// number. Partly typed texts ("12,", "-") count the digits they hold.
int digitos_enteros(const QString& texto);
// The refusal of a larger number: "El campo <campo> admite <digitos> dígitos enteros".
QString mensaje_digitos_enteros(const QString& campo, int digitos = kDigitosEnteros);
// The digits of `a` (finite, not negative) with `decimales` decimals written in `buf` (`tam`
// bytes; `largo` of them), as QString::number(a, 'f', decimales) writes them; false, leaving it
// to that call, on a value that may be an exact half at the next decimal, one that is not finite
// or one whose digits do not fit.
bool cifras_fijas(double a, int decimales, char* buf, int tam, int& largo);
// `v` as QString::number(v, 'f', decimales) writes it, without the zeros that end its decimals
// nor a point left last; "-0" is written "0".
QString cifras_sin_ceros(double v, int decimales);

// A text that is written whole as a number in the regional form (decimal comma, thousands
// point: "1.234,56") or, without a comma, with a decimal point ("1234.56", also with an exponent
// as the program writes very small or large values: "1e-05"); blanks around it are allowed.
// False, and `valor` 0, for an empty text, text after or before the number, "nan", "inf" or a
// value that is not finite.
bool leer_numero_regional(const QString& texto, double& valor);
// The numbers of files, which carry no exponent: the regional form as above, and a number with a
// decimal point and no thousands separator ("1234.56").
bool leer_numero_regional_archivo(const QString& texto, double& valor);
bool leer_numero_punto(const QString& texto, double& valor);

}  // namespace morvel
