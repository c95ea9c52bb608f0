// The production reports: labour records, production orders, continuous production (the entries
// production wrote as stock movements, with the components they consumed), components used
// against the bill of materials, the estimated cost of producing a quantity, finished products
// with their follow-on orders, and the articles invoiced to a client. Each routine fills a report
// sheet from plain filter values on the session's connection; database failures are thrown.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace morvel {

class Hoja;

// ---- the labour, orders and continuous production listings
// What the three share: the period, the status, the responsible worker, the grouping (0 flat,
// 1 per worker, 2 per task / batch / article) and the names shown in the subtitle.
struct FiltroListadoProduccion {
    std::optional<QDate> desde, hasta;
    QString estado;              // "" for every status
    QString trabajador;          // the worker code as typed; "" for every worker
    QString nombre_trabajador;   // the worker's name shown beside the code
    int grupo = 0;
    // labour: the task (cla_id, 0 for every task) and its description
    int tarea = 0;
    QString descripcion_tarea;
    // orders: the batch (enc_id as typed); continuous production: the article code
    QString codigo;
    QString descripcion_codigo;
    bool componentes = false;  // continuous production: the consumed components under each entry
};

// The subtitle of a run: "Trabajador <name> " and "<Recurso|Batch> <description>".
QString subtitulo_listado(const FiltroListadoProduccion& f, const QString& etiqueta_codigo);

// "Listado de Mano de Obra al ..." (flat) or "Listado de Pedidos al ..." (grouped).
void reporte_mano_obra(Hoja& h, const FiltroListadoProduccion& f);
// "Listado de Ordenes de Producción al ..." with produced and balance per order.
void reporte_ordenes_produccion(Hoja& h, const FiltroListadoProduccion& f);
// The production entries of the stock, with their consumed components when asked.
void reporte_produccion_continua(Hoja& h, const FiltroListadoProduccion& f);

// The hidden record id of a listed row of the labour report (column 15 of the flat listing,
// 13 of the grouped ones); 0 for heading, header and totals rows.
int mano_obra_de_fila(const Hoja& h, int fila);

// ---- components versus produced
struct FiltroComponentesProducido {
    QDate desde, hasta;
    int tarea = 0;         // cla_id; 0 for every task
    int formula = 0;       // enc_id; 0 for every bill
    int produccion = 0;    // one production entry (mi_id); 0 for the period
    int almacen = 0;       // its warehouse when known (0: any)
    double dolar = 1;      // dollar rate (0 fails at the first component row)
};
// The quantity of the component the bill asks for `producido` units: the first recipe line of
// that component with the same waste flag (absolute value) and a quantity above 0, times the
// quantity produced; 0 when there is none.
double receta(const QString& componente, double producido, int formula, int merma);
void reporte_componentes_producido(Hoja& h, const FiltroComponentesProducido& f);

// ---- detailed production cost
// Materials of the product's latest order scaled to `cantidad`, then labour and machines with
// the hours their labour records took (the hourly cost left for the user to type), then the
// heading "Otros Costos". `hoy` dates the material costs.
void reporte_costo_produccion_detallado(Hoja& h, const QString& producto, const QString& descripcion, double cantidad,
                                        const QDate& hoy);

// ---- finished products
struct FiltroProductosTerminados {
    std::optional<QDate> desde, hasta;
    QString estado;    // "" for every status
    QString producto;  // enc_art; "" for every product
};
// `avanzar` is called after each follow-on line; the run stops when it returns false.
void reporte_productos_terminados(Hoja& h, const FiltroProductosTerminados& f, const std::function<bool()>& avanzar = {});

// ---- articles invoiced to a client
struct FiltroArticulosDespachados {
    QString tipo_cliente, cliente, nombre_cliente;
    QString tipo_doc;  // "" for every fiscal sales type
    std::optional<QDate> desde, hasta;
    QString articulo;  // "" for every article
};
void reporte_articulos_despachados(Hoja& h, const FiltroArticulosDespachados& f);
// The reference carried by a sales document: its td_pre, a blank and its nro_pre; "N/A" when
// there is no such document.
QString orden_prod(const QString& tipo_doc, const QString& numero);

}  // namespace morvel
