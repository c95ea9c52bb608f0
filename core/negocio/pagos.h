// What a purchase document has been paid and still owes: payments (enc_cxp / ren_cxp), the
// withholdings the company kept, municipal tax, IGTF, the supplier's credit notes, and the
// customs charges of the purchase being edited (traspaso().gastos_importacion).
//
// The payment dialog's debt of a purchase is calcular_deuda_compra + calcular_nota_credito_compra
// (credit notes are stored negative), compared with total_pagado_proveedor.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include <map>
#include <tuple>

namespace morvel {

class Conexion;

// Called before a payment movement is annulled or deleted, while its lines still exist. Each
// purchase it pays gets status "PENDIENTE", without looking at its other payments.
// Runs in the caller's transaction; a failure rolls it back and gives false (no message).
bool reabrir_compras_de_pago(int id_mov);

// Sum of the payment lines of the supplier: of one document when both type and number are
// given (else every document); up to the date limit when valid; of one movement type unless
// it is "(Todos)". `excluir_mov` leaves one payment movement out. Errors reach the caller.
double total_pagado_proveedor(const QString& tipo, const QString& numero, const QString& proveedor,
                              const QDate& limite = {}, const QString& tipo_mov = QStringLiteral("(Todos)"),
                              int excluir_mov = 0);
// total_pagado_proveedor of every purchase document declared from `desde` to `hasta` (both
// included), all kinds of movement, in one grouped read, under the key "tipo numero proveedor"
// (one space between); a document without payments has no entry. Errors reach the caller.
QHash<QString, double> totales_pagados_documentos_declarados(const QDate& desde, const QDate& hasta);

// Sum of the lines of a payment movement. Errors reach the caller.
double total_renglones_pago(int id_mov);

// The IVA of a purchase on which its IVA withholding (porc_ret_iva) is taken. A purchase's lines
// at the additional rate (their base kept in biva_adi) have their IVA, tiva_adi, inside tiva
// already; an import's additional IVA (no base of its own) is outside tiva and is added to it.
double iva_retenible_compra(double tiva, double tiva_adi, double piva_adi, double biva_adi);
// The same as an SQL expression over the enccompra columns; `alias` is the table's alias with its
// dot ("a.") or empty; `nulos_cero` reads an empty tiva or tiva_adi as 0 (else the sum is Null).
QString iva_retenible_compra_sql(const QString& alias = QString(), bool nulos_cero = false);

// total (× dolar when above 0) − withholdings − municipal tax + IGTF; 0 when the purchase does
// not exist. Errors, and a Null amount, reach the caller.
double calcular_deuda_compra(const QString& tipo, const QString& numero, const QString& proveedor);
// The same for traspaso().documento_tipo / documento_numero / documento_proveedor; a failure
// shows the warning box and gives 0.
double calcular_deuda_compra_actual();

// First ISLR concept and IVA withheld on the current purchase; a failure shows the warning box
// and gives 0.
double calcular_retenciones_compra_actual();

// The credit notes applied to a purchase, annulled ones aside, each net of its ISLR and IVA
// withheld, summed over every note. Errors reach the caller.
double calcular_nota_credito_compra(const QString& tipo, const QString& numero, const QString& proveedor);
// The same for the current purchase; a failure shows the warning box and gives 0.
double calcular_nota_credito_compra_actual();

// Credit still available from the notes applied to a purchase, annulled ones aside (declared up
// to the date limit when valid): each note's total plus its withholdings and the money the
// supplier returned for it. A failure shows the warning box and gives 0.
double sumar_notas_credito_compra(const QString& tipo, const QString& numero, const QString& proveedor,
                                  const QDate& limite = {});

// The statement that reads the credit notes of sumar_notas_credito_compra, not annulled, with the
// columns each note's credit is added from (total, islr, iva, devuelto) after `columnas` (empty,
// or ending in ", "); `condicion` follows "td_nc = ? AND" (the notes' type's true value bound
// first) over enccompra a.
QString consulta_notas_credito_compra(const QString& columnas, const QString& condicion);

// Date of the newest payment of the document as "DD/MM/YYYY"; "-" when none; empty text on a
// failure (warning box).
QString fecha_ultimo_pago_documento_proveedor(const QString& proveedor, const QString& tipo, const QString& numero);

// The article descriptions of the purchase's lines joined by ", ". Errors reach the caller.
QString descripciones_renglones_compra(const QString& tipo, const QString& numero, const QString& proveedor);
// The same texts for every purchase document that the query `documentos` selects (columns
// tipo_doc, numero and codprov, each document once; `valores` bound), read in one query and keyed
// by type, number and supplier; a document without lines has no entry. Errors reach the caller.
using ClaveDocumentoCompra = std::tuple<QString, QString, QString>;
std::map<ClaveDocumentoCompra, QString> descripciones_renglones_compras(Conexion& c, const QString& documentos, const QVariantList& valores);

// Customs charges of the purchase being edited whose key matches exactly: all, those whose
// IVA letter is not "E", those whose letter is "E".
double total_cargos_aduana_compra(const QString& tipo, const QString& numero, const QString& proveedor);
double total_cargos_aduana_gravados(const QString& tipo, const QString& numero, const QString& proveedor);
double total_cargos_aduana_exentos(const QString& tipo, const QString& numero, const QString& proveedor);

}  // namespace morvel
