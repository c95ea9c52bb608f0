// A company file's text columns and the collation they name (core/db/cotejo.h). The file keeps a
// mark of it in its header (PRAGMA user_version):
//   0  written before the rule: the columns name SQLite's NOCASE and their indexes follow its order;
//   1  the columns name NOCASE, and an earlier version, which registered the rule under that name,
//      ordered their indexes by the rule;
//   2  the columns name the rule's own collation (kCotejoSqlite);
//   3  besides, every column of a table that a company made by this version has declares the type
//      that company declares (the digits of its numbers, REAL(15,5), and the widths of its texts),
//      so that the data layer's checks (core/db/columnas.h) refuse on it what they refuse on a new
//      company and on the server.
// A file of an older mark is converted once, when it is opened, in one transaction. For marks 0 and 1 the definition of
// every table, index, trigger and view that names NOCASE is written again naming the rule's
// collation, and every index on a column the rule compares (the keys' own included) is built again
// from the rows, which stay as they are (a row does not depend on how texts compare), with their row
// ids, sequences, planner statistics, triggers and foreign keys. No row may lose the row its
// foreign key names. Then each table whose columns declare other types than a new company's is
// rebuilt as SQLite changes a table: a copy made with the table's definition and the new types
// receives every row by column name (row ids kept, stored values unchanged: the types keep their
// affinity), takes the table's place and gets its indexes, triggers, sequence and planner
// statistics back; its other columns (a column the new company lacks) are kept as they were. A
// file with a higher mark was written by a newer program that compares texts otherwise, and is
// refused.
#pragma once

#include <QHash>
#include <QString>

#include <functional>

struct sqlite3;

namespace morvel {

inline constexpr int kMarcaCotejoArchivo = 3;

// The declared type of each column of each table of a company made by this version of the program,
// as SQLite reports it (PRAGMA table_info): table -> column -> type, names in lower case.
using DeclaracionesArchivo = QHash<QString, QHash<QString, QString>>;
// How the conversion learns them: the schema library gives its own creation of a company at program
// start (schema/estructura_actual.h). Until it is given, a file's declared types are left as they
// are and its mark stays at 2, for a program that has it to convert.
void fijar_declaraciones_actuales(std::function<DeclaracionesArchivo()> dar);

// Makes the SQLite file `archivo`, open (and idle) on `db`, one whose text columns name the
// rule's collation, converting it when its mark is older. An up-to-date file costs one read of
// its header. Throws ErrorBD, with the file as it was, when the conversion fails: a unique key that
// the rule finds doubled (the message names the table, the key and the values), another
// workstation holding the file, a full disk, a file of a newer program, a table that cannot be
// rebuilt.
void preparar_cotejo_archivo(sqlite3* db, const QString& archivo);

// `sql` (a statement of an SQLite schema) with every COLLATE NOCASE naming the rule's collation
// instead; texts, quoted names other than the collation's and comments are kept as written.
QString con_cotejo_propio(const QString& sql);

}  // namespace morvel
