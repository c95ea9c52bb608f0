// The sales document of a physical count posted as documents: the articles found short are
// "sold" to the client chosen on the count window, in the sales type chosen there.
#pragma once

#include "inventory/ajuste_inventario.h"

namespace morvel {

// Writes the sales document of the rows whose adjustment is below zero (quantity and price as
// absolute values) inside the caller's transaction, numbered under the lock of its document
// type, and returns its number. Its IVA is the sum of each line at the rate of its own letter.
QString generar_venta_ajuste(const std::vector<FilaAjuste>& filas, const DocumentosAjuste& d);

}  // namespace morvel
