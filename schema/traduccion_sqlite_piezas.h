#pragma once
// The pieces that the files of the MySQL-to-SQLite translation share: quoting, the token helpers,
// and the translators of each kind of statement that another kind reuses (a view's SELECT, an
// ALTER TABLE's column definitions and indexes). traduccion_sqlite.h is what callers use.

#include "schema/analisis_mysql.h"
#include "schema/traduccion_sqlite.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace morvel::traduccion {

// ---- quoting and results
// A name in double quotes, a text in single quotes (their quotes doubled).
QString nombre_sql(const QString& nombre);
QString cadena_sql(const QString& valor);
// The names quoted, separated by ", ".
QString lista_nombres(const QStringList& nombres);
// The same column names in the same order, compared without case; `columnas` begins with `prefijo`.
bool mismas_columnas(const QStringList& a, const QStringList& b);
bool empieza_con(const QStringList& columnas, const QStringList& prefijo);
// A statement left out for `motivo`; one SQLite statement (with what was left out of it).
TraduccionSqlite omitir(const QString& motivo);
TraduccionSqlite una(const QString& sentencia, const QString& motivo = QString());

// ---- tokens
// Rewrites the tokens of an expression or a plain statement: string literals in SQLite form
// (MySQL takes double quotes and backslash escapes), || and && as OR and AND, CAST types,
// CONVERT(... USING ...), a few function names and statement options.
QList<mysql::Token> reescribir_expresion(QList<mysql::Token> t);
// The tokens as SQL text.
QString escribir(const QList<mysql::Token>& t);
// Index of the first token at parenthesis level 0 (from `desde`, before `hasta` when it is not
// -1) that is the word `palabra`; -1 when there is none.
qsizetype buscar_palabra(const QList<mysql::Token>& t, const char* palabra, qsizetype desde = 0, qsizetype hasta = -1);
// The tokens from `desde` up to `hasta` (excluded; the end for -1).
QList<mysql::Token> tramo(const QList<mysql::Token>& t, qsizetype desde, qsizetype hasta);
// A word token, written after `espacio`.
mysql::Token palabra(const char* texto, const char* espacio = " ");
// Without the last Fin token.
QList<mysql::Token> sin_fin(QList<mysql::Token> t);

// ---- statements that change or read rows
TraduccionSqlite traducir_insert(const QList<mysql::Token>& entrada);
TraduccionSqlite traducir_update(const QList<mysql::Token>& entrada);
TraduccionSqlite traducir_delete(const QList<mysql::Token>& entrada);
TraduccionSqlite traducir_select(const QList<mysql::Token>& entrada);

// ---- table definitions
struct OpcionesColumna {
    bool clave_autonumerica = false;  // INTEGER PRIMARY KEY AUTOINCREMENT
    bool forzar_no_nulo = false;      // a primary key column
    QString cotejamiento_tabla;
    bool agregar = false;             // ALTER TABLE ADD COLUMN: the default must be a constant
};
// The column in the wider form when it is one of the widened columns.
mysql::Columna ampliar(const QString& tabla, const mysql::Columna& c);
// The SQLite definition of a column; what it had to leave out goes to `avisos`.
QString definicion_columna(const mysql::Columna& c, const OpcionesColumna& o, QStringList* avisos);
// CREATE [UNIQUE] INDEX [IF NOT EXISTS] of the MySQL index `nombre` of `tabla`.
QString crear_indice(const QString& tabla, const QString& nombre, const QStringList& columnas, bool unico, bool si_no_existe);
// The CREATE TABLE of `tabla` with its indexes, and the foreign keys `claves_extra` besides its own.
TraduccionSqlite crear_tabla(mysql::Tabla tabla, const QList<mysql::ClaveForanea>& claves_extra);
TraduccionSqlite traducir_create_table(const QList<mysql::Token>& t);

// ---- ALTER TABLE
TraduccionSqlite traducir_alter_table(const QList<mysql::Token>& entrada);

}  // namespace morvel::traduccion
