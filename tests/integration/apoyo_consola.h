// Small helpers of the support-console tests: load files and one-value queries.
#pragma once

#include "core/archivos_texto.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "tests/support/morvel_test.h"

#include <QDir>
#include <QFile>

namespace morvel::prueba {

// Writes a load file in the workstation's code page (or the bytes given) and returns its path.
inline QString archivo_carga(const QString& nombre, const QString& contenido, bool utf8_con_marca = false)
{
    const QString ruta = QDir(carpeta_temporal()).filePath(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("no se pudo escribir %s", qPrintable(ruta));
    if (utf8_con_marca)
        f.write(QByteArray("\xEF\xBB\xBF") + contenido.toUtf8());
    else
        f.write(codificar_texto(contenido, CodigoPagina::Windows1252));
    return ruta;
}

// The first field of the first row as a number (-999999 without rows). Not named `valor`: the
// helpers of the other tests of this executable name so the query that gives the field itself,
// and two inline functions of one name and parameters are one function to the linker.
inline double numero_de(const QString& sql, const QVariantList& v = {})
{
    Recordset rs;
    rs.abrir(conexion(), sql, v);
    return rs.eof() ? -999999 : rs.doble(rs.nombre_campo(0));
}

inline QString texto_de(const QString& sql, const QVariantList& v = {})
{
    Recordset rs;
    rs.abrir(conexion(), sql, v);
    return rs.eof() ? QStringLiteral("<ninguna>") : rs.texto(rs.nombre_campo(0));
}

inline QStringList columna_de(const QString& sql, const QVariantList& v = {})
{
    QStringList r;
    Recordset rs;
    rs.abrir(conexion(), sql, v);
    for (; !rs.eof(); rs.siguiente())
        r << rs.texto(rs.nombre_campo(0));
    return r;
}

}  // namespace morvel::prueba
