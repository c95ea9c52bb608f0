// The shared production routines: small lookups and computations on bills of materials
// (enccomponente), production orders (orden_prod), the stock movements production writes,
// labour records (mano_obra) and indirect manufacturing costs (mov_cif). Each runs on the
// session's connection, binds every value and keeps no state but the hand-over values of
// core/traspaso_produccion.h that its description names.
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

#include <utility>

namespace morvel {

// The product's description, " / Nro Lote: " and the bill's lot; first sets formula_total and
// formula_es_batch from the bill. "" (and the two values untouched) when the bill or its product
// does not exist.
QString describir_formula_produccion(int enc_id);
// op_batch of the order; 0 when there is no such order.
int buscar_batch_orden_produccion(int op_id);
// The description of the bill's unit; "" when none.
QString describir_unidad_formula(int enc_id);
// The code of the bill's product (an existing article); "".
QString buscar_producto_formula(int enc_id);
// The code of the order's product (an existing article); "".
QString buscar_producto_orden_produccion(int op_id);

// Next numbers: the highest in use plus 1 (1 when none). Inside a transaction on MariaDB the
// highest row is read with a lock, so that a second workstation saving at the same moment waits
// for this one and then reads the number it took (on SQLite the transaction holds the database's
// write lock already).
int siguiente_id_formula();
int siguiente_lote_formula(const QString& enc_art);
int siguiente_id_orden_produccion();
int siguiente_numero_orden_movimiento();
// The highest mo_id of mano_obra (the record inserted last); 0 when none.
int ultimo_id_mano_obra();

// The component quantity (text in the regional or the dot form) scaled from the base quantity
// to the quantity to produce: component x quantity / base, or component x quantity when the
// base is not above 0 (the bill is taken as written per unit). 0 on any failure.
double escalar_cantidad_formula(double base, double cantidad, const QString& componente);

// id_ubicacion of a sale location of traspaso().almacen_actual; 0 when none.
int buscar_ubicacion_venta_por_almacen();
// op_cant of the order (0 when empty). A missing order is an error (ErrorBD).
double cantidad_orden_produccion(int op_id);
// A column of the order, as stored (Null when empty); an empty text when the order is missing.
// The column name comes from the program's code.
QVariant leer_campo_orden_produccion(int op_id, const QString& columna);
// What the order has produced: mid_producido over the lines of the entries (mi_tipo_mov 1) that
// carry the order in mi_nro_op, at the column's decimals on both back ends; 0 when none.
double cantidad_producida_orden(int op_id);
// cantidad_producida_orden's read as a column of another statement, named `nombre` (Null when
// none): its one bound value is the order.
QString columna_producida_orden(const QString& nombre);
// The same for many orders in grouped queries of `por_sentencia` orders each: order id -> produced
// (orders without entries are missing, i.e. 0).
QHash<int, double> cantidades_producidas_ordenes(const QList<int>& ordenes, int por_sentencia = 500);
// The same for the orders a query gives (a SELECT of op_id and its values), in one statement.
QHash<int, double> cantidades_producidas_ordenes(const QString& ordenes, const QVariantList& valores);
// mid_id of a line of the movement; 0 when none.
int buscar_renglon_movimiento(int mi_id, int mi_cod_alm);
// enc_cant of the bill traspaso_produccion().produccion_batch (its product must exist); 0 when
// missing; a failure is shown and gives 0.
double cantidad_base_formula_actual();
// True when some bill has the article as its product.
bool articulo_tiene_formula(const QString& codigo);
// The article's stock counted up to a movement: every confirmed line dated before `fecha` plus
// the lines of that date up to the movement mi_id (all of that date with mi_id 0 excluded:
// the stock at the end of the day before). Lines without an existing location never count.
// warehouse, location, order 0 and lote "" mean all. A failure is shown and gives 0.
double existencia_antes_de_movimiento(const QString& codigo, const QDate& fecha, int almacen, int ubicacion,
                                      const QString& lote, int op_id, int mi_id);
// existencia_antes_de_movimiento(codigo, fecha, almacen, 0, {}, 0, mi_id), read over the monthly
// balances and the lines since when they give that very figure
// (existencia_almacen_antes_sobre_saldos), so that a posting does not read the article's
// whole history; otherwise from the lines, as that routine reads them.
double existencia_antes_de_movimiento_en_almacen(const QString& codigo, const QDate& fecha, int almacen, int mi_id);
// A start or end time of a production movement as stored ("HH:mm"); Null when none was given.
QVariant hora_movimiento_sql(const QTime& hora);
// The indirect manufacturing costs charged to the line traspaso_produccion().produccion_orden_id.
double total_costos_indirectos_renglon();
// The article's stock before the movement mi_id in the warehouse (existencia_antes_de_movimiento
// with no location, lot or order) and the indirect costs charged to the line `linea`
// (total_costos_indirectos_renglon), in one statement. When it fails, each is read by its own
// routine, with that routine's handling of a failure (the line left in produccion_orden_id).
std::pair<double, double> existencia_antes_y_costos_indirectos(const QString& codigo, const QDate& fecha, int almacen, int mi_id,
                                                               int linea);

// The hours of a work period from its start to its end time, counted in whole minutes (seconds
// ignored) and rounded to 2 decimals. An end earlier than the start is a shift that runs past
// midnight: the hours are counted through midnight (22:00 to 06:00 is 8 hours), never negative.
// A missing time gives 0.
double horas_trabajadas(const QTime& inicio, const QTime& fin);

// A stored time written exactly "HH:MM:SS" (eight characters), read directly: the same time
// QTime::fromString(t, "HH:mm:ss") gives, without its format parser (which costs more than the
// rest of a report's row). Invalid for any other text, which the caller reads as before.
QTime hora_hh_mm_ss(QStringView t);

}  // namespace morvel
