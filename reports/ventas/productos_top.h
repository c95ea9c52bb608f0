// "Productos más Vendidos ó Comprados": the first N articles of the sales or purchases of a
// period, by amount (with or without IVA) or by quantity. A credit note subtracts.
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosTop {
    bool ventas = true;
    bool por_cantidad = false;
    bool con_iva = false;
    int top = 5;
    std::optional<QDate> desde, hasta;  // sales by issue date, purchases by declaration date
};

struct ProductoTop {
    QString codart, descripcion;
    double total = 0;
};

// The ranked articles, largest first.
std::vector<ProductoTop> productos_top(Conexion& c, const FiltrosTop& f);
// "PRODUCTOS MÁS VENDIDOS Desde: 01/03/2025 Hasta: 31/03/2025" and its variants.
QString titulo_productos_top(const FiltrosTop& f);
// Fills the sheet (product rows from row 7, then "TOTAL GENERAL "); gives the total.
double generar_productos_top(Conexion& c, Hoja& h, const FiltrosTop& f);

}  // namespace morvel
