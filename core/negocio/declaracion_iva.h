// IVA declaration totals and the small withholding lookups of the sales and purchase forms.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace morvel {

// The IVA (con_iva true) or the IVA withheld (false) of the fiscal sales (libro 1) or
// purchases (libro 0) of one IVA class ("" any, "A" general, "B" reduced, "C" additional,
// "D" second reduced). Date column: the withholding date `fecha_iva` when con_iva is false,
// else the issue date (sales) or the declaration date (purchases). Period: the month of
// `desde` when `hasta` is Null, else from `desde` to `hasta`, both days included. Amounts as
// stored (notes are not turned negative); 0 when nothing matches. Class "D" takes the rate of
// "D" valid at `hasta`, or at `desde` for a month. Database errors reach the caller.
double total_iva_declaracion_mes(int libro, const QDate& desde, bool con_iva, const QVariant& hasta, const QString& clase);
// The IVA withheld that total_iva_declaracion_mes(libro, desde, false, hasta, clase) finds, each
// document counted as the legal books count it: a credit note lowers the sum and an annulled
// document counts zero, whatever sign its stored amounts have.
double total_retenido_libro_mes(int libro, const QDate& desde, const QVariant& hasta, const QString& clase);

// The excess fiscal credit recorded in `consolidado` for the month of the date; 0 when none.
double excedente_iva_mes(const QDate& fecha);

// Empty when no other supplier's purchase carries the withholding voucher number (tipo 0
// ISLR, 1 IVA); else the warning that names the first such purchase.
QString verificar_comprobante_retencion_repetido(const QString& codprov, const QString& comprobante, int tipo);

// The subtrahend of a withholding concept: of `ret_islr` when tipo is 1, else of `ret_iva`;
// 0 when there is no such concept.
double sustraendo_concepto_retencion(int concepto, int tipo);

// How many of the client's sales documents carry an IVA withholding percentage (the stored
// procedure sp_esConsolidado, core/db/procedimientos.h).
int contar_ventas_retencion_cliente(const QString& tipo, const QString& codigo);

// The IVA modality `var_iva` of the sales document traspaso().documento_tipo /
// documento_numero, or of the purchase that also has supplier documento_proveedor; 0 when
// there is none and on any failure.
int iva_variable_venta();
int iva_variable_compra();

}  // namespace morvel
