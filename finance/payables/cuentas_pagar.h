// Payables: a supplier's purchase documents with what each still owes after withholdings,
// supplier payments spread over the documents, withholding vouchers, the annulment of a
// payment, supplier advances applied to invoices, and the advance form's two saves (an egress
// of an expense relation or of withholdings, and the income of a batch of collected sales).
//
// The rules take the connection and the values the forms hold; each save is one unit of work
// that stores everything or nothing (ErrorBD reaches the caller). Questions and messages belong
// to the forms, before or after these calls.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

class Conexion;

// ---- the document list
struct FiltroDocumentosCxp {
    QString proveedor;
    bool anulados = false;    // "Ver Anulados"
    bool cancelados = false;  // "Ver Cancelados"
    bool solo_dolar = false;  // documents with a dollar factor only
    bool solo_bs = false;     // documents without one only
    QDate desde, hasta;       // issue-date bounds, invalid for none
    QString tipo;             // document type, empty for all
    int pago_a_incluir = 0;   // also the documents this payment paid, whatever their filters
    QString numero;           // one document number only, empty for all
    bool corregir = true;     // false: the stored statuses are left as they are
};

struct DocumentoCxp {
    QString tipo, numero;
    QDate emision, vence;
    QString status_guardado;  // as stored before the listing
    QString status;           // after the correction
    double neto = 0;          // amount to pay after withholdings, rounded to 2 decimals
    double neto_sin_redondear = 0;
    double saldo = 0;
    double islr = 0, iva = 0;
    double subtotal = 0;
    int ret_islr = 0, ret_iva = 0;
    QString desc_islr, desc_iva;
    bool inventario = false;
    int vencidos = 0;
};

// Lists the supplier's documents that take payments, computing every figure from a few grouped
// queries (paid totals, credit notes, municipal tax and IGTF of the supplier), and stores each
// document's corrected status ("CANCELADO" when nothing is owed, else "PENDIENTE" unless the
// document is migrated); "ANULADO" documents are never touched. Ordered by issue date, type
// and number. `hoy` gives the days overdue.
std::vector<DocumentoCxp> listar_documentos_cxp(Conexion& c, const FiltroDocumentosCxp& f, const QDate& hoy);

// ---- a supplier payment
struct DocumentoPago {
    QString tipo, numero;
    QString emision_texto;  // the issue date as the list shows it
    double neto = 0;        // amount to pay after withholdings
    double saldo = 0;       // balance as listed
    bool marcado = false;
};

struct PagoProveedor {
    int id_mov = 0;  // 0 for a new payment, else the payment rewritten
    QString proveedor, nombre_proveedor, beneficiario;
    QDate fecha;
    QString forma;   // "CH", "TR", "EF", "DP", ...
    QString numero;  // cheque, transfer or deposit number
    QString cuenta;  // paying account or cash box
    QString texto_cuenta;
    QString banco_mov;  // bank id of the movement, empty for none
    double monto = 0;
    QString concepto;   // empty: "Pago de Factura a proveedor " + beneficiary
    bool diferido = false, recargo = false;
    double notas_credito_marcadas = 0;
    std::vector<DocumentoPago> documentos;  // every listed document, in list order
    int pago_modo = 0;     // an advance income whose reconciliation date the save sets
    QString caja_anticipo; // a surplus becomes an advance in this cash box; empty: other expense
    double excedente_elegido = 0;  // the surplus the user chose how to record (a larger one is refused)
};

// What the checked documents owed before this payment (its own lines left out).
double calcular_pendiente_seleccion(const PagoProveedor& p);

// The refusal text before a payment is saved (closes, account, documents, posted movement);
// empty when it may be saved. Rights and the cheque number are the form's.
QString validar_pago_proveedor(const PagoProveedor& p);

struct PagoGuardado {
    int id_mov = 0;
    QString comprobante;  // voucher number, empty when none
    QString concepto;     // the description of the last line written (printed on the voucher)
    int id_anticipo = 0;  // the advance income made from a surplus
    double excedente = 0;
};

// Saves the payment in one unit of work: header (new or rewritten), one line per checked
// document in list order until the amount is used up (the first partly paid document takes the
// rest and the following ones get no line), the surplus as an advance or a payment difference,
// the documents' statuses, the reconciliation mark of `pago_modo`, the cheque, the transfer
// commissions and the IGTF egress. Any failure leaves nothing. The checked documents are locked
// and their balances read again first: a line above what its document owes now (paid meanwhile
// from another workstation) throws SaldoExcedido, a surplus above excedente_elegido throws
// SobranteNoElegido.
PagoGuardado guardar_pago_proveedor(Conexion& c, const PagoProveedor& p);

// Recomputes the stored status of each listed document from what is paid on it now, as the
// annulment of a payment does: "CANCELADO" only at a debt of exactly 0, "PENDIENTE" otherwise
// (an overpaid document too; the save of a payment counts a debt of 0 or less as paid).
void actualizar_estados_documentos(Conexion& c, const QString& proveedor, const std::vector<DocumentoPago>& docs);

