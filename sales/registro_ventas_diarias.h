#pragma once

namespace morvel {

// Registers the daily sales browser and its dialogs (price lookup, additional information).
void registrar_formularios_ventas_diarias();

}  // namespace morvel
