// The company of these tests: created by the program and started once, so that the start-up
// list's columns (references, barcodes, branches ...) are in place, as at every program start.
#pragma once

#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "tests/support/morvel_test.h"

#include <QDir>
#include <QFile>

namespace morvel::prueba {

inline void usar_empresa_iniciada()
{
    EmpresaPrueba::completa_como_iniciada() = true;
}

// Writes an import file with exactly these bytes in the test's folder and returns its path.
inline QString archivo(const QString& nombre, const QByteArray& contenido)
{
    const QString ruta = QDir(carpeta_temporal()).filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(contenido);
    return ruta;
}

}  // namespace morvel::prueba
