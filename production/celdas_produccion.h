// Pieces the production windows' grids and headers share: the task classifications combo with
// its editor, and grid cells that offer a list of choices (warehouses, cost centres, tax letters)
// edited through a drop-down.
#pragma once

#include <QStringList>

#include <functional>

class QComboBox;
class QTableWidget;
class QTableWidgetItem;

namespace morvel {

class Hoja;

// "(Seleccione)" and the task classifications (clasificacion rows of cla_cod 2), by description.
void llenar_combo_tipos_tarea(QComboBox* combo);
// The classification editor (FrmClasif) on the task classifications, opened on the combo's text;
// then the combo filled again and showing the classification the editor left chosen. A database
// failure shows the warning box.
void editar_combo_tipos_tarea(QComboBox* combo);

// The choices a list-cell routine of the sheets writes into a cell (llenar_celda_almacenes_por_uso,
// cargar_lista_centros_costo_celda, ...), as a list.
QStringList opciones_celda(const std::function<void(Hoja&)>& llenar);
// The choices of one cell; an empty list makes it a plain text cell again.
void fijar_opciones_celda(QTableWidgetItem* item, const QStringList& opciones);
QStringList opciones_de_celda(const QTableWidgetItem* item);
// The grid edits each cell that has choices with a drop-down of them.
void usar_listas_en_celdas(QTableWidget* grilla);
// A row of the grid cannot be left from its code cell (column `codigo`) while the code is empty:
// the cursor goes back to it. Moving up to the row above is let through (Up drops such a row).
void retener_celda_codigo(QTableWidget* grilla, int codigo);

}  // namespace morvel
