// Rows that the stock tests need: warehouses, locations, articles, documents and movements.
// The company of these tests is a new company after its first start (creation lists and the
// start-up list), the structure every workstation works on.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace morvel::prueba {

// Clears the hand-over values and the user's branch left by an earlier test.
void reiniciar_estado();

// A warehouse with one location "Principal" (for sale and purchase, not production) unless
// `con_ubicacion` is false; returns its id. `ubicacion` receives the location's id.
int almacen(const QString& nombre, int campus = 0, bool con_ubicacion = true, int* ubicacion = nullptr);
int ubicacion(int almacen, const QString& descripcion, int venta, int compra, int produccion);
void articulo(const QString& codigo, const QString& tipo = QStringLiteral("Inventario"), double precio = 0,
              const QVariant& cod_alm = {});

// A movement written by the engine: header in `almacen` with `signo`, one line.
// Returns the movement number.
int movimiento(int almacen, int signo, const QDate& fecha, const QString& articulo, double cantidad, double precio,
               bool confirmado = true, const QString& ubicacion = QStringLiteral("Principal"), bool usar_costo_anterior = false,
               const QString& tipo_doc = {});

// Values read back.
double pro_costo(const QString& articulo);
double existencia_guardada(const QString& articulo);
int contar(const QString& sql, const QVariantList& valores = {});
QVariant valor(const QString& sql, const QVariantList& valores = {});
// The months whose stock balances are built (saldo_inv_periodo), in order.
QList<QDate> meses_construidos();

// A sales document header (encventa) and its lines (renventa).
void factura(const QString& tipo, int numero, const QString& cliente_tipo, const QString& cliente, const QDate& fecha,
             double factor = 0);
void renglon_venta(const QString& tipo, int numero, const QString& articulo, double cantidad, double precio,
                   const QVariant& almacen, const QVariant& ubicacion = {}, double cant_alm = 0);

}  // namespace morvel::prueba
