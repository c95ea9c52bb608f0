// "Ventas por Zonas": the lines of the fiscal sales of a period (delivery notes and annulled
// documents left out, a credit note subtracting) summed by the client's zone, division or
// classification, or by article, each broken down by the client's state, city, classification
// and division; summarised with each line's share of the period or detailed with the document
// lines of every summary row; then the clients whose place, seller or classes are incomplete.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

// "Vista por", by position.
enum class VistaZona { Zona = 0, Division, Clasificacion, Articulos };

struct FiltrosVentasZona {
    std::optional<QDate> desde, hasta;  // issue date; an empty end leaves the period open there
    VistaZona vista = VistaZona::Zona;
    bool resumido = true;
    // Codes of the lists; empty: no filter.
    QString zona, division, clasificacion, vendedor, estado, ciudad;
    QString tipo_doc;
};

// One summary row: the view's item, the client's state and city, two class texts and the sums.
struct FilaVentasZona {
    QString codigo, descripcion;
    QString estado, ciudad;     // names; empty when the client has none
    QString cla_des, div_des;   // columns 3 and 4 of the sheet (see the view)
    QString clave;              // the row's own grouping, to match its document lines
    double cantidad = 0, precio = 0, subtotal = 0, iva = 0, total = 0;
};

struct LineaVentasZona {
    QString tipo_doc, numero, razonsocial, cla_des, div_des, clave;
    QDate fecha;
    double cantidad = 0, precio = 0, subtotal = 0, iva = 0, total = 0;
};

struct ClienteIncompleto {
    QString tipo, codigo, nombre;
};

std::vector<FilaVentasZona> seleccion_ventas_zona(Conexion& c, const FiltrosVentasZona& f);
// The document lines of the selection, by summary row, then issue date, number and type, each
// document's lines in the order they were entered (the same on both back ends).
std::vector<LineaVentasZona> lineas_ventas_zona(Conexion& c, const FiltrosVentasZona& f);
// The clients with a document of the period that is not annulled and lack a seller, zone,
// division, classification, state or city (0 or none); no other filter applies.
std::vector<ClienteIncompleto> listar_clientes_incompletos(Conexion& c, const std::optional<QDate>& desde,
                                                           const std::optional<QDate>& hasta);

struct TotalesVentasZona {
    double cantidad = 0, precio = 0, subtotal = 0, iva = 0, total = 0;
};

// Fills the sheet with the layout the filters ask for; gives the grand totals. `vista_texto` is
// the view's name in the title. `avanzar` is called once per summary row; false stops. A database
// error of the closing list of clients goes to `falla_lista` (when given), and the sheet is then
// locked as built so far.
TotalesVentasZona generar_reporte_zonas(Conexion& c, Hoja& h, const FiltrosVentasZona& f, const QString& vista_texto,
                                        const std::function<bool()>& avanzar = {},
                                        const std::function<void(const QString&)>& falla_lista = {});

}  // namespace morvel
