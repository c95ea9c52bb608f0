// Two passes along an article's movement lines that rebuild a running stock and a running
// average cost and write them back: the article's cost history ("Costo") and the warehouse
// verification ("Verificar Almacenes"). Each has its own rule for what counts as a costing entry
// and for a negative stock; both average through promedio_movil.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace morvel {

// ---- cost history of one article
struct FilaHistorialCosto {
    QDate fecha;
    QString documento;       // type, a blank, the sales and purchase numbers run together
    QString tipo_doc;
    double cantidad = 0;     // signed
    double precio = 0;       // the price shown (and written back into mid_precio)
    double costo = 0;        // entries: price x quantity
    double costo_entradas = 0;  // the entries' average after the row
    int mid_id = 0;
    double existencia = 0;   // running stock after the row
    QString proveedor;       // mi_cod_prov
    double costo_ajustado = 0;  // running average after the row (written into mid_precio_prom)
    QString almacen_destino;
    bool entrada() const { return cantidad >= 0; }
};

// The article's lines in every warehouse dated up to `hasta` (every line without a valid date; any
// status), entries before exits
// of a day, with the figures of each row. Each price and running average is the one its
// five-decimal column holds once written, on either back end, and the next average goes on from
// it. Errors reach the caller.
std::vector<FilaHistorialCosto> historial_costo(const QString& articulo, const QDate& hasta);
// The previous average as the history carries it into the next entry: rounded to 10 decimals and
// cut to 10 characters of its text, never cutting into the whole part.
double corte_promedio_anterior(double promedio);
// "Re-Ajustar Costo": credit-note entries take the running average as price and cost; every entry
// takes it as the entries' average.
void reajustar_historial_costo(std::vector<FilaHistorialCosto>& filas);
// Writes every row's price and running average into its line and the last running average into
// the article's pro_costo (0 without rows), in one transaction.
void guardar_historial_costo(const QString& articulo, const std::vector<FilaHistorialCosto>& filas);
// Deletes the lines of the rows without an entries' average, in one transaction.
void eliminar_lineas_sin_promedio(const std::vector<FilaHistorialCosto>& filas);

// ---- warehouse verification
struct LineaVerificacion {
    int mid_id = 0;
    QDate fecha;
    QString codigo;
    QString descripcion;
    double cantidad = 0;    // signed
    double existencia = 0;  // running stock after the line
    double precio = 0;
    double costo = 0;       // running average after the line
    double entrada = 0;     // quantity of a production line carrying a purchase number
    QString documento;
};

struct FiltroVerificacion {
    QDate fecha;
    int almacen = 0;     // articles that moved in this warehouse (0: all)
    QString grupo;       // gruart (empty: all)
    QString articulo;    // one article (empty: all)
    bool negativos = false;  // "Considerar Negativos"
    int decimales = 2;   // the figures are rounded as the company's amount mask shows them
};

// The first price above 0 of the article's lines (any date, warehouse or status); 0 when none.
double primer_costo(const QString& articulo);
// The pass of one article over all its lines dated up to the date, in every warehouse.
std::vector<LineaVerificacion> verificar_articulo(const QString& codigo, const QString& descripcion, const FiltroVerificacion& f);
// The articles with confirmed lines under the filter, each verified. Errors reach the caller.
std::vector<LineaVerificacion> verificar_almacenes(const FiltroVerificacion& f);
// The same, each line handed to `cada`, article by article: a read that fails part way hands on
// the articles whose lines were all read before the failure, and then throws it.
void verificar_almacenes(const FiltroVerificacion& f, const std::function<void(const LineaVerificacion&)>& cada);
// "Procesar": writes each line's price and cost back and each article's pro_costo (its last
// line's cost), all in one transaction.
void procesar_verificacion(const std::vector<LineaVerificacion>& lineas);

}  // namespace morvel
