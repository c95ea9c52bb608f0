// Stock by warehouse and location ("Reporte de Productos por Almacenes"): for each article moved
// up to a date, its confirmed stock in every warehouse and location, with its subtotal and the
// grand total.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace morvel {

class Hoja;

struct FiltroUbicacion {
    QDate fecha;
    int almacen = 0;    // 0: all
    int ubicacion = 0;  // 0: all
    QString articulo;   // empty: all
    int sede = 0;       // the user's branch (0: none)
};

struct ExistenciaUbicacion {
    int almacen = 0;
    QString desc_almacen;
    int ubicacion = 0;
    QString pasillo, estante, repisa, desc_ubicacion;
    double existencia = 0;
};
struct ArticuloUbicaciones {
    QString codigo, descripcion;
    std::vector<ExistenciaUbicacion> filas;
    double subtotal() const;
};

// The articles with lines up to the date under the filter (confirmed or not), in code order, each
// with its confirmed stock per warehouse and location (lines without location left out). One
// grouped query of the lines and one of the articles, whatever their number. Errors reach the caller.
std::vector<ArticuloUbicaciones> existencias_por_ubicacion(const FiltroUbicacion& f);
// The same, each article handed to `cada` with its rows as the articles are read (a read that
// fails part way has handed on the articles before the failure, which it then throws).
void existencias_por_ubicacion(const FiltroUbicacion& f, const std::function<void(const ArticuloUbicaciones&)>& cada);

// Writes the report body from row 6 (article heading, warehouse headings, location rows,
// subtotals, grand total) and returns the grand total. The heading rows are the caller's.
double llenar_inventario_ubicacion(Hoja& h, const std::vector<ArticuloUbicaciones>& articulos);
// The rows of one article (its heading, warehouse headings, location rows and subtotal) from the
// sheet's last row; gives the sum of its location rows.
double escribir_articulo_ubicaciones(Hoja& h, const ArticuloUbicaciones& a);
// The grand-total row in the sheet's last row, and the empty row that ends the sheet.
void escribir_total_ubicaciones(Hoja& h, double total);

}  // namespace morvel
