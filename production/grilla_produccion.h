// Editing helpers shared by the material grids of the production windows.
#pragma once

#include <QString>
#include <optional>

class QLineEdit;

namespace morvel {

class Hoja;
class VistaHoja;

// Enter in the editor of a cell of `vista` stores the text typed in the sheet at once, so that the
// form's handlers of the grid's keys (an event filter on the view, which the key reaches after the
// editor) read the cell as typed.
void confirmar_editores_con_enter(VistaHoja* vista);

// Enter in the code cell (column 1) of a material row: the quick unique lookup of the typed
// text, else the article search; the chosen article's code and description go to columns 1
// and 2 (unless it is the code typed and the row already has a description), and when its unit
// is a number, the unit's name to column 3 and its id to `columna_id_unidad`. A failing
// statement shows the warning box.
void buscar_articulo_renglon(Hoja& h, int fila, int columna_id_unidad);

// The article chosen for a material row (its unit and default warehouse as stored, "" when Null).
struct ArticuloRenglon {
    QString codigo;
    QString descripcion;
    QString cod_uni;
    QString cod_alm;
};
// The same lookup, leaving the other columns to the caller: nothing when no article was chosen or
// the row already shows the code typed with its description.
std::optional<ArticuloRenglon> elegir_articulo_renglon(Hoja& h, int fila);

// The caption "Producto:" of the production forms: the article search (kind 1); a chosen article's
// code goes to `codigo` and its description to `descripcion`. A failing statement shows the warning
// box. False when no article was chosen.
bool elegir_producto_caja(QLineEdit* codigo, QLineEdit* descripcion);

}  // namespace morvel
