// The test runner: test_<folder> <Class> [sqlite|mariadb] [QtTest options...]
#include "core/entorno.h"
#include "core/ui/aplicacion.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/interfaz.h"
#include "schema/estructura_actual.h"
#include "tests/support/backends_prueba.h"
#include "tests/support/morvel_test.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace morvel::prueba {

namespace {
QMap<QString, Fabrica>& registro()
{
    static QMap<QString, Fabrica> r;
    return r;
}
Backend backend_actual = Backend::SQLite;
QString carpeta;
}  // namespace

int registrar(const char* nombre, Fabrica fabrica)
{
    registro().insert(QString::fromLatin1(nombre), fabrica);
    return 0;
}

Backend backend()
{
    return backend_actual;
}

void fijar_backend(Backend b)
{
    backend_actual = b;
}

bool es_mariadb()
{
    return backend_actual == Backend::MySQL;
}

QString carpeta_temporal()
{
    return carpeta;
}

}  // namespace morvel::prueba

int main(int argc, char** argv)
{
    using namespace morvel;
    // Everything a test writes stays in a folder of its own: the program folder, the
    // settings, the ODBC data sources.
    QTemporaryDir temporal(QDir::tempPath() + QStringLiteral("/morvel-prueba-XXXXXX"));
    const QString raiz = temporal.path();
    prueba::carpeta = raiz;
    QDir().mkpath(raiz + QStringLiteral("/home"));
    QDir().mkpath(raiz + QStringLiteral("/etc"));
    qputenv("HOME", (raiz + QStringLiteral("/home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (raiz + QStringLiteral("/home/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (raiz + QStringLiteral("/home/.local/share")).toLocal8Bit());
    qputenv("ODBCSYSINI", (raiz + QStringLiteral("/etc")).toLocal8Bit());
    qputenv("ODBCINI", (raiz + QStringLiteral("/home/.odbc.ini")).toLocal8Bit());
    qputenv("MORVEL_HOME", (raiz + QStringLiteral("/datos")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    AplicacionMorvel app(argc, argv);
    fijar_idioma_programa();
    instalar_editores_celdas();
    registrar_estructura_actual();
    QStringList args = app.arguments();
    if (args.size() < 2 || !prueba::registro().contains(args.at(1))) {
        std::fprintf(stderr, "uso: %s <Clase> [sqlite|mariadb] [opciones de QtTest]\nclases:\n", argv[0]);
        for (const QString& k : prueba::registro().keys())
            std::fprintf(stderr, "  %s\n", qPrintable(k));
        return 2;
    }
    const QString clase = args.at(1);
    args.removeAt(1);
    if (args.size() > 1 && (args.at(1) == QLatin1String("sqlite") || args.at(1) == QLatin1String("mariadb"))) {
        prueba::backend_actual = args.at(1) == QLatin1String("mariadb") ? Backend::MySQL : Backend::SQLite;
        args.removeAt(1);
    }
    instalar_interfaz(&prueba::guion());
    instalar_lanzador(&prueba::lanzador_prueba());
    fijar_direccion_estacion(QStringLiteral("192.168.1.10"));

    std::unique_ptr<QObject> objeto(prueba::registro().value(clase)());
    const int r = QTest::qExec(objeto.get(), args);
    objeto.reset();
    prueba::limpiar_plantillas();
    if (prueba::guion().pendientes()) {
        std::fprintf(stderr, "Quedaron cajas esperadas sin mostrarse al terminar\n");
        return r ? r : 1;
    }
    return r;
}
