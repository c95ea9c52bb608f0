// Helpers of the schema upgrade tests: a readable picture of a database's structure and rows.
#pragma once

#include "tests/schema/empresa_antigua.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace morvel {
class Conexion;
}

namespace morvel::prueba {

// Columns of each table (lower-case table name -> "column type null default" lines, sorted).
QMap<QString, QStringList> columnas_por_tabla(Conexion& c);
// Index names of each table.
QMap<QString, QStringList> indices_por_tabla(Conexion& c);
// Foreign keys of each table ("columns>table(columns) update/delete", sorted; names left out).
QMap<QString, QStringList> claves_por_tabla(Conexion& c);
// Every row of every table, as sorted text lines (tables of `excluir` left out).
QMap<QString, QStringList> filas_por_tabla(Conexion& c, const QStringList& excluir = {});

// Differences between two maps, for a failure message ("" when equal).
QString diferencias(const QMap<QString, QStringList>& a, const QMap<QString, QStringList>& b, const QString& nombre_a,
                    const QString& nombre_b);

}  // namespace morvel::prueba
