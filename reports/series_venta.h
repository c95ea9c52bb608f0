// The list of sales series of the sales report windows.
#pragma once

class QComboBox;

namespace morvel {

// The sales document types appended to `combo` after a blank item (every series), in order or,
// with `ordenadas` false, as the database gives them; a failed read is shown as a warning.
void cargar_series_venta(QComboBox* combo, bool ordenadas = true);

}  // namespace morvel
