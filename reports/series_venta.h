// The list of sales series of the sales report windows.
#pragma once

class QComboBox;

namespace morvel {

// The sales document types appended to `combo` in order, after a blank item (every series); a
// failed read is shown as a warning.
void cargar_series_venta(QComboBox* combo);

}  // namespace morvel
