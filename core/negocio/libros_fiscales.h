// The legal sales and purchase books (the IVA books): the two queries their rows come from,
// and the summary below their rows, one line per kind of operation and IVA rate.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace morvel {

class Hoja;
struct EstiloCelda;

// ---- Book queries. They only compose text: the caller runs it on the session's connection.
//
// Sales book: one row per fiscal sales document and part, in the columns factor,
// fecha_emision, tipo, codcli, razonsocial, tipo_doc, num_fact, numcontrol, total, subtotal,
// tiva, texcenta, piva, tipo_doca, numeroa, numero, status, porc_ret_islr, porc_ret_iva, td_nc,
// td_nd, descuento, fecha_iva, fecha_dec_iva, nro_comp_iva, ajuste, biva_red, piva_red, biva_adi,
// piva_adi, tiva_adi, tiva_red, mask_factura, mask_control, IGTF; the adjustment part (ajuste "A", condition
// `condicion_ajuste`) united with the regular part ("R", `condicion_regular`), ordered by
// issue date and control number. An empty type lists every fiscal type; a given type must be
// fiscal too. The conditions are SQL fragments that begin with their own " AND ". IGTF is the
// sum of `fi_adic` of the document's rows of `factura_igtf` dated inside the period.
QString armar_sql_libro_ventas(const QString& tipo_doc, const QString& condicion_regular,
                               const QString& condicion_ajuste, const QDate& desde, const QDate& hasta);
// The book of the period from `desde` to `hasta` (the documents issued in it, and the earlier
// ones withheld in it with porc_ret_iva above 0) as the statements that read it: their rows, one
// statement's after the other's, are the rows of armar_sql_libro_ventas in its order; on MariaDB
// with the book's dates and amounts (the columns nombres_cifras_libro_ventas names, in its order:
// factor, fecha_emision, total, ... IGTF) read as one column of the server's texts, "cifras"
// (cifras_unidas_sql). On SQLite it is the one statement of armar_sql_libro_ventas.
// `condicion_extra` (with its own " AND ") is added to both parts.
QStringList armar_sql_partes_libro_ventas(const QString& tipo_doc, const QDate& desde, const QDate& hasta,
                                          const QString& condicion_extra = {});
QStringList nombres_cifras_libro_ventas();

// On MariaDB several dates and amounts of a row read as one column of the server's texts ("|"
// between them, a Null as nothing): its driver's reading of a value costs more than the rest of
// the row, and more the more columns the row has. This is that column's expression (without a
// name); FilaCifras (taxes/libro_compras_importacion.h) reads it.
QString cifras_unidas_sql(const QStringList& expresiones);

// Purchase book: one row per purchase document, in the columns factor, fecha_emision, tipo,
// codigo, razonsocial, tipo_doc, num_fact, numcontrol, total, texcenta, subtotal, tiva, piva,
// tipo_doca, numeroa, nro_comp_iva, porc_ret_iva, td_nc, td_nd, fecha_declaracion,
// porc_ret_islr, ret_stndo, piva_red, biva_red, tiva_red, biva_adi, piva_adi, tiva_adi,
// cod_exped, ncre, fecha_iva, status, IGTF; ordered by issue date, control number and number (on
// MariaDB then by type and supplier). An empty type lists every fiscal type; a given type is
// listed even when it is not fiscal.
QString armar_sql_libro_compras(const QString& tipo_doc, const QString& condicion, const QDate& desde,
                                const QDate& hasta);
// The parts of that statement: everything after its columns (" FROM ... ORDER BY ..."), for a
// statement of other columns over the same rows in the same order, and the expression of its
// IGTF column (over the tables those parts join).
QString desde_sql_libro_compras(const QString& tipo_doc, const QString& condicion, const QDate& desde,
                                const QDate& hasta);
QString igtf_sql_libro_compras(const QDate& desde, const QDate& hasta);

// The dates of a book as its lines show them ("dd/MM/yyyy"): a month's book repeats the same few
// dates on every line, so each is formatted once.
class FechasLibro {
public:
    const QString& texto(const QDate& fecha);

private:
    QHash<QDate, QString> textos_;
};

