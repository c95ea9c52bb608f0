// How the program's text columns compare texts, one rule on both back ends: as MariaDB's
// latin1_swedish_ci (the collation of the company tables, which are latin1) compares them. Each
// character weighs as the server weighs its Windows-1252 byte: the letters without letter case,
// accented vowels as their base letter (É as E, Ñ as N), Ä and Æ as one letter, Ü as Y, ß a letter
// of its own; trailing blanks do not count. A character that Windows-1252 lacks (no server column
// can hold it) weighs after every other, by its code point.
//
// On SQLite the rule is a collation of the program's own, kCotejoSqlite, which the company file's
// text columns (and so their indexes) name, registered on every connection the program opens
// together with its LIKE: a code equal to another on the server is equal to it in the company file
// too, a unique key refuses it alike and a search finds it by either spelling. SQLite's own NOCASE
// is left as it is: another SQLite client, which lacks the collation, refuses every statement that
// needs it ("no such collation sequence") instead of reading or writing those indexes in another
// order. A program that changes the rule registers it under another name (and raises the file's
// mark, core/db/cotejo_archivo.h), so that no index is ever read by two orders.
#pragma once

#include "core/db/reglas_sqlite.h"

#include <QString>
#include <QStringView>

struct sqlite3;

namespace morvel {

// The weight of one character (see above).
int peso_cotejo(char32_t caracter);

// The text as the collation compares it: two texts give the same key exactly when the collation
// takes them as equal (a key to look a stored text up by).
QString clave_cotejo(QStringView texto);

// Negative, 0 or positive as `a` sorts before, with or after `b`.
int comparar_cotejo(QStringView a, QStringView b);

// Whether `texto` matches the LIKE `patron` ("%" any run, "_" one character, `escape` before
// either of them or itself to take it as written; 0 for none), each character compared by its
// weight, trailing blanks counting (LIKE pads nothing).
bool coincide_like(QStringView texto, QStringView patron, char32_t escape = 0);

// Registers the rule on an SQLite connection: the collation kCotejoSqlite and LIKE.
void registrar_cotejo_sqlite(sqlite3* db);

// Registers the rule's comparison under another collation name (`nombre`) on an SQLite
// connection: a file's indexes that an earlier version ordered by the rule under SQLite's NOCASE
// are read by it while the file is converted.
void registrar_cotejo_sqlite_como(sqlite3* db, const char* nombre);

}  // namespace morvel
