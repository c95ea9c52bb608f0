// A company file as an earlier version of the program left it, made from one the program wrote,
// for the tests and benchmarks of its conversion.
#pragma once

#include "core/db/cotejo.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace morvel::prueba {

// Runs `sql` on a connection of the SQLite library's own (no rule of the program's); throws with
// the library's message when it fails.
inline void sql_ajeno(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string m = error ? error : "error";
        sqlite3_free(error);
        throw std::runtime_error(m);
    }
}

// Turns the SQLite company file `archivo` (closed) into one of an earlier version: its text
// columns name SQLite's NOCASE, its indexes are ordered by SQLite's own NOCASE (`marca` 0) or by
// the program's rule registered under that name (`marca` 1), and its header keeps `marca`.
inline void volver_archivo_antiguo(const QString& archivo, int marca)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("no se pudo abrir el archivo");
    }
    try {
        if (marca == 1)
            registrar_cotejo_sqlite_como(db, "NOCASE");
        sql_ajeno(db, "PRAGMA writable_schema = ON");
        sql_ajeno(db, QStringLiteral("UPDATE sqlite_schema SET sql = replace(sql, 'COLLATE %1', 'COLLATE NOCASE') WHERE "
                                     "instr(sql, 'COLLATE %1') > 0")
                          .arg(QLatin1String(kCotejoSqlite))
                          .toUtf8()
                          .constData());
        sql_ajeno(db, "PRAGMA writable_schema = OFF");
        sqlite3_close(db);
        // (opened again, so that the schema is read with its new texts)
        db = nullptr;
        sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (marca == 1)
            registrar_cotejo_sqlite_como(db, "NOCASE");
        sql_ajeno(db, "REINDEX");
        sql_ajeno(db, QByteArray("PRAGMA user_version = " + QByteArray::number(marca)).constData());
        sql_ajeno(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

}  // namespace morvel::prueba
