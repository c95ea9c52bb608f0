// Narrow tickets for roll-paper printers: the receipt of a collection at the cash desk
// ("COMPROBANTE DE PAGO") and the warehouse order ("PEDIDO ALMACÉN"), each printed from a
// header list and a detail list of label and value pairs.
//
// The caller owns the print job: it runs configurar_impresora_documento, stops when the user
// cancelled it, opens a painter on the printer (the job), calls the routine and ends the painter.
#pragma once

#include <QString>
#include <QVariant>

#include <vector>

class QPainter;

namespace morvel {

struct LineaImpresion {
    QString etiqueta;
    QString valor;
};
using ListaImpresion = std::vector<LineaImpresion>;

// A list as the callers start it: the single empty element 0.
inline ListaImpresion nueva_lista_impresion() { return ListaImpresion(1); }
// Grows the list by one element and stores the pair in the element before the new last one, so
// the last element is always an empty pair. A list without its empty element and a Null value
// throw ErrorBD, and the list stays as it was.
void agregar_linea_impresion(ListaImpresion& lista, const QString& etiqueta, const QVariant& valor);

struct TotalesReciboCobro {
    double por_pagar = 0;
    double saldo_documento = 0;
    double monto_descuento = 0;  // its sign is ignored
    double saldo_a_favor = 0;
    double total_pv = 0;
    double total_abonado = 0;
};

// Both draw on a painter already begun on the printer (one page, 7.2 units across the
// printable width, centimetres down). Every step that fails is skipped after the warning box.
// `tras_linea_vacia`: the caller began the job with an empty line, so the receipt starts one
// line lower.
void imprimir_recibo_cobro(QPainter& p, const ListaImpresion& encabezado, const ListaImpresion& detalle,
                           const TotalesReciboCobro& totales, bool tras_linea_vacia = false);
void imprimir_pedido_almacen(QPainter& p, const ListaImpresion& encabezado, const ListaImpresion& detalle);

}  // namespace morvel
