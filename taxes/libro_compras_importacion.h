// Figures of the purchase book that keeps national and import purchases apart, and of the
// sales book for invoicing on behalf of third parties: the IVA summary sums under the books
// and the fiscal-credits rows.
//
// Every sum counts a credit note as a reduction and an annulled document (status "ANULADO")
// as zero, whatever sign its stored amounts have. Periods include both dates. Database errors
// reach the caller.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace morvel {

class Hoja;

// One row of the summary sums the book's IVA block reads.
struct SumasResumenLibro {
    double total_exento = 0;
    double total_base = 0;
    double total_iva = 0;
    double base_reducido = 0;
    double total_reducido = 0;
    double base_reducidoD = 0;
    double total_reducidoD = 0;
    double base_adicional = 0;
    double total_adicional = 0;
};

// National fiscal purchases declared in the period (no customs declaration). The purchases
// that give no fiscal credit (`ncre`) stay out of the base and the IVA and add to the exempt
// total their general and reduced IVA (`credito_nd` true) or their taxable base (false). The
// reduced and additional sums take the documents whose rate equals the rate of "B", "D" or "C"
// in force on the last day; a base below the discount counts 0.
SumasResumenLibro sumas_compras_nacionales(const QDate& desde, const QDate& hasta, bool credito_nd);
// Fiscal purchases with a customs declaration number declared in the period: exempt, base, IVA.
SumasResumenLibro sumas_compras_importacion(const QDate& desde, const QDate& hasta);
// Fiscal sales (no delivery notes) issued in the period; no additional-rate sums.
SumasResumenLibro sumas_ventas_libro(const QDate& desde, const QDate& hasta);

// The fiscal-credits rows under the import purchase book.
struct CreditosFiscales {
    double periodo = 0;       // IVA of the period's fiscal purchases
    double ajuste = 0;        // credit notes of the period issued before its first day
    double deducibles = 0;    // credits of taxed purchases not prorated, plus the adjustment in full
    double parciales = 0;     // prorated credits times the sales factor
    double total = 0;         // deducibles + ajuste + parciales
    double prorrateables = 0; // prorated credits before the factor
    double factor = 1;        // share of taxable sales in the period's fiscal sales (1 without sales)
};
CreditosFiscales creditos_fiscales_compras(const QDate& desde, const QDate& hasta);
// Share of the taxed sales in the fiscal sales of the period, with the same counting rules;
// 1 when the period has none.
double factor_ventas_gravadas(const QDate& desde, const QDate& hasta);

// One line of the IVA summary under the sales book for third parties.
struct LineaResumenTerceros {
    QString etiqueta;
    double base = 0;
    double iva = 0;
    double retenido = 0;
    bool total = false;  // the bold "TOTAL GENERAL" line
};
// Totals of the third-party sales book that its summary reads.
struct TotalesLibroTerceros {
    double exento = 0;
    double base_propia = 0;
    double iva_propio = 0;
    double base_terceros = 0;
    double iva_terceros = 0;
    double retenido_propio = 0;
    double retenido_terceros = 0;
};
// The five lines: exempt, export, own general-rate sales (with the rate's text), sales for
// third parties and the general total. `tipo` is "VENTAS" or "COMPRAS", `tipo_titulo` the same
// word in title case.
std::vector<LineaResumenTerceros> lineas_resumen_ventas_terceros(const TotalesLibroTerceros& t, const QString& tipo,
                                                                 const QString& tipo_titulo, double tasa_general);

// ---- Writing on the book's grid (columns and rows from 1).

// A totals row: `etiqueta` bold in column `columna` - 2 and, for each non-empty letter of
// `letras` (position N goes to column `columna` + N), the bold formula "SUM(<L><fila_inicial>:<L><row above>)".
// `fila` 0 appends a row to the grid.
void total_libro_ventas_compras_imp(Hoja& hoja, int columna, const QStringList& letras, int fila_inicial, int fila,
                                    const QString& etiqueta);
// An empty row, then the five fiscal-credits rows: labels in column 4, amounts in column 5, the
// "(P * f)" text in column 6 of the prorated row, the total bold, framed in columns 4 to 6.
void escribir_creditos_fiscales_compras(Hoja& hoja, const CreditosFiscales& c);
// The summary block of the sales book for third parties appended under the book: headings in a
// row after an empty one, then the lines; labels span `columna` - 2 .. - 1, base, IVA and
// withheld two columns each from `columna`.
void resumen_libro_ventas_terceros(Hoja& hoja, const std::vector<LineaResumenTerceros>& lineas, const QString& tipo,
                                   int columna);

}  // namespace morvel
