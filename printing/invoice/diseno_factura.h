// The invoice sheets of the printout "Factura" as data. A sheet is its grid (columns, widths,
// heights, font), its fixed labels, spans and borders, a map of cells bound to the document's
// query columns or to values computed from them, its detail region with the cells of one line,
// the blocks it shares with other sheets and the rule that keeps its foot in place. One filler
// writes any of them into a headless sheet; only what data cannot say stays as code (the clinic
// grouping, the standard sheet's options).
#pragma once

#include "core/hoja/hoja.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace morvel {

// Values by name: the query columns of a row and the values computed from them.
using ValoresFactura = QHash<QString, QVariant>;

// A saved sales document as the sheets read it.
struct DocumentoFactura {
    ValoresFactura cabecera;             // header and client columns (first row) and computed values
    std::vector<ValoresFactura> lineas;  // one per line, in line order, with the line's computed values
    // A document with lines at more than one rate: the tax line's values at each rate (the
    // general, the additional and the reduced part, in that order): the rate (iva_tasa,
    // iva_tasa_decreto), its base (subtotal, base_abs), its IVA (tiva, tiva_tmp, iva_abs) and its IVA
    // in bolívars (bs_iva). Empty for a document at one rate, whose tax line reads the header.
    std::vector<ValoresFactura> tasas;
};

enum class FormatoCelda : quint8 {
    Texto,           // the value as text (Null: empty)
    Monto,           // the company's amount mask (formato_numero)
    Fecha,           // "DD/MM/YYYY"
    Numero6,         // "000000"
    MascaraFactura,  // the company's document-number mask (empresa_mask_factura)
    Plano,           // a number as plain text with the regional decimal comma
    Casilla,         // a check box, ticked when the value holds (no value: unticked)
    Cifra,           // a number cell holding the value, shown with `decimales` (no value: empty)
    CifraMonto,      // a number cell holding the value, shown in the company's amount mask (formato_numero)
};

// One cell of a sheet: a literal text, a value, or a literal followed by a value.
struct CeldaFactura {
    int columna = 0;
    int fila = 0;        // detail cells: unused; cells `tras_detalle`: counted from the first row after the lines
    QString texto;       // literal, or the text before the value
    QString valor;       // name of a value; empty: the literal alone
    FormatoCelda formato = FormatoCelda::Texto;
    QString sufijo;      // text after the value
    int columnas = 1;    // span
    int filas = 1;
    bool negrita = false;
    double tamano = 0;   // points; 0 keeps the sheet's
    QString fuente;      // empty keeps the sheet's
    AlineacionH alineacion = AlineacionH::General;
    bool ajustar = false;     // multi-line: the row grows to the height its text needs
    QString si;               // written only when this value holds (a non-zero number, true, a non-empty text)
    QString salvo;            // not written when this value holds
    bool tras_detalle = false;
    int unir_si_mayor = 0;    // with a text longer than this: spanned over `columnas` and multi-line; else one cell
    bool cursiva = false;
    bool multilinea = false;  // wraps within the row's own height (the row keeps it)
    bool columnas_del_texto = false;  // spanned over as many columns as the trimmed text has characters
    int decimales = -1;       // number cells: the decimals shown, with the thousands point; -1 the plain number
    double alto_mas = -1;     // multi-line cells: >= 0 sets the row to the height its text needs plus this (shorter too)
    // A cell of the tax line. A document with lines at more than one rate prints that line once
    // per rate: these cells are written on the line's row with the first rate's values and on a
    // row inserted below it for each further rate; what follows the line moves down.
    bool por_tasa = false;
    // A wrapped cell spanned over several rows: its first row takes the height its text needs in
    // the width of the span (an empty text leaves it as it is).
    bool alto_primera_fila = false;
    // A design cell that only gives its cell a font (a cell within a span too): its text and the
    // spans stay as they are.
    bool solo_estilo = false;
    // Number cells: shown with the company's decimals (empresa_decimales) in place of `decimales`.
    bool decimales_empresa = false;
};

struct BordeFactura {
    Rango rango;
    EstiloBorde estilo = EstiloBorde::Fino;
    bool rejilla = false;  // every cell, else the block's outline
    bool solo_abajo = false;
    QColor color;  // invalid: black
};

// A rule drawn on each line's row: the left and right edges of every cell of the columns, the
// top edge or the bottom edge, in the system's 3D-light colour; with `si` only on the rows whose
// values hold it.
struct ReglaRenglon {
    int columna1 = 0;
    int columna2 = 0;
    bool lados = false;
    bool arriba = false;
    bool abajo = false;
    EstiloBorde estilo = EstiloBorde::Fino;
    QString si;
};

