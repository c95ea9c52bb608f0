// The collection of one sales document and the payment of one purchase document, as the payment
// dialog records, corrects and annuls them: one income movement (enc_cxc / ren_cxc) or expense
// movement (enc_cxp / ren_cxp) per entry, and the document's paid status brought up to date.
//
// Each save and each annulment is one unit of work on the connection: the movement, its lines,
// the voucher counter, the cheque, commission and IGTF rows and the document's status are
// written together or not at all. Questions and messages belong to the caller, before or after.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace morvel {

class Conexion;

// What the dialog hands to a save (its boxes and the document it was opened for).
struct EntradaPagoDocumento {
    // The document.
    QString documento_tipo;
    QString documento_numero;
    QString cliente_tipo;      // sale: the client's type letter
    QString cliente_codigo;    // sale: the client's code
    QString proveedor;         // purchase: the supplier's code
    QDate fecha_documento;     // purchase: the document's date (line description)
    // Purchase: the document's second ISLR withholding, deducted when incluir_islr.
    double islr_monto = 0;
    QString islr_concepto;
    int islr_concepto_id = 0;
    QString islr_concepto_nombre;  // appended to the concept and line description
    bool incluir_islr = true;
    // The entry.
    QString cuenta;            // receiving or paying account (cuentas_bancarias.codigo)
    QString forma;             // "EF", "CH", "DP", "TR", "TC", "TD"
    QString nro_mov;
    QVariant banco_mov;        // the other party's bank id; Null or blank for none
    QString beneficiario;
    QDate fecha;
    bool diferido = false;
    bool recargo = false;
    double monto = 0;          // "Monto:"
    double cambio = 0;         // "Cambio:" (sale) or "Resta:" (purchase)
    double saldo = 0;          // "Saldo:"
    int id_mov = 0;            // the movement corrected; 0 for a new one
    // Purchase by transfer: the account's charges on transfers to other banks.
    double alto_valor_umbral = 0;
    double alto_valor_recargo = 0;
    double alto_valor_porcentaje = 0;  // a fraction
};

struct ResultadoPagoDocumento {
    int id_mov = 0;
    bool contabilizado = false;  // the corrected movement has a journal entry: nothing written
    double deuda = 0;            // what the document owes before collections or payments
    double pagado = 0;           // what has been collected or paid on it
    QString comprobante;         // income or egress voucher number ("" when none)
    QString descripcion;         // description of the last line written (the cheque's concept)
};

// Thrown when a routine of the save has already told the user why it failed (and rolled back).
struct GuardadoInterrumpido {};

// The collection of a sales document: a new income movement, or the correction of `id_mov`.
// Inside the unit of work the document is locked and its balance read again: an amount for the
// document above what it owes now (another workstation may have collected it meanwhile) throws
// SaldoExcedido (core/negocio/saldo_documento.h), with nothing written; the change kept as
// other income or the payment difference is not part of that amount.
// Throws ErrorBD (nothing written) and GuardadoInterrumpido.
ResultadoPagoDocumento guardar_cobro_documento(Conexion& c, const EntradaPagoDocumento& e);
// The payment of a purchase document, likewise.
ResultadoPagoDocumento guardar_pago_documento(Conexion& c, const EntradaPagoDocumento& e);
// The amount a purchase payment applies to its document: a new payment above the balance
// counts for the balance only (the typed amount plus a negative change); a correction, the
// amount typed.
double monto_pago_documento(const EntradaPagoDocumento& e);
// The amount of the cheque that pays a purchase document: that amount, less the ISLR
// withheld when it is included.
double monto_cheque_pago_documento(const EntradaPagoDocumento& e);

// Annuls a collection (status "ANULADO", line amounts 0) when `anular` and id_mov > 0, then
// brings the sales document's status up to date either way. `contabilizado` in the result
// when the movement has a journal entry (nothing changed).
ResultadoPagoDocumento anular_cobro_documento(Conexion& c, const QString& tipo, const QString& numero, int id_mov,
                                              bool anular);
// The same for a payment of a purchase document; the IGTF movement linked to it is deleted.
ResultadoPagoDocumento anular_pago_documento(Conexion& c, const QString& tipo, const QString& numero,
                                             const QString& proveedor, int id_mov, bool anular);

// What a sales / purchase document owes before any collection or payment, and what has been
// collected or paid on it (no date limit). Errors reach the caller.
ResultadoPagoDocumento estado_cobro_documento(const QString& tipo, const QString& numero);
ResultadoPagoDocumento estado_pago_documento(const QString& tipo, const QString& numero, const QString& proveedor);

// One payment line of a purchase document (not annulled), in the order the database returns them.
struct PagoDocumentoCompra {
    QDate fecha;
    QString banco, tipo_mov, nro_mov, banco_mov, beneficiario, comp_egr;
    double monto = 0;
    int id_mov = 0;
    int diferido = 0, recargo = 0;  // stored flag times dialecto_verdadero
};
std::vector<PagoDocumentoCompra> pagos_documento_compra(const QString& tipo, const QString& numero,
                                                        const QString& proveedor);

}  // namespace morvel
