// The commission report sheets of one scheme over a period: on sales (detail per seller and
// document, summary per seller, summary per supervisor) or on collections (detail per document
// and payment date, summary per seller or supervisor, per article paid in dollars), and the
// monthly summary (sales documents of the month, or documents fully collected in it). The rows
// take their commission from the scheme's brackets (comisiones_por_rango) or, without
// brackets, from the seller's percentage.
#pragma once

#include "sales/comisiones/esquemas_comision.h"

#include <QDate>
#include <QString>

#include <functional>

namespace morvel {

class Conexion;
class Hoja;

struct OpcionesComision {
    int esquema = 0;
    QString descripcion;     // the scheme as the form lists it
    // the kind and base of the scheme last read, which a run keeps when its scheme is no longer stored
    int tipo_previo = 0, base_previa = 0;
    QDate desde, hasta;
    QString titulo_periodo;  // monthly summary: "<month> / <year>"
    int vendedor = 0;        // 0: every seller
    bool por_supervisor = false;     // sales: "Supervisor" chosen in "Trabajador:"
    bool solo_supervisores = false;  // collections: "Solo Supervisores"
    QString tipo_doc;                // sales: one document type ("" all)
    int almacen = 0;                 // collections: sellers with a line in this warehouse
    bool resumen = false;
    bool articulos = false;          // "Cobranza Grupo Artículos"
    bool fecha_emision = false;      // "Considerar fecha emisión"
    bool abono = false;              // "Considerar el abono como pago"
    bool solo_subtotal = false;      // "Considerar Solo el Sub Total (Cobranza)"
    bool iva = false;                // "Incluir IVA"
    bool retenciones = false;        // "Incluir Retenciones"
    QString tasa_cambio = QStringLiteral("0");  // "txtMonto", regional form
    std::function<bool()> avanzar;   // called per row written; false stops the run
};

// The scheme of the report with its brackets, titled with the form's description (o.descripcion):
// a scheme no longer stored keeps the kind and base of the previous run (o.tipo_previo,
// o.base_previa), with the brackets still stored under its id. With `fallo_encabezado`, a failure
// reading the scheme's kind and base goes there and the previous ones are kept as well. Other
// errors reach the caller.
EsquemaComision esquema_reporte_comision(Conexion& c, const OpcionesComision& o, QString* fallo_encabezado = nullptr);
// "Reporte de Comisión": fills the sheet for the scheme (sales or collections branch). Errors
// reach the caller; the rows written so far stay.
void reporte_comision(Conexion& c, Hoja& h, const OpcionesComision& o, const EsquemaComision& e);
EsquemaComision reporte_comision(Conexion& c, Hoja& h, const OpcionesComision& o);
// The monthly summary of the scheme over o.desde .. o.hasta.
void resumen_comision_mes(Conexion& c, Hoja& h, const OpcionesComision& o, const EsquemaComision& e);
EsquemaComision resumen_comision_mes(Conexion& c, Hoja& h, const OpcionesComision& o);
// Locks the finished sheet; without brackets the percentage column (`columna`) stays editable
// from row 7 down.
void bloquear_reporte_comision(Hoja& h, const EsquemaComision& e, int columna);

// Payments dated in the period on the seller's sales documents (any date, any status).
double cobros_vendedor(Conexion& c, int vendedor, const QDate& desde, const QDate& hasta);

}  // namespace morvel
