// Annulment of a saved sales document.
#pragma once

#include "sales/documento_mostrado.h"

namespace morvel {

// The menu code whose rights the sales document actions read.
inline constexpr const char* kMenuVentas = "04.004";

// Annuls the document shown (anular_documento_venta): the checks (rights, posted stock
// movement, processed into a fiscal document, administrative closings, collections, posted
// document; a number that is no whole number, a document not saved yet, fails at the
// collections with the conversion error), the questions, then in one transaction: the stock
// movement annulled and the stock reversed (when the user asks for it), the header annulled with
// its amounts and line prices at 0 (a manually numbered document, when the user answers No, is
// deleted with its lines instead), the links to weighbridge tickets,
// IGTF rows, production orders, source documents, service records and contracts released and
// the audit rows written. A failure rolls everything back and shows why. Then the order of a
// company of the group goes back to "APROBADO".
ResultadoAccion anular_documento_venta(const DocumentoMostrado& d);

// Annuls the document's stock movements of that client (not yet annulled): status "ANULADO",
// date and reason, quantities and prices of their lines at 0, and the stored stock of their
// articles rewritten. Runs in the caller's transaction; errors reach the caller.
void anular_movimientos_documento_venta(const QString& tipo, int numero, const QString& cliente_tipo,
                                        const QString& cliente_codigo, const QString& motivo);

}  // namespace morvel