// How the foot keeps its place when lines are taller or more than the detail area.
enum class AjusteDetalle : quint8 {
    Crece,    // the sheet grows one row per line; what follows is counted from the row after the lines
    Fijo,     // the detail area has fixed rows; extra lines push the foot down onto a further page
    Colapsa,  // as Fijo, and the height the lines take beyond the designed area hides spare rows
};

struct DisenoFactura {
    QString palabra;            // the layout's word ("estandar", "cajas", "bs_usd", ...)
    QString hoja;               // the grid's name ("fpDefault")
    int ancho = 11835;          // twips
    int columnas = 0;
    int filas = 0;
    std::vector<double> anchos;                  // from column 1; 0 keeps the default
    double alto_fila = 12.75;                    // every row not listed below
    std::vector<std::pair<int, double>> altos;   // rows with a height of their own
    QString fuente = QStringLiteral("Arial");
    double tamano = 9;
    std::vector<CeldaFactura> fijas;             // the design's labels
    std::vector<Rango> uniones;                  // the design's spans
    std::vector<BordeFactura> bordes;
    std::vector<CeldaFactura> celdas;            // the header and foot cells the fill writes
    // Detail region.
    int detalle_desde = 0;
    int detalle_hasta = 0;                       // last designed detail row (0 with Crece)
    std::vector<CeldaFactura> renglon;           // the cells of one line
    std::vector<ReglaRenglon> reglas_renglon;    // the rules of each line's row
    double alto_renglon = 0;                     // height given to each line's row first (0 keeps it)
    bool alto_renglon_resto = false;             // also to the rows after the lines, to the area's end
    AjusteDetalle ajuste = AjusteDetalle::Fijo;
    double alto_nominal = 12.75;                 // the height counted as one row when hiding rows
    int suma_desde = 0;                          // first row summed when fitting (0: detalle_desde)
    int alto_desde = 0, alto_hasta = 0;          // rows the show step sums when they differ (0: as when fitting)
    double alto_detalle_fijo = 0;                // per-row height the show routine counts (0: the row's own)
    bool colapsa_uno_mas = false;                // hides n + 1 rows (the last designed row always)
    bool colapsa_tras_lineas = false;            // hides the n + 1 rows after the lines instead
    // n counts the detail rows that grew to fit their text (more than 1.06 times alto_nominal, or
    // the height of one line of the lines' wrapping text where that is taller; the height taken to
    // two decimals), one hidden row for each, in place of the excess height over alto_detalle in
    // nominal rows.
    bool colapsa_por_filas_crecidas = false;
    int reserva_detalle = 0;                     // rows at the end of the area that a block takes when
    QString reserva_si;                          // this value holds (they move with the foot)
    // A foot block that stands just above the hidden rows of the detail area: its cells' rows
    // count back from its last row (0, -1, ...). It never covers a line: with many lines it
    // comes after them, on a further page when needed.
    std::vector<CeldaFactura> pie_movil;
    int pie_movil_filas = 0;
    QString alto_fila1;                          // the saved setting ("RowBP", "Col1") holding row 1's height
    // The show step writes the fixed labels (the standard sheet's); on every other sheet they are
    // the grid's design, which the show step does not write again.
    bool etiquetas_al_mostrar = false;
    // The sheet's designed print options: whether its column and row headers are printed where
    // the printout keeps them as designed (a printed invoice carries none).
    bool imprime_encabezados_columnas = false;
    bool imprime_encabezados_filas = false;
    // Shared blocks named by the sheet.
    bool cuenta_bancaria = false;                // the bank-account note in the last two rows
    int fila_documentos_afectados = 0;           // the affected-document block, rows after the lines (0: none)
    int columna_documentos_afectados = 2;
    bool afectado_en_dolares = false;            // its total shown divided by its factor (else multiplied)
    bool afectado_sin_factor = false;            // its total shown as stored, whatever its factor
    QString etiqueta_total_afectado = QStringLiteral("Total:");
    double tamano_afectado_titulo = 10;          // points of its heading and "Documento:" (0 keeps the sheet's)
    double tamano_afectado = 0;                  // points of its other cells (0 keeps the sheet's)
    // What the fill leaves in the shared running totals: total_reporte the document's total,
    // total_reporte3 the value named here (its IVA), both as their absolute values with
    // `totales_reporte_absolutos`; with `exento_y_descuento_reporte` also total_reporte4 the exempt
    // amount and total_reporte5 the discount negated.
    QString valor_total_reporte3 = QStringLiteral("tiva");
    bool totales_reporte_absolutos = false;
    bool exento_y_descuento_reporte = false;
    // What data cannot say: values of the layout's own, and cells written by code after the rest.
    std::function<void(DocumentoFactura&)> calcular;
    std::function<void(Hoja&, const DisenoFactura&, const DocumentoFactura&, int fila_libre)> escribir;
};

