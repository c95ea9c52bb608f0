// The client box of the reports that filter by the client's internal code (codcli): Enter takes
// the one client whose code or name holds the typed text, or opens the client search dialog; F4
// opens the search dialog.
#pragma once

#include <functional>

class QLineEdit;

namespace morvel {

// Fills the box with the internal code of the client the typed text names (or the user picks);
// the box keeps its text when nothing is chosen.
void elegir_cliente_codcli(QLineEdit* caja);

// Gives the box its Enter and F4; `elegido` runs after a client was taken.
void instalar_caja_cliente_codcli(QLineEdit* caja, std::function<void()> elegido);

}  // namespace morvel
