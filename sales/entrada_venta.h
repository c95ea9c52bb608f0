// Line entry of the sales form without the window: the article lookup of a typed text, the price
// of a line (price list, client classification, quantity brackets), the step run when a cell of
// a line is left (warehouse, quantity against the stock, letter, discount ceiling, a typed
// total), each working on one line only.
#pragma once

#include "sales/documento_venta.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace morvel {

// What the line steps read of the document and the company.
struct ContextoLinea {
    QDate fecha;                    // DTPFecha
    QString cliente_tipo, cliente_codigo;
    bool modo_cajas = false;        // company switch `cajas`: price lists 1 to 4 by cmbInicial
    int lista_precio = 1;           // cmbInicial index + 1 in box mode
    bool valida_inventario = false; // `val_inv`
    bool permite_negativo = false;  // `negativo`
    bool precios_exactos = false;   // `lista` ("Precios exactos")
    int decimales = 2;              // empresa_decimales
    double descuento_cliente = 0;   // ceiling of the discounts (0: none)
    bool centro_costo_en_ventas = false;  // `unidad`
    bool solo_precio_lista = false; // an article's price is its list price through the quantity brackets
    bool sin_almacen_sin_existencia = false;  // the stock check counts a line without warehouse as stock 0
    bool solo_activos = true;       // an inactive article is never loaded into a line
    TasasIva* tasas = nullptr;      // rates at `fecha`
    double tasa(const QString& letra) const;
};

// The code of the article a typed text names: the one article that the quick lookup finds
// (exactly by code, description or barcode for a stored line; otherwise by part of code,
// description or characteristics, or by whole barcode), else the active article whose code is
// the text (any article of that code when `solo_activos` is off); empty when none.
QString identificar_articulo(const QString& texto, bool exacto, bool solo_activos = true);

// The price of an article for a line: box mode, the client's classification price of the list;
// otherwise the list price for the client (lots, factor) as default of the quantity brackets.
double precio_articulo_linea(const QString& codigo, double cantidad, int almacen, const QString& lote,
                             const QString& vencimiento, const ContextoLinea& c);

// The warehouses of the user's branch that have a sales location (the drop-down of column 3,
// an empty first item) and their ids (0 for the empty item). Errors reach the caller.
void almacenes_de_venta(QStringList& nombres, QList<int>& ids);

// Fills the line with the active article `codigo` (quantity 1, its price, rate of its letter at
// the date, its warehouse unless `almacen` names one, that warehouse's sale location, unit,
// multiple, presentation); keeps the line's id. False when there is no such article (active
// unless `c.solo_activos` is off).
bool cargar_articulo_renglon(const QString& codigo, int almacen, RenglonVenta& r, const ContextoLinea& c);

// Column 17 and the formulas of the line.
void recalcular_renglon(RenglonVenta& r, const ContextoLinea& c);

// The step of a column that was left (columns numbered from 1). The stock check of the
// quantity shows its warning and cuts the quantity unless negative stock is allowed; a new
// line (id 0) is re-priced for its quantity; the discount is held to the client's ceiling with
// its warning; a total typed without exact prices sets the price back. Then the line's formulas.
// A line without warehouse is checked only with `sin_almacen_sin_existencia` (its stock is 0).
// `cantidad_bloqueada`: the document is already in stock (the quantity step does nothing).
// True when the quantity exceeded the stock of its warehouse (the warning was shown).
bool paso_columna_renglon(int columna, RenglonVenta& r, const ContextoLinea& c, bool cantidad_bloqueada = false);

// The stock of the line's article in its warehouse at the line's sale location and lot, now;
// rounded to 2 decimals. Used by the quantity step.
double existencia_renglon(const RenglonVenta& r);

}  // namespace morvel
