// Enter in a grid moving on to the next cell, as the line grids of the program do.
#pragma once

#include <functional>

class QAbstractItemView;
class QObject;

namespace morvel {

// The active cell moves to the next visible column of its row, or to the first visible column
// of the next row after the last one; on the last cell of the last row it stays.
void mover_a_siguiente_celda(QAbstractItemView* grilla);

// `f` runs each time Enter ends the typing in a cell of the grid (the editor has handed its
// value to the cell), so that a form treats it as Enter on the cell; `contexto` owns the link.
void al_terminar_celda_con_enter(QAbstractItemView* grilla, QObject* contexto, std::function<void()> f);

}  // namespace morvel
