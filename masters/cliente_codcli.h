// The client box of the reports that filter by the client's internal code (codcli): Enter takes
// the one client whose code or name holds the typed text, or opens the client search dialog; F4
// opens the search dialog and F5 the client master.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace morvel {

// Fills the box with the internal code of the client the typed text names (or the user picks);
// the box keeps its text when nothing is chosen.
void elegir_cliente_codcli(QLineEdit* caja);

// The legal name of the client whose internal code the box holds, the stored code put back in
// the box; none when the box is empty, names no client or the lookup fails.
std::optional<QString> nombre_cliente_codcli(QLineEdit* caja);

// Gives the box its Enter, F4 and F5; after a client was taken `tipo` (when given) receives the
// client's identification type the search answered, and `elegido` runs (not when no client was
// taken).
void instalar_caja_cliente_codcli(QLineEdit* caja, std::function<void()> elegido, QLineEdit* tipo = nullptr);

}  // namespace morvel
