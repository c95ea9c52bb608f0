// morvel-demo: creates the demo company "PVN Demo" (SQLite) in the data folder when there is none,
// with the default rows and the default user, and registers its ODBC data source.
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "schema/crear_empresa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace morvel;
    const QString nombre = QStringLiteral("PVN Demo");
    const QString carpeta = ruta_en_datos(nombre);
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("dbempresa.db"));
    if (QFileInfo::exists(archivo)) {
        std::printf("La empresa de demostración ya existe: %s\n", qPrintable(carpeta));
        return 0;
    }
    try {
        crear_empresa_sqlite(nombre);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.mensaje()));
        return 1;
    }
    if (!registrar_fuente_empresa_sqlite(nombre, archivo))
        std::fprintf(stderr, "No se ha podido crear el DSN de usuario especificado.\n");
    std::printf("Empresa de demostración creada: %s\n", qPrintable(carpeta));
    return 0;
}
