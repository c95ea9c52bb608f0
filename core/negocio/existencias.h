// Stock of an article at a date, signed quantities and values of its movements, its average
// cost, and the conversion of quantities between units.
//
// Stock is the sum over confirmed movement lines (in warehouses whose kind is not 2, with an
// existing location) of the header's direction times the quantity. The caller's condition
// texts refer to these aliases:
//   calcular_saldo_articulo_fecha: header a, line b, warehouse c, location ubic
//   sumar_movimientos_articulo_tipo, calcular_promedio_valor_movimientos_articulo:
//       header b, line a, warehouse c, location ubic
// and carry their values as "?" with `valores`. Database errors reach the caller.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>

namespace morvel {

// Signed stock with the header date compared to `fecha` by `operador` ("<", "<=" ...); 0 for an
// invalid date. `almacen` above 0 restricts to a warehouse; `condicion` begins with "and".
double calcular_saldo_articulo_fecha(const QString& articulo, const QDate& fecha, const QString& operador, int almacen,
                                     const QString& condicion = {}, const QVariantList& valores = {});
// Signed quantity moved in one direction (+1 / -1) under the caller's condition.
double sumar_movimientos_articulo_tipo(const QString& articulo, const QString& condicion, int direccion,
                                       const QVariantList& valores = {});
// Plain average of the line prices and signed total value of the movements of one direction.
void calcular_promedio_valor_movimientos_articulo(const QString& articulo, const QString& condicion, int direccion,
                                                  double& promedio, double& total, const QVariantList& valores = {});
// pro_costo of the article; 0 when it does not exist or is Null.
double costo_promedio_articulo(const QString& articulo);

// Loads the conversion from `unidad` to the base unit traspaso().conversion_unidad of the
// article traspaso().articulo_codigo into traspaso().monto_seleccionado / unidad_operacion.
void cargar_conversion_unidad(int unidad);
// The quantity in the base unit with the conversion last loaded ("Multiplica" or "Divide",
// letter case counting); unchanged otherwise.
double convertir_cantidad_unidad(double cantidad);

// The stock engine's average cost before a date (article, date, previous stock, fallback price,
// movement left out, read unit prices instead of averages, warehouse). The inventory library
// installs it at start; the price rules call it.
using CostoPromedioAnterior = std::function<double(const QString& articulo, const QDate& fecha, double existencia_previa,
                                                   double precio, int excluir_mov, bool usar_precio_unitario, int almacen)>;
void instalar_costo_promedio_anterior(CostoPromedioAnterior f);
// The routine installed (empty when none is).
const CostoPromedioAnterior& costo_promedio_instalado();
// Calls the installed routine; fails (ErrorBD) when none is installed.
double costo_promedio_anterior(const QString& articulo, const QDate& fecha, double existencia_previa, double precio,
                               int excluir_mov, bool usar_precio_unitario, int almacen);

}  // namespace morvel
