#pragma once

namespace morvel {

// Registers the quote printout, the web quote and its dialogs, and the quote and layaway lists.
void registrar_formularios_presupuestos();

}  // namespace morvel
