// The delivery note ("NOTA DE ENTREGA") or dispatch guide ("GUÍA DE DESPACHO") of one stock
// movement on a one-page sheet, and the driver and vehicle recorded on the movement.
#pragma once

#include <QString>

namespace morvel {

class Hoja;

struct OpcionesNotaEntrega {
    bool guia = false;          // the dispatch-guide layout
    bool principales = false;   // leave out the lines whose article is a kit component
};

// Builds the sheet of movement `mi_id` of warehouse `almacen`: the fixed labels of rows 6 to 15,
// the company heading, the header values (the driver and vehicle loaded into
// traspaso().despacho_dato1..4), one row per line from row 16, totals and signatures. Returns
// the total quantity. Database errors reach the caller.
double llenar_nota_entrega(Hoja& h, int mi_id, int almacen, const OpcionesNotaEntrega& o);
// Doubles the sheet: its rows repeated below themselves, texts and formats.
void copiar_formato_nota(Hoja& h);
// Writes traspaso().despacho_dato1..4 into the movement's driver and vehicle columns.
void guardar_chofer_movimiento(int mi_id, int almacen);

}  // namespace morvel
