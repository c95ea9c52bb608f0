// Checks of what a window shows, for the tests of forms and grids.
#pragma once

#include <QStringList>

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

}  // namespace morvel::prueba
