// Annulling a saved document of the fiscal-printer sales form. The document is voided on the
// fiscal printer first; only when that succeeded are its stock movement reversed (when the user
// asks for it), its amounts zeroed and the documents, services and contract instalments that
// pointed to it released, all in one transaction.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

class Conexion;

struct AnulacionVentaFiscal {
    QString tipo;           // the type code, whole
    int numero = 0;
    bool numero_valido = true;  // the number shown is a whole number (not "(Nuevo)")
    QString cliente_tipo, cliente;
    QDate fecha;            // the document's date
    QString caption;        // the form's caption, for the audit row
};

// The refusals, in order: rights (`solo_lectura` or no delete right), the administrative closing,
// a closed month, payments, an accounting entry. Empty text when the document may be annulled.
// A number that is no whole number fails at the payments (ErrorBD "No coinciden los tipos"), as
// database errors reach the caller.
QString revisar_anulacion_venta_fiscal(const AnulacionVentaFiscal& a, bool solo_lectura, bool permiso_eliminar);

// The writes of an annulment, in one transaction on `c`: the stock movements annulled (when
// `revertir_inventario`), the header "ANULADO" with zero amounts, line prices 0, daily services,
// source documents and contracts released, and the audit rows. A failure leaves nothing and
// reaches the caller (ErrorBD).
void escribir_anulacion_venta_fiscal(Conexion& c, const AnulacionVentaFiscal& a, bool revertir_inventario);

// The whole annulment as the form runs it: the checks (their message shown), the confirmation,
// the stock question, the void on the fiscal printer (model 4 and above: the user confirms the
// void made on the printer; the document is never printed again as a sale), then the writes.
// True when the document was annulled.
bool anular_documento_guardado(const AnulacionVentaFiscal& a, bool solo_lectura, bool permiso_eliminar);

}  // namespace morvel
