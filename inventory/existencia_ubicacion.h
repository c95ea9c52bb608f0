// Stock by warehouse and location ("Reporte de Productos por Almacenes"): for each article moved
// up to a date, its confirmed stock in every warehouse and location, with its subtotal and the
// grand total.
#pragma once

#include <QDate>
#include <QString>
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

// Writes the report body from row 6 (article heading, warehouse headings, location rows,
// subtotals, grand total) and returns the grand total. The heading rows are the caller's.
double llenar_inventario_ubicacion(Hoja& h, const std::vector<ArticuloUbicaciones>& articulos);

}  // namespace morvel
