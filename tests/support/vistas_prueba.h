// Checks of what a window shows, for the tests of forms and grids.
#pragma once

#include <QStringList>

class QAbstractItemView;
class QString;
class QWidget;

namespace morvel {
class VistaHoja;
}

namespace morvel::prueba {

// The cells of a sheet's view whose text is wider than the room it has on screen (its column, or
// the empty cells beside a left-aligned text), as "A1 text"; spans, wrapped cells and hidden
// rows and columns are passed over.
QStringList textos_cortados(const VistaHoja& vista);

// The visible children of a window that do not lie inside it (nor inside their own parent), by
// their object name or class, once the window has its size.
QStringList hijos_fuera_de_vista(const QWidget& ventana);

// Types `texto` into a grid's cell as the user does: the view opens the cell's editor (its
// delegate's), the text is typed over the editor's own with the keyboard and Enter commits it.
// The name of the editor's class, "" when the cell opened none.
QString escribir_en_celda(QAbstractItemView& grilla, int fila, int columna, const QString& texto);

}  // namespace morvel::prueba
