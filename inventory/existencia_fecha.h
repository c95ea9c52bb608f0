// Stock, value and average cost of one article at a date, read from the stock movements, and
// the moving average that every writer of entries uses.
//
// A movement line counts in the stock when its header is confirmed (mi_confirmado -1), dated on
// or before the date, and when its location and its header's warehouse exist. The queries reach
// the article's lines through the index on det_mov_inv.mid_cod_art and each header through the
// primary key of enc_mov_inv (mi_id, mi_cod_alm); the date is tested on the header.
//
// Routines ending in _corporativo do the same in another company database of the group (on the
// same server and connection), naming every table by that database.
//
// The stock of lists of articles at a date is in existencias_a_fecha.h, the figures of several
// articles read over the monthly balances in existencias_sobre_saldos.h, and the stock of the
// lines of a document or movement in existencias_de_renglones.h.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace morvel {

// ---- SQL pieces of the engine
// A table name, qualified by a database name when one is given (another company of the group).
QString tabla_base(const QString& base, const QString& tabla);
// The movement join with the given aliases (line, header, warehouse, location): the line joins
// its header on number, warehouse and direction, the header its warehouse, the line its
// location, all inner joins. `base` as in tabla_base.
QString movimiento_join(const QString& linea, const QString& encabezado, const QString& almacen, const QString& ubicacion,
                        const QString& base = {});

