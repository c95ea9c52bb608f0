// bench_crear_empresa [veces] [servidor [usuario [clave]]]
// Creates new companies on SQLite and on MariaDB and prints the time of each list: the base
// tables (T), the foreign keys (K), the default rows (D) and the structure update (A).
// Without a server it starts a private MariaDB server with tests/mariadb.sh of the source tree.
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "schema/crear_empresa.h"
#include "schema/listas.h"
#include "schema/traduccion_sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace morvel;

namespace {

void imprimir(const char* motor, int vez, const TiemposCreacion& t)
{
    std::printf("%-8s #%d  T %6lld ms  K %6lld ms  D %6lld ms  A %6lld ms  total %6lld ms  (omitidas %d)\n", motor, vez,
                static_cast<long long>(t.tablas), static_cast<long long>(t.claves), static_cast<long long>(t.datos),
                static_cast<long long>(t.actualizacion),
                static_cast<long long>(t.tablas + t.claves + t.datos + t.actualizacion), t.omitidas);
    std::fflush(stdout);
}

// tests/mariadb.sh of the source tree: named by $MORVEL_FUENTES, or found through the build's CMakeCache.txt.
QString guion_mariadb()
{
    QString fuentes = qEnvironmentVariable("MORVEL_FUENTES");
    if (fuentes.isEmpty()) {
        QFile cache(QCoreApplication::applicationDirPath() + QStringLiteral("/../CMakeCache.txt"));
        if (cache.open(QIODevice::ReadOnly))
            for (const QByteArray& linea : cache.readAll().split('\n'))
                if (linea.startsWith("CMAKE_HOME_DIRECTORY:INTERNAL="))
                    fuentes = QString::fromUtf8(linea.mid(linea.indexOf('=') + 1)).trimmed();
    }
    return fuentes + QStringLiteral("/tests/mariadb.sh");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporal;
    qputenv("MORVEL_HOME", temporal.path().toLocal8Bit());
    const QStringList args = app.arguments();
    const int veces = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 3;

    QElapsedTimer reloj;
    reloj.start();
    const CreacionSqlite traduccion =
        traducir_tablas_con_claves(textos(lista_tablas_base()), textos(lista_claves_foraneas()));
    std::printf("traducción a SQLite de T y K: %lld ms (%d claves incluidas en las tablas)\n",
                static_cast<long long>(reloj.elapsed()), traduccion.claves_plegadas);

    try {
        for (int i = 1; i <= veces; ++i) {
            TiemposCreacion t;
            crear_empresa_sqlite(QStringLiteral("PVN BENCH%1").arg(i), {}, &t);
            imprimir("SQLite", i, t);
        }
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "SQLite: %s\n", qPrintable(e.mensaje()));
        return 1;
    }

    ParametrosMysql servidor;
    QString carpeta_servidor;
    if (args.size() > 2) {
        servidor.servidor = args.at(2);
        servidor.usuario = args.size() > 3 ? args.at(3) : QStringLiteral("root");
        servidor.clave = args.size() > 4 ? args.at(4) : QString();
    } else {
        carpeta_servidor = temporal.filePath(QStringLiteral("mariadb"));
        if (QProcess::execute(guion_mariadb(), {QStringLiteral("start"), carpeta_servidor}) != 0) {
            std::fprintf(stderr, "MariaDB: no se pudo arrancar el servidor privado\n");
            return 1;
        }
        QFile f(carpeta_servidor + QStringLiteral("/conexion"));
        f.open(QIODevice::ReadOnly);
        servidor.servidor = QString::fromUtf8(f.readAll()).trimmed();
        servidor.usuario = QStringLiteral("root");
    }
    int resultado = 0;
    try {
        Sesion& s = sesion();
        s.conexion.abrir_mysql(servidor);
        for (int i = 1; i <= veces; ++i) {
            const QString nombre = QStringLiteral("PVNBENCH%1_%2").arg(QCoreApplication::applicationPid()).arg(i);
            imprimir("MariaDB", i, crear_base_datos_empresa(nombre));
            s.conexion.ejecutar(QStringLiteral("DROP DATABASE ") + identificador(nombre, Backend::MySQL));
        }
        s.conexion.cerrar();
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "MariaDB: %s\n", qPrintable(e.mensaje()));
        resultado = 1;
    }
    if (!carpeta_servidor.isEmpty())
        QProcess::execute(guion_mariadb(), {QStringLiteral("stop"), carpeta_servidor});
    return resultado;
}
