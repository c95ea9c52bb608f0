// Figures of the purchase book that keeps national and import purchases apart, and of the
// sales book for invoicing on behalf of third parties: the IVA summary sums under the books
// and the fiscal-credits rows.
//
// Every sum counts a credit note as a reduction and an annulled document (status "ANULADO")
// as zero, whatever sign its stored amounts have. Periods include both dates. Database errors
// reach the caller.
#pragma once

#include "core/negocio/libros_fiscales.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;
class Recordset;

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

// The SQL of an amount of document `a` (type `c`) as the books count it: zero when annulled,
// minus its size on a credit note (`c.td_nc`), as stored, sign included, otherwise.
QString cifra_libro_sql(const QString& expr);
// "COALESCE(a.<nombre>, 0)": a column of the document `a` as the books' sums read it.
QString columna_libro_sql(const char* nombre);
// The first column less the others, as stored ("COALESCE(a.subtotal, 0) - COALESCE(a.total_excento, 0)").
QString diferencia_libro_sql(std::initializer_list<const char*> columnas);
// A base of document `a` net of its discount, never below 0; on a credit note (`c.td_nc`) the
// sizes of both, whatever sign they were stored with, so that the note lowers the sum by it.
QString base_neta_libro_sql(const char* base);
// `si_verdadero` where the comparison `condicion` holds, else `si_falso`, as the books' sums write
// it: the dialect's IF on MariaDB, a CASE on SQLite (which evaluates it inline instead of calling
// the registered IF for every row; for a comparison both give the same value).
QString condicional_libro_sql(const QString& condicion, const QString& si_verdadero, const QString& si_falso);

// The purchase sums under the third-party sales book: national fiscal purchases declared in the
// period, the non-deductible ones moved from base and IVA to the exempt total, with their
// reduced part and the part of their lines at the additional rate; `importaciones` gets exempt,
// base and IVA (with the additional IVA) of the period's import purchases.
SumasResumenLibro sumas_compras_libro_terceros(const QDate& desde, const QDate& hasta, SumasResumenLibro& importaciones);

// National fiscal purchases declared in the period (no customs declaration). The purchases
// that give no fiscal credit (`ncre`) stay out of the base and the IVA and add to the exempt
// total their general and reduced IVA (`credito_nd` true) or their taxable base (false). The
// reduced and additional sums take the creditable documents whose rate equals the rate of "B",
// "D" or "C" in force on the last day; a base below the discount counts 0.
SumasResumenLibro sumas_compras_nacionales(const QDate& desde, const QDate& hasta, bool credito_nd);
// Fiscal purchases with a customs declaration number declared in the period: exempt, base, IVA.
// The IVA is their tiva, or with `con_iva_adicional` their tiva and their additional IVA (counted
// once: lines at the additional rate whose base was kept have theirs inside tiva).
SumasResumenLibro sumas_compras_importacion(const QDate& desde, const QDate& hasta, bool con_iva_adicional = false);
// Fiscal sales issued in the period (delivery-note types only with `con_notas_entrega`), with
// the parts at the reduced and the additional rate. A document's reduced base is biva_red less
// its discount, never below 0 with `reducida_al_menos_cero` (otherwise as it comes).
SumasResumenLibro sumas_ventas_libro(const QDate& desde, const QDate& hasta, bool con_notas_entrega = false,
                                     bool reducida_al_menos_cero = true);

