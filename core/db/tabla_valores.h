#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstddef>
#include <functional>
#include <vector>

namespace morvel {

class Conexion;
class Recordset;

// A derived table of `filas` rows of bound values, its columns named `nombres` ("SELECT ? AS a,
// ? AS b UNION ALL SELECT ?, ? ..."): many new values joined to an UPDATE in one statement.
QString tabla_de_valores(const QStringList& nombres, qsizetype filas);

// The same query asked `veces` times in one statement, each part led by its place as column
// `n` ("SELECT 0 AS n, <resto> UNION ALL SELECT 1, <resto> ..."); `resto` is the rest of the
// select list and its FROM and WHERE, with its own bound values (bind them once per part, in
// order). Each part is read exactly as the query alone would be (its plan, its sums, the server's
// comparison of a bound text with a column), where a derived table of texts joined to a column
// of another character set is refused by MariaDB. SQLite takes at most 500 parts.
QString consultas_unidas(const QString& resto, qsizetype veces);

// True when a read of `claves` through "column IN (...)" can be given back to each key by the
// exact text of the column: every key is plain ASCII and no two keys differ only in case or
// trailing spaces, which is all a server's case-insensitive collation could take as equal. The
// caller still checks that each row's text is one of the keys (a stored code in other case,
// with trailing spaces or accents matches a key on a server) and otherwise asks key by key.
bool claves_exactas_en_lista(const QStringList& claves);

// A plain ASCII key as a server's case-insensitive collation that ignores trailing spaces takes
// it: its letters lowered, its trailing spaces left out (two keys a server takes as equal give
// the same text).
QString clave_ascii_plegada(const QString& clave);

// Runs `sql` (with %1 where the list's marks go) for the values of `lista`, 500 at a time, with
// `fijos` bound before them; `fila` is called for each row read.
void leer_por_partes(Conexion& c, const QString& sql, const QVariantList& fijos, const QVariantList& lista,
                     const std::function<void(const Recordset&)>& fila);

// Runs `inicio` ("INSERT INTO t (columns) VALUES ") for the rows from `desde` to `hasta` - 1,
// each the row text `fila` ("(?, ?, ...)") with its values: many rows in one statement.
void insertar_filas(Conexion& c, const QString& inicio, const QString& fila, const std::vector<QVariantList>& filas, std::size_t desde,
                    std::size_t hasta);

}  // namespace morvel
