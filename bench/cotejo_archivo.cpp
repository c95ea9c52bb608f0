// Conversion of a company file of an earlier version (text columns naming NOCASE, SQLite's own
// order in their indexes) at its first opening: a company of 10^6 movement lines (10^5 headers),
// 1000 articles and 1000 clients, analysed. Beside it, the floor: a bare copy of the same tables
// and their indexes in plain SQL, in one transaction. Then the opening of the converted file, and
// the whole file's checks for comparison (the conversion runs the foreign-key check before and
// after). SQLite only: a MariaDB company has no such file.
//
//   bench_cotejo_archivo [renglones]     renglones: movement lines (1000000)
#include "bench/banco.h"
#include "bench/conversion_archivo.h"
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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int renglones = std::max(10, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000);
    QTemporaryDir dir;
    const QString antiguo = dir.filePath(QStringLiteral("antiguo.db"));
    const QString convertido = dir.filePath(QStringLiteral("convertido.db"));
    const QString suelo = dir.filePath(QStringLiteral("suelo.db"));
    try {
        banco::empresa_grande(antiguo, renglones, false);
        prueba::volver_archivo_antiguo(antiguo, 0);
        QFile::copy(antiguo, convertido);
        QFile::copy(antiguo, suelo);
        std::printf("Conversión de una empresa de %d renglones de movimientos (archivo de %.0f MB)\n", renglones,
                    QFileInfo(antiguo).size() / 1048576.0);

        banco::imprimir("sqlite", "copia desnuda de las tablas y sus índices (suelo)", banco::copia_desnuda(suelo, [](const QString&, const QString& sql) {
                            // every table with a NOCASE column, in the rule's collation
                            const QString nuevo = con_cotejo_propio(sql);
                            return nuevo == sql && sql.startsWith(QLatin1String("CREATE TABLE")) ? QString() : nuevo;
                        }));
        Conexion c;
        banco::aperturas(c, convertido);
        std::vector<double> t;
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
