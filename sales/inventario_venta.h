// A saved sales document and the stock: the checks and the posting of the toolbar's
// "Inventariar", the posting offered after a save, the driver and vehicle of the movement, and
// the rewrite of the movement lines of a document posted already.
#pragma once

#include "core/ui/tras_guardado.h"

#include <QDate>
#include <QString>

namespace morvel {

struct DocumentoMostrado;
struct EncabezadoVenta;

// The document as the posting reads it from the form.
struct DocumentoInventarioVenta {
    QString status;       // lblStatus
    QString tipo_doc;     // cmbtipodoc
    QString numero;       // txtNrofact ("(Nuevo)" while unsaved)
    QString tipo_doca;    // cmbtipodoca
    QString numeroa;      // txtNroFactA
    QString cliente_tipo, cliente_codigo;
    QDate fecha;          // DTPFecha
    // The driver step: the installer/driver chosen (-1 none) and the driver item's visible text
    // ("code/name/vehicle/plate"; empty when none or "(Seleccione)").
    int instalador = -1;
    QString chofer;
    QString dirigido;     // info_adicional4 ("Dirigido a:")
    QString titulo_formulario = QStringLiteral("Ventas");
    QString clave_cliente() const { return cliente_tipo + QStringLiteral(" ") + cliente_codigo; }
};

// The document, its applied one, the customer and the date of a saved sale (`numero`, the number
// it was saved under), as the sales window hands them to the posting after a save.
DocumentoInventarioVenta documento_inventario_de(const EncabezadoVenta& e, int numero);
// The document shown on the sales form, with its driver step, as "Inventariar" and the
// warehouse order register it.
DocumentoInventarioVenta documento_inventario_de(const DocumentoMostrado& d);

// "Inventariar": the checks in their order (each refusal shown), the question, the posting
// through the stock engine and the driver step in one unit of work (a failure is shown and
// leaves neither) and then, in clinics, the surgery lines of the applied document. `pedido`: the warehouse-order variant (no series check, no
// question, dated today, an audit row). True when the document was posted.
bool cargar_inventario_venta(const DocumentoInventarioVenta& d, bool pedido = false);

// After a save (not a special modification): offers to post a document that moves stock and is
// not posted yet (posting and driver step as one unit, as above); rewrites the movement lines
// of one already posted, without a question. A failure says the document stays saved, its
// stock step was not done and where it can be done later (ejecutar_tras_guardado); Fallado
// then, and the steps after it are not run.
ResultadoPaso ofrecer_inventario_tras_guardar(const DocumentoInventarioVenta& d);

// Stores the driver and vehicle on the last movement the engine wrote
// (traspaso().movimiento_inventario_id / almacen_actual). Errors reach the caller.
void guardar_chofer_movimiento(const DocumentoInventarioVenta& d);

// Rewrites the lines of every movement of the document that is not annulled, one per document
// line of a stock article of that movement's warehouse, through the stock engine's line writer
// (a line without location at the warehouse's sale location; in a warehouse without one the line
// is refused, RechazoInventario naming article and warehouse); the stored stock of articles that
// left the movement is refreshed too. One unit of work; a failure rolls it back and reaches the
// caller (ErrorBD).
void rehacer_lineas_inventario_venta(const QString& tipo_doc, const QString& numero, const QDate& fecha);

}  // namespace morvel
