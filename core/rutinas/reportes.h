// Report sheets of the forms: the house cell writers, the export to a workbook file behind
// the supervisor key, printing the previewed sheet, the printer set-up of documents and the
// pictures and company logo placed in sheet cells.
#pragma once

#include <QString>
#include <QStringList>
#include <QtCore/qcontainerfwd.h>
#include <functional>

class QAbstractItemView;
class QDate;
class QLabel;
class QObject;
class QPrinter;
class QWidget;

namespace morvel {

class Hoja;
class NumerosEnMascara;
struct RangoImpresion;

// ---- house cell style
void escribir_celda_texto(Hoja& grilla, int columna, int fila, const QString& texto, bool negrita, int tamano, bool bloqueada,
                          bool multilinea, bool centrada, bool sombreada);
void escribir_celda_numero(Hoja& grilla, int columna, int fila, double valor, bool negrita, int tamano, bool bloqueada,
                           bool centrada);
// The number escribir_celda_numero stores for `valor`: held within +-9,999,999,999,999.99.
double cifra_celda_numero(double valor);

// ---- report grids
// The step a report routine is running, named to its form's progress label (the window
// repaints). False when the build must stop.
using PasoReporte = std::function<bool(const QString& texto)>;
// Calls `paso` when there is one; true without one.
inline bool anunciar_paso(const PasoReporte& paso, const QString& texto) { return !paso || paso(texto); }

// Sizes a report sheet before it is filled: `columnas` columns, `filas` rows (the heading's),
// no outer border. The report then grows it row by row with agregar_fila_hoja. 0 rows and 0
// columns empty the sheet of everything, spans and widths included.
void dimensionar_hoja_reporte(Hoja& grilla, long filas, long columnas);
// Appends one row at the end of the sheet and makes it the current row.
void agregar_fila_hoja(Hoja& grilla);
// Locks every cell from row 1, column 1 to the last row and column.
void bloquear_hoja_reporte(Hoja& grilla);
// Appends the closing row of a list report: "Total General" in bold, right-aligned, spanning
// `ancho_etiqueta` columns from `columna_etiqueta`, and the amount at `columna_monto` as a bold
// number cell in the display mask `mascara` (escribir_numero_mascara).
void escribir_total_general_reporte(Hoja& grilla, int columna_etiqueta, int ancho_etiqueta, int columna_monto, double monto,
                                    const QString& mascara);
// The heading of a report: rows 2 to 4 get the company's RIF and name, its fiscal address and
// the title, bold and locked, from column 1 (with the logo, from the column after
// `logo_columnas`, the logo spanning `logo_columna`.. `logo_columnas` and rows `logo_fila`..
// `logo_filas`). `columnas_direccion` with `unir_direccion` spans and wraps the address.
// The sheet takes the decimal point "." and the thousands separator ",", and shows a number
// whose cell has no format of its own with `decimales` decimals and the thousands (so a report
// gives its whole numbers, counters and ids their own format); the view paints the area beyond
// the last row and column in the form's colour.
void preparar_encabezado_reporte(Hoja& grilla, const QString& titulo, int columnas_direccion, bool logo, int logo_columna,
                                 int logo_columnas, int logo_fila, int logo_filas, bool unir_direccion, int decimales);
// The per-worker reports (sales per seller, per installer, per collector) share an eight-column
// row: date, document, two texts and four amounts in the company's amount mask. Both routines
// end the sheet at `fila` (rows below it are dropped).
void escribir_encabezado_reporte_trabajador(Hoja& grilla, const QStringList& textos, int fila);
// A detail row (the date shown only when `mostrar_fecha` is -1) or, with `total`, the row
// "TOTAL GENERAL <texto2>" over columns 3 and 4 with the amounts bold under a top rule. With
// `montos` (in the company's amount mask) the amounts' texts are taken from there.
void escribir_fila_reporte_trabajador(Hoja& grilla, const QDate& fecha, const QString& documento, const QString& texto1,
                                      const QString& texto2, double monto1, double monto2, double monto3, double monto4,
                                      bool total, int mostrar_fecha, int fila, NumerosEnMascara* montos = nullptr);
// The sheet number format of a display mask ("###,###.00" gives "#,##0.00").
QString formato_hoja_mascara(const QString& mascara);
// The sheet number format of `decimales` decimals with the thousands shown (2 gives "#,##0.00").
QString formato_hoja_decimales(int decimales);
// Decimals shown by a display mask.
int decimales_mascara(const QString& mascara);
// The value as the mask shows it: rounded to its decimals.
double redondeado_mascara(double valor, const QString& mascara);
// A number cell holding the value as the mask shows it (rounded to its decimals).
void escribir_numero_mascara(Hoja& grilla, int columna, int fila, double valor, const QString& mascara);

// ---- report figures
// The figure a document adds to a report's sums: 0 when the document is annulled (status
// "ANULADO"), minus its size when the document reduces the sum (a credit note), the amount as
// stored, sign included, otherwise.
double cifra_documento_reporte(double monto, const QString& estado, bool reduce);
// The SQL condition " AND COALESCE(<columna>, '') <> 'ANULADO'" that leaves annulled documents
// out of a report query; `columna` is the status column as the query names it ("e.status").
QString condicion_sin_anulados(const QString& columna);

// The currency a report shows its money figures in (the currency box of the report forms):
// id 0 is the company's own currency, whose figures are not converted.
struct MonedaReporte {
    int id = 0;
    QString descripcion;
    QString simbolo;     // printed with the amounts
    double tasa = 0;     // the rate in force
    QString operacion;   // "Multiplica" or "Divide"
    bool convierte() const { return id != 0; }
};
// A report figure in the report currency: unchanged for the company's own currency, else
// amount x rate for "Multiplica" and amount / rate otherwise (unchanged when the rate is not
// above 0), the rule of the currency service.
double convertir_cifra_reporte(double monto, const MonedaReporte& moneda);

// ---- texts of the document printers
// Position (from 1) of the last occurrence of `buscado` in `texto` at or after `inicio`; 0 when
// none. Letter case counts. The second value (the caller's line length) is not used.
int buscar_ultima_posicion(int inicio, int longitud, const QString& texto, const QString& buscado);
// Where a long text is cut: the first occurrence of `buscado` at or after `inicio` that lies
// beyond `limite`; when none lies beyond it, the last occurrence; 0 when there is none.
int buscar_posicion_corte(int inicio, int limite, const QString& texto, const QString& buscado);
// The number display mask (`mask_factura`) of a document type, as stored; "" when the type has
// none, its mask is blank or the look-up fails.
QString obtener_mascara_factura(const QString& tipo_documento);

// ---- export
// The supervisor-key lookup and the audit row that the exports use; when a member is not set
// the exports use nombre_vendedor_por_clave and registrar_auditoria (core/permisos.h).
struct ServiciosExportacion {
    std::function<QString(const QString& clave)> nombre_por_clave;
    std::function<void(const QString& accion, const QObject* formulario)> auditar;
};
ServiciosExportacion& servicios_exportacion();

// F7 of a report form: exports its sheet (the VistaHoja named "fpReporte") to a workbook in
// a folder the user picks in the folder dialog FrmDirectorio (opened by its registered name);
// the closing box names the path without its extension. A form without a sheet exports its
// list (lista_reporte_formulario), and
// a form with neither exports nothing, silently, once the key (when the company asks for one)
// and its approval row are done. Returns the file written, or "" when nothing was exported.
QString exportar_reporte_excel(QWidget* formulario);

// The list a form without a report sheet prints and exports: the view its property
// "lista_reporte" names, else its largest visible table or tree. Null when it shows none, or when
// its property "sin_lista_reporte" is true (its lists are no report).
QAbstractItemView* lista_reporte_formulario(QWidget* formulario);
// A list as a report sheet: its visible columns, their headings in row 1 (bold), then one row
// per item (a tree's children under their parent) as the list shows it: numbers, dates and
// tick boxes as such, right-aligned texts that read as numbers as numbers with their decimals.
void hoja_de_lista(const QAbstractItemView& lista, Hoja& hoja);
// The same for any sheet of a form; its closing box names the file written, extension included.
QString exportar_grid_excel_directorio(QWidget* formulario, Hoja& grilla);
// File name of an export (without extension): folder, form name with "Frm" replaced by
// "Reporte", and the moment as yyyyMMddHHmmss.
QString nombre_archivo_exportacion(const QString& carpeta, const QString& nombre_formulario);

// ---- printing
// The sheet prepared for printing (set by the print preparation before the preview).
Hoja*& hoja_impresion();
// The print margins of the next sheet prepared, in twips (1/1440 inch). They keep their last
// value between reports; a report form sets them when it becomes active, and a margin it gives
// as sin_cambio keeps the value the last form left.
struct MargenesImpresion {
    static constexpr long sin_cambio = -1;
    long izquierdo = 100;
    long derecho = 100;
    long superior = 100;
    long inferior = 1000;
};
MargenesImpresion& margenes_impresion();
// Applies the margins of margenes_impresion() and the print settings of every report sheet to
// the sheet (no row or column headers, grid lines, no outer border, colour, fitted to the page
// width) and remembers it as hoja_impresion(). The range, the job name and the footer are not
// touched.
void preparar_impresion_hoja(Hoja& hoja);
// The same settings applied again after the margins changed (also the page range "all pages").
void aplicar_margenes_hoja(Hoja& hoja);
// The current printer of the run (kept across prints, as the printer dialog leaves it).
QPrinter& impresora_actual();
// Prints hoja_impresion() on impresora_actual(): all pages when `todas` is -1, else the
// selection when `seleccion` is -1, else the current page when `pagina_actual` is non-zero,
// else pages `primera` to `ultima`; `copias` times, one print job each (nothing when 0 or less).
// With the company's footer of date and user, the footer carries the page numbers, today's date
// and the user's name. False on failure.
bool imprimir_hoja_vista_previa(short todas, short seleccion, short pagina_actual, const QString& primera, const QString& ultima,
                                short copias);
// Prints `rango` of the sheet on `impresora` `copias` times, one print job each; the printer is
// left to print one copy of each job (the copies asked in its dialog are these jobs). False on
// the first failing job.
bool imprimir_copias_hoja(const Hoja& hoja, QPrinter& impresora, const RangoImpresion& rango, int copias);
// The page footer "/l Página /p de /pc", followed, with `fecha_usuario`, by one blank, today's
// date (dd/MM/yyyy), one blank and the user's name. `con_hora`: the date with the time of day
// (dd/MM/yyyy hh:mm:ss), as the print of the previewed sheet writes it; the preview itself shows
// the date alone.
QString pie_paginas_hoja(bool fecha_usuario, bool con_hora = false);
// Printer dialog preset for traspaso().documento_tipo; leaves traspaso().modo_impresion
// 0 when confirmed and 1 when cancelled.
void configurar_impresora_documento(QWidget* formulario);
// Paper-size code (td_tamano) of a document type; 0 when none or out of range.
quint8 buscar_tamano_papel_tipo_doc(const QString& tipo);

// ---- pictures in sheets and controls
void colocar_imagen_en_grilla(Hoja& grilla, const QString& archivo, int columna, int fila, int columnas, int filas);
bool colocar_logo_empresa_en_grilla(Hoja& grilla, const QString& nombre, int columna, int fila, int columnas, int filas);
void mostrar_logo_empresa_en_imagen(QLabel* imagen, const QString& nombre);

}  // namespace morvel
