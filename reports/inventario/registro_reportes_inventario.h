#pragma once

namespace morvel {

// Registers the stock reports (Inventarios > Reportes).
void registrar_reportes_inventario();

}  // namespace morvel
