// What the benchmarks of a company file's conversion (bench_cotejo_archivo,
// bench_declaraciones_archivo) share: the large company converted, and the floor, a bare copy in
// plain SQL of the tables the conversion rebuilds, with their rows and indexes, in one
// transaction (no check, no trigger, no old table dropped).
#pragma once

#include "bench/banco.h"
#include "bench/historia_movimientos.h"
#include "core/db/cotejo.h"
#include "core/db/funciones_sqlite.h"
#include "core/db/mantenimiento.h"
#include "core/db/recordset.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "tests/support/archivo_antiguo.h"

#include <QDate>

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <vector>

#include <sqlite3.h>

namespace morvel::banco {

// A started company in the new SQLite file `archivo`: 1000 articles and 1000 clients (with a row
// each in their change logs when `con_registros`), `renglones` movement lines (a tenth as many
// headers), analysed.
inline void empresa_grande(const QString& archivo, int renglones, bool con_registros)
{
    Conexion c;
    c.abrir_sqlite(archivo, true);
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    // (the history written without the balance triggers, made again afterwards, as the company
    // keeps them)
    for (const char* n : {"tr_det_mov_inv_saldo_ai", "tr_det_mov_inv_saldo_au", "tr_det_mov_inv_saldo_ad", "tr_enc_mov_inv_saldo_ai",
                          "tr_enc_mov_inv_saldo_au", "tr_enc_mov_inv_saldo_ad"})
        c.ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(n)));
    Transaccion t(c);
    for (int i = 0; i < 1000; ++i) {
        c.ejecutar(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, precio) VALUES (?, ?, ?, ?)"),
                   {i + 1, codigo_articulo(i), QStringLiteral("Artículo %1").arg(i), 10.5 + i});
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, notas) VALUES ('V', ?, ?, 'Nota')"),
                   {QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("Cliente Núñez %1").arg(i)});
    }
    if (con_registros) {
        c.ejecutar(QStringLiteral("INSERT INTO log_articulos SELECT *, 'CONTABLE', 'CAJA1', '2025-12-01 08:00:00' FROM articulos"));
        c.ejecutar(QStringLiteral("INSERT INTO log_clientes SELECT *, 'CONTABLE', 'CAJA1', '2025-12-01 08:00:00' FROM clientes"));
    }
    t.confirmar();
    cargar_historia(c, renglones, QDate(2025, 12, 1), 1000);
    crear_disparadores_saldos(c);
    c.ejecutar(QStringLiteral("ANALYZE"));
}

// Copies each table of the SQLite file `archivo` for which `texto` (given a table's or index's
// definition) gives a definition to copy it with, empty to leave it: a new table of that
// definition, named "<table>__copia", receives its rows, and its indexes (their definitions
// through `texto`) are built on the copy. Milliseconds taken.
inline double copia_desnuda(const QString& archivo, const std::function<QString(const QString& tabla, const QString& sql)>& texto)
{
    const auto citado = [](const QString& n) { return identificador(n, Backend::SQLite); };
    sqlite3* db = nullptr;
    sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    registrar_cotejo_sqlite(db);
    registrar_funciones_mysql(db);
    prueba::sql_ajeno(db, QByteArray("PRAGMA cache_size = -" + QByteArray::number(qint64(cache_sqlite_mb()) * 1024)).constData());
    struct Objeto {
        QString tipo, nombre, tabla, sql;
    };
    QList<Objeto> objetos;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema WHERE type IN ('table', 'index') AND sql IS NOT NULL "
                           "AND substr(name, 1, 7) <> 'sqlite_'",
                       -1, &s, nullptr);
    const auto columna = [&](int i) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i))); };
    while (sqlite3_step(s) == SQLITE_ROW)
        objetos.append({columna(0), columna(1), columna(2), columna(3)});
    sqlite3_finalize(s);
    static const QRegularExpression tabla_creada(QStringLiteral("^CREATE TABLE\\s+(\"(?:[^\"]|\"\")*\"|[^\\s(]+)"));
    static const QRegularExpression indice_creado(
        QStringLiteral("^(CREATE (?:UNIQUE )?INDEX)\\s+(\"(?:[^\"]|\"\")*\"|[^\\s(]+)\\s+ON\\s+(\"(?:[^\"]|\"\")*\"|[^\\s(]+)"));
    const double ms = medir_ms([&] {
        prueba::sql_ajeno(db, "BEGIN IMMEDIATE");
        for (const Objeto& t : objetos) {
            if (t.tipo != QLatin1String("table"))
                continue;
            QString crear = texto(t.nombre, t.sql);
            if (crear.isEmpty())
                continue;
            const QString copia = t.nombre + QStringLiteral("__copia");
            const auto m = tabla_creada.match(crear);
            crear.replace(m.capturedStart(1), m.capturedLength(1), citado(copia));
            prueba::sql_ajeno(db, crear.toUtf8().constData());
            prueba::sql_ajeno(db, QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(citado(copia), citado(t.nombre)).toUtf8().constData());
            for (const Objeto& i : objetos) {
                if (i.tipo != QLatin1String("index") || i.tabla != t.nombre)
                    continue;
                QString indice = texto(t.nombre, i.sql);
                const auto n = indice_creado.match(indice);
                indice.replace(n.capturedStart(3), n.capturedLength(3), citado(copia));
                indice.replace(n.capturedStart(2), n.capturedLength(2), citado(i.nombre + QStringLiteral("__copia")));
                prueba::sql_ajeno(db, indice.toUtf8().constData());
            }
        }
        prueba::sql_ajeno(db, "COMMIT");
    });
    sqlite3_close(db);
    return ms;
}

// The conversion itself: the first opening of `archivo` on `c`, with the whole file's check and the
// foreign-key check (the conversion runs it before and after) timed beside it, then the median of
// 20 openings of the converted file. `c` is left closed.
inline void aperturas(Conexion& c, const QString& archivo)
{
    imprimir("sqlite", "primera apertura: la conversión", medir_ms([&] { c.abrir_sqlite(archivo); }));
    Recordset rs;
    imprimir("sqlite", "  PRAGMA foreign_key_check (la conversión, dos veces)", medir_ms([&] {
                 rs.abrir(c, QStringLiteral("PRAGMA foreign_key_check"));
                 rs.cerrar();
             }));
    imprimir("sqlite", "  PRAGMA integrity_check (no lo hace la conversión)", medir_ms([&] {
                 rs.abrir(c, QStringLiteral("PRAGMA integrity_check"));
                 if (rs.eof() || rs.campo(0).toString() != QLatin1String("ok"))
                     std::printf("sqlite   integrity_check: %s\n", rs.eof() ? "-" : qPrintable(rs.campo(0).toString()));
                 rs.cerrar();
             }));
    c.cerrar();
    std::vector<double> t;
    for (int i = 0; i < 20; ++i) {
        t.push_back(medir_ms([&] { c.abrir_sqlite(archivo); }));
        c.cerrar();
    }
    imprimir_us("sqlite", "apertura de la empresa ya convertida (mediana de 20)", mediana(t));
}

}  // namespace morvel::banco
