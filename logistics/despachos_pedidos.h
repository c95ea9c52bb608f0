// The dispatcher's list of order lines ("Despachos"): for each line of an order (a sales
// document whose type has td_op) the quantity ordered, the quantity dispatched by the
// stock-moving documents made from the order (annulled ones left out) and the pending
// quantity, grouped by client or by product; and the documents that dispatched one article of
// one order ("Detalles del Despacho"). Database errors reach the caller.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace morvel {

class Hoja;

struct FiltroDespachos {
    QString serie;                 // one order type (empty: all)
    int estado = 0;                // 0 "(Todos)", 1 "PENDIENTE" (approved orders, lines with a pending quantity), 2 "PROCESADO"
    bool por_producto = false;     // grouped by product; false: by client
    QString codcli;                // one client, by its internal code (empty: all)
    std::optional<QDate> desde, hasta;  // approval date of the order
};
// Fills the sheet (11 columns; heading rows 1-5, groups from row 6). Returns the order lines
// written. `auditar` receives one action text per group. `eventos`, when given, runs at the start,
// before each line and at the end (the window's pending events); false stops the build. A
// database error while reading or writing one group's lines goes to `fallo_grupo` when given: the
// group keeps the rows written, gets its summary when it has a line, and the next group follows;
// without it the error reaches the caller.
struct PasosListaDespachos {
    std::function<void(const QString&)> auditar;
    std::function<bool()> eventos;
    std::function<void(const QString&)> fallo_grupo;
};
int llenar_lista_despachos(Hoja& h, const FiltroDespachos& f, const PasosListaDespachos& pasos = {});

// ---- goods dispatched ("Despachos de Mercancia")
struct FiltroDespachosMercancia {
    std::optional<QDate> desde, hasta;  // approval date; at least one
    QString codcli, cliente_nombre;     // internal client code and the name shown
    QString codart, articulo_descripcion;
    int estado = 0;     // 0 "(Todos)", 1 "PENDIENTE" (approved), 2 "PROCESADO"
    int agrupado = 0;   // 0 flat, 1 by client, 2 by article
    QString grupo;      // articulos.gruart
    int presentacion = 0;  // articulos.cod_pre
};
// Order lines with their ordered, last dispatch date and pending quantity (ordered less what
// the stock-moving, not annulled documents made from the order took, never below 0), flat or
// grouped, with totals. Returns the lines.
int llenar_despachos_mercancia(Hoja& h, const FiltroDespachosMercancia& f);

// The stock-moving, not annulled documents made from order `tipo` `numero` for article
// `codart`, newest first, with a last row "TOTAL DESPACHO". Returns the total quantity.
double llenar_detalle_despacho(Hoja& h, const QString& tipo, const QString& numero, const QString& codart);

}  // namespace morvel
