// Small stock questions at a date: the average of the confirmed entries' prices, the last entry
// cost, the last sale price, the warehouses an article moved in, the date of the first stock
// movement, and a combo of the distinct values of a column.
#pragma once

#include <QDate>
#include <QString>

class QComboBox;

namespace morvel {

// Database failures of these five reach the caller.
// Sum of price x quantity over sum of quantity of the article's confirmed entries up to the date.
double costo_promedio_entradas_a_fecha(const QString& codigo, const QDate& fecha);
// Unit price of the latest confirmed entry up to the date (on one day: the highest price, then
// the highest warehouse, then the lowest movement number).
double ultimo_costo_entrada_a_fecha(const QString& codigo, const QDate& fecha);
// Price of the latest sale line with a price, up to the date (on one day: the highest price).
double ultimo_precio_venta_a_fecha(const QString& codigo, const QDate& fecha);
// Number of warehouses in which the article has movement lines, whatever their state.
short contar_almacenes_con_movimientos(const QString& codigo);
// Sets traspaso().fecha_inicio_inventario: the earliest date of a movement not annulled, or
// 1 January 1990 when there is none.
void cargar_fecha_primer_inventario();

// Fills the combo with the distinct non-empty values of `columna` of `tabla` (names from the
// program's own code), followed by the extra clause. A failure shows the warning box.
void llenar_combo_valores_distintos(const QString& columna, QComboBox* combo, const QString& tabla,
                                   const QString& clausula_extra = {});

}  // namespace morvel
