// Totals of the fiscal books: IVA credits of a declaration period, the sales pro-rata factor,
// purchases not subject to IVA and imports, municipal tax counted as a rebate.
//
// Purchases are enccompra `a` joined with proveedor `b` (codprov) and tipo_doc `c` (fiscal types
// only); sales are encventa `a` joined with clientes `b` and tipo_doc `c` (fiscal types that are
// not delivery notes). The caller's aggregate expression and condition (beginning with "and")
// refer to these aliases and carry their values as "?" with `valores`. Both dates are included.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

namespace morvel {

// 1 when some purchase carries an IVA withholding voucher number, else 0. Errors reach the caller.
quint8 existen_comprobantes_iva();
// The aggregate (a sum of five-decimal amounts, taken at those decimals as the server hands it)
// over the fiscal purchases declared in the period; 0 when Null.
double total_libro_compras_periodo(const QString& agregado, const QString& condicion, const QDate& desde,
                                   const QDate& hasta, const QVariantList& valores = {});
// sum(subtotal) / sum(texcenta + subtotal) of the fiscal sales of the period; 1 when there is none.
double factor_prorrateo_ventas(const QDate& desde, const QDate& hasta, const QString& condicion = {},
                               const QVariantList& valores = {});
// Kinds 0 to 5: base, IVA (1 and 2: the stored IVA, which holds the reduced-rate part too),
// reduced base, reduced IVA of purchases not subject to IVA (imports left out), and the exempt
// amount of imports.
double total_libro_compras_por_concepto(const QDate& desde, const QDate& hasta, quint8 clase);
// Municipal tax withheld on the company's own sales ticked as a rebate, in the period; 0 on a
// failure (no message).
double total_impuesto_municipal_actividad(const QDate& desde, const QDate& hasta);

}  // namespace morvel
