// Conversions of database and screen values (QVariant) to plain values.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace morvel {

QString a_texto(const QVariant& v);        // Null gives ""
int a_entero(const QVariant& v);           // Null/invalid gives 0; fractions rounded halves to even
qlonglong a_entero_largo(const QVariant& v);
double a_doble(const QVariant& v);         // Null/invalid gives 0 (plain conversion, dot decimals)
double a_doble_texto(QStringView texto);   // a_doble of a variant holding the text, without making one
// A plain number's text (digits, sign, point, exponent) read without the locale machinery, which
// costs more than the rest of a row; nothing for any other text. A decimal text is read to the
// nearest double, as the usual conversion reads it.
std::optional<double> doble_simple(QStringView s);
bool a_bandera(const QVariant& v);         // flag columns: non-zero is true
QDate a_fecha(const QVariant& v);          // QDate, QDateTime or "yyyy-MM-dd[ HH:mm:ss]" text
QDateTime a_fecha_hora(const QVariant& v);

// "dd/MM/yyyy" as QDate::toString gives it ("" for an invalid date); a year of four digits is
// written without the format parser (lists and reports write a date or more on every row).
QString fecha_dma(const QDate& d);

// Whether every character of `texto` is printable ASCII (from " " to "~"; true for an empty text).
bool ascii_imprimible(QStringView texto);

// "Caja Chica" from "CAJA CHICA": every word with its first letter in capitals, the rest small.
QString nombre_propio(const QString& texto);

}  // namespace morvel
