// The supplier code box of the purchase forms: Enter looks the typed text up (one supplier
// found is taken, otherwise the search dialog opens), F4 opens the search dialog and F5 the
// supplier master; a code chosen goes into the box, which then passes the focus on. With a status
// bar, the box's hint is shown there while it has the focus.
#pragma once

#include <functional>

class QLineEdit;
class QStatusBar;
class QWidget;

namespace morvel {

// The hint the status bar shows while the supplier box has the focus.
inline constexpr const char* kAyudaCajaProveedor = "Coloque parte del nombre + enter para buscar proveedor";

// Gives `caja` those keys. `al_dejar` is the form's own step on leaving the box (its lookup of
// the supplier): it runs each time the user leaves the box, and once a code is taken and the
// focus has passed on to `siguiente`. `ayuda`: the hint shown in `barra` (UTF-8). With
// `dialogo_siempre` Enter opens the search dialog on the typed text without looking for one
// supplier first. Without `avisar_fallos` a failing step of the keys (a lookup, a dialog) is
// passed over without a message. With `f5_sin_pago_asiento` F5 also sets pago_desde_asiento to
// 0 before the supplier master opens (the expense relation's box).
void conectar_caja_proveedor(QLineEdit* caja, QWidget* siguiente, std::function<void()> al_dejar, QStatusBar* barra = nullptr,
                             const char* ayuda = kAyudaCajaProveedor, bool dialogo_siempre = false, bool avisar_fallos = true,
                             bool f5_sin_pago_asiento = false);

}  // namespace morvel
