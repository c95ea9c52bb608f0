// Conversion of a company file made before its columns declared the server's digits and widths
// (plain REAL, TEXT, change logs copied with SQLite's affinities) at its first opening: a company
// of 10^6 movement lines (10^5 headers), 1000 articles and 1000 clients, each article and client
// with a row in its change log, analysed. Beside it, the floor: a bare copy in plain SQL of the
// tables the conversion rebuilds, with their rows and indexes, in one transaction. First, what
// the conversion learns once per process: the column types of a company made by this version.
// SQLite only: a MariaDB company declares its columns on the server.
//
//   bench_declaraciones_archivo [renglones]     renglones: movement lines (1000000)
#include "bench/banco.h"
#include "bench/conversion_archivo.h"
#include "core/db/cotejo.h"
#include "core/db/cotejo_archivo.h"
#include "schema/estructura_actual.h"
#include "tests/support/archivo_antiguo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

using namespace morvel;

namespace {

QString citado(const QString& n)
{
    return identificador(n, Backend::SQLite);
}

QString texto_de(sqlite3_stmt* s, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
}

// The tables of the file with a column whose declared type differs from the new company's, and
// their rows.
QStringList tablas_distintas(sqlite3* db, const DeclaracionesArchivo& actuales, qint64* filas)
{
    QStringList r;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT m.name, p.name, p.type FROM sqlite_schema m, pragma_table_info(m.name) p WHERE m.type = 'table' "
                           "AND m.sql LIKE 'CREATE TABLE%'",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const QString t = texto_de(s, 0), c = texto_de(s, 1), tipo = texto_de(s, 2);
        const auto d = actuales.constFind(t.toLower());
        if (d == actuales.cend() || r.contains(t))
            continue;
        const auto de = d->constFind(c.toLower());
        if (de != d->cend() && de->toUpper().remove(u' ') != tipo.toUpper().remove(u' '))
            r.append(t);
    }
    sqlite3_finalize(s);
    *filas = 0;
    for (const QString& t : r) {
        sqlite3_prepare_v2(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(citado(t)).toUtf8().constData(), -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW)
            *filas += sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int renglones = std::max(10, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000);
    QTemporaryDir dir;
    const QString antiguo = dir.filePath(QStringLiteral("antiguo.db"));
    const QString convertido = dir.filePath(QStringLiteral("convertido.db"));
    const QString suelo = dir.filePath(QStringLiteral("suelo.db"));
    try {
        banco::empresa_grande(antiguo, renglones, true);
        prueba::volver_declaraciones_antiguas(antiguo);
        QFile::copy(antiguo, convertido);
        QFile::copy(antiguo, suelo);
        std::printf("Conversión de los tipos declarados de una empresa de %d renglones de movimientos (archivo de %.0f MB)\n", renglones,
                    QFileInfo(antiguo).size() / 1048576.0);

        registrar_estructura_actual();
        DeclaracionesArchivo actuales;
        banco::imprimir("sqlite", "tipos de una empresa nueva (una vez por proceso)",
                        banco::medir_ms([&] { actuales = declaraciones_empresa_nueva(); }));
        QStringList tablas;
        qint64 filas = 0;
        {
            sqlite3* db = nullptr;
            sqlite3_open_v2(antiguo.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
            tablas = tablas_distintas(db, actuales, &filas);
            sqlite3_close(db);
        }
        std::printf("sqlite   tablas reconstruidas: %lld, con %lld filas\n", qlonglong(tablas.size()), qlonglong(filas));
        banco::imprimir("sqlite", "copia desnuda de esas tablas y sus índices (suelo)", banco::copia_desnuda(suelo, [&](const QString& tabla, const QString& sql) {
                            return tablas.contains(tabla) ? sql : QString();
                        }));
        Conexion c;
        banco::aperturas(c, convertido);
    } catch (const ErrorBD& e) {
        std::printf("sqlite   error: %s\n", qPrintable(e.mensaje()));
        return 1;
    }
    return 0;
}
