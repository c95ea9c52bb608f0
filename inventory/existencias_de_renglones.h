// The stock of the lines of a document or an order (each line's article, in one grouped read), and
// what the lines of one or several stock movements add to the stored stock, day by day.
#pragma once

#include "inventory/existencia_fecha.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace morvel {

// The stock of each line's article as existencia_articulo_a_fecha(article, fecha, 0, 0, {},
// mi_nro_op) gives it, for every line of `renglones` (a table of the program's own code with the
// alias r, e.g. "ren_op r") meeting `condicion` (on r, with its values), in one grouped read: the
// line's key `id` (a column of r) with its stock; a line whose article has no movement counts 0.
// The database compares each line's article `articulo` (a column of r) with the movement lines'
// codes itself. A failure shows the warning box once and gives nothing.
std::map<int, double> existencias_de_renglones(const QString& renglones, const QString& id, const QString& articulo,
                                               const QString& condicion, const QVariantList& valores, const QDate& fecha,
                                               int mi_nro_op);
// The figures of existencias_de_renglones for one production order (mi_nro_op > 0), the order's
// movement lines reached from its headers through the index by order instead of every line of
// each article, when that gives the very same sums: every line each sum adds is whole and moves
// far below 2^53 (any order of addition then gives the figure of the read by article). Otherwise,
// and when that read fails, existencias_de_renglones.
std::map<int, double> existencias_de_renglones_de_orden(const QString& renglones, const QString& id, const QString& articulo,
                                                       const QString& condicion, const QVariantList& valores, const QDate& fecha,
                                                       int mi_nro_op);
// Writes the stored stock (articulos.existencia, as of today) of the articles of the lines of one
// movement in one statement, each the figure its own sum (actualizar_existencia_articulo) stores.
void actualizar_existencias_movimiento(int mi_id, int mi_cod_alm, int mi_tipo_mov);
// What the lines of one movement add to that stock on each day up to `hasta`, by article, as the
// stock by day counts them (a day invalid when that stored date is not a plain date).
std::vector<ExistenciaDiaArticulo> existencias_totales_por_dia_movimiento(int mi_id, int mi_cod_alm, int mi_tipo_mov, const QDate& hasta);
// The same of several movements (number, warehouse, direction) in one statement: the rows of
// each movement read exactly as its own read gives them, with the movement's place in the list.
struct ExistenciaDiaMovimiento {
    int movimiento = 0;
    ExistenciaDiaArticulo fila;
};
std::vector<ExistenciaDiaMovimiento> existencias_totales_por_dia_movimientos(const std::vector<std::array<int, 3>>& movimientos,
                                                                            const QDate& hasta);
// Every line of several movements (number, warehouse, direction) in one read by their numbers,
// with its movement's date and, when the stock counts it up to `hasta` (as the stock by day of
// the movement counts its lines), what it adds there: the rows of each movement, in no set
// order, with the movement's place in the list; nullopt when a line of those numbers holds a
// warehouse or direction that is not a plain whole number. Errors reach the caller (ErrorBD).
struct LineaDeMovimiento {
    int movimiento = 0;
    int mid_id = 0;
    QString codigo;     // as stored
    double cantidad = 0;  // mid_cantidad
    QVariant fecha;       // the movement's date as stored (Null without its header)
    std::optional<double> contada;  // what it adds to the stock, when counted
};
std::optional<std::vector<LineaDeMovimiento>> lineas_de_movimientos(const std::vector<std::array<int, 3>>& movimientos,
                                                                    const QDate& hasta);

}  // namespace morvel
