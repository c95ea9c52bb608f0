// Machines (maquinaria): the record and the bulk load from a text file.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace morvel {

struct Maquina {
    int maq_id = 0;  // 0: a new machine
    QString maq_cod;
    QString maq_des;
    QVariant maq_mar;  // brand key; Null for none
    QString maq_car;
    QString maq_ftc;  // technical-sheet reference
    QString maq_ftr;  // technical-sheet file
    QString maq_lor;  // image file
};

// Every machine, in the order the database returns them.
std::vector<Maquina> leer_maquinas();
// Inserts (maq_id 0) or updates the machine; returns its id. Errors reach the caller.
int guardar_maquina(const Maquina& m);
void eliminar_maquina(int maq_id);

// Loads machines from the lines of an import file: each line "code;description;brand key;
// features" (fields after the fourth ignored, values taken as they stand). With `titulo` the
// first line is skipped; with `eliminar_existentes` every machine is deleted first. The lines are
// read by the import reader and checked whole before anything is deleted or written: a line
// with fewer than four fields (an empty one too, the last ones included), a text longer than its
// column, a brand that is not a whole number or a refused statement throws ErrorBD naming the
// line and field, and nothing changes. No data line loads no machine and deletes none, the
// deletion asked for included. A code given on two lines loads two machines.
// Returns the number of machines loaded.
int importar_maquinas(const QStringList& lineas, bool titulo, bool eliminar_existentes);

}  // namespace morvel
