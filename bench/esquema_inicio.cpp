// Start-up upgrade time: a company database of an older version (its first start, both lists run)
// and an up-to-date one (the lists are skipped), on SQLite and on MariaDB. For comparison, the
// time of sending every step of the start-up list to the up-to-date company.
//
//   bench_esquema_inicio [--mariadb host:port|/socket] [--veces N]
// Without --mariadb the server of MORVEL_TEST_MARIADB_DIR (tests/mariadb.sh) is used when it runs.
#include "core/db/conexion.h"
#include "schema/actualizacion.h"
#include "schema/lista_pasos.h"
#include "tests/schema/apoyo_estructura.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace morvel;

namespace {

double ms(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

struct Cifras {
    double antigua = 0;   // first start of an old company
    double al_dia = 0;    // median start of an up-to-date company
    double al_dia_max = 0;
    double cada_paso = 0; // every step of the start-up list sent to the up-to-date company
};

Cifras medir(Conexion& c, int veces)
{
    Cifras f;
    prueba::crear_empresa_antigua(c);
    f.antigua = ms([&] {
        const ResultadoInicio r = actualizar_esquema_inicio(c);
        if (!r.arranque.completa)
            std::fprintf(stderr, "the start-up list did not complete\n");
    });
    std::vector<double> t;
    for (int i = 0; i < veces; ++i)
        t.push_back(ms([&] { actualizar_esquema_inicio(c); }));
    std::sort(t.begin(), t.end());
    f.al_dia = t[t.size() / 2];
    f.al_dia_max = t.back();
    f.cada_paso = ms([&] { ejecutar_lista(c, lista_arranque()); });
    return f;
}

void imprimir(const char* backend, const Cifras& f, int veces)
{
    std::printf("%-8s  old company, first start: %9.1f ms   up-to-date company: %7.3f ms (median of %d, max %.3f ms)"
                "   every start-up step sent: %8.1f ms\n",
                backend, f.antigua, f.al_dia, veces, f.al_dia_max, f.cada_paso);
}

QString servidor_mariadb(const QStringList& args)
{
    const qsizetype i = args.indexOf(QStringLiteral("--mariadb"));
    if (i >= 0 && i + 1 < args.size())
        return args[i + 1];
    QFile f(qEnvironmentVariable("MORVEL_TEST_MARIADB_DIR") + QStringLiteral("/conexion"));
    if (f.open(QIODevice::ReadOnly))
        return QString::fromUtf8(f.readAll()).trimmed();
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int veces = 50;
    if (const qsizetype i = args.indexOf(QStringLiteral("--veces")); i >= 0 && i + 1 < args.size())
        veces = std::max(1, args[i + 1].toInt());

    std::printf("Start-up upgrade of a company database (actualizar_esquema_inicio), lists version %d/%d\n",
                lista_actualizacion().version, lista_arranque().version);
    try {
        QTemporaryDir carpeta;
        Conexion c;
        c.abrir_sqlite(QDir(carpeta.path()).filePath(QStringLiteral("dbempresa.db")), true);
        imprimir("SQLite", medir(c, veces), veces);
    } catch (const ErrorBD& e) {
        std::printf("SQLite    error: %s\n", qPrintable(e.mensaje()));
    }

    const QString servidor = servidor_mariadb(args);
    if (servidor.isEmpty()) {
        std::printf("MariaDB   not measured: give --mariadb host:port or run tests/mariadb.sh start DIR and set MORVEL_TEST_MARIADB_DIR\n");
        return 0;
    }
    ParametrosMysql p;
    p.servidor = servidor;
    p.usuario = QStringLiteral("root");
    const QString base = QStringLiteral("pvnbench_%1").arg(QCoreApplication::applicationPid());
    try {
        {
            Conexion s;
            s.abrir_mysql(p);
            s.ejecutar(QStringLiteral("CREATE DATABASE `%1`").arg(base));
        }
        p.base_datos = base;
        Conexion c;
        c.abrir_mysql(p);
        imprimir("MariaDB", medir(c, veces), veces);
    } catch (const ErrorBD& e) {
        std::printf("MariaDB   error: %s\n", qPrintable(e.mensaje()));
    }
    try {
        p.base_datos.clear();
        Conexion s;
        s.abrir_mysql(p);
        s.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(base));
    } catch (const ErrorBD&) {
    }
    return 0;
}
