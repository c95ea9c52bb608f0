// Reading the text of an SQLite CREATE TABLE as the schema keeps it: its elements (column
// definitions and table constraints), a column's name and its declared type.
#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace morvel {

// The elements of the column list of an SQLite CREATE TABLE text: [start, end) of each.
QList<std::pair<qsizetype, qsizetype>> elementos_create(const QString& sql);

// True when the element is a table constraint (PRIMARY KEY, UNIQUE, CONSTRAINT, FOREIGN KEY,
// CHECK), not a column.
bool es_restriccion(const QString& elemento);

// The name of a column element and where the rest of the element begins (in the element without
// its leading and trailing blanks).
QString primer_nombre(const QString& elemento, qsizetype* resto = nullptr);

// Declared type of a column element (the words after the name up to the first constraint word).
QString tipo_de_elemento(const QString& elemento);

// The column element with `tipo` as its declared type in place of the one it has (or in the place
// of none), the rest as written.
QString con_tipo_de_elemento(const QString& elemento, const QString& tipo);

}  // namespace morvel
