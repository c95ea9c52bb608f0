// What a sales document has collected and still owes: receipts (enc_cxc / ren_cxc), the
// withholdings kept by the client, municipal tax, IGTF, credit and debit notes, and the
// payment status that receipts set and undo.
//
// A document's balance, as the payment dialog shows it, is
//   deuda + notas de crédito + notas de débito − cobrado
// (calcular_deuda_venta + sumar_notas_credito_venta + sumar_notas_debito_venta −
// total_cobrado_documento); credit notes are stored negative, so their sum is ≤ 0.
#pragma once

#include <QHash>

#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>
#include <utility>
#include <vector>

class QTreeWidget;

namespace morvel {

class Conexion;
class Recordset;

// Sum of the receipt lines of the document, a line taken at a preferential rate counting
// monto / preferencial; rounded to 2 decimals. 0 on a failure (no message).
double total_abonado_venta(const QString& tipo, int numero);

// Sets sta_pago to "PAGADO" when the pending document has receipt lines whose
// total_abonado_venta reaches its total. False on a failure (no message; nothing changed); a
// lost connection or a lock conflict is thrown, since the caller's unit of work is lost with it.
bool marcar_ventas_pagadas(const QString& tipo, int numero);

// Called before a receipt movement is annulled or deleted, while its lines still exist. Every
// document the receipt pays is reopened (a fiscal type: status "PENDIENTE"; another type:
// sta_pago "PENDIENTE"), without looking at what its other receipts pay. Runs in the caller's
// transaction; a failure rolls it back and gives false (no message).
bool reabrir_ventas_de_cobro(int id_mov);

// Fills the list with the receipts (not annulled) applied to the document: date, then
// tipo_mov, banco, nro_mov, banco_mov, monto (formato_numero), id_mov, descripcion,
// nro_recibo, diferido and recargo (1 set, 0 not).
void listar_cobros_documento(const QString& tipo, const QString& numero, QTreeWidget* lista);

// Sum of the lines of a receipt movement. Database errors reach the caller.
double total_renglones_cobro(int id_mov);

// total − withholdings (ISLR, second ISLR, IVA withheld) − municipal tax + IGTF of the
// document; 0 when it does not exist. Database errors, and a Null amount (ErrorBD), reach the
// caller.
double calcular_deuda_venta(const QString& tipo, int numero);
// What calcular_deuda_venta reads of an existing header, for a caller that reads the header with
// a read of its own over encventa: the columns to add to it (their values, the document's type
// and number for the municipal tax and then for the IGTF, bound before the read's own), and the
// figure from the row's fields from `desde` on.
QString columnas_deuda_venta();
QVariantList valores_deuda_venta(const QString& tipo, int numero);
double deuda_venta_leida(const Recordset& rs, int desde);
// The same for traspaso().documento_tipo / documento_numero; a failure shows the warning box
// and gives 0.
double calcular_deuda_venta_actual();

// Net credit notes (negative) applied to a document; with a date limit (a valid date) only
// notes issued up to it, each withholding deducted only when recorded up to it. A failure
// shows the warning box and gives 0.
double sumar_notas_credito_venta(const QString& tipo, int numero, const QDate& limite = {});
// Net debit notes without payment of their own applied to a document.
double sumar_notas_debito_venta(const QString& tipo, int numero, const QDate& limite = {});

// Date of the newest receipt of the document as "DD/MM/YYYY"; "-" when none; empty text on a
// failure (warning box).
QString fecha_ultimo_cobro_documento(const QString& tipo, const QString& numero);

// Money collected on the document (lines posted to the card-commission and card-ISLR accounts
// left out; preferential lines converted when empresa_abono is on), up to the date limit when
// valid. `excluir_mov` leaves one receipt movement out. Database errors reach the caller.
double total_cobrado_documento(const QString& tipo, int numero, const QDate& limite = {}, int excluir_mov = 0);
// total_cobrado_documento of every sales document issued from `desde` to `hasta` (both included),
// in one grouped read, under the key "tipo numero"; a document without collections has no entry.
// Database errors reach the caller.
QHash<QString, double> totales_cobrados_documentos_emitidos(const QDate& desde, const QDate& hasta);

// The figures above for every sales document at once, read in one grouped query each when a
// report or list starts instead of a few queries per document. Only the figures asked for are
// read; the others give 0 (or "-"). Database errors reach the caller.
class CobrosNotasVentas {
public:
    enum Figura { Cobrado = 1, NotasCredito = 2, NotasDebito = 4, UltimoCobro = 8, Igtf = 16, Municipal = 32 };
    CobrosNotasVentas(Conexion& c, int figuras);
    // Only the figures of the documents named (type and number).
    CobrosNotasVentas(Conexion& c, int figuras, const std::vector<std::pair<QString, int>>& documentos);
    // Only the figures of the documents a query gives: `documentos` is a SELECT of their type and
    // number (in that order) with its `valores`, run inside each grouped read.
    CobrosNotasVentas(Conexion& c, int figuras, const QString& documentos, const QVariantList& valores);
    // total_cobrado_documento without a limit
    double cobrado(const QString& tipo, int numero) const;
    // sumar_notas_credito_venta / sumar_notas_debito_venta without a limit: a note with an
    // empty amount shows the warning box and the document's notes count 0
    double notas_credito(const QString& tipo, int numero) const;
    double notas_debito(const QString& tipo, int numero) const;
    // fecha_ultimo_cobro_documento
    QString ultimo_cobro(const QString& tipo, int numero) const;
    // consultar_igtf_documento and total_impuesto_municipal_documento of a sales document (a
    // failure to read them counts 0, as there)
    double igtf(const QString& tipo, int numero) const;
    double municipal(const QString& tipo, int numero) const;
    // The five sums above of one document, its key worked out once (the warnings of its notes
    // come as those accessors give them: credit notes first).
    struct Sumas {
        double cobrado = 0, notas_credito = 0, notas_debito = 0, igtf = 0, municipal = 0;
    };
    Sumas sumas(const QString& tipo, int numero) const;

private:
    // `condicion(tipo, numero)` is added to each query's conditions on its document columns,
    // with `valores`
    void leer(Conexion& c, int figuras, const std::function<QString(const QString&, const QString&)>& condicion,
              const QVariantList& valores);
    QHash<QString, double> cobrado_, credito_, debito_, igtf_, municipal_;
    QHash<QString, QString> error_credito_, error_debito_, ultimo_;
};

// The balance that the payment dialog shows (see above). Errors reach the caller.
double saldo_documento_venta(const QString& tipo, int numero, int excluir_mov = 0);

// Municipal tax withheld on a document (a purchase when `proveedor` is not empty), up to the
// date limit when valid; with a non-empty `interruptor` only rows not yet posted. 0 on a
// failure (no message).
double total_impuesto_municipal_documento(const QString& tipo, const QString& numero, const QDate& limite = {},
                                          const QString& proveedor = {}, const QString& interruptor = {});
// The municipal tax's SUM over imp_mun rows for a grouped read, taken as
// total_impuesto_municipal_documento takes a document's: at the decimals the server hands it.
QString suma_impuesto_municipal_sql(const Conexion& c);

}  // namespace morvel
