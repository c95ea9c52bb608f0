// A company file as an earlier version of the program left it, made from one the program wrote,
// for the tests and benchmarks of its conversion.
#pragma once

#include "core/db/cotejo.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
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

// Turns the SQLite company file `archivo` (closed, of the current collation) into one made before
// its columns declared the server's digits and widths: number columns declare plain REAL, TINYTEXT
// and TEXT(n) columns TEXT, encventa.codven VARCHAR(10), and the change logs are copies made with
// CREATE TABLE ... AS SELECT (SQLite's affinities alone); its header keeps mark 2.
inline void volver_declaraciones_antiguas(const QString& archivo)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("no se pudo abrir el archivo");
    }
    try {
        registrar_cotejo_sqlite(db);
        for (const char* log : {"log_articulos", "log_clientes", "log_proveedor"}) {
            const QByteArray t(log);
            sql_ajeno(db, QByteArray("ALTER TABLE " + t + " RENAME TO viejo_" + t).constData());
            sql_ajeno(db, QByteArray("CREATE TABLE " + t + " AS SELECT * FROM viejo_" + t).constData());
            sql_ajeno(db, QByteArray("DROP TABLE viejo_" + t).constData());
        }
        struct Tabla {
            QByteArray nombre;
            QString sql;
        };
        QList<Tabla> tablas;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND sql LIKE 'CREATE TABLE%'", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            tablas.append({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))),
                           QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)))});
        sqlite3_finalize(s);
        static const QRegularExpression numero(QStringLiteral("\\bREAL\\(\\d+,\\d+\\)"));
        static const QRegularExpression texto(QStringLiteral("\\b(TINY|MEDIUM|LONG)TEXT\\b"));
        sql_ajeno(db, "PRAGMA writable_schema = ON");
        for (Tabla& t : tablas) {
            QString sql = t.sql;
            sql.replace(numero, QStringLiteral("REAL")).replace(texto, QStringLiteral("TEXT"));
            if (t.nombre == "encventa")
                sql.replace(QStringLiteral("\"codven\" INTEGER"), QStringLiteral("\"codven\" VARCHAR(10)"));
            if (sql == t.sql)
                continue;
            sqlite3_prepare_v2(db, "UPDATE sqlite_schema SET sql = ? WHERE type = 'table' AND name = ?", -1, &s, nullptr);
            const QByteArray texto_sql = sql.toUtf8();
            sqlite3_bind_text(s, 1, texto_sql.constData(), int(texto_sql.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 2, t.nombre.constData(), int(t.nombre.size()), SQLITE_TRANSIENT);
            const int r = sqlite3_step(s);
            sqlite3_finalize(s);
            if (r != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(db));
        }
        sql_ajeno(db, "PRAGMA writable_schema = OFF");
        sql_ajeno(db, "PRAGMA user_version = 2");
        sql_ajeno(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

}  // namespace morvel::prueba
