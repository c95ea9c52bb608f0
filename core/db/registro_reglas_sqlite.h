// Registers the rules of core/db/reglas_sqlite.h on an SQLite connection. Written against the
// SQLite interface of the file that includes it: the library itself in the program (<sqlite3.h>),
// the host's routines in the extension (main/morvel_sqlite.cpp, which includes <sqlite3ext.h>
// first), so both register the same callbacks.
#pragma once

#include "core/db/reglas_sqlite.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace morvel::registro_sqlite {

inline int comparar(void*, int na, const void* a, int nb, const void* b)
{
    return regla_cotejo::comparar_utf8(static_cast<const unsigned char*>(a), na, static_cast<const unsigned char*>(b), nb);
}

// like(pattern, text[, escape]) is "text LIKE pattern"; Null in any gives Null.
inline void like(sqlite3_context* c, int n, sqlite3_value** v)
{
    for (int i = 0; i < n; ++i)
        if (sqlite3_value_type(v[i]) == SQLITE_NULL) {
            sqlite3_result_null(c);
            return;
        }
    const auto puntos = [](sqlite3_value* x) {
        const auto* t = sqlite3_value_text(x);
        return regla_cotejo::puntos_utf8(t, t ? sqlite3_value_bytes(x) : 0);
    };
    char32_t escape = 0;
    if (n == 3) {
        const std::u32string e = puntos(v[2]);
        if (e.size() != 1) {
            sqlite3_result_error(c, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.front();
    }
    std::vector<int> pesos;
    for (const char32_t u : puntos(v[1]))
        pesos.push_back(regla_cotejo::peso(u));
    sqlite3_result_int(c, regla_cotejo::coincide_like(pesos, puntos(v[0]), escape) ? 1 : 0);
}

// COMO_COLUMNA(sum, decimals): a sum as the server hands it (suma_a_decimales); a whole number,
// Null and a text stay as they are.
inline void como_columna(sqlite3_context* c, int, sqlite3_value** v)
{
    if (sqlite3_value_numeric_type(v[0]) != SQLITE_FLOAT) {
        sqlite3_result_value(c, v[0]);
        return;
    }
    sqlite3_result_double(c, suma_a_decimales(sqlite3_value_double(v[0]), sqlite3_value_int(v[1])));
}

// The collation's comparison under `nombre`.
inline int registrar_cotejo_como(sqlite3* db, const char* nombre)
{
    return sqlite3_create_collation_v2(db, nombre, SQLITE_UTF8, nullptr, &comparar, nullptr);
}

// The collation kCotejoSqlite and its LIKE.
inline int registrar_cotejo(sqlite3* db)
{
    int r = registrar_cotejo_como(db, kCotejoSqlite);
    for (const int n : {2, 3})
        if (r == SQLITE_OK)
            r = sqlite3_create_function_v2(db, "like", n, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &like, nullptr, nullptr, nullptr);
    return r;
}

inline int registrar_como_columna(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "COMO_COLUMNA", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &como_columna, nullptr,
                                      nullptr, nullptr);
}

}  // namespace morvel::registro_sqlite
