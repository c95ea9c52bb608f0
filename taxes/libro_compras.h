// The national purchase book on the report grid, in its two orders (by document, or with every
// IVA withholding voucher on lines of its own at its date), its summary read back from the
// finished lines and the block of fiscal credits.
//
// Amounts are written as the book counts them: a credit note lowers the sums and an annulled
// document counts zero, whatever sign its stored amounts have; both orders convert a document's
// amounts by its exchange factor. Database errors reach the caller; the rows already written stay.
#pragma once

#include "core/negocio/libros_fiscales.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace morvel {

class Hoja;

struct OpcionesLibroCompras {
    QDate desde, hasta;
    QString tipo_doc;    // one document type (fiscal or not), or empty for every fiscal type
    int sucursal = 0;    // branch of the document types, 0 for every branch
    bool igtf = false;   // show the IGTF column
    bool lineas = false; // cell borders on the lines
};

// One document (or one withholding voucher) as the line writer takes it.
struct LineaLibroCompras {
    QString tipo_doc;
    QDate fecha;
    QString tipo, codigo, razonsocial;
    QString num_fact, numcontrol, numeroa;
    QString status;
    double total = 0, texcenta = 0, subtotal = 0, biva_red = 0, biva_adi = 0;
    double piva = 0, piva_adi = 0, tiva = 0, tiva_adi = 0, tiva_red = 0;
    QString cod_exped;
    double porc_ret_iva = 0;
    QString nro_comp_iva;
    bool td_nc = false, td_nd = false;
    double piva_red = 0;
    double iva_sujeto_retencion = 0;
    int ncre = 0;
    QString fecha_comprobante_iva;  // "DD/MM/YYYY" or empty
    double igtf = 0;
    double tasa_comprobante = 0;  // a withholding voucher's row: the rate of the lines it withholds on
};

// Where the listing stands.
struct EstadoLibroCompras {
    int fila_actual = 10;
    int numero_operacion = 1;
    bool fila_general_escrita = false;
    // whether each document type met is a credit note and a debit note, read once per book
    QHash<QString, std::pair<bool, bool>> notas_por_tipo;
    std::pair<bool, bool> notas(const QString& tipo_doc);
    // the IVA rate of each letter and date met, read once per book (porcentaje_iva_vigente)
    QHash<QString, double> tasas;
    double tasa(const QString& letra, const QDate& fecha);
    // the last type and the last letter and date looked up, with their answers: a book's lines
    // mostly repeat them, and each look-up in the tables above hashes a text
    QString ultimo_tipo;
    std::pair<bool, bool> ultimas_notas{false, false};
    QString ultima_letra;
    QDate ultima_fecha;
    double ultima_tasa = 0;
    // the rates the given lines may show read together, before the lines are written
    void leer_tasas(const std::vector<const LineaLibroCompras*>& lineas);
    FechasLibro fechas;  // the dates shown, each formatted once per book
};

// Writes the document in row `e.fila_actual` (which must exist): the general part on the
// document row, then the additional and the reduced part on rows of their own below it when the
// general part was written (moving fila_actual and numero_operacion on), else over it.
void escribir_linea_libro_compras(Hoja& hoja, const LineaLibroCompras& l, EstadoLibroCompras& e);

// The 25 columns of the book with the headings of rows 6 to 9; columns 22 and 24 hidden, 25 (IGTF)
// shown only with `igtf`. The sheet is cut to 9 rows.
void escribir_encabezado_libro_compras(Hoja& hoja, bool igtf);

// The book by document: the purchases declared in the period, by issue date, control number and
// number; then the "TOTALES:" row. Returns the number of documents.
int llenar_libro_compras(Hoja& hoja, const OpcionesLibroCompras& o);
// The book by voucher: the documents declared in the period but issued before it; then per day the
// documents declared that day and the withholding vouchers dated that day (one line per document
// and rate and letter of its taxed lines, and one per annulled voucher), by voucher number.
int llenar_libro_compras_por_comprobante(Hoja& hoja, const OpcionesLibroCompras& o);

// Adds the lines of the finished book (rows 10 to the one before the totals row) to the summary
// array, prepared with preparar_resumen_libro_compras or, with `seniat`, the short layout.
void acumular_resumen_desde_grilla(const Hoja& hoja, bool seniat);

// The fiscal-credit figures of the period (of the branch's types when `sucursal` is not 0).
struct BloqueCreditosFiscales {
    double periodo = 0, deducibles = 0, parciales = 0, no_deducibles = 0, total = 0;
    double factor = 1;  // the sales pro-rata factor
};
// The deductible credits are those of the documents that are neither non-deductible nor
// prorated; with the option "Compras no Sujetas como Ajustes en el periodo" (Corvina, Pvn, "ns")
// a period without any counts 1, in the partial and total lines too. The pro-rata factor is
// factor_prorrateo_ventas of the period (and branch).
BloqueCreditosFiscales calcular_creditos_fiscales(const QDate& desde, const QDate& hasta, int sucursal);
void agregar_bloque_creditos_fiscales(Hoja& hoja, const QDate& desde, const QDate& hasta, int sucursal);

}  // namespace morvel
