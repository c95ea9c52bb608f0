// Rows the production tests need: a started company with warehouses, articles, units, machines,
// workers, stock movements, production orders and labour records.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

namespace morvel::prueba {

// Clears the hand-over values left by an earlier test.
void reiniciar_produccion();
// A warehouse with one location "Principal" (sale and purchase); returns its id.
int almacen_prod(const QString& nombre);
// An article whose default warehouse is `cod_alm` (0: none).
void articulo_prod(const QString& codigo, const QString& descripcion, int cod_alm, const QVariant& cod_uni = {});
int unidad_prod(const QString& descripcion);
int maquina_prod(const QString& codigo, const QString& descripcion);
void trabajador_prod(int id, const QString& nombre, const QString& apellido);
// The formula of one unit of "PT" on the machine, made of one unit of "HAR" (Harina); returns its id.
int formula_pan_prod(int maquina, int unidad);
// A confirmed movement of one line written by the stock engine; returns its number.
int movimiento_prod(int almacen, int signo, const QDate& fecha, const QString& articulo, double cantidad, double precio);
// A production entry of `producido` units of the product for the order.
int entrada_produccion(int almacen, const QDate& fecha, const QString& producto, double producido, int orden);
// A production order; returns its id (op_seg = op_id unless `seg` is given).
int orden_prod(int batch, const QString& producto, double cantidad, const QDate& fecha, const QString& estado, int trabajador,
               const QVariant& fin_real = {}, int esbatch = 0, int seg = 0);
// A labour record; returns its id.
int mano_obra_prod(const QDate& fecha, int trabajador, const QVariant& maquina, const QTime& inicio, const QTime& fin,
                   double producidas, double desviadas, const QString& estado = QStringLiteral("PENDIENTE"),
                   const QString& lote = {}, const QVariant& vencimiento = {}, const QString& observacion = {});
QVariant valor_prod(const QString& sql, const QVariantList& valores = {});
// Registers under `nombre` an empty dialog of that name, for a window opened by name that the
// test answers itself.
void registrar_dialogo_prod(const QString& nombre);
int contar_prod(const QString& sql, const QVariantList& valores = {});

}  // namespace morvel::prueba
