// The batch production orders ("Mezclas (Batch)"): the orders of a period (or every pending one)
// with what they have produced and their balance, each main order followed by the tasks of its
// family.
#pragma once

#include "production/ordenes_produccion.h"

#include <vector>

namespace morvel {

struct FilaBatch {
    FilaOrden orden;        // orden.op_art holds the formula (op_batch) as text, orden.descripcion its article's
    bool principal = false;  // the order heads its family (op_seg = op_id): shown bold
    bool tarea = false;      // a row listed under its main order
};

// The batch orders of the filter, by op_id, whose formula, article and worker exist. With a
// status the period applies to op_fecha (op_rfin for "PROCESADO") and the status must match;
// without one, the period or any pending order.
std::vector<FilaOrden> leer_ordenes_batch(const FiltroOrdenes& f);

// The list: each order of leer_ordenes_batch followed by the tasks of its family (other batch
// orders whose op_seg is its op_id) that fall in the period or are pending, whatever the status.
std::vector<FilaBatch> leer_lista_batch(const FiltroOrdenes& f);

}  // namespace morvel
