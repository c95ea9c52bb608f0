// Invoicing an order of the current company inside another company of the group (FrmCerrarDocME,
// "Generar Factura Corporativo"), and printing a sales document of a company of the group.
//
// The invoice is written by the same writers as every sales document (header, lines, totals,
// stock postings), run inside the target company's database (group/empresas_grupo.h). The order's
// lines are priced with the target's articles and VAT letters; a client missing there is copied.
#pragma once

#include "sales/conversion_documentos.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace morvel {

struct EncabezadoVenta;

struct DatosFacturaCorporativa {
    QString empresa_destino;      // a company of the group (empresas_grupo), not the current one
    QString pedido_tipo;          // the order of the current company
    int pedido_numero = 0;
    QString tipo_doc;             // the series of the target company
    bool automatica = false;      // the series numbers itself in the target company
    QString numero_texto;         // typed number (not automatic)
    QString nro_control_texto;    // typed control number (not automatic)
    int vendedor = -1;            // worker id of the target company; -1 none
    QDate fecha, vence;
    int modo = 1;                 // cierre_documento_modo: 1 the invoice names the order as its source
    QString direnvio;             // the delivery address of the sales form
};

// One transaction, from the numbers to the link row: the invoice header (numbered in the target,
// a typed number already there refused; a client missing there copied with the target's next
// client code), its lines (the order's pending quantities at the target's prices and VAT
// letters, each with the target article's warehouse and its sales location), its totals, the
// order marked "PROCESADO" pointing at the invoice, the link row in corporativo.pedidos_facturas
// and, when the target keeps stock, the invoice's stock exit there and the order's here.
// Any failure leaves nothing in any of the three databases and its reason in `mensaje`; the two
// stock refusals that do not stop the invoice are returned in `avisos`. Refused on SQLite.
ResultadoConversion generar_factura_corporativa(const DatosFacturaCorporativa& d);

// Writes a sales header into the company of the group `base_datos`, called with the current
// company as the connection's database. A header of that type and number already there is only
// rewritten (the columns a registration shares, no user) and auditoria_accion stays "Modificó".
// Else it registers the new header: the client, when that company lacks it, is copied there from
// the current company under that company's next client code; the row and its control number go into that company
// (its own series, note flags and applied type decide which pool row and counter take the number),
// while the status ("CANCELADO" for a credit or debit note), the approval of a production order,
// the printed number's mask and the currency record follow the type as the current company has
// it, and auditoria_accion is "Registró".
void guardar_encabezado_venta_corporativo(const QString& base_datos, EncabezadoVenta& e);

// Prints the sales documents of the type numbered from `desde` to `hasta` of the company of the
// group `base` on that company's own layout of the type (the current company when empty).
void imprimir_venta_corporativa(QPainter& p, QPagedPaintDevice& dispositivo, const QString& base, const QString& tipo_doc,
                                qlonglong desde, qlonglong hasta);
// The same on the current printer, as one print job.
void imprimir_venta_corporativa(const QString& base, const QString& tipo_doc, qlonglong desde, qlonglong hasta);

}  // namespace morvel
