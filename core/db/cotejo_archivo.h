// A company file's text columns and the collation they name (core/db/cotejo.h). The file keeps a
// mark of it in its header (PRAGMA user_version):
//   0  written before the rule: the columns name SQLite's NOCASE and their indexes follow its order;
//   1  the columns name NOCASE, and an earlier version, which registered the rule under that name,
//      ordered their indexes by the rule;
//   2  the columns name the rule's own collation (kCotejoSqlite).
// A file of mark 0 or 1 is converted once, when it is opened, in one transaction: the definition of
// every table, index, trigger and view that names NOCASE is written again naming the rule's
// collation, and every index on a column the rule compares (the keys' own included) is built again
// from the rows, which stay as they are (a row does not depend on how texts compare), with their row
// ids, sequences, planner statistics, triggers and foreign keys. No row may lose the row its
// foreign key names. A file with a higher mark was written by a newer program that compares texts
// otherwise, and is refused.
#pragma once

#include <QString>

struct sqlite3;

namespace morvel {

inline constexpr int kMarcaCotejoArchivo = 2;

// Makes the SQLite file `archivo`, open (and idle) on `db`, one whose text columns name the
// rule's collation, converting it when its mark is older. An up-to-date file costs one read of
// its header. Throws ErrorBD, with the file as it was, when the conversion fails: a unique key that
// the rule finds doubled (the message names the table, the key and the values), another
// workstation holding the file, a full disk, a file of a newer program.
void preparar_cotejo_archivo(sqlite3* db, const QString& archivo);

// `sql` (a statement of an SQLite schema) with every COLLATE NOCASE naming the rule's collation
// instead; texts, quoted names other than the collation's and comments are kept as written.
QString con_cotejo_propio(const QString& sql);

}  // namespace morvel
