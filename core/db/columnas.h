// What a column of the company database can hold, read from the database's own description of
// the table: a text column's width in characters and the characters of its character set; a
// number column's whole digits and decimals when it declares them (DOUBLE(15,5)). Values a user
// typed, a file brought or the program computed are checked against it before they are written,
// so that both back ends refuse the same values with the same message.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace morvel {

class Conexion;

enum class JuegoCaracteres {
    Latin1,   // the tables of the program (Windows-1252 on the server)
    Utf8,     // three-byte UTF-8 of the server: no character outside the basic plane
    Utf8mb4,  // any character
};

struct LimiteTexto {
    int ancho = -1;  // characters; -1 when the column sets none
    JuegoCaracteres juego = JuegoCaracteres::Latin1;
};

// A number column that declares its precision and scale (DOUBLE(15,5), FLOAT(10,2),
// DECIMAL(12,2)) holds a value that, rounded to its decimals, has at most `enteros` whole digits
// (precision - scale): the server refuses a larger one. -1: no limit (a plain DOUBLE, an integer).
struct LimiteNumero {
    int enteros = -1;
    int decimales = 0;
};

// The limit of `tabla`.`columna`. A column that is not text, or that the table lacks, has no
// width. On MariaDB from the server's catalogue; on SQLite from the declared type, with the
// character set that every table of the program declares on the server (latin1). A table's
// description is read once per connection and version of the schema it sees
// (Conexion::marca_esquema), a table without text columns too, and kept until then or until
// olvidar_columnas().
LimiteTexto limite_columna(Conexion& c, const QString& tabla, const QString& columna);
// The same for a number column: on MariaDB its NUMERIC_PRECISION and NUMERIC_SCALE, on SQLite the
// precision and scale its declared type keeps (REAL(15,5), written from the same definition).
LimiteNumero limite_numero(Conexion& c, const QString& tabla, const QString& columna);
void olvidar_columnas();
// Reads at once the descriptions of those of `tablas` not read yet for the connection's schema
// (on MariaDB one statement for all of them), for a save that writes to several: each would
// otherwise be read by the first statement that writes to it. Nothing is kept when they could not
// be read (each is then asked for again when it is needed).
void leer_limites_tablas(Conexion& c, const QStringList& tablas);

// Empty when `valor` fits the limit; else the message naming the field as the user knows it:
// "El campo <etiqueta> admite <N> caracteres", or
// "El campo <etiqueta> no admite el carácter "<c>"" for a character outside the set.
QString revisar_texto(const QString& valor, const QString& etiqueta, const LimiteTexto& limite);
// Empty when `valor` fits the number column; else "El campo <etiqueta> admite <N> dígitos enteros"
// (core/numeros.h, the program's wording for a number larger than its box).
QString revisar_numero(double valor, const QString& etiqueta, const LimiteNumero& limite);

// One value to be written to a column, with the field's name for messages.
struct TextoColumna {
    QString columna;
    QVariant valor;  // a text or a number; other values and Null pass
    QString etiqueta;  // empty: named as nombre_del_campo names it
};

// The first message of revisar_texto (texts) or revisar_numero (numbers) over the values bound for
// `tabla`; empty when all fit.
QString revisar_textos(Conexion& c, const QString& tabla, const QList<TextoColumna>& valores);
// The same over a row a save writes to `tabla` (`columnas[i]` takes `valores[i]`, as the save binds
// them): each column is named by its label in `etiquetas` (column name in lower case -> label), a
// column without one as nombre_del_campo names it.
QString revisar_fila(Conexion& c, const QString& tabla, const QStringList& columnas, const QVariantList& valores,
                     const QHash<QString, QString>& etiquetas);

// The check of every INSERT and UPDATE the program runs (Conexion::ejecutar, SentenciaPreparada),
// before it reaches the database: the first message of revisar_texto over the text values, and of
// revisar_numero over the number values, bound to a plain column ("INSERT INTO t (a, b) VALUES (?,
// ?)", "UPDATE t SET a = ?, b = ? WHERE ..."), each column named by nombre_del_campo; empty when all
// fit or the statement is of another kind. Values bound inside an expression, texts bound to a
// number column, other statements and tables the database does not describe are not checked. The
// shape of each statement text is read once and kept, and with it, once per connection and version
// of the schema (Conexion::marca_esquema) and until olvidar_columnas(), the limit of each bound
// position, so that each run of a batch checks its values against those.
QString revisar_sentencia(Conexion& c, const QString& sql, const QVariantList& valores);
// The statement with the contents of its quoted texts and comments blanked out (same length), for
// reading its shape and its "?" markers.
QString sql_sin_textos(const QString& sql);

// How messages name a column the caller gave no label for: the common fields of the forms by their
// caption ("descripcion" and the code tables' "xxx_des" -> "Descripción", "cantidad" ->
// "Cantidad"), any other by its own name.
QString etiqueta_columna(const QString& columna);
// How a refusal names the field whose value `valor` is bound to `columna`: by the caption of the
// box or grid column where the user sees the value (campo_en_pantalla, core/ui/campo_en_pantalla.h),
// else as etiqueta_columna names the column (a value no window shows).
QString nombre_del_campo(const QString& columna, const QVariant& valor);

}  // namespace morvel
