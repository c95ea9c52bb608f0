#pragma once

namespace morvel {

// Registers the daily sales browser and the price lookup, and installs the sales form's printout
// and additional-information actions.
void registrar_formularios_ventas_diarias();

}  // namespace morvel
