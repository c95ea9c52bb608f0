// Conversion of a company file of an earlier version (text columns naming NOCASE, SQLite's own
// order in their indexes) at its first opening: a company of 10^6 movement lines (10^5 headers),
// 1000 articles and 1000 clients, analysed. Beside it, the floor: a bare copy of the same tables
// and their indexes in plain SQL, in one transaction. Then the opening of the converted file, and
// the whole file's checks for comparison (the conversion runs the foreign-key check before and
// after). SQLite only: a MariaDB company has no such file.
//
//   bench_cotejo_archivo [renglones]     renglones: movement lines (1000000)
#include "bench/banco.h"
#include "bench/historia_movimientos.h"
#include "core/db/cotejo.h"
#include "core/db/cotejo_archivo.h"
#include "core/db/mantenimiento.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "tests/support/archivo_antiguo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

using namespace morvel;

namespace {

QString citado(const QString& n)
{
    return identificador(n, Backend::SQLite);
}

// The floor: every table with a NOCASE column copied with its rows into a new table of the rule's
// collation, its indexes built on the copy, and committed; no check, no trigger, no old table dropped.
double copia_desnuda(const QString& archivo)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    registrar_cotejo_sqlite(db);
    prueba::sql_ajeno(db, QByteArray("PRAGMA cache_size = -" + QByteArray::number(qint64(cache_sqlite_mb()) * 1024)).constData());
    struct Objeto {
        QString tipo, nombre, tabla, sql;
    };
    QList<Objeto> objetos;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema WHERE type IN ('table', 'index') AND sql IS NOT NULL "
                           "AND substr(name, 1, 7) <> 'sqlite_'",
                       -1, &s, nullptr);
    const auto texto = [&](int i) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i))); };
    while (sqlite3_step(s) == SQLITE_ROW)
        objetos.append({texto(0), texto(1), texto(2), texto(3)});
    sqlite3_finalize(s);
    static const QRegularExpression tabla_creada(QStringLiteral("^CREATE TABLE\\s+(\"(?:[^\"]|\"\")*\"|[^\\s(]+)"));
    static const QRegularExpression indice_creado(
        QStringLiteral("^(CREATE (?:UNIQUE )?INDEX)\\s+(\"(?:[^\"]|\"\")*\"|[^\\s(]+)\\s+ON\\s+(\"(?:[^\"]|\"\")*\"|[^\\s(]+)"));
    const double ms = banco::medir_ms([&] {
        prueba::sql_ajeno(db, "BEGIN IMMEDIATE");
        for (const Objeto& t : objetos) {
            const QString nuevo = con_cotejo_propio(t.sql);
            if (t.tipo != QLatin1String("table") || nuevo == t.sql)
                continue;
            const QString copia = t.nombre + QStringLiteral("__copia");
            QString crear = nuevo;
            const auto m = tabla_creada.match(crear);
            crear.replace(m.capturedStart(1), m.capturedLength(1), citado(copia));
            prueba::sql_ajeno(db, crear.toUtf8().constData());
            prueba::sql_ajeno(db, QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(citado(copia), citado(t.nombre)).toUtf8().constData());
            for (const Objeto& i : objetos) {
                if (i.tipo != QLatin1String("index") || i.tabla != t.nombre)
                    continue;
                QString indice = con_cotejo_propio(i.sql);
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
        {
            Conexion c;
            c.abrir_sqlite(antiguo, true);
            crear_estructura_empresa(c);
            actualizar_esquema_inicio(c);
            // (the history written without the balance triggers, made again afterwards, as the
            // company keeps them)
            for (const char* n : {"tr_det_mov_inv_saldo_ai", "tr_det_mov_inv_saldo_au", "tr_det_mov_inv_saldo_ad",
                                  "tr_enc_mov_inv_saldo_ai", "tr_enc_mov_inv_saldo_au", "tr_enc_mov_inv_saldo_ad"})
                c.ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(n)));
            Transaccion t(c);
            for (int i = 0; i < 1000; ++i) {
                c.ejecutar(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion) VALUES (?, ?, ?)"),
                           {i + 1, banco::codigo_articulo(i), QStringLiteral("Artículo %1").arg(i)});
                c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre) VALUES ('V', ?, ?)"),
                           {QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("Cliente Núñez %1").arg(i)});
            }
            t.confirmar();
            banco::cargar_historia(c, renglones, QDate(2025, 12, 1), 1000);
            crear_disparadores_saldos(c);
            c.ejecutar(QStringLiteral("ANALYZE"));
        }
        prueba::volver_archivo_antiguo(antiguo, 0);
        QFile::copy(antiguo, convertido);
        QFile::copy(antiguo, suelo);
        std::printf("Conversión de una empresa de %d renglones de movimientos (archivo de %.0f MB)\n", renglones,
                    QFileInfo(antiguo).size() / 1048576.0);

        banco::imprimir("sqlite", "copia desnuda de las tablas y sus índices (suelo)", copia_desnuda(suelo));
        Conexion c;
        banco::imprimir("sqlite", "primera apertura: la conversión", banco::medir_ms([&] { c.abrir_sqlite(convertido); }));
        Recordset rs;
        banco::imprimir("sqlite", "  PRAGMA foreign_key_check (la conversión, dos veces)", banco::medir_ms([&] {
                            rs.abrir(c, QStringLiteral("PRAGMA foreign_key_check"));
                            rs.cerrar();
                        }));
        banco::imprimir("sqlite", "  PRAGMA integrity_check (no lo hace la conversión)", banco::medir_ms([&] {
                            rs.abrir(c, QStringLiteral("PRAGMA integrity_check"));
                            if (rs.eof() || rs.campo(0).toString() != QLatin1String("ok"))
                                std::printf("sqlite   integrity_check: %s\n", rs.eof() ? "-" : qPrintable(rs.campo(0).toString()));
                            rs.cerrar();
                        }));
        c.cerrar();
        std::vector<double> t;
        for (int i = 0; i < 20; ++i) {
            t.push_back(banco::medir_ms([&] { c.abrir_sqlite(convertido); }));
            c.cerrar();
        }
        banco::imprimir_us("sqlite", "apertura de la empresa ya convertida (mediana de 20)", banco::mediana(t));
        // of which the file's mark read (all an up-to-date file adds to an opening)
        sqlite3* db = nullptr;
        sqlite3_open_v2(convertido.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        t.clear();
        for (int i = 0; i < 20; ++i)
            t.push_back(banco::medir_ms([&] { preparar_cotejo_archivo(db, convertido); }));
        sqlite3_close(db);
        banco::imprimir_us("sqlite", "  de ella, la lectura de la marca del archivo", banco::mediana(t));
    } catch (const ErrorBD& e) {
        std::printf("sqlite   error: %s\n", qPrintable(e.mensaje()));
        return 1;
    }
    return 0;
}
