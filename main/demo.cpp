// morvel-demo: creates the demo company "PVN Demo" (SQLite) in the data folder when there is none.
#include "core/db/conexion.h"
#include "core/entorno.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace morvel;
    const QString carpeta = ruta_en_datos(QStringLiteral("PVN Demo"));
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("dbempresa.db"));
    if (QFileInfo::exists(archivo)) {
        std::printf("La empresa de demostración ya existe: %s\n", qPrintable(carpeta));
        return 0;
    }
    QDir().mkpath(carpeta);
    try {
        Conexion c;
        c.abrir_sqlite(archivo, true);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.mensaje()));
        return 1;
    }
    std::printf("Empresa de demostración creada: %s\n", qPrintable(carpeta));
    return 0;
}
