#pragma once

namespace morvel {

// Registers the printing forms: the sheet preview, the receipt and the user layout editor.
void registrar_formularios_impresion();

}  // namespace morvel
