// Hand-over values of the production forms and routines: what an opener sets before it shows a
// production window, and what the production routines leave for their callers. The shared
// values of searches (busqueda_*) and the production lot of search kind 29
// (produccion_lista_indice) stay in core/traspaso.h.
#pragma once

#include <QString>

namespace morvel {

struct TraspasoProduccion {
    int produccion_orden_id = 0;    // the produced line (det_mov_inv.mid_id) of the entry
    int produccion_componente = 0;  // the bill of materials (enc_id) chosen last; 0 for a new one
    int produccion_batch = 0;       // the bill (enc_id) of the order being opened or listed
    short formula_es_batch = 0;     // enc_batch of the bill describir_formula_produccion found
    double formula_total = 0;       // enc_total of that bill
    int mano_obra_modo = 0;         // the labour record (mo_id) to open; 0 for a new one
    int produccion_orden_numero = 0;  // the order (op_id) of the daily production being opened; 0 for none
    QString produccion_uuid;          // the derived run to open (mi_uuid); empty for none
    double produccion_cantidad = 0;   // the produced quantity of the run being opened; 0 for a new one
    int produccion_orden_ajuste = 0;  // the adjustment entry of the run on screen; 0 when none
    int ajuste_renglon_id = 0;        // the product line (mid_id) of the run an adjustment is for
};

inline TraspasoProduccion& traspaso_produccion() {
    static TraspasoProduccion t;
    return t;
}

}  // namespace morvel
