// Start-up upgrade time (actualizar_esquema_inicio): a company database of an older version brought
// up to date by the structure update list (the support console's update) and its first start, then
// the starts of the up-to-date company, which send the whole start-up list again, on SQLite and,
// when MORVEL_BENCH_MARIADB is set (see bench/banco.h), on MariaDB.
//
//   bench_esquema_inicio [veces]     veces: starts of the up-to-date company measured (50)
#include "bench/banco.h"
#include "schema/actualizacion.h"
#include "schema/columnas_ampliadas.h"
#include "tests/schema/empresa_antigua.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

using namespace morvel;

namespace {

void medir(const char* backend, Conexion& c, int veces)
{
    prueba::crear_empresa_antigua(c);
    banco::imprimir(backend, "old company, structure update list", banco::medir_ms([&] {
                        if (!actualizar_estructura_empresa(c).completa)
                            std::printf("%-8s the structure update list did not complete\n", backend);
                    }));
    banco::imprimir(backend, "old company, first start", banco::medir_ms([&] {
                        if (!actualizar_esquema_inicio(c).completa)
                            std::printf("%-8s the start-up list did not complete\n", backend);
                    }));
    std::vector<double> t;
    for (int i = 0; i < veces; ++i)
        t.push_back(banco::medir_ms([&] { actualizar_esquema_inicio(c); }));
    std::sort(t.begin(), t.end());
    std::printf("%-8s %-50s %10.3f ms (median of %d, max %.3f ms)\n", backend, "up-to-date company, start", t[t.size() / 2],
                veces, t.back());
    // part of every start: the widened columns looked up, nothing left to change
    std::vector<double> a;
    for (int i = 0; i < veces; ++i)
        a.push_back(banco::medir_ms([&] { ampliar_columnas(c); }));
    std::sort(a.begin(), a.end());
    std::printf("%-8s %-50s %10.3f ms (median of %d, max %.3f ms)\n", backend, "  of which the widened-column check", a[a.size() / 2],
                veces, a.back());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int veces = std::max(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50);
    std::printf("Start-up upgrade of a company database\n");
    try {
        QTemporaryDir carpeta;
        Conexion c;
        c.abrir_sqlite(QDir(carpeta.path()).filePath(QStringLiteral("dbempresa.db")), true);
        medir("SQLite", c, veces);
    } catch (const ErrorBD& e) {
        std::printf("SQLite   error: %s\n", qPrintable(e.mensaje()));
    }

    ParametrosMysql p;
    if (!banco::servidor_mariadb(p)) {
        std::printf("MariaDB  not measured (set MORVEL_BENCH_MARIADB, see bench/banco.h)\n");
        return 0;
    }
    const QString base = QStringLiteral("pvnbench_esquema_%1").arg(QCoreApplication::applicationPid());
    try {
        {
            Conexion servidor;
            servidor.abrir_mysql(p);
            servidor.ejecutar(QStringLiteral("CREATE DATABASE ") + identificador(base, Backend::MySQL));
        }
        ParametrosMysql en_base = p;
        en_base.base_datos = base;
        Conexion c;
        c.abrir_mysql(en_base);
        medir("MariaDB", c, veces);
    } catch (const ErrorBD& e) {
        std::printf("MariaDB  error: %s\n", qPrintable(e.mensaje()));
    }
    try {
        Conexion servidor;
        servidor.abrir_mysql(p);
        servidor.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + identificador(base, Backend::MySQL));
    } catch (const ErrorBD&) {
    }
    return 0;
}
