// A SUM of a fixed-decimal column, read alike on both back ends.
#pragma once

#include "core/db/reglas_sqlite.h"

#include <QString>
#include <QVariant>

namespace morvel {

class Conexion;

// MariaDB hands the SUM of a column declared with D decimals (DOUBLE(M,D)), or of such a column
// times whole numbers, at the column's D decimals; SQLite gives the double its additions leave
// (0.1 + 0.2 = 0.30000000000000004). These take SQLite's sum to those decimals the server's way,
// so both back ends compute from, and store, the same figure. Only for a statement's own column:
// one joined by a UNION to a column of more decimals (a plain DOUBLE) is handed by the server at
// those, and stays as read.

// suma_a_decimales (core/db/reglas_sqlite.h): the sum `s` at `decimales` decimals as the server
// hands it.
// A SUM read (Null gives 0): on SQLite suma_a_decimales of it, on MariaDB as read.
double suma_de_columna(const Conexion& c, const QVariant& suma, int decimales = 5);
// The same of a read on the session's connection.
double suma_de_columna(const QVariant& suma, int decimales = 5);
// The quotient of two such SUMs read (an average: value over quantity, a total over a count), each
// taken through suma_de_columna and divided here, so both back ends give the same figure: the
// server hands a quotient of the database's own at a few decimals more than its operands
// (div_precision_increment), SQLite at the full double. 0 when the divisor is 0 or Null, as the
// database's quotient by zero is Null.
double cociente_de_sumas(const Conexion& c, const QVariant& dividendo, const QVariant& divisor, int decimales = 5);
double cociente_de_sumas(const QVariant& dividendo, const QVariant& divisor, int decimales = 5);
// A SELECT of one SUM of the program's own code (possibly Null), to run alone or inside a
// statement: on SQLite a SELECT of it through columna_a_decimales_sql, on MariaDB as it is.
QString suma_de_columna_sql(const Conexion& c, const QString& consulta, int decimales = 5);
// An expression of the program's own code as MariaDB holds it in a column of `decimales` decimals
// (a sum as above, or a product of such columns in a derived table the server materializes, which
// keeps it at the decimals of its factors): on SQLite through the connection's function
// COMO_COLUMNA (suma_a_decimales; Null stays Null, a whole number as it is), on MariaDB as it is.
QString columna_a_decimales_sql(const Conexion& c, const QString& expresion, int decimales = 5);
// ROUND of an expression of the program's own code to `decimales` decimals, alike on both back
// ends: SQLite rounds the figure as its decimals read (1.75 * 0.57 to 3 decimals gives 0.998); the
// server would round the double below that half (0.99749999...) to 0.997, so it is handed the
// figure as a decimal of ten decimals first.
QString redondeo_sql(const Conexion& c, const QString& expresion, int decimales);

// The exact sum of figures of five decimals (the values columna_a_decimales_sql gives), the same
// double in any order of its terms and on both back ends: the nearest double to their decimal
// sum. SUM of `expresion` over a group (Null when every term is), and the sum `a` + `b` of a sum
// kept that way (Null: none yet) and one more term (Null: `a` as it is). Exact while the sums stay
// below about 10^10 (their units of the fifth decimal below 2^51).
QString suma_exacta_sql(const Conexion& c, const QString& expresion);
QString suma_exacta_mas_sql(const Conexion& c, const QString& a, const QString& b);

}  // namespace morvel
