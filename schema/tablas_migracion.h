#pragma once
// Completing a company database converted from an older single-file company: the tables of the
// company schema that it lacks are created, as the conversion left them (the second table list).
// Nothing else changes: no foreign key, no row, no table that exists (the structure update list
// brings existing tables to the current shape).

#include "schema/listas.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace morvel {

class Conexion;

// The 131 CREATE TABLE statements of the list, in order: the base tables but `maquinaria`,
// `obras` and `clasificacion`, with the table shapes of that list.
const QList<SentenciaLista>& lista_tablas_migracion();

struct TablaRechazada {
    QString tabla;
    QString error;  // the database's message
};

struct ResultadoTablasMigracion {
    QStringList creadas;
    QStringList presentes;               // already there: left untouched
    QList<TablaRechazada> rechazadas;    // the database refused the statement
    QStringList omitidas;                // no meaning on this back end
    bool conexion_perdida = false;       // the run stopped there
};

// Creates, on `c`, every table of the list that the database lacks; a refused statement is
// recorded and the next one runs. Never throws for a refused statement.
ResultadoTablasMigracion crear_tablas_faltantes(Conexion& c);

// The closing message: "listo", then the tables whose statement was refused, if any.
QString texto_resultado_tablas(const ResultadoTablasMigracion& r);

}  // namespace morvel
