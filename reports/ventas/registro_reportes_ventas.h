#pragma once

namespace morvel {

// Registers the sales reports (Ventas > Reportes).
void registrar_reportes_ventas();

}  // namespace morvel
