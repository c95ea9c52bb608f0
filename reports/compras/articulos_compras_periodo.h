// "Artículos en un período": every purchase line of a period, article by article, with its
// document, supplier, purchase account, unit and amounts; under the lines of each purchase
// document the freight documents assigned to it and its inventory total ("Total INV.").
// Annulled documents count nowhere; a credit note subtracts.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosArticulosComprasPeriodo {
    std::optional<QDate> desde, hasta;  // declaration date; an empty end leaves the period open
    QString tipoart;   // "Inventario" or "Servicio"; empty: every kind
    QString grupo;     // article group code; empty: every group
    QString tipo_doc;  // empty: the purchase types that are fiscal or paid
    QString cuenta;    // the article's purchase account, as typed; empty: every account
    QString codart;    // as typed; empty: every article
};

struct TotalesArticulosComprasPeriodo {
    double cantidad = 0, precio = 0, subtotal = 0, iva = 0, total = 0;
    int lineas = 0, fletes = 0;
};

// The freight amount of a freight row: the adjusted amount when it is not 0, else amount x share.
double monto_flete(double monto, double porcentaje, double ajuste);

// Fills the sheet; `avanzar` is called once per article, false stops the report.
TotalesArticulosComprasPeriodo generar_articulos_compras_periodo(Conexion& c, Hoja& h, const FiltrosArticulosComprasPeriodo& f,
                                                                 const std::function<bool()>& avanzar = {});

}  // namespace morvel
