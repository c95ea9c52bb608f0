#pragma once
// Number and date format codes of the report sheet (spreadsheet notation: "#,##0.00",
// "0%", "dd/mm/yyyy"), shown with the regional separators. Halves round away from zero.

#include <QChar>
#include <QDate>
#include <QString>

namespace morvel {

QString formatear_numero_hoja(double valor, const QString& formato, QChar decimal = QLatin1Char(','),
                              QChar miles = QLatin1Char('.'));
QString formatear_fecha_hoja(const QDate& fecha, const QString& formato);
// The value a number cell shows in `formato`: rounded to the decimals the format writes, a half
// as formatear_numero_hoja rounds it (away from zero), percent formats on the hundredfold value.
// In the General format (and an empty one) rounded to the 15 significant digits a spreadsheet
// keeps; in a date or text format the value itself.
double valor_mostrado_hoja(double valor, const QString& formato);
// What the text formatear_numero_hoja gives for `valor` looks like apart from which digits it
// holds, when that is sure without writing it: two values with the same non-zero shape in the
// same format are written with the same characters but for the digits, at the same places
// (the section used, the sign shown and the count of whole digits; in the General format, and
// an empty one, a whole number of up to ten digits). 0 when it cannot be told so cheaply (other
// numbers in the General format, the date or percent formats, a varying count of decimals,
// values under 1 or of 15 digits and more, and those that rounding may carry to one more whole
// digit).
quint32 forma_numero_hoja(double valor, const QString& formato);
// True when formatear_fecha_hoja writes every date of the years 1000 to 9999 in the format with
// the same characters but for the digits, at the same places: the day and month of two digits,
// the year of two or four, times as zeros, and literals; not day or month names, nor a day or
// month of one digit.
bool fecha_de_cifras_fijas(const QString& formato);
// True when the format code shows a date (it has day, month or year parts).
bool es_formato_fecha(const QString& formato);

// Day number of the spreadsheet date system (1900 system: 1 = 1900-01-01, with the 1900 leap-day quirk).
double fecha_a_serie(const QDate& fecha);
QDate serie_a_fecha(double serie);

}  // namespace morvel