// A document's number (an invoice, control or affected number) as a book shows it under
// `mascara`: the text, without the blanks around it, read as a number and formatted by the mask
// ("000123" for "123" under "000000"); nothing when the text is no number. Each book keeps its
// own text for that case and for an empty mask.
std::optional<QString> numero_libro_en_mascara(QStringView numero, const QString& mascara);

// The style changes a book makes on the cells of every line (an alignment, an amount format):
// each change, named by its caller's key, is worked out once for each style a cell had before
// it, and then given by the resulting style's index (the same style the change would register).
class EstilosLibro {
public:
    void cambiar(Hoja& hoja, int columna, int fila, int clave, const std::function<void(EstiloCelda&)>& cambio);

private:
    const Hoja* hoja_ = nullptr;
    QHash<quint64, int> resultados_;
};

// An amount as a book's cells show it ("#,##0.00"): at two decimals, halves away from zero. The
// books write each document's amounts so and add them so in their totals rows and summaries, so
// that a reader who adds a column finds the figure under it.
double monto_libro(double valor);
// The same of an SQL expression, alike on both back ends (MariaDB rounds a double by its binary
// value, 0.575 to 0.57: the expression is rounded as a decimal there), for a book's sums of its
// documents.
QString monto_libro_sql(const QString& expresion);

// ---- The parts of a sale at each rate.
//
// A sale keeps, inside its taxable amount (`subtotal`) and its IVA (`tiva`), a part at the
// additional rate (biva_adi, piva_adi, tiva_adi) and a part at the reduced rate (biva_red,
// piva_red, tiva_red); the general part (at `piva`) is what remains of the two. The books show
// each part on a line of its own under its rate, and count it in the summary row of that rate.
struct MontosIvaVenta {
    double subtotal = 0, tiva = 0, piva = 0;
    double biva_adi = 0, piva_adi = 0, tiva_adi = 0;
    double biva_red = 0, piva_red = 0, tiva_red = 0;
};
enum class ClaseParteIva { General, Adicional, Reducida };
struct ParteIvaVenta {
    ClaseParteIva clase = ClaseParteIva::General;
    double tasa = 0;
    double base = 0, iva = 0;  // with the signs of the document's subtotal and tiva; the book applies its factor
};
// The parts in the order the books write them: the general part, then the additional and the
// reduced part; at least one. The additional part is there when piva_adi is above 0; the reduced
// part when piva_red is above 0 and it has a base or an IVA (neither taken above what the
// document's taxable amount and IVA hold besides the additional part; without a tiva_red, its
// base at its rate); the general part when
// something remains for it at two decimals, or when there is no other part. The parts are worked
// out on the sizes of the amounts and then take the sign the document's subtotal (the bases) and
// tiva (the IVA) were stored with.
std::vector<ParteIvaVenta> partes_iva_venta(const MontosIvaVenta& m);

// ---- Book summary.
struct RenglonResumenLibro {
    QString etiqueta;
    double alicuota = 0;  // IVA rate in percent; 0 on the total rows and the last row
    double base_imponible = 0;
    double monto_exento = 0;
    double monto_retenido = 0;
    double monto_iva = 0;
};

// The summary being built (one at a time). Every layout ends with one blank row.
std::vector<RenglonResumenLibro>& resumen_libro_fiscal();

// Lay the summary out anew, amounts at zero, with one row per distinct rate of table `iva`
// (highest first). Sales: exempt total, the rates, blank. Purchases: exempt-exonerated-non-
// subject total, internal exempt total, imports, the non-subject rate rows, the taxed rate
// rows, blank. Shorter purchase layout: the first total, non-subject rows, taxed rows, blank.
// Database errors reach the caller.
void preparar_resumen_libro_ventas();
void preparar_resumen_libro_compras();
void preparar_resumen_libro_compras_simple();

// Add one document to the summary. Rates are compared exactly; nothing is rounded and signs
// are kept (a credit note's negative amounts lower the rows). `no_sujeto` is the purchase's
// `ncre`: 0 taxed, -1 non-subject; `expediente` its customs file number (an import).
void acumular_resumen_libro(double alicuota, double base, double exento, double retenido, double iva);
void acumular_resumen_libro_compras(double alicuota, double base, double exento, double retenido, double iva,
                                    int no_sujeto, const QString& expediente);
void acumular_resumen_libro_compras_simple(double alicuota, double base, double exento, double retenido, double iva,
                                           int no_sujeto);

}  // namespace morvel
