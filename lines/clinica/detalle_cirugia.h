// The surgery detail of one line of a clinic's sales document (its main article): the totals of
// the detail lines with the overall discount, and the save of the lines (`ren_cir`) and of the
// document's line array that the opener reads back.
#pragma once

#include "core/traspaso.h"
#include "sales/documento_venta.h"

#include <QString>
#include <vector>

namespace morvel {

// The totals boxes of the detail form.
struct TotalesDetalle {
    double subtotal = 0;   // txtSubtotalI: lines after their discounts
    double porcentaje = 0; // txtpdcto (a text that is no number counts 0)
    double descuento = 0;  // txtDescuento
    double exento = 0;     // txtExcenta
    double base = 0;       // txtSubtotal
    double iva = 0;        // txtIva
    double total = 0;      // txtTotal
};
// The same computation as the sales document's totals: line figures from the line rules, then the
// overall discount on the exempt and taxable amounts and the IVA of the discounted base.
TotalesDetalle totalizar_detalle(const std::vector<RenglonVenta>& renglones, double porcentaje_descuento, const QDate& fecha);

// The lines of the array that belong to the main article (as grid lines, figures computed) and
// those of the other main articles (set aside). Stored notes of stored lines are read back from
// `ren_cir` when the document is stored (the array carries no note).
struct DetalleCargado {
    std::vector<RenglonVenta> renglones;
    std::vector<RenglonDocumento> apartados;
};
DetalleCargado cargar_detalle(const std::vector<RenglonDocumento>& arreglo, const QString& principal, const QString& tipo,
                              const QString& numero, const QDate& fecha);

// True when the document has a sales line of the main article.
bool existe_principal(const QString& tipo, const QString& numero, const QString& principal);

// The first line with an article whose letter differs from the main article's, or -1.
int renglon_iva_distinto(const std::vector<RenglonVenta>& renglones, const QString& letra);

// Saves the detail: when the document is stored and holds the main article, every line with a code
// is written to `ren_cir` in one transaction (new lines receive their ids). Returns the rebuilt
// line array: the lines, the set-aside lines, one empty record. Errors reach the caller and
// nothing is written.
std::vector<RenglonDocumento> guardar_detalle(std::vector<RenglonVenta>& renglones, const std::vector<RenglonDocumento>& apartados,
                                              const QString& tipo, const QString& numero, const QString& principal);

// A line deleted from the detail: its stored row goes at once (a stored document), and its record
// leaves the array so that a later save of the document does not bring it back.
void borrar_renglon_detalle(const RenglonVenta& r, const QString& tipo, const QString& numero, const QString& principal,
                            std::vector<RenglonDocumento>& arreglo);

}  // namespace morvel
