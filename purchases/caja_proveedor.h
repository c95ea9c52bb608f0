// The supplier code box of the purchase forms: Enter looks the typed text up (one supplier
// found is taken, otherwise the search dialog opens), F4 opens the search dialog and F5 the
// supplier master; a code chosen goes into the box, which then passes the focus on.
#pragma once

class QLineEdit;
class QWidget;

namespace morvel {

// Gives `caja` those keys. `siguiente` takes the focus after a code is chosen; the box's
// editingFinished is then emitted, so the form's own lookup of the supplier's name runs.
void conectar_caja_proveedor(QLineEdit* caja, QWidget* siguiente);

}  // namespace morvel
