// Small pieces shared by the business routines of core/negocio: single values read from the
// database, the failure that a Null read as a number or text is, and calendar-day limits.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace morvel {

class Conexion;

// First field of the first row; Null when there is no row. Database errors reach the caller.
QVariant valor_consulta(const QString& sql, const QVariantList& valores = {});
// The same as a double: 0 for no row or Null.
double doble_consulta(const QString& sql, const QVariantList& valores = {});
// The same two on a given connection.
QVariant valor_consulta(Conexion& c, const QString& sql, const QVariantList& valores = {});
double doble_consulta(Conexion& c, const QString& sql, const QVariantList& valores = {});

// A value read as a number or a text where Null is a failure (ErrorBD "Uso no válido de Null").
double exigir_numero(const QVariant& v);
QString exigir_texto(const QVariant& v);

// Date limits compare calendar days: "on or before d" is written as column < the day after d.
inline QDate dia_siguiente(const QDate& d) { return d.addDays(1); }
// A condition on a date column with a comparison operator ("<", "<=", "=", ">=", ">", "<>")
// against a calendar day; appends its values to `valores`. Throws ErrorBD for another operator.
QString condicion_dia(const QString& columna, const QString& operador, const QDate& dia, QVariantList& valores);
// A document number given as text, as a value to compare with a numeric column: the number
// when the text reads as a whole number, else the text itself.
QVariant numero_como_valor(const QString& numero);
// A text for a column that takes no Null: an empty (even a null) text is written as "".
inline QString texto_columna(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }
// A select-list column `expresion AS nombre` (a bare `a.nombre` stays as it is). With `como_texto`
// it is read as the text the server would send for it: MariaDB's driver reads each date-time
// through the local time zone and each amount through the locale machinery, which costs more
// than the rest of a long listing's row, and the text gives the same dates and amounts (also
// through a UNION or a GROUP BY).
QString columna_leida(const QString& expresion, const QString& nombre, bool como_texto);
// columna_leida for a DATE or DATETIME column: with `como_texto` read through CONCAT, which gives
// the same text as the CAST (a Null staying Null) for a small part of the server's work (its CAST
// of a date-time to CHAR costs a good part of a plain row's read). The text's column is as wide as
// the source column's display width, which its text never passes.
QString columna_fecha_leida(const QString& expresion, const QString& nombre, bool como_texto);
// A LIKE pattern, used with ESCAPE '!', for the texts that begin with `prefijo`, a code read from
// the data (an account, for itself and its sub-accounts): its "%" and "_" match as themselves.
QString patron_comienza_con(const QString& prefijo);
// A date value as "DD/MM/YYYY"; empty for Null.
QString fecha_dd_mm_aaaa(const QVariant& v);

}  // namespace morvel
