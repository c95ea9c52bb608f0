#pragma once
// MySQL-to-SQLite translation of statement text. The schema lists are kept as MySQL text and run
// as written on MariaDB; on SQLite each statement goes through `traducir_mysql_a_sqlite` first.

#include <QList>
#include <QString>
#include <QStringList>

namespace morvel {

struct TraduccionSqlite {
    // SQLite statements that stand for the MySQL one. They must run as one unit (inside a
    // savepoint), since the MySQL statement takes effect whole or not at all.
    QStringList sentencias;
    // The statement has no SQLite meaning (MODIFY, DROP FOREIGN KEY, engine changes, procedures ...):
    // nothing is to run, the caller counts it as skipped.
    bool omitida = false;
    // Why it was skipped; also set when part of a statement was left out (for instance an
    // ADD PRIMARY KEY beside an ADD COLUMN), then with `omitida` false.
    QString motivo;
};

TraduccionSqlite traducir_mysql_a_sqlite(const QString& sentencia_mysql);

// SQLite index names are unique in the whole database, MySQL ones only within their table:
// the SQLite name of the MySQL index `indice` of `tabla`.
QString nombre_indice_sqlite(const QString& tabla, const QString& indice);

// A new SQLite company gets its foreign keys inside its CREATE TABLE statements, since SQLite
// cannot add one to an existing table.
struct CreacionSqlite {
    QList<TraduccionSqlite> tablas;  // one per CREATE TABLE, in order, with the foreign keys folded in
    QList<TraduccionSqlite> claves;  // one per ALTER TABLE of the key list: always omitida; the motivo tells
                                     // whether its constraints went into a table or why they did not
    int claves_plegadas = 0;         // ALTER TABLE statements whose constraints went into the tables
};

// Translates the CREATE TABLE statements and folds into them the ADD CONSTRAINT ... FOREIGN KEY
// statements of `claves_mysql`, as the server would apply them one by one after the tables:
// each statement whole or not at all, so one that names a missing table or column, or reuses a
// constraint name of the database, is left out as the server would refuse it.
CreacionSqlite traducir_tablas_con_claves(const QStringList& tablas_mysql, const QStringList& claves_mysql);

}  // namespace morvel