// Annuls a payment in one unit of work: "ANULADO", line amounts 0, its IGTF egress removed and
// the statuses of the listed documents recomputed ("ANULADO" and migrated documents kept).
void anular_pago_proveedor(Conexion& c, int id_mov, const QString& proveedor, const std::vector<DocumentoPago>& docs);

// ---- withholding vouchers
struct DocumentoRetencion {
    QString tipo, numero;
    double saldo = 0;
    double subtotal = 0;
};
struct RetencionesAsignadas {
    QString comprobante_islr, comprobante_iva;
    int documentos_islr = 0, documentos_iva = 0;
};
// Gives the checked documents that still owe something and have no voucher of that tax the
// chosen ISLR concept and/or IVA class with one voucher number per tax, in one unit of work.
// `islr_id` / `iva_id` 0 for none; `fecha` gives the IVA voucher's period.
RetencionesAsignadas asignar_retenciones(Conexion& c, const QString& proveedor, int islr_id, int iva_id,
                                         const QDate& fecha, const std::vector<DocumentoRetencion>& docs);

// ---- supplier advances
struct AnticipoProveedor {
    int id_mov = 0;
    QDate fecha;
    QString banco, tipo_mov, nro_mov, beneficiario;
    double monto = 0, disponible = 0;
};
// Applied part of the advance with that account, type and number (sum of the supplier's egress
// lines that repeat them).
double abonos_anticipo(Conexion& c, const QString& proveedor, const QString& banco, const QString& tipo_mov,
                       const QString& nro_mov);
// The supplier's advances with something available.
std::vector<AnticipoProveedor> listar_anticipos_proveedor(Conexion& c, const QString& proveedor);
// The advance chosen for an application marked reconciled `hoy`, before the application asks
// its date (a cancelled date leaves the mark).
void marcar_anticipo_conciliado(Conexion& c, int id_anticipo, const QDate& hoy);
// Applies the advance to the document in one unit of work: one egress dated `fecha_egreso`, its
// line dated `hoy`, of the smaller of the balance and what
// the advance still holds (read again under lock, so that two workstations never apply more
// than it holds). Throws ErrorBD when nothing is left, and SaldoExcedido when that amount is above
// what the invoice owes now (read again with it locked). Returns the egress id.
int aplicar_anticipo_factura(Conexion& c, const QString& proveedor, int id_anticipo, const QString& tipo,
                             const QString& numero, double saldo, const QDate& fecha_egreso, const QDate& hoy,
                             double* aplicado = nullptr);

// ---- the advance form's saves
struct CobroLote {
    QString tipo;
    QString numero;
    double monto = 0;
};
struct CobranzaLote {
    QString cuenta;
    QDate fecha;
    QString forma, numero, concepto;
    QString beneficiario;
    short tipo_benef = 2;
    QString clave_benef;
    QString cuenta_contable;
    bool diferido = false;
    std::vector<CobroLote> documentos;
};
// One income with one line per collected sales document; every collected document becomes
// "PAGADO" / "CANCELADO", whatever part of its balance its line covers. One unit of work;
// returns the income id.
// Inside it every document is read again: one no longer pending, or whose balance is now below
// the amount collected (collected meanwhile from another workstation), refuses the whole batch
// with an ErrorBD naming it, and nothing is saved.
int guardar_cobranza_lote(Conexion& c, const CobranzaLote& l);

// What a sales document still owes for a batch collection: its total net of withholdings, plus
// debit notes, less what was collected net of credit notes (no date limit).
double saldo_cobro_lote(const QString& tipo, int numero);
// The documents ticked for a batch collection, with their balances as numbers; the advance form
// collects them when it saves in its collection mode (emptied by whoever filled it).
std::vector<CobroLote>& cobros_lote_seleccionados();

struct EgresoAnticipo {
    QString cuenta;
    QDate fecha;
    QString forma, numero, concepto;
    QString beneficiario;
    short tipo_benef = 1;
    QString clave_benef;
    QString clasificacion;  // the payee kind's caption (commission texts)
    QString cuenta_contable;
    double monto = 0;
    int id_relacion = 0;    // the expense relation paid, 0 for a single line
    bool caja_chica = false, diferido = false, recargo = false;
    bool generar_igtf = false;
};
struct EgresoGuardado {
    int id_mov = 0;
    QString comprobante;
};
// One egress in one unit of work: for a relation, one line per document of the relation, of its
// balance read again with it locked, whatever that balance and status (those not annulled become
// "CANCELADO"); otherwise one line of the amount. The lines carry no date of their own.
// Voucher number, transfer commissions, IGTF and cheque mark go with it.
EgresoGuardado guardar_egreso_anticipo(Conexion& c, const EgresoAnticipo& e);

}  // namespace morvel