// A text to bind as a text: a null QString binds as NULL, so it becomes the empty text.
inline QString texto_sql(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
// One mark for each code, its text bound in `v` (texto_sql): the list of an IN ( ).
QString marcas_de(const QStringList& codigos, QVariantList& v);

// ---- the moving average
// How a stock below zero enters the average.
enum class ExistenciaNegativa {
    ComoCero,           // counts as 0: the new average is then the entering price (stock engine)
    Cuenta,             // counts; when stock + quantity is not above 0 the result is the entering price
    CuentaDivisorUno,   // counts; when stock + quantity is not above 0 the divisor is 1
};
// The weighted mean of the stock held, valued at its average, and the goods entering, valued at
// their unit price: (costo_anterior x existencia + |cantidad| x precio) / (existencia + |cantidad|).
// A zero quantity leaves the average as it was (costo_anterior).
double promedio_movil(double costo_anterior, double existencia, double cantidad, double precio,
                      ExistenciaNegativa regla = ExistenciaNegativa::ComoCero);

// ---- stock at a date
// The stock of the article at the date: optionally in one warehouse, location, lot (empty, or
// "NULL" in any letter case, for all) and production order (each 0 for all); with mi_id > 0 the
// stock that movement found (entries numbered below it and every exit but its own).
// `columna_cantidad` is "mid_cantidad" or "mid_producido". When the user has a branch
// (usuario_sede > 0) only the warehouses of that branch count. A failure shows the warning box
// and gives 0.
double existencia_articulo_a_fecha(const QString& mid_cod_art, const QDate& fecha, int mi_cod_alm = 0,
                                   int mid_id_ubicacion = 0, const QString& mid_nro_lote = {}, int mi_nro_op = 0,
                                   int mi_id = 0, const QString& columna_cantidad = QStringLiteral("mid_cantidad"));
// The same stock of quantities in a warehouse (0 all), at every location, lot and order, its
// failure reaching the caller (ErrorBD) instead of the warning box.
double leer_existencia_articulo_a_fecha(const QString& mid_cod_art, const QDate& fecha, int mi_cod_alm = 0);
// Whether `cantidad` is more than `existencia`, a stock read by these routines, both taken at the
// five decimals a line's quantity holds (double(15,5)): a stock summed from fractional lines comes
// with a residue in its last bits (4,9499999999999993 for lines adding up to 4,95), of a sign that
// depends on the order the database adds them in, and must not refuse the very quantity it shows.
// For the decision only: the figures shown or stored stay as read.
bool cantidad_excede_existencia(double cantidad, double existencia);
// The company's whole stock of the article at the date, whatever the user's branch: the figure
// that is stored in articulos.existencia and from which averages are computed. Errors reach the
// caller (ErrorBD).
double existencia_total_articulo_a_fecha(const QString& mid_cod_art, const QDate& fecha);
// The query of that figure (a SELECT of one sum, possibly Null), for use inside a statement;
// appends its values. With `base`, in that company of the group (as the _corporativo stock); with
// `sin_almacenes`, whatever the warehouse table holds, as that stock counts it in the database in use.
QString consulta_existencia_total(const QString& mid_cod_art, const QDate& fecha, QVariantList& valores,
                                  const QString& base = {}, bool sin_almacenes = false);

// What the company's whole stock of the article (as existencia_total_articulo_a_fecha) moves on
// each day up to `hasta`, read in one pass over its movements: the stock at a day on or before
// `hasta` is the sum of the days up to it, to the last bit. nullopt when a stored date is not a
// plain date the query compares by its text, or when a line moves a quantity whose sums depend on
// the order in which they are added (not a whole number of 1/32, or far too much in all): the
// days' sums then need not add up to the database's sum of the lines. Errors reach the caller
// (ErrorBD).
std::optional<std::map<QDate, double>> existencias_totales_por_dia(const QString& mid_cod_art, const QDate& hasta);
// The same of several articles in one read: a row for each stored spelling of a code (as the
// database groups them) and day, its day invalid when that stored date is not a plain date.
struct ExistenciaDiaArticulo {
    QString codigo;
    QDate dia;
    double cantidad = 0;
    // (existencias_totales_por_dia_articulos) every line of the day moves a whole number of 1/32,
    // far below 2^53: the article's days, all such, add up to the database's sum of its lines
    bool exacta = true;
};
std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_articulos(const QStringList& codigos, const QDate& hasta);

// The day of a stored movement date as the stock queries' day comparisons take it; invalid when
// the stored text is not a date written year first (it compares by its characters).
QDate dia_de_movimiento_comparable(const QVariant& fecha);

// ---- cost before a movement
// The article's average cost before the date (costo_promedio_anterior, declared with the shared
// stock routines in core/negocio/existencias.h, calls it once instalar_motor_inventario has run):
// the stored average (or, with usar_precio_unitario, the unit price) of its latest priced entry
// on or before the date, in one warehouse when mi_cod_alm > 0, leaving movement mi_id out; when
// that is 0 the average rebuilt from the priced lines since that entry; `precio` when nothing
// gives a value. Errors reach the caller.
double calcular_costo_promedio_anterior(const QString& mid_cod_art, const QDate& fecha, double existencia_previa,
                                        double precio, int mi_id, bool usar_precio_unitario, int mi_cod_alm);
// On SQLite, the cost calcular_costo_promedio_anterior(codigo, fecha, 0, 0, 0, false, 0) gives each
// of these articles when the stored average of its latest priced entry tells it, read at once;
// an article left out (none on MariaDB, whose comparison of codes this read does not follow) is
// asked of that routine. Errors reach the caller.
QHash<QString, double> costos_de_ultimas_entradas(const QStringList& codigos, const QDate& fecha);
// Makes costo_promedio_anterior answer with calcular_costo_promedio_anterior (done when the
// program starts; see registrar_formularios_inventario).
void instalar_motor_inventario();

// ---- value and monthly figures
// Value of the stock at the date (entries at their unit price, exits at their average), in one
// warehouse when mi_cod_alm >= 1. Failures give 0 silently.
double valor_inventario_articulo_a_fecha(const QString& mid_cod_art, int mi_cod_alm, const QDate& fecha);
// The month's manual adjustment figure (`columna_ajuste`: mid_cajuste, mid_eajuste or
// mid_sajuste) of the article: the value of one non-zero line of that month; 0 when none.
// Errors reach the caller.
double suma_mensual_movimientos_articulo(const QString& mid_cod_art, const QDate& fecha, const QString& columna_ajuste);

// ---- in another company database of the group
// Stock there: no branch filter and no warehouse table. A lot "NULL" empties the caller's lot.
// A failure shows the warning box and gives 0.
double existencia_articulo_a_fecha_corporativo(const QString& base, const QString& mid_cod_art, const QDate& fecha,
                                               int mi_cod_alm, int mid_id_ubicacion, QString& mid_nro_lote, int mi_nro_op,
                                               int mi_id, const QString& columna_cantidad = QStringLiteral("mid_cantidad"));
double costo_promedio_anterior_corporativo(const QString& base, const QString& mid_cod_art, const QDate& fecha,
                                           double existencia_previa, double precio, int mi_id, bool usar_precio_unitario,
                                           int mi_cod_alm);
double sumar_movimientos_articulo_tipo_corporativo(const QString& base, const QString& mid_cod_art, const QString& condicion,
                                                   int signo, const QVariantList& valores = {});
double costo_promedio_articulo_corporativo(const QString& base, const QString& mid_cod_art);

// ---- the counted lines of articles, one by one
// A line the whole stock of its article counts (consulta_existencia_total): its id, its
// movement (number, warehouse, direction), its day (invalid when the stored date is not a plain
// date, dia_de_movimiento_comparable) and what it adds to the stock (the stock's own product of
// direction and quantity).
struct LineaContadaArticulo {
    QString codigo;  // as stored
    int mid_id = 0;
    std::array<int, 3> movimiento{};
    QDate dia;
    double cantidad = 0;
    // its location, quantity, price and average as stored
    QVariant ubicacion, cantidad_guardada, precio, promedio;
};
// The lines the whole stock up to `hasta` counts of each article (its own condition on the code),
// of ids above `desde` (every one when 0), each article's in line id order (SQLite; the lines of
// articles of several spellings the database takes for one come under each). Errors reach the
// caller (ErrorBD).
std::vector<LineaContadaArticulo> lineas_contadas_de_articulos(const QStringList& codigos, const QDate& hasta, int desde);
// The highest movement line id stored (0 without lines).
int ultimo_id_linea_movimiento();

// The rows of existencias_totales_por_dia_articulos on the given days and on those from `desde`
// on alone, on a server: the same statement with the days as one more condition. Each day's row
// is the server's sum of that day's lines, as the whole read gives it (the server may add them
// in another order under another plan; the sum of `double(15,5)` quantities comes as its text to
// five decimals, which that order does not move). Errors reach the caller (ErrorBD).
std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_articulos_en_dias(const QStringList& codigos, const QDate& hasta,
                                                                                 const QList<QDate>& dias, const QDate& desde);

// The rows of lineas_contadas_de_articulos, in its order and to the bit, read on SQLite without
// its grouping by line, which costs SQLite more than the read (each line joins one header,
// warehouse and location by their keys, so a line's group is its one row; the grouped read
// answers when a line comes twice). On a server it is lineas_contadas_de_articulos. Errors reach
// the caller (ErrorBD).
std::vector<LineaContadaArticulo> lineas_contadas_de_articulos_sin_agrupar(const QStringList& codigos, const QDate& hasta, int desde);

}  // namespace morvel
