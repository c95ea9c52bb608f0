// One production order: its header in orden_prod and its material lines in ren_op, the lines a
// formula gives for a quantity, the save of both in one unit of work, the annulment, the change of
// the quantity and the status the produced quantity gives.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>
#include <vector>

namespace morvel {

struct RenglonOrden {
    int ren_id = 0;  // 0: a line not saved yet
    QString ren_art;
    QString ren_des;
    int ren_uni = 0;          // 0: no unit (written as 0, which the unit key refuses)
    double ren_cant = 0;      // required by the order
    double ren_cant_com = 0;  // the component's quantity in the formula; 0 for a hand-made line
    double enc_cant = 0;      // the formula's base quantity
    double usado = 0;         // moved for the order so far (read, never saved)
    bool tiene_formula = false;  // the component is itself the product of a formula
    // read back with a stored line: its unit's name ("" when none or missing); unset otherwise
    std::optional<QString> unidad;
    double pendiente() const;    // ren_cant - usado, rounded to 2 decimals
};

struct OrdenProduccion {
    int op_id = 0;  // 0: a new order
    QDate op_fecha;
    QTime op_hora;
    QDate op_fin;
    QString op_tipo;
    QVariant op_numero;  // Null when none
    double op_cant = 0;
    int op_batch = 0;
    int op_trab = 0;
    int op_alm = 0;
    QString op_obser;
    QString op_art;
    QString descripcion_articulo;  // read back: op_art's description, "" when no such article
    // read back with the order, as describir_formula_produccion, describir_unidad_formula and
    // buscar_trabajador_produccion give them: the formula's description with its lot, its total
    // and batch mark, its unit's name, and the worker's name ("" when op_trab is not positive)
    QString descripcion_formula, unidad_formula, nombre_trabajador;
    double formula_total = 0;
    short formula_es_batch = 0;
    QString op_status;  // read back, the status shown (the save's check); a save never writes it
    double producido = 0;  // read back: what the order has produced (cantidad_producida_orden)
    int op_seg = 0;     // for a new order: the main order whose task it is, 0 for a main order
    bool op_esbatch = false;
    // whether the responsible's, the formula's and the quantity's boxes held a number (0 and a
    // negative one are numbers)
    bool trabajador_numerico = true, batch_numerico = true, cantidad_numerica = true;
    std::vector<RenglonOrden> renglones;
};

// The lines of the formula for `cantidad` units: each component quantity x cantidad / base (a
// base of 0 or less counts as 1), not rounded. None when the formula or its product is missing.
std::vector<RenglonOrden> renglones_formula_orden(int enc_id, double cantidad);
// The stored lines of the order with what its movements have used of each component.
std::vector<RenglonOrden> renglones_orden(int op_id);

// The first reason the order cannot be saved ("" when none): status, warehouse, responsible,
// formula, product and quantity, in that order.
QString validar_orden_produccion(const OrdenProduccion& o);
// Saves the header and the named lines (code and description not blank) in one unit of work and
// returns the order's number. A new order takes the next number under the save's lock and is
// inserted (op_seg its own number, or the main order given); a saved one is updated (op_seg,
// op_esbatch and op_status kept). Line ids of inserted lines are written back into `o`, so that
// a second save updates them. A refused order (validar_orden_produccion) or any failure throws
// ErrorBD and leaves nothing; `o.op_id` is then as it was.
int guardar_orden_produccion(OrdenProduccion& o);
// "Guardar" of the lines: the named lines of a saved order in one unit of work; inserted lines
// get their ids written back. Failures throw ErrorBD and leave nothing.
void guardar_renglones_orden(int op_id, std::vector<RenglonOrden>& renglones);
// Deletes one stored line (0: a line not saved yet, nothing to delete).
void eliminar_renglon_orden(int ren_id);
// The order with its lines; false when the order, its worker, formula or product is missing.
bool cargar_orden_produccion(int op_id, OrdenProduccion& o);
// Annuls an order without production entries (the form offers it for a pending one); throws
// ErrorBD "Orden de producción tiene movimientos " otherwise.
void anular_orden_produccion(int op_id);
// Sets the quantity of a saved order and rebuilds its formula lines for it (hand-made lines
// stay), in one unit of work.
void cambiar_cantidad_orden_produccion(int op_id, double cantidad);
// Recomputes the status from the ordered and produced quantities ("PROCESADO" when nothing is
// pending, else "PENDIENTE"), stores it and returns it. The pending quantity is taken as shown,
// at the decimals of the company's amount mask (the order form's rule), or with
// `pendiente_exacto` as computed (a pending 0.004 keeps the order "PENDIENTE").
QString verificar_estatus_orden_produccion(int op_id, bool pendiente_exacto = false);
// One order of a family in the task list.
struct TareaOrden {
    int op_id = 0;
    int op_batch = 0;
    QString descripcion;  // the product of its formula
    QDate op_fecha;
    double op_cant = 0;
    double producido = 0;
    double pendiente = 0;  // op_cant - producido
    bool principal = false;  // the main order of the family
};
// The family of the main order: the orders whose op_seg is it and that are not annulled, whose
// formula, product and worker exist, by op_id.
std::vector<TareaOrden> tareas_orden_produccion(int principal);

// Marks the order "PROCESADO" whatever is pending.
void cerrar_orden_produccion(int op_id);

}  // namespace morvel
