#pragma once

namespace morvel {

// Registers the purchase reports (Compras > Reportes and Reportes Adicionales; the purchase order).
void registrar_reportes_compras();

}  // namespace morvel
