// The legal sales book on the report grid, in its two orders (by document, or with every IVA
// withholding voucher on a line of its own at its date), and the totals row and IVA summary
// block that the legal books write under their lines.
//
// Amounts are written as the book counts them: a credit note lowers the sums and an annulled
// document counts zero, whatever sign its stored amounts have. Database errors reach the
// caller; the rows already written stay.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace morvel {

class Hoja;
struct SumasResumenLibro;

// What the book is built for (the controls of the sales book form).
struct OpcionesLibroVentas {
    QDate desde, hasta;
    QString tipo_doc;              // one document type, or empty for every fiscal type
    int sucursal = 0;              // branch of the document types, 0 for every branch
    bool igtf = false;             // show the IGTF column
    bool van_vienen = false;       // carried-forward rows at page ends
    bool lineas = false;           // cell borders on the lines
    bool compras = false;          // the purchases summary under the sales summary
    bool multiplicar_factor = false;  // amounts times the document's factor (company setting dlventas)
};

// Totals that agregar_totales_libro_fiscal leaves, each the computed value of one totals cell
// (c the first amount column): total_reporte c, total_reporte4 c+1, total_reporte2 c+2,
// total_reporte3 c+4, total_libro c+5 (plus c+9 when given), total_libro2 c+5, total_libro3 c+7
// (only when given).
struct TotalesLibroFiscal {
    double total_reporte = 0, total_reporte2 = 0, total_reporte3 = 0, total_reporte4 = 0;
    double total_libro = 0, total_libro2 = 0, total_libro3 = 0;
};
TotalesLibroFiscal& totales_libro_fiscal();

// A totals row: `etiqueta` bold at `columna` - 2 and, for each non-empty letter, the bold number
// cell "=SUM(<L><fila_inicial>:<L><row above>)". `letras` holds the letters of columns c, c+1,
// c+2, c+4, c+5, c+6, c+7, c+8 and c+9 (empty: no total there); `letras_extra` more letters
// separated by ";". `fila` 0 appends a new last row. Returns the row written.
int agregar_totales_libro_fiscal(Hoja& hoja, int columna, const QStringList& letras, int fila_inicial, int fila,
                                 const QString& etiqueta, const QString& letras_extra = {});

// The IVA summary block from resumen_libro_fiscal(), appended below an empty row: the header,
// one row per summary line with a base or exempt amount (negative when its credit notes outweigh
// its documents), and "TOTAL GENERAL".
// `tipo` "COMPRAS" heads the IVA column "CRÉDITO FISCAL", any other text "DÉBITO FISCAL".
void agregar_resumen_libro_iva(Hoja& hoja, int columna, const QString& tipo);

// Sizes the sheet to the 8 heading rows and 21 columns of the book and writes the column
// headings of rows 6 to 8 with their widths; column 18 (document type) hidden, column 21 (IGTF)
// shown only with `igtf`.
void escribir_encabezado_libro_ventas(Hoja& hoja, bool igtf);

// The book by document: the documents issued before the period whose IVA withholding is dated in
// it (one withholding line each, first), then the fiscal sales documents issued in the period, by
// issue date and control number; a document's parts at the additional and the reduced rate each
// on a row below its line, under its rate (partes_iva_venta); carried-forward rows, the "TOTALES:"
// row, the sales summary and, with `compras`, the purchases summary. The summary array must have been prepared with
// preparar_resumen_libro_ventas(). Returns the number of lines. The sheet is left locked.
int llenar_libro_ventas(Hoja& hoja, const OpcionesLibroVentas& o);

// The book by withholding voucher: the earlier withholdings first, then day by day the documents
// issued that day (without their withholding) followed by the vouchers dated that day for
// documents of the period. Same sheet, totals and summaries as llenar_libro_ventas.
int llenar_libro_ventas_por_comprobante(Hoja& hoja, const OpcionesLibroVentas& o);

// The purchases summary under a sales book: the fiscal purchases declared in the period (of the
// branch's types when `sucursal` is not 0), each part (general, additional, reduced) under its
// rate, summed into a purchases layout of the summary array and written as the "COMPRAS" block.
void agregar_resumen_compras_libro_ventas(Hoja& hoja, const QDate& desde, const QDate& hasta, int sucursal);

// The IVA summary block of a fiscal book from the book's sums (`sumas`: its summary sums;
// `importaciones`: exempt, base and IVA of the period's import purchases, read for "COMPRAS"
// only). `tipo` exactly "COMPRAS" gives the purchase form of the block (non-subject line, imports,
// the general credit from the period's purchases, the excess of the month before with
// `incluir_excedente` 1); any other text the sales form (exports at zero, the pro-rata line with
// `incluir_prorrateo` 1 when the exempt total is above 0). The general line leaves out the parts at
// the additional rate (a line of their own when the period has any) and at both reduced rates (the
// reduced line); "TOTAL GENERAL" adds every line. Labels at `columna` - 2, base, IVA and
// withheld two columns each from `columna`; every figure at two decimals as its cell shows it, and
// "TOTAL GENERAL" adds them so. Leaves total_reporte4 (exempt), total_reporte2 (general
// base), total_reporte3 (general IVA or credit) and total_libro (withheld at letter "A") in
// totales_libro_fiscal().
void escribir_resumen_libro_fiscal(Hoja& hoja, const QString& tipo, const QString& tipo_titulo, const QDate& desde,
                                   quint8 incluir_excedente, int columna, const QDate& hasta, quint8 incluir_prorrateo,
                                   const SumasResumenLibro& sumas, const SumasResumenLibro& importaciones);
// The same block under the name the sales books use.
void agregar_resumen_general_libro(Hoja& hoja, const QString& tipo, const QString& tipo_titulo, const QDate& desde,
                                   quint8 incluir_excedente, int columna, const QDate& hasta, quint8 incluir_prorrateo,
                                   const SumasResumenLibro& sumas, const SumasResumenLibro& importaciones);

// The sales summary under a purchase book: the period's sales book (documents and earlier
// withholdings, as llenar_libro_ventas counts them) summed into a fresh sales layout of the summary
// array and written as the "VENTAS" block.
void agregar_resumen_ventas_libro_compras(Hoja& hoja, const QDate& desde, const QDate& hasta, int sucursal,
                                          bool multiplicar_factor);

}  // namespace morvel