// ---- the values
// Reads the document (header, client and lines, in line order; values bound) and computes the
// values the sheets share. Throws ErrorBD when the document is not found or has no lines.
DocumentoFactura leer_documento_factura(const QString& tipo_doc, const QString& numero);
// The shared computed values of a document already read (also for documents built by tests).
void calcular_valores_factura(DocumentoFactura& d);
// True for a non-zero number, true, or a non-empty text.
bool valor_cierto(const QVariant& v);
// The text of a value in a format.
QString texto_celda_factura(const QVariant& v, FormatoCelda formato);

// ---- the sheet
// The values a sheet's design may read before the document is: the document type, whether it
// is fiscal and whether it is a credit or a debit note.
ValoresFactura valores_diseno_factura(const QString& tipo_doc);
// The show step: sizes the grid and writes its design (labels that depend on the document type
// read `valores`). Returns what it adds to alto_detalle.
double mostrar_factura(Hoja& h, const DisenoFactura& d, const ValoresFactura& valores = {});
// The show step run again on a sheet that holds its document (the form resized): a sheet whose
// show step writes its labels (`etiquetas_al_mostrar`) gets them, its column widths and its
// borders again; nothing else the fill or the user wrote is touched. Returns what the show step
// adds to alto_detalle.
double mostrar_factura_de_nuevo(Hoja& h, const DisenoFactura& d, const ValoresFactura& valores = {});
// The fill step: writes the document; lines beyond the designed area push what follows them
// down (the printout then continues on a further page); fitting hides spare rows, never a row
// that holds a line. A document with lines at more than one rate prints its tax line once per
// rate (`tasas`), each on a row of its own, what follows moving down; on a sheet with a detail
// area those rows take the place of as many empty rows at its end when there are. Returns the
// first row after the lines.
int llenar_factura(Hoja& h, const DisenoFactura& d, const DocumentoFactura& doc, double alto_detalle);
// The print options the direct print gives the sheet in use: never a border; no column or row
// headers on the standard sheet, fpFacturaEnvioCheque and the sheets of "bs_usd" and
// "igtf_leyenda"; no column headers on fpCajas; every other header as the sheet's design has it.
// With `personal01` (the print of the first installation rule's sheet) only the border is
// turned off.
void preparar_impresion_factura(Hoja& h, const DisenoFactura& d, bool personal01);
// Writes one cell of a sheet with the values of `v`; false when its condition did not hold.
bool escribir_celda_factura(Hoja& h, const CeldaFactura& c, const ValoresFactura& v, int fila);

// ---- the shared blocks
// The bolívar block of a document in dollars: five labelled amounts and the three legend lines
// of the central bank's rate, from row `fila`, texts in column `columna_texto`, amounts in
// `columna_monto`.
// The IVA row's label shows the rate the sheet's own IVA label shows: the reduced rate, else the
// document's rate (`Tasa`), or with the decree rule a rate of 7 or 9 as 12 (`Decreto`); its
// amount is always the bolívar base at the document's own rate.
// With `igtf` a row of the IGTF in bolívars comes before the total, which then includes it.
// `etiqueta_igtf` is the label of that row.
enum class TasaBloqueBolivares : quint8 { Tasa, Decreto };
std::vector<CeldaFactura> bloque_bolivares(int fila, int columna_texto, int columna_monto, TasaBloqueBolivares tasa, double tamano = 7,
                                           bool igtf = false, const char* etiqueta_igtf = "3% IGTF BS.");
// The three legend lines alone, from row `fila` in column `columna`.
std::vector<CeldaFactura> bloque_leyenda_bcv(int fila, int columna, double tamano = 7);
// The four unticked check boxes of a payment-form box, in row `fila`, columns 4 to 7 (above
// "Efectivo", "T/Débito", "Cheque" and "Otros"), left for marking by hand.
std::vector<CeldaFactura> casillas_forma_pago(int fila);

// ---- the layouts
// The layout of a word; the standard sheet's for a word without a layout of its own.
const DisenoFactura& diseno_factura(const QString& palabra);
// True when the word has a layout of its own.
bool existe_diseno_factura(const QString& palabra);

}  // namespace morvel
