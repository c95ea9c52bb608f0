// Continuous production: a production entry to which later days add consumptions of materials as
// exits related to it (daily records, mi_mov 5, mi_receta 0); its cost recomputed from what the
// related movements consumed; and the operators of a daily production (oper_prod).
#pragma once

#include "production/produccion_diaria.h"

#include <QDate>
#include <QString>
#include <vector>

namespace morvel {

// ---- operators of a production movement
// The operators handed between the daily production form and the operators window.
std::vector<OperadorProduccion>& produccion_operaciones();
// The stored operators of the movement (those whose worker exists).
std::vector<OperadorProduccion> cargar_operadores_movimiento(int mi_id, int almacen);
// Puts an operator into the list: at `posicion` (0-based) or appended when posicion < 0.
// "" when done; the refusal when that worker is already another row of the list.
QString poner_operador(std::vector<OperadorProduccion>& lista, const OperadorProduccion& o, int posicion);
// Deletes the stored operator of the movement at once.
void eliminar_operador_movimiento(int mi_id, int almacen, int trabajador);

// ---- the continuous production
// What the daily production form hands to the continuous production window ("Ver más"): the
// production's entry (also in traspaso().movimiento_inventario_id / almacen_actual), its product,
// date and quantity produced.
struct TraspasoContinua {
    QString articulo;
    QDate fecha;
    double cantidad = 0;
    QString cantidad_texto;  // the quantity as the opener's box shows it
    int produccion_continua_id = 0;  // the production the open window serves
    int produccion_continua_almacen = 0;
};
TraspasoContinua& traspaso_continua();

struct MovimientoRelacionado {
    int mi_id = 0;
    int almacen = 0;
    QString desc_alm;
    QDate fecha;
    QString comentario;
    QString status;
};
// The daily records of the production (mi_receta 0), annulled ones too.
std::vector<MovimientoRelacionado> movimientos_relacionados(int mi_id, int almacen);

struct CostosContinua {
    bool existe = false;
    int mid_id = 0;             // the production's product line
    double costo_actual = 0;    // its mid_precio
    double cantidad = 0;        // its mid_cantidad
    double costo_nuevo = 0;     // what the related movements consumed: quantity x average (or price)
};
CostosContinua costos_produccion_continua(int mi_id, int almacen);
// "Actualizar": the product line's price = (materials + its indirect costs) / its quantity and its
// moving average from the stock and average before the production (promedio_movil, a stock
// below zero counting as 0), that average the cost lookup's with the production's own entry left
// out, read over the monthly balances when they tell it. Returns the new average. Refused (ErrorBD) when nothing was produced
// and no stock was held.
double actualizar_costo_continua(int mi_id, int almacen, const QString& articulo, const QDate& fecha, double cantidad,
                                 double costo_nuevo);

// ---- a daily record
struct ComponenteDiario {
    QString codigo;
    QString descripcion;
    double cantidad = 0;
    double planificado = 0;
    bool merma = false;
    int almacen = 0;
    int mid_id = 0;  // a stored line; 0 for a new row
    int mi_id = 0;   // its movement
    bool fijo = false;  // a fixed component of the order's bill of materials: never removed
};

struct RegistroDiario {
    int mi_id = 0;  // the record opened; 0 for a new one
    int almacen = 0;
    bool cabecera = false;  // its header was read (an annulled one's is not)
    QDate fecha;
    int trabajador = 0;
    bool trabajador_numerico = true;  // the operator box held a number (0 is one)
    QString observacion;
    int dpto = 0;
    int tarea = 0;
    int maquina = 0;
    int orden = 0;              // the production order (produccion_orden_numero)
    int ajuste = 0;             // the stored record's adjustment entry (mi_id_ra)
    int continua_id = 0;        // the continuous production
    int continua_almacen = 0;
    std::vector<ComponenteDiario> componentes;
    std::vector<int> eliminados;  // stored lines removed from the grid: deleted at the save
};

// Loads the stored record's header (not when annulled) and lines; false when nothing was read.
// A line is fixed as the first line of its article in the bill of materials of the record's order
// (which becomes traspaso_produccion().produccion_batch), or, for a record without order, of
// the bill already in produccion_batch.
bool cargar_registro_diario(int mi_id, int almacen, RegistroDiario& r);
// The stored record, or the movement of one of its stored lines, is posted to accounting.
bool registro_diario_contabilizado(const RegistroDiario& r);
// The checks of the save, in order; "" when they pass. `inventario`: compare each new row with the
// stock of its warehouse.
QString validar_registro_diario(const RegistroDiario& r, bool inventario);
// Saves in one unit of work: removed lines deleted, stored lines rewritten in place, the new rows
// in one new exit per warehouse related to the continuous production, each line valued at the
// article's average before the record's date. Returns the new movements. A failure leaves
// nothing.
std::vector<int> guardar_registro_diario(RegistroDiario& r);

}  // namespace morvel
