// The purchase form's drop-down actions that write a stored document's header: the ISLR
// declaration mark, the expense relation and the manual closing. Each answers whether the
// document was there to change (a key typed but never saved changes nothing and is not reported
// as done); errors reach the caller (ErrorBD).
#pragma once

#include <QDate>
#include <QString>

#include <QVariantList>

class QObject;

namespace morvel {

struct ClaveCompra {
    QString tipo, numero, proveedor;
};

// The document's second ISLR withholding handed to the payment dialog (islr_concepto_id,
// islr_concepto, islr_monto): the concept id (0: none, which hands nothing and amount 0), its
// name and the amount box's text, read the regional way.
void entregar_islr2_pago(int concepto_id, const QString& concepto, const QString& monto);

// dislr := the SQL true value when `marcar`, else 0.
bool marcar_declaracion_islr(const ClaveCompra& k, bool marcar);
// id_rel := the relation when above 0, else Null.
bool asociar_relacion_gastos(const ClaveCompra& k, int relacion);
// The fiscal-credit flags a paid ("CANCELADO") document takes at once from the form's boxes:
// ncre ("Crédito fiscal no deducible") or dpro ("Prorratear Documento"). False, writing nothing,
// for a document that is not stored or not paid (its boxes are stored by the save).
enum class BanderaCompra { CreditoNoDeducible, Prorratear };
bool marcar_bandera_compra_pagada(const ClaveCompra& k, BanderaCompra bandera, bool marcada);
// status "CERRADO" with its date and reason, and the audit row naming who authorised it, in one
// transaction; the audit row is written also when no row has the key (false then).
bool cerrar_compra_manual(const ClaveCompra& k, const QDate& fecha, const QString& motivo, const QString& autorizado,
                          const QObject* formulario);

}  // namespace morvel

namespace morvel {

// ---- corrections of a stored document (the caption clicks of the purchase form)

// Writes the header columns (a "c = ?, ..." list from the program's code) of the document and
// the audit row (none when `auditoria` is empty), in one transaction. False when no such
// document is stored.
bool corregir_columnas_compra(const ClaveCompra& k, const QString& columnas, const QVariantList& valores,
                              const QString& auditoria, const QObject* formulario);
// The document's own type and number: refused (ErrorBD, "El documento T N ya está registrado para
// este proveedor") when the supplier already has that document; the header, its lines and its
// payment rows take the new key with the audit row (none when `auditoria` is empty), in one
// transaction.
bool corregir_clave_compra(const ClaveCompra& k, const QString& tipo, const QString& numero, const QString& auditoria,
                           const QObject* formulario);
// The supplier: the header takes the supplier's code, identification and address, the lines and
// the payment rows its code, in one transaction. False (nothing written) when the supplier or the
// document does not exist; refused (ErrorBD) when the new supplier already has that document.
bool reemplazar_proveedor_compra(const ClaveCompra& k, const QString& proveedor);

}  // namespace morvel
