// The two grouped sales books: the formal-taxpayer book (one line per day, document type, rate,
// Z report and fiscal machine, and per client unless summarised; a document's parts at the
// general, additional and reduced rate each under its rate) and the fiscal-machine book
// (the IVA withheld in the period on earlier documents, then the sales by machine and Z report),
// each with its totals row and the general summary blocks of sales and, on request, purchases.
//
// A credit note lowers the sums and an annulled document counts zero, whatever sign its stored
// amounts have; its numbers still belong to its line. Database errors reach the caller; the rows
// already written stay.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

class Hoja;

struct OpcionesLibroVentasAgrupado {
    QDate desde, hasta;
    bool resumido = true;    // "Ver Resumido"
    bool compras = false;    // "Incluir Resumen de Compras"
    bool prorrateo = false;  // "Incluir % Prorrateo"
};

// Sizes the sheet to the 8 heading rows and 14 (formal taxpayer) or 16 (fiscal machine) columns
// and writes the column headings of rows 6 to 8 with their spans and widths.
void escribir_encabezado_libro_ventas_cf(Hoja& hoja);
void escribir_encabezado_libro_ventas_mf(Hoja& hoja);

// The whole formal-taxpayer book (heading, lines from row 9, "TOTALES:", summaries), the sheet
// left locked. Returns the number of lines.
int llenar_libro_ventas_cf(Hoja& hoja, const OpcionesLibroVentasAgrupado& o);

// The whole fiscal-machine book. A document number that is not a whole number stops the build
// (std::runtime_error). Returns the number of lines.
int llenar_libro_ventas_mf(Hoja& hoja, const OpcionesLibroVentasAgrupado& o);

}  // namespace morvel