// The fiscal-credits rows under the import purchase book.
struct CreditosFiscales {
    double periodo = 0;       // IVA of the period's fiscal purchases
    double ajuste = 0;        // credit notes of the period issued before its first day
    double deducibles = 0;    // credits of taxed purchases not prorated, plus the adjustment in full
    double parciales = 0;     // (deducibles + ajuste + prorrateables) times the sales factor
    double total = 0;         // the same amount as parciales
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
// The lines: exempt, export, own sales (every rate, under the general rate's text), sales for
// third parties and the general total. `tipo` is "VENTAS" or "COMPRAS", `tipo_titulo`
// the same word in title case.
std::vector<LineaResumenTerceros> lineas_resumen_ventas_terceros(const TotalesLibroTerceros& t, const QString& tipo,
                                                                 const QString& tipo_titulo, double tasa_general);

// ---- Writing on the book's grid (columns and rows from 1).

// A totals row: `etiqueta` bold in column `columna` - 2 and, for each non-empty letter of
// `letras` (position N goes to column `columna` + N), the bold formula "SUM(<L><fila_inicial>:<L><row above>)".
// `fila` 0 appends a row to the grid. With no row to sum (the row right under `fila_inicial`
// - 1), the totals are the number 0.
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

// The rate of letter `letra` in force at each of `fechas` (porcentaje_iva_vigente's value) put in
// `tasas`, the dates not there yet worked out from one read of the letter's rates; when that
// read fails they are left out, for porcentaje_iva_vigente to read and report.
void leer_porcentajes_iva(const QString& letra, const QList<QDate>& fechas, QHash<QDate, double>& tasas);

// A row of a statement that may have a column of cifras_unidas_sql (core/negocio/libros_fiscales.h),
// named "cifras", its texts named `nombres` in their order. A value is found by its name: a column
// of the statement or, past its columns, one of those texts (without "cifras" every name is a column's). `leer` splits the current row's
// texts, once for each row; `campo` gives the value at a position `posicion` found, and `numero`,
// `fecha` and `texto` what a_doble, a_fecha and a_texto give of it (a text of "cifras" read where
// it stands, without making a value of it).
class FilaCifras {
public:
    FilaCifras(const Recordset& rs, const QStringList& nombres);
    int posicion(const QString& nombre) const;
    void leer();
    QVariant campo(int i) const;
    double numero(int i) const;
    QDate fecha(int i) const;
    QString texto(int i) const;

private:
    const Recordset& rs_;
    QStringList nombres_;
    int columnas_;
    int cifras_;
    QString texto_;                    // the current row's "cifras"
    std::vector<QStringView> piezas_;  // its texts, in texto_
    // by text of "cifras": the last date read there, with its text (a book's rows repeat a few
    // dates); at first an empty text, whose date is the null one
    struct UltimaFecha {
        QString texto;
        QDate fecha;
    };
    mutable std::vector<UltimaFecha> fechas_;
};

// ---- One purchase document as a row of the import purchase book (27 columns, column 27 hidden
// with the document type). Column 13-15 "Sujetas", 16-18 "No Sujetas", 19-21 "Compras
// Importación", 22-24 customs file, declaration number and date, 25 IVA withheld, 26 voucher.
struct DocumentoLibroCompras {
    QString tipo_doc;
    QDate fecha;
    QString tipo, codigo, razonsocial;
    QString numero, numcontrol, numeroa;
    QString status;
    double total = 0, texcenta = 0, subtotal = 0, biva_red = 0;
    double piva = 0, piva_adi = 0, tiva = 0, tiva_adi = 0, tiva_red = 0;
    QString cod_exped;
    double porc_ret_iva = 0;
    QString nro_comp_iva;
    bool td_nc = false, td_nd = false;
    double piva_red = 0;
    QString cod_expor;
    QString fecha_imp;  // "DD/MM/YYYY" or empty
    double iva_retenible = 0;
    int ncre = 0;
    // the base of the purchase's lines at the additional rate (their IVA, tiva_adi, inside tiva);
    // 0 on an import, whose additional IVA is outside its lines
    double biva_adi = 0;
};

// Where the listing stands while it writes the book.
struct EstadoLibroComprasImp {
    int fila_actual = 9;
    int numero_renglon = 1;
    bool fila_adicional = false;
    FechasLibro fechas;  // the dates shown, each formatted once per book
};

// Writes the document in row `e.fila_actual` (the grid must have it); after its general-rate
// part, the part of its lines at the additional rate (biva_adi kept) and its reduced-rate part
// each take a row below, appended to the grid, moving `fila_actual` and `numero_renglon` on by
// one (an import's additional IVA stays with its general part). `tasa_general` is the rate of letter "A" at the
// document's date. Amounts are shown as the book counts them: an annulled document with zeros
// and transaction type "04 -Anul", a credit note negative, whatever sign they were stored with;
// the withholding of a document is written once, on its first row.
void escribir_renglon_libro_compras_imp(Hoja& hoja, const DocumentoLibroCompras& d, EstadoLibroComprasImp& e,
                                        double tasa_general);

// The book in its default order below the heading rows 1 to 9: the fiscal purchases declared in
// the period (invoices, debit notes and the other fiscal types, and the credit notes issued in
// the month of their declaration) or, with `tipo_doc`, every document of that type declared in
// it; ordered by issue date and control number. With `van_vienen`, a "Van...." and a "Vienen...."
// row (a new page) follow the 25th document and every 23 more. Then the "TOTALES:" row. Returns
// the number of documents. Database errors reach the caller; rows already written stay.
// With `ajustes`, on MariaDB and without a type, the documents of the section "Ajuste Meses
// Anteriores" (listar_ajustes_libro_compras_imp) are read by the same statement and left there
// with the rates read, for that listing to write without reading them again. They serve that
// listing only for the same period, on the same connection with no write of its own since.
struct AjustesLibroComprasImp {
    bool leidas = false;  // false: the section reads its documents itself
    QDate desde, hasta;
    const Conexion* conexion = nullptr;
    quint64 escrituras = 0;  // the connection's marca_escrituras when they were read
    std::vector<DocumentoLibroCompras> notas;
    QHash<QDate, double> tasas;  // as leer_porcentajes_iva read them
};
int listar_libro_compras_imp(Hoja& hoja, const QDate& desde, const QDate& hasta, const QString& tipo_doc, bool van_vienen,
                             AjustesLibroComprasImp* ajustes = nullptr);
// The column headings of the book in rows 6 to 9, their spans and widths; column 27 hidden.
void escribir_encabezado_libro_compras_imp(Hoja& hoja);
// The letters of the summed columns of the book's totals rows, from column 11.
QStringList letras_totales_libro_compras_imp();

// The book ordered by IVA voucher number below the heading rows: the purchases issued before the
// period and declared in it (no credit notes), then day by day the purchases issued that day
// and declared by the period's end, followed by the IVA withholdings dated that day (one row
// per document and line rate, the annulled vouchers among them) in voucher order. A rate row
// withholds the IVA of its own lines, an import's additional IVA added once to its general-rate
// row. `tipo_doc` restricts the document rows to that type. Then the "TOTALES:" row.
// Returns the number of rows listed. Database errors reach the caller.
// With `ajustes`, as listar_libro_compras_imp.
int listar_libro_compras_imp_por_comprobante(Hoja& hoja, const QDate& desde, const QDate& hasta, const QString& tipo_doc,
                                             AjustesLibroComprasImp* ajustes = nullptr);
// Four more rows repeating the column headings of rows 6 to 9; `fila_actual` on the last one.
void repetir_encabezado_libro_compras_imp(Hoja& hoja, EstadoLibroComprasImp& e);

// The supplier (codprov) of the purchase that row `fila` of the book lists, the document being
// `tipo_doc` and `numero`: the RIF of column 3, or, on an import row (column 3 then shows the
// customs file of column 22), the supplier of the purchase of that type, number and file. Empty
// when none is found.
QString proveedor_fila_libro_compras_imp(const Hoja& hoja, int fila, const QString& tipo_doc, const QString& numero);
// The section "Ajuste Meses Anteriores" below the book: the fiscal credit notes declared in the
// period and issued before it, under repeated headings, numbered from 1, with their own
// "TOTALES:" row; nothing when there is none or when `tipo_doc` is chosen (the book then lists
// them itself). With `lineas`, every cell from row 10 down gets a thin border. Returns the
// number of documents listed.
// `leidas`: the documents as listar_libro_compras_imp read them (when it did).
int listar_ajustes_libro_compras_imp(Hoja& hoja, const QDate& desde, const QDate& hasta, const QString& tipo_doc,
                                     bool lineas, const AjustesLibroComprasImp* leidas = nullptr);

}  // namespace morvel
