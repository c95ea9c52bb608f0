// Rebuilding the header totals of saved sales and purchase documents from their lines, and the
// surgery detail of the current sales document.
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace morvel {

// Rewrites total, subtotal (taxable part), texcenta, descuento, tiva and the reduced-rate fields
// of the encventa row from its renventa lines, with the rates valid at `fecha`; a variable-IVA
// marker of 1 lowers the general rate by 3 (taxable lines up to 2,000,000) or 5 for the
// reduced-rate test. Errors reach the caller; nothing is written before the final update.
// `tasa(letra)`, when given, is the rate of a letter at `fecha` (the general one too), in place of
// the company's own rates. Without `descuento_general` the header's porc_dcto is not applied and
// descuento is left as it stands: only total, subtotal, texcenta, tiva and the reduced-rate fields
// are written.
void recalcular_totales_venta_guardada(const QString& tipo, const QString& numero, const QDate& fecha,
                                       short marcador_iva_variable,
                                       const std::function<double(const QString&)>& tasa = {},
                                       bool descuento_general = true);
// A stored sales line as the header totals take it, with its header's porc_dcto.
struct LineaTotalesVenta {
    double precio = 0, cantidad = 0, dcto = 0, porc_iva = 0, porc_dcto = 0;
    QString tipo_iva;
};
// The lines of a document that the caller holds as the database would give them back, in the
// order of their ids; null when they are to be read.
using LineasVentaConocidas = std::function<const std::vector<LineaTotalesVenta>*(const QPair<QString, qlonglong>& documento)>;
// The same for many documents of one date without a variable-IVA marker: their lines read 500
// documents at a time (those that `conocidas` gives are not read) and, on MariaDB, their headers
// written in one statement per block.
void recalcular_totales_ventas_guardadas(const QList<QPair<QString, qlonglong>>& documentos, const QDate& fecha,
                                         const LineasVentaConocidas& conocidas = {});
// The header figures that those recalculations write for a document whose lines, as the database
// gives them back in the order of their ids, are `lineas`: total, subtotal, texcenta, descuento,
// tiva, piva_red, tiva_red, biva_red, in this order. `general` is the general rate and
// `tasa(letra)` a reduced rate, both at the document's date.
QVariantList totales_de_venta(const std::vector<LineaTotalesVenta>& lineas, double general,
                              const std::function<double(const QString&)>& tasa);
// Rewrites total, subtotal (exempt included), total_excento, tiva and the reduced-rate fields of
// the enccompra row from its rencompra lines.
void recalcular_totales_compra(const QString& tipo, const QString& numero, const QString& proveedor, const QDate& fecha);
// The same, also storing the general rate in piva and clearing the additional-rate fields.
void recalcular_totales_compra_alicuotas(const QString& tipo, const QString& numero, const QString& proveedor,
                                         const QDate& fecha);
// A purchase document's key.
struct DocumentoCompraClave {
    QString tipo, numero, proveedor;
};
// recalcular_totales_compra of each document at the general rate `general` (read once by the
// caller at the date), on MariaDB with the lines of 500 documents read at a time and their
// headers written in one statement per block. A document named twice gets the same figures twice.
void recalcular_totales_compras(const std::vector<DocumentoCompraClave>& documentos, double general);
// A purchase line as the header totals take it: price x quantity, IVA letter and percentage.
struct LineaTotalesCompra {
    double monto = 0;
    double porc = 0;
    QString letra;
};
// The header figures that recalcular_totales_compra writes for a document whose lines, in the
// order of their ids, are `lineas`, at the general rate `general`: total, subtotal,
// total_excento, tiva, piva_red, tiva_red, biva_red, in this order.
QVariantList totales_de_compra(const std::vector<LineaTotalesCompra>& lineas, double general);

// Sum of quantity × price of the surgery detail of one principal article of the current document
// (traspaso().documento_tipo / documento_numero); 0 when none or on a failure (no message).
double total_detalle_cirugia_renglon(const QString& articulo_principal);
// Refills traspaso().renglones_documento with the surgery detail of the current document, in
// entry order, followed by one empty record. Errors reach the caller.
void cargar_detalle_cirugia_documento();

}  // namespace morvel
