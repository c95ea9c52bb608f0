#pragma once
// Changes to existing tables that SQLite's ALTER TABLE lacks, for the upgrade lists: a column's
// definition (CHANGE of a column to itself, MODIFY) and a foreign key added to a table. Both
// change no stored row, and SQLite allows them by rewriting the table's definition in its schema
// (PRAGMA writable_schema, then a new schema version that every connection reads again).
//
// They follow the server's rules: a statement takes effect whole or not at all, and where the
// server would refuse it (a missing table or column, a constraint name already used, rows that
// break a new key, an index that a key needs) it throws ErrorBD and changes nothing.

#include <QString>
#include <QStringList>

namespace morvel {

class Conexion;

struct CambioColumnasSqlite {
    int aplicados = 0;     // column definitions rewritten
    QStringList omitidos;  // clauses left out, with the reason
};

// True when the statement is an ALTER TABLE with a CHANGE of a column to itself or a MODIFY.
bool es_cambio_de_columnas(const QString& sql_mysql);

// Of a column change only what matters to SQLite is carried out: a column that stops being NOT
// NULL, a new default, a declared type of the same affinity (a longer varchar, float to double).
// Adding NOT NULL, or a type of another affinity, would need the table rebuilt with its rows: such
// a clause is left out and reported. CHANGE clauses that rename are the translation's business.
CambioColumnasSqlite cambiar_columnas_sqlite(Conexion& c, const QString& sql_mysql);

// True when the statement is an ALTER TABLE made only of ADD [CONSTRAINT name] FOREIGN KEY clauses;
// `tabla` gets the table's name.
bool es_alta_de_claves_foraneas(const QString& sql_mysql, QString* tabla = nullptr);

// Adds the foreign keys to the table's definition, with an index on their columns where no index
// begins with them, as the server does. Refused: a missing table or column, columns of another
// kind than the referenced ones, referenced columns without a unique index, a constraint name the
// database uses, rows that break the key.
void agregar_claves_foraneas_sqlite(Conexion& c, const QString& sql_mysql);

// True when the statement is an ALTER TABLE made only of DROP FOREIGN KEY clauses.
bool es_baja_de_claves_foraneas(const QString& sql_mysql);
// Removes the named foreign keys from the table's definition; a name the table does not have is
// refused, as the server does.
void quitar_claves_foraneas_sqlite(Conexion& c, const QString& sql_mysql);

// True when the statement changes the table's primary key: an ALTER TABLE made of DROP PRIMARY
// KEY, ADD PRIMARY KEY (...) and ADD [COLUMN] clauses, with at least one of the first two or an
// added AUTO_INCREMENT or PRIMARY KEY column.
bool es_cambio_de_clave_primaria(const QString& sql_mysql);
// SQLite keeps a table's key in its storage, so the table is rebuilt: a copy made with the new
// definition receives the rows (an added AUTO_INCREMENT column numbers them 1, 2, 3 ...), takes the
// table's place and gets its indexes back. Refused as the server refuses: dropping a key the table
// lacks, adding a second one, an AUTO_INCREMENT column that is not the key, rows that repeat the new
// key. Needs foreign keys switched off for the copy, so it cannot run inside a transaction: it gives
// false there, changing nothing.
bool cambiar_clave_primaria_sqlite(Conexion& c, const QString& sql_mysql);

// True when the statement is CREATE TABLE [IF NOT EXISTS] t [AS] SELECT * FROM s: a copy of a
// table with its rows (the change logs are made so).
bool es_copia_de_tabla(const QString& sql_mysql);
// The server's copy keeps each column's type, NOT NULL, default and collation, and none of the
// table's keys, indexes or numbering; SQLite's CREATE TABLE ... AS SELECT declares only affinities
// (REAL, TEXT, INT, NUM), which keep neither widths nor digits. So the copy is created with its
// table's column definitions, then given its rows, in one transaction. Refused as the server
// refuses: a missing table, a copy that exists (passed over with IF NOT EXISTS).
void copiar_tabla_sqlite(Conexion& c, const QString& sql_mysql);

// For ALTER TABLE ... DROP INDEX/KEY: throws ErrorBD, as the server does, when a foreign key of
// the table has no other index that begins with its columns. Other statements pass.
void comprobar_baja_de_indice_sqlite(Conexion& c, const QString& sql_mysql);

}  // namespace morvel
