// The printout of a saved quote-like sales document on two sheets: the standard sheet (client
// block, optional terms rows, one row per line with its running totals, the footer with the
// advance, the dollar equivalent and the closing texts) and the discount sheet (line discounts
// and the document totals). Both are plain functions over a sheet; the form FrmRpspto shows them.
#pragma once

#include <QDate>
#include <QString>

#include <initializer_list>
#include <utility>

namespace morvel {

class Hoja;

// The options of the printout. Ten of them are remembered per user (Melquin / RepPsto, "1"/"0").
struct OpcionesPresupuesto {
    bool pie = true;            // "Pie de Página"    "pie"
    bool dcto = false;          // "Formato Dcto."    "dcto"
    bool vence = false;         // "Quitar F. Vence"  "vence"
    bool totales = false;       // "Solo Totales"     "totales"
    bool firma = true;          // "Incluir Firma"    "Firma"
    bool total = true;          // "Incluir Totales"  "total"
    bool det = true;            // "Incluir Detalles" "Det"
    bool codigo = true;         // "Incluir Código"   "Cod"
    bool presentacion = false;  // "Presentación"     "Psto"
    bool logo = false;          // "Solo Logo"        "Logo"
    bool dolar = false;         // "Total en $"       not stored
    bool detalles = false;      // "Detalles"         not stored
};

// Reads stored options into their values at once (one look at the settings store); a missing key
// leaves its value as it was.
void leer_opciones_presupuesto(std::initializer_list<std::pair<QString, bool*>> opciones);
void guardar_opcion_presupuesto(const QString& clave, bool valor);
// The stored row-1 height ("Col1"); false when none is stored. A stored text that is no number
// throws ErrorBD: the build that reads it stops there.
bool leer_alto_fila1_presupuesto(double& alto);
void guardar_alto_fila1_presupuesto(double alto);

// Installation settings of the letter-style variant (Corvina / Presupuesto / Carta, Firmante).
bool presupuesto_carta();
QString presupuesto_firmante();

// The running values of one build of the standard sheet.
struct EstadoHojaPresupuesto {
    double subtotal_hoja = 0;
    double iva_hoja = 0;
    double total_hoja = 0;
    QString comentarios_hoja;
    QString presentacion_renglon;
    QString vendedor_hoja;
    double presupuesto_monto = 0;  // the document's dollar price
    QDate fecha_reporte;           // the document date
    bool clinica_visible = false;  // the "Detalles" box is shown (clinic companies)
};

// The frames both sheets carry before any build.
void preparar_marco_presupuesto(Hoja& h);
void preparar_marco_descuento(Hoja& h);

// The company heading in rows 2 to 4 (columns 1 to 3) under the sheet defaults.
void escribir_encabezado_empresa(Hoja& h, const QString& titulo);
// Columns 1 to 5 of rows 1 to 4 emptied, back to the frame's format, with the spans anchored in
// column 1 of those rows removed (before logo and heading are placed again).
void limpiar_encabezado_presupuesto(Hoja& h);
// Logo and heading for the "Solo Logo" value.
void colocar_logo_y_encabezado(Hoja& h, bool solo_logo);

// The standard sheet of traspaso().documento_tipo / documento_numero. Re-reads the stored
// options Firma, total, Det, Cod, Psto and Logo into `o`. Throws ErrorBD on a database failure
// (the sheet stays as far as it was written).
void construir_hoja_presupuesto(Hoja& h, OpcionesPresupuesto& o, EstadoHojaPresupuesto& e);
// The discount sheet; `estandar` gives the row-1 height when none is stored. Re-reads "Logo".
void construir_hoja_descuento(Hoja& h, const Hoja& estandar, OpcionesPresupuesto& o, QString& comentarios_hoja);

// Writers of the standard sheet, used by the builder.
void escribir_bloque_cliente(Hoja& h, const OpcionesPresupuesto& o, EstadoHojaPresupuesto& e, const QString& cliente_texto,
                             qlonglong numero, const QDate& fecha_emision, const QDate& fecha_vence, const QString& direccion,
                             const QString& medico_nombre, const QString& tipo_doc, const QString& dirigido);
QString buscar_presentacion(const QString& codigo);
void escribir_renglon(Hoja& h, const OpcionesPresupuesto& o, EstadoHojaPresupuesto& e, const QString& descripcion,
                      double cantidad, double precio, double porc_iva, const QString& unidad, double dcto);
void escribir_renglon_clinica(Hoja& h, EstadoHojaPresupuesto& e, const QString& titulo, const QString& codigo,
                              const QString& descripcion, double cantidad, double precio, double porc_iva, bool negrita,
                              const QString& unidad);
void escribir_fila_subtotal(Hoja& h, const QString& texto, double monto);
void pie_reporte(Hoja& h, const OpcionesPresupuesto& o, EstadoHojaPresupuesto& e);
// The advance paid against traspaso()'s document through the advance cash account (0 or less).
double anticipoAsociado();

// Cuts the sheet back to `filas` rows, with the spans, row heights and page breaks below them,
// so that a rebuild never keeps anything of the rows an earlier build appended.
void recortar_hoja(Hoja& h, int filas);

// Inserts an empty row at `fila`: the rows from there (with their formats, heights and spans)
// move down by one.
void insertar_fila_hoja(Hoja& h, int fila);

}  // namespace morvel
