// The adjustment of a saved daily run: a further quantity of the run's product made from further
// quantities of its materials, stored as an entry of its own with one consumption exit per
// material warehouse, and linked from the run's entry (mi_id_ra). A run has at most one.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

class QObject;

namespace morvel {

struct MaterialAjuste {
    QString codigo;
    QString descripcion;
    double cantidad = 0;  // what the adjustment consumes
    int almacen = 0;
    QString nombre_almacen;  // as the run's grid shows it
};

struct AjusteProduccion {
    int entrada = 0;  // the run's product entry
    int almacen = 0;  //   and its warehouse (the adjustment's entry goes there too)
    int op_id = 0;    // the order
    int batch = 0;    // the run's formula: its product is the adjustment's product
    QDate fecha;
    QTime hora_inicio;
    QTime hora_fin;
    QDate fecha_fin;  // null: none
    int trabajador = 0;
    int dpto = 0;
    int tarea = 0;
    QString observacion;  // the reason; required (blank is accepted and replaced by the order text)
    std::vector<MaterialAjuste> materiales;
    // The product's quantity as the window shows the total (its decimals); none: the materials' sum.
    std::optional<double> cantidad_producto;
};

// The adjustment entry of the run (its mi_id_ra); 0 when none.
int ajuste_de_produccion(int entrada, int almacen);
// ren_cant of the order's material line of the article; 0 when none.
double cantidad_material_orden(int op_id, const QString& codigo);
// The quantity of the article in the consumption of the adjustment `ajuste` (entry in
// `almacen`), and in `mid_id` its line; 0 and 0 when none.
double cantidad_material_ajuste(int ajuste, int almacen, const QString& codigo, int* mid_id = nullptr);

// Saves the adjustment in one unit of work and returns its entry: the product line of the
// total quantity (at the run's sale location, else its purchase or production location), one
// exit per material warehouse in the order first met (linked to the entry), the product valued
// like a run's (materials at their average before the date, moving average with the stock
// before), and the run's entry linked to it. Refused (ErrorBD) when the reason is empty, the
// run already has an adjustment or its formula names no product; any failure leaves nothing.
int guardar_ajuste_produccion(AjusteProduccion& a);
// Annuls the run's adjustment (its entry and exits, as anular_movimientos_produccion does, the
// audit rows naming the caption `titulo` with the module of `formulario`) and clears the run's
// link. An empty reason becomes "No especifico el motivo de la anulación". One unit of work.
void anular_ajuste_produccion(int entrada, int almacen, const QString& motivo, const QString& titulo, const QObject* formulario);

}  // namespace morvel
