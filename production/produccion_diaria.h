// A daily production run: the entry of the product into its warehouse at the cost of what it
// consumed, one consumption exit per warehouse of the materials not saved before, the operators
// of the run and the real end date of its order, all in one unit of work.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QTime>
#include <QVariant>
#include <vector>

class QObject;

namespace morvel {

struct MaterialProduccion {
    QString codigo;
    QString descripcion;
    double cantidad = 0;
    int almacen = 0;
    int mid_id = 0;  // the saved consumption line; 0 for a new row
    int mi_id = 0;   // its exit movement
    double base = 0;  // the formula's base quantity (mid_cant_pre)
    QString lote;     // "" or "Null": none
    QVariant vencimiento;
    bool merma = false;
    bool fijo = false;  // a fixed line of the formula: it cannot be removed from the run
};

struct OperadorProduccion {
    int trabajador = 0;
    int actividad = 0;
    double horas = 0;
};

struct ProduccionDiaria {
    int mi_id = 0;     // the product entry; 0 for a new run
    int almacen = 0;   // destination warehouse of the product
    QDate fecha;       // start date
    QTime hora_inicio;
    QTime hora_fin;
    QDate fecha_fin;   // null: none
    double horas_descanso = 0;
    int maquina = 0;   // 0: none
    int trabajador = 0;
    bool trabajador_numerico = true;  // the worker box held a number (0 is one)
    int op_id = 0;     // the order; 0 for a run without order
    int dpto = 0;
    int tarea = 0;
    int batch = 0;     // the formula; 0: none
    QString observacion;
    QString codigo;       // the product
    QString descripcion;
    double cantidad_real = 0;  // mid_cantidad of the product line
    double producido = 0;      // mid_producido
    bool producido_numerico = true;  // the produced-quantity box held a number (0 is one)
    QString producido_texto;         // that box's text, as messages quote it
    QString descripcion_formula;     // the formula's description as the form shows it
    QString lote;
    std::vector<MaterialProduccion> materiales;
    std::vector<OperadorProduccion> operadores;
    // A derived run: codigo leaves `almacen` (producido is the quantity consumed) and the rows
    // of `materiales` are the derived articles entering their warehouses; `uuid` ties its
    // movements together (empty for a new run).
    bool derivados = false;
    QString uuid;
    // Saved consumption lines the user removed: the save deletes them in its unit of work.
    std::vector<int> eliminados;
    // read back by cargar_produccion_diaria: the order's formula (buscar_batch_orden_produccion),
    // 0 for a run without order
    int formula_orden = 0;
    // read back by cargar_produccion_diaria: the entry's adjustment (mi_id_ra, as
    // ajuste_de_produccion gives it; 0 when none)
    int ajuste = 0;
    // read back by cargar_produccion_diaria: the operators whose worker exists, in their order (as
    // cargar_operadores_movimiento gives them)
    std::vector<OperadorProduccion> operadores_con_trabajador;
    // read back by cargar_produccion_diaria: the name of the run's worker as
    // buscar_trabajador_produccion gives it for the worker's number (empty for no worker or one
    // that does not exist)
    QString nombre_trabajador;
};

struct ResultadoProduccion {
    int mi_id = 0;   // the product entry
    int mid_id = 0;  // its product line
    double costo_materiales = 0;  // materials plus indirect costs
    double costo_promedio = 0;    // mid_precio_prom of the product line
};

// The first reason the run cannot be saved ("" when none): the start date's month closed, a saved
// entry already posted to accounting, warehouse, responsible, quantity,
// department, the order's status (a new run only), task type and the material quantities (a
// derived run has its own quantity checks, validar_cantidades_derivados).
QString validar_produccion_diaria(const ProduccionDiaria& p);
// The refusal of a run posted to accounting, saved again or annulled.
inline const QString kProduccionContabilizada = QStringLiteral("Movimiento contabilizado no puede ser eliminado");
// The run's product entry mi_id in `almacen` is posted to accounting.
bool produccion_contabilizada(int mi_id, int almacen);
// A movement of the derived run `uuid` (an entry or an exit of the main article) is posted to
// accounting; false for an empty identifier (a run never saved).
bool produccion_derivada_contabilizada(const QString& uuid);
// The rows whose stock at the start date in their warehouse is short of their quantity: their
// descriptions, each followed by a line break ("" when every row is covered).
QString validar_inventario_produccion(const ProduccionDiaria& p);
// Saves the run in one unit of work and writes back the ids of what it created (entry, material
// lines and exits). Saved material lines are rewritten in place; new rows go into one new exit per
// warehouse, in the order first met, each linked to the entry. The product line is valued at
// (stock before x average before + materials + indirect costs) / (real quantity + stock before);
// a run whose real quantity and stock before are both 0 is refused. A refused run or any failure
// throws ErrorBD and leaves nothing.
ResultadoProduccion guardar_produccion_diaria(ProduccionDiaria& p);
// The saved run whose product entry is mi_id in `almacen`, with its materials (the lines of the
// exits linked to it that are not annulled) and its operators; false when there is no such entry.
bool cargar_produccion_diaria(int mi_id, int almacen, ProduccionDiaria& p);
// The materials of a new run of q units. With an order (orden > 0): its lines (ren_op) when its
// formula exists, each from the article's default warehouse, fixed flag off, quantity
// ren_cant x q / op_cant (with the rule of three an order quantity not above 0 counts 1; without
// it, an order quantity of 0 fails with ErrorBD texto_division_por_cero()). Else the lines of `formula` (rencomponente), from the formula's warehouse when it has one,
// else the article's, with their fixed flag, quantity ren_cant x q / enc_cant with the rule of
// three on and q x ren_cant with it off (a base not above 0 counts 1). Without the rule of three
// the quantity then goes through the article's conversion of its own unit to itself, when it has
// one ("Multiplica" / "Divide"). Lines whose article has no default warehouse are left out; the
// base quantity is the line's own quantity.
std::vector<MaterialProduccion> generar_materiales_produccion(int orden, int formula, double q, bool regla_de_tres);
// The lines of `formula` as they are written (quantity and base both ren_cant), each with its
// fixed flag and warehouse: the formula's own when it has one, else the article's default (0 when
// none); lines whose article does not exist are left out. `derivados` tells whether the formula
// yields derived products (enc_der).
std::vector<MaterialProduccion> materiales_formula_produccion(int formula, bool* derivados = nullptr);
// The fixed flag (ren_fijo) of each article of `formula`, from its first line; empty for none.
QHash<QString, bool> fijos_formula(int formula);
// Marks each material with the fixed flag (ren_fijo) of the first line of `formula` for its
// article; unmarked when the formula has none.
void marcar_materiales_fijos(std::vector<MaterialProduccion>& materiales, int formula);

// Rescales the quantities of the run's materials for a new produced quantity q, each from the
// first line of its article: `por_formula` (the form's formula box holds a number), from the lines
// of `formula` (ren_cant x q / base with the rule of three on, q x ren_cant with it off; a base
// not above 0 counts 1); otherwise from the lines of the order `orden` when its formula exists
// (ren_cant x q / op_cant, as for generar_materiales_produccion). Rows of articles not found
// keep their quantity.
void reescalar_materiales_produccion(ProduccionDiaria& p, double q, bool regla_de_tres, bool por_formula, int formula, int orden);

// Annuls a production entry (mi_id in `almacen`) and every movement linked to it: each header
// dated, "ANULADO" and the reason (an empty one becomes "No especifico el motivo de la
// anulación"), its lines' quantity and price 0 (and the entry's produced quantity with
// `producido`), one audit row each ("Anuló ", `titulo` (the annulling form's caption), " Mov ",
// the dialect's delimiter, the number, a blank, the warehouse) with the module of `formulario`.
// Labour records and requests are left as they are; the articles' stored stock, and the average
// cost of those that entered, follow the lines. One unit of work.
void anular_movimientos_produccion(int mi_id, int almacen, const QString& motivo, const QString& titulo,
                                   const QObject* formulario, bool producido);
// The annulment of a daily production (its produced quantity zeroed too). A run posted to
// accounting is refused (ErrorBD "Movimiento contabilizado no puede ser eliminado").
void anular_produccion_diaria(int mi_id, int almacen, const QString& motivo, const QString& titulo, const QObject* formulario);

}  // namespace morvel
