// The pre-dispatch sheet of an exit movement ("Predespacho por Carga y por Producto") and the
// driver's data printed on the load's pre-printed invoice at the warehouse's positions.
#pragma once

#include <QString>

class QPainter;

namespace morvel {

class Hoja;

// The fixed cells of the sheet's design (labels of rows 6 to 10 and the headings of row 13).
void plantilla_pre_despacho(Hoja& h);
// Builds the sheet of exit movement `mi_id` of the warehouse: header values (and the dispatch
// values of its driver and vehicle), the company heading, one row per line from row 14 (kit
// components left out with `solo_principales`), totals and signatures. Returns the number of
// lines. Errors reach the caller.
int llenar_pre_despacho(Hoja& h, int mi_id, int almacen, bool solo_principales);
// The sheet doubled: rows 1..M copied below, values and formats.
void duplicar_hoja(Hoja& h);

// The warehouse's print positions (cm from the top left of the page): name, identity, plate and
// vehicle. False when the warehouse has no row.
struct PosicionesAlmacen {
    double x[4] = {15, 20, 24.3, 28.3};
    double y[4] = {7, 7, 7, 7};
};
bool leer_posiciones_almacen(int almacen, PosicionesAlmacen& p);
void guardar_posiciones_almacen(int almacen, const PosicionesAlmacen& p);
// Draws the four dispatch values (traspaso().despacho_dato1..4) at the warehouse's positions;
// nothing when the warehouse has no row. The painter's device gives the resolution.
bool imprimir_datos_chofer(QPainter& p, int almacen);

}  // namespace morvel
