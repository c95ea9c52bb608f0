// The preview of a collection receipt (the grid fpImprimir of the cash-desk forms).
#pragma once

class QString;
class QTableWidget;

namespace morvel {

// Writes a closing text of the receipt ("Cambio (", "Saldo ...") in the first column of `fila`:
// bold, size 9, not editable.
void escribir_cierre_recibo(QTableWidget* vista, int fila, const QString& texto);

}  // namespace morvel
