#pragma once

namespace morvel {

// Registers the withholding windows: concepts, voided vouchers and the declaration-date dialog.
void registrar_formularios_impuestos();

}  // namespace morvel
