// The lines grid shared by the purchase and import purchase forms: its cell editors and the
// Enter key moving through the cells of a line.
#pragma once

#include <functional>

class QTableView;

namespace morvel {

class ModeloRenglonesCompra;

// The last row of the grid, when it has an article: Enter or Down on its total opens the next
// line.
bool es_fin_de_renglones(const ModeloRenglonesCompra& modelo, int fila);

// A blank line after `fila` for the next article, the cursor on its code.
void abrir_renglon_siguiente(QTableView* grilla, ModeloRenglonesCompra& modelo, int fila);

// Gives the grid its cell editors: the number cells take values from -10^12 to 10^12; the unit,
// warehouse and cost-centre lists take a typed description too, the IVA letter only one of its
// letters. Enter in a cell stores its value and moves to the next visible cell of the row that
// can be typed in; on the total of the last line it opens the next line; on a code it enters the
// article first (ModeloRenglonesCompra::entrar_articulo) and moves on only when the article filled
// the line. Leaving an empty code cell puts the cursor back on it. The grid has its model already.
void usar_delegado_renglones_compra(QTableView* grilla, ModeloRenglonesCompra* modelo);

// A key pressed on the lines grid: Enter or Down on the total of the last line opens the next
// line, Up on an empty last row takes it away, Delete hands the row to `eliminar`. True when the
// key is consumed.
bool tecla_renglones_compra(QTableView* grilla, ModeloRenglonesCompra& modelo, int tecla, const std::function<void(int)>& eliminar);

// F7 on a line: its sale percentage and price through "FrmActCosto".
void precio_venta_renglon_compra(ModeloRenglonesCompra& modelo, int fila);
// A double click on a line's row header: its presentation through "FrmPresen".
void presentacion_renglon_compra(ModeloRenglonesCompra& modelo, int fila);

}  // namespace morvel
