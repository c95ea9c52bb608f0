// IGTF and bank-commission egress movements written after a payment, the commission rates of
// a bank account, the counterpart ledger account of a movement by kind, whether a bank
// movement is reconciled, and the IGTF charged on a document.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace morvel {

class Conexion;

// True when the movement exists and its f_conciliacion is not Null. Kind 3 looks in enc_cxc,
// kind 4 in enc_cxp; any other kind answers false. Database errors reach the caller.
bool esta_conciliado_movimiento_banco(int id_mov, short clase);

// Writes (or refreshes) the "TF" egress movement of the IGTF on a payment: one header, found
// again by id_igtf = id_pago, and one line of empresa_porc_igtf × monto / 100. Nothing is
// written for a cash-box account. Runs inside the caller's transaction: on a failure it shows
// the warning box with the database's description, rolls back the caller's whole transaction
// (its save must not be committed without this movement) and returns false.
// `diferido` is the text "0" or "-1"; `tipo_benef` 0 client (key: letter, separator, code),
// 1 supplier, 2 worker, 3 payee.
// With `fallas` (a save that goes on without the movement that failed): no box; a failure undoes
// only this call's writes (back to a savepoint of the caller's transaction), its description
// joins `fallas`, which the caller shows once its unit of work has ended, and false is returned;
// the caller's transaction goes on. A lock conflict or a lost connection still reaches the caller.
bool registrar_egreso_igtf_banco(const QString& cuenta, const QString& descripcion, const QDate& fecha,
                                 const QString& numero, double monto, int id_pago, const QString& clave_tercero,
                                 const QString& nombre_tercero, short tipo_benef, const QString& diferido,
                                 QStringList* fallas = nullptr);
// The same writes in the caller's transaction, without a box: a failure reaches the caller as
// ErrorBD (for a caller that reports it and goes on, after going back to a savepoint of its own).
void escribir_egreso_igtf_banco(const QString& cuenta, const QString& descripcion, const QDate& fecha,
                                const QString& numero, double monto, int id_pago, const QString& clave_tercero,
                                const QString& nombre_tercero, short tipo_benef, const QString& diferido);

// Writes a bank-commission debit note ("ND") unless the payment stays within one bank, the
// commission is not above 0, or a movement with the same concept exists. A monto of 0 charges
// the account's transfer fee. Failures as registrar_egreso_igtf_banco (warning box, the
// caller's transaction rolled back, false). An account whose id_banco is Null writes nothing:
// the result is true, so that the caller's payment goes on, and the warning "Uso no válido de
// Null" is added to `avisos`, which a caller inside a save shows (mostrar_avisos_comision) once
// its unit of work has ended; without `avisos` it is shown when this call's own unit has ended.
// `otro_banco` is the id_banco at the other end, Null or empty when unknown.
// `falla_aparte` (a save that goes on without the commission that failed): no box; a failure
// undoes only this call's writes, as registrar_egreso_igtf_banco with `fallas`, and its
// description joins `avisos` (shown when this call ends when there is no list); false is returned
// and the caller's transaction goes on.
bool registrar_comision_bancaria(const QString& cuenta, const QVariant& otro_banco, const QString& concepto,
                                 const QDate& fecha, const QString& numero, const QString& clave_tercero,
                                 const QString& nombre_tercero, short tipo_benef, double monto,
                                 QStringList* avisos = nullptr, bool falla_aparte = false);
// Shows each warning in the warning box, in order.
void mostrar_avisos_comision(const QStringList& avisos);

// Loads porc_tc, porc_td, porc_islr and monto_tr of the account into traspaso().comision_*
// (a Null column gives 0; no row leaves them as they were). A failure shows the warning box.
void cargar_comisiones_cuenta_bancaria(const QString& cuenta);

// The ledger account for a kind: 1 the client's cc_cxc (key: letter, separator, code),
// 2 the supplier's cc_cxp, falling back to empresa's cc_cxc / cc_cxp when blank; 3 cc_tc,
// 4 cc_td, 5 cc_islr, 6 cc_tr, 7 cc_igtf of empresa. Empty text for another kind.
// Database errors reach the caller.
QString buscar_cuenta_contrapartida(quint8 clase, const QString& clave);
QString buscar_cuenta_contrapartida(Conexion& c, quint8 clase, const QString& clave);

// The IGTF charged on a document (sum of fi_adic of factura_igtf): for a purchase (supplier
// code not empty) by fi_td, fi_doc and fi_cpr; for a sale by fi_td and fi_nro. 0 when there
// is none or on a failure (no message).
double consultar_igtf_documento(const QString& tipo, int numero, const QString& numero_compra,
                                const QString& proveedor);
// SUM(fi_adic) as consultar_igtf_documento takes a document's sum, for a grouped read too: at
// the column's eight decimals, as the server hands it.
QString suma_igtf_sql(const Conexion& c);
// The statement consultar_igtf_documento reads a sale's IGTF with, its type and number bound,
// for a read on `c` that takes it as a column of its own.
QString consulta_igtf_venta(const Conexion& c);

// Deletes the IGTF rows of a document: for a purchase (supplier code not empty) those of fi_td,
// fi_doc and fi_cpr; for a sale those of fi_td and fi_nro. Runs in the caller's transaction;
// database errors reach the caller.
void borrar_igtf_documento(const QString& tipo, int numero, const QString& proveedor, const QString& documento_pagado);

// ---- the IGTF lines of a document (pagos_igtf)
// One IGTF line: a type of igtf, or a stored row of factura_igtf.
struct PagoIgtf {
    int fi_id = 0;
    QString fi_td;
    int fi_nro = 0;
    QString fi_doc, fi_cpr;
    int fi_igtf = 0;
    QString descripcion, codfiscal;
    double fi_monto = 0;
    double fi_porc = 0;
    double fi_adic = 0;
    QDate fi_fecha;
};
// The document's IGTF lines; the list always ends with one spare empty element.
std::vector<PagoIgtf>& pagos_igtf();
// Fills pagos_igtf with the document's stored rows (a purchase by type, document text and
// supplier; a sale by type and number; a row without date gets today's), or, when it has none,
// with one line per IGTF type (amounts 0, today's date). A failure leaves the list as far as it
// got (with its spare element).
void cargar_igtf_documento(const QString& tipo, int numero, const QString& documento, const QString& proveedor);
// Fills pagos_igtf with one line per row of igtf ordered by id (its percentage, amounts 0,
// today's date, empty key fields). A failure shows the warning box and leaves the lines read
// so far.
void cargar_tasas_igtf();
// Sum of fi_adic over pagos_igtf (the spare element left out).
double sumar_igtf_adicional();
// Sum of fi_monto over pagos_igtf: the part of the document paid in the listed forms.
double sumar_monto_pagos_igtf();
// Sum of fi_monto over the taxed lines only (fi_adic strictly above 0).
double sumar_monto_igtf_gravado();
// Replaces the document's factura_igtf rows (by type and number) by the lines of pagos_igtf.
// With `sin_filas_guardadas` the caller knows the document has none stored yet (nothing is
// deleted). Database errors reach the caller.
void guardar_igtf_venta(const QString& tipo, int numero, const QString& documento, const QString& proveedor,
                        bool sin_filas_guardadas = false);
// Replaces a purchase's factura_igtf rows (by type, document number and supplier) by the lines
// of pagos_igtf. Database errors reach the caller.
void guardar_igtf_compra(const QString& tipo, const QString& documento, const QString& proveedor);

}  // namespace morvel
