// "Pendientes por Despachar": the lines of the sales documents of one type and status that later
// documents have not yet fully taken up: ordered, processed, pending, and the pending quantity
// valued at the line's dollar reference price.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosDespacho {
    QString tipo_doc, status;       // both required
    QDate desde, hasta;             // issue dates, both included
    int vendedor = 0;               // 0: all
    QString nombre_vendedor;        // printed in the title
    QString tipo, codigo;           // the client (code empty: all)
    QString codart;                 // empty: all articles
};

struct TotalesDespacho {
    double solicitado = 0, despachado = 0, pendiente = 0, por_facturar = 0;
    int renglones = 0;
};

// `avanzar`, when given, is called once per line read (the window repaints); false stops the
// build.
//
// The general list: one row per pending line (non-fiscal credit notes that move no stock
// always listed when the type is "NE"), with the "TOTAL" row.
TotalesDespacho listado_pendientes_despacho(Conexion& c, Hoja& h, const FiltrosDespacho& f, const std::function<bool()>& avanzar = {});
// The pending lines grouped by client (por_cliente) or by article, each group with its "TOTAL"
// row, then "TOTAL GENERAL".
TotalesDespacho pendientes_agrupados(Conexion& c, Hoja& h, const FiltrosDespacho& f, bool por_cliente,
                                     const std::function<bool()>& avanzar = {});
// One row per article: pending quantity, stock at the end of `hasta`, and the shortfall the
// stock does not cover; "TOTALES:" sums the rows. In `renglones` the articles listed, in
// `solicitado` / `despachado` / `pendiente` the totals of pending, stock and shortfall.
TotalesDespacho resumen_pendientes_por_articulo(Conexion& c, Hoja& h, const FiltrosDespacho& f, const std::function<bool()>& avanzar = {});

}  // namespace morvel
