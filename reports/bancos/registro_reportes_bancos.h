#pragma once

namespace morvel {

// Registers the bank and money reports (Movimientos Bancarios > Reportes; Factura vs Cobros and
// Factura vs Pagos; Gerencia > Gastos Semanales).
void registrar_reportes_bancos();

}  // namespace morvel
