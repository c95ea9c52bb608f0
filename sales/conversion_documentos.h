// Turning an open document into another (FrmCerrarDoc): a sales order, quote or delivery note
// into an invoice or delivery note, whole or by quantities; a purchase order or receiving note
// into a purchase document. And the approval of a quote into a production order (FrmAprobar).
// Each writes in one transaction; a failure, a source no longer found or a typed number already
// used in the series leaves nothing. No box is shown here: questions are asked by the forms
// before, messages shown after.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace morvel {

// One row of the conversion grid (fpGrid).
struct RenglonConversion {
    QString codigo;          // 1
    QString descripcion;     // 2
    double existencia = 0;   // 3: stock today in the line's warehouse
    double pendiente = 0;    // 4: ordered less what later documents took
    double procesar = 0;     // 5: typed quantity to process
    qlonglong id_renglon = 0;  // the source line the row shows (0: matched by code and description)
};

// The source's lines with their stock and pending quantity (sales side by type and number, the
// purchase side also by supplier).
std::vector<RenglonConversion> cargar_renglones_documento(bool venta, const QString& tipo, const QString& numero,
                                                          const QString& proveedor);
// Rows whose quantity (pending in the simple mode, to process in the advanced one) exceeds their
// stock at the five decimals of a quantity (cantidad_excede_existencia): code, " existencia (",
// stock, ")," and a line break each; empty when none.
QString validarCodigo(const std::vector<RenglonConversion>& renglones, bool avanzado);
// True when a row has a quantity to process above 0.
bool validar_grid(const std::vector<RenglonConversion>& renglones);
// Credit days of the client of the key (type letter, blank, code); 0 when not found.
int dias_creditos(const QString& clave_cliente);
// The days from a closing's date to its due date: the client's credit days (a failing read is
// shown and counts as none), else the days between `desde` and `hasta` (the period handed over).
int dias_vencimiento_cierre(const QString& clave_cliente, const QDate& desde, const QDate& hasta);
// What later documents took from the source less what it ordered (0 or more: nothing pending).
double actualizar_status_ventas(const QString& tipo, const QString& numero);
double actualizar_status_compras(const QString& tipo, const QString& numero, const QString& proveedor);

// Everything the conversion form hands over.
struct DatosConversion {
    QString origen_tipo, origen_numero, origen_proveedor;  // supplier: purchase side
    QString tipo_doc;                // cmbtipodoc
    bool automatica = false;         // the series is numbered automatically
    QString numero_texto;            // txtNrofact
    QString nro_control_texto;       // txtnrocontrol
    QDate fecha, vence, declaracion; // DTPFecha, DTPVence, DTPDeclaracion
    int modo = 1;                    // cierre_documento_modo: 1 the new document names the source as its order
    QString direnvio;                // delivery address of the additional information
    bool avanzado = false;           // purchase side: the typed quantities, else the pending ones
    std::vector<RenglonConversion> renglones;
    bool descargar_inventario = false;  // the user accepted the stock posting
    // purchase side: the new header takes the source's exchange factor and each new line its
    // source line's location (the conversion form); the group-invoicing form's closing takes neither
    bool factor_y_ubicacion = true;
    // purchase side: a stock posting that fails or is refused undoes only its own movements and
    // is shown after the commit, and the conversion is kept (the group-invoicing form's closing);
    // otherwise it undoes the whole conversion
    bool inventario_aparte = false;
};

struct ResultadoConversion {
    bool hecha = false;
    QString tipo_doc, numero;   // the new document (a failed one of an automatic series: the
    int numcontrol = 0;         // number and control number it took, which the form shows)
    QString estado_origen;      // the source's status after it (empty: unchanged)
    QStringList avisos;         // stock warnings that did not stop the conversion
    QStringList informaciones;  // information boxes of the stock posting, shown after the commit
    QString mensaje;            // why nothing was written
    bool rechazo = false;       // the conversion's own refusal (a plain warning), not a failure
};

// What the numbering of a sales conversion will refuse or fail on, read before the user is asked
// anything and without taking a number: a typed number or control number that writes no number
// (numero_tecleado) and, for the whole conversion, a control number of 0 (typed, or an exhausted pool of an automatic
// series). An empty `mensaje` when there is none; the conversion still numbers inside its
// transaction.
ResultadoConversion comprobar_numeracion_conversion(const DatosConversion& d, bool por_cantidades);

// Whether the conversion should offer the stock posting (val_inv on, the source not posted yet;
// a conversion by quantities only in mode 1).
bool ofrecer_inventario_conversion(bool venta, const DatosConversion& d, bool por_cantidades);

// The whole sales document: every line with its pending quantity; the source "CANCELADO" and
// "PAGADO".
ResultadoConversion convertir_venta_completa(const DatosConversion& d);
// By the typed quantities; the source "PROCESADO" once nothing is pending.
ResultadoConversion convertir_venta_por_cantidades(const DatosConversion& d);
// A purchase document of the source's supplier; the source "CANCELADO" once nothing is pending,
// else "PENDIENTE".
ResultadoConversion convertir_compra(const DatosConversion& d);

// ---- approval of a quote into a production order

struct RenglonAprobacion {
    bool marcado = false;
    QString codigo, descripcion;
    double cantidad = 0, precio = 0, descuento = 0;
    double neto = 0, iva = 0, total = 0;  // as listed, at the source line's rate
    QString requisicion;
    double dolar_ref = 0;
};
std::vector<RenglonAprobacion> cargar_renglones_aprobacion(const QString& tipo, const QString& numero);

struct DatosAprobacion {
    QString origen_tipo, origen_numero;
    QString tipo_doc;       // the production-order series
    QDate fecha, entrega;   // DTPFecha, DTPVence
    QString orden;          // txtOrden
    std::vector<RenglonAprobacion> renglones;
};
// Marks the source approved and then "PROCESADO", writes the production order with the ticked
// lines (articles still in the catalogue) and its totals. Refused without a series.
ResultadoConversion aprobar_documento(const DatosAprobacion& d);

}  // namespace morvel
