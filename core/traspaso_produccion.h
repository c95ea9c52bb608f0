// Hand-over values of the production cost windows: what an opener sets before it shows the cost
// detail of a production entry (its warehouse and movement go in traspaso().almacen_actual and
// traspaso().movimiento_inventario_id).
#pragma once

namespace morvel {

struct TraspasoProduccion {
    int produccion_orden_id = 0;  // the produced line (det_mov_inv.mid_id) of the entry
};

inline TraspasoProduccion& traspaso_produccion() {
    static TraspasoProduccion t;
    return t;
}

}  // namespace morvel
