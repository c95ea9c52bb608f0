// The stock reports' figures and sheets: the general inventory with its valuation, stock
// against minimum and maximum, the movements per warehouse with their running stock, and the
// monthly legal inventory book with its manually adjusted costs. The forms (frm_reportes_
// existencias.h) only read their filters and call these routines, which fill a sheet.
// Database errors reach the caller (ErrorBD).
#pragma once

#include "core/rutinas/reportes.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

namespace morvel {

class Hoja;

// The user's branch on the stock figures: " AND <columna_campus> = ?" with the branch appended
// to `valores` when the user has one (usuario_sede > 0); empty otherwise.
QString condicion_sede_usuario(const QString& columna_campus, QVariantList& valores);

// ---- general inventory ("Inventario General")
struct FiltroInventarioGeneral {
    std::optional<QDate> desde, hasta;  // at least one
    QString codigo;                     // one article (empty: all)
    QString grupo;                      // articulos.gruart (empty: all)
    QString tipo;                       // articulos.tipoart (empty: all)
    int clasificacion = 0;              // articulos.cla_id (0: all)
    QString marca;                      // empty: all
    int almacen = 0;                    // 0: all
    QString almacen_texto = QStringLiteral("(Todos)");
    bool promedio = true;               // "Promedio"; false: the article's pro_costo ("UeUs (Lifo)")
    bool incluir_cero = false;          // "Incluir Artículos sin Movimientos"
    bool solo_merma = false;            // the period counts waste lines only
    bool por_descripcion = false;       // order
    MonedaReporte moneda;               // the money columns converted when moneda.convierte()
};
// The title of the report.
QString titulo_inventario_general(const FiltroInventarioGeneral& f);
// Fills the sheet (12 columns, heading, article rows from row 7, totals). Returns the number of
// article rows.
int llenar_inventario_general(Hoja& h, const FiltroInventarioGeneral& f, const std::function<bool()>& avanzar = {});

// ---- stock against minimum and maximum ("Stock Máximo y Mínimo")
// The class of a stock, tested in this order: below the minimum, below minimum + 5, above the
// maximum, otherwise normal.
QString estado_stock(double existencia, double minimo, double maximo);
struct FiltroStockMaxMin {
    QDate fecha;
    int almacen = 0;
    QString codigo;
    int clasificacion = 0;
    QString marca;
    QString estado;  // one status only (empty: all)
    bool por_descripcion = false;
};
// Fills the sheet (7 columns, rows from 7, the totals row); returns the total stock listed.
double llenar_stock_max_min(Hoja& h, const FiltroStockMaxMin& f);

// ---- movements per warehouse ("Movimientos por Almacenes")
struct FiltroMovimientosAlmacen {
    std::optional<QDate> desde;
    QDate hasta;
    int almacen = 0;
    QString codigo;
    int movimiento = 0;        // 0 all, 1 entries, 2 exits
    int clase_salida = 0;      // exits only: mi_mov 1-5 (0 all)
    bool produccion = false;   // exits only: count those made by production
    bool comentarios = false;  // show the comment column
    QString buscar;            // the comment contains it
};
// Fills the sheet: per article a title row (with its opening balance), headings, one row per
// confirmed line with the running stock, and the closing row. Columns 13 to 15 (hidden) carry
// the line's description, lot and id. Returns the number of articles.
int llenar_movimientos_almacen(Hoja& h, const FiltroMovimientosAlmacen& f, const std::function<bool()>& avanzar = {});
// Sets the lot of one movement line (the correction of the movements report): needs the modify
// right of the report's menu code, writes the lot and an audit row in one transaction. False
// when the right is missing (nothing written).
bool corregir_lote_movimiento(int mid_id, const QString& lote, const QString& descripcion);

// ---- products per warehouse ("Productos por Almacén")
struct FiltroProductosAlmacen {
    QDate fecha;
    QString codigo;
    QString grupo;             // replaces the code in the article condition
    int movimientos = 0;       // 0 all articles, 1 sales articles (venta), 2 the others
    int almacen = 0;
    bool incluir_cero = false;
    bool peps = false;         // the method named in the title
};
// Fills the sheet: one row per article (stock at the date above 0, or every article moved with
// incluir_cero), one column per warehouse from column 5, the totals row. Returns the articles.
int llenar_productos_por_almacen(Hoja& h, const FiltroProductosAlmacen& f, const std::function<bool()>& avanzar = {});

// ---- legal inventory book ("Libro de Inventario")
// An article's month in the book: quantities (exits negative), values and the unit costs shown,
// adjusted costs applied.
struct MesLibroInventario {
    double inicial = 0, costo_inicial = 0, valor_inicial = 0;
    double entradas = 0, costo_entradas = 0, valor_entradas = 0;
    double salidas = 0, retiros = 0, autoconsumo = 0, total_salidas = 0, costo_salidas = 0, valor_salidas = 0;
    double final_ = 0, costo_final = 0, valor_final = 0;
    bool vacio() const;  // every quantity rounds to 0.00: the article gets no row
};
// `mes` 1-12 of `anio`; `almacen` 0 for all; `decimales` those of the cost columns (the closing
// cost of a month without movement is the opening cost as shown).
MesLibroInventario mes_libro_inventario(const QString& codigo, int anio, int mes, int almacen, bool transferencias,
                                        int decimales = 2);
struct FiltroLibroInventario {
    int anio = 0;
    int mes = 0;  // 1-12
    QString mes_texto;
    int almacen = 0;
    QString grupo;
    int clasificacion = 0;
    bool por_descripcion = false;
    int decimales = 2;
    bool transferencias = false;
};
QString titulo_libro_inventario(const FiltroLibroInventario& f);
// Fills the sheet (18 columns, article rows from 7, the totals row). Returns the article rows.
int llenar_libro_inventario(Hoja& h, const FiltroLibroInventario& f, const std::function<bool()>& avanzar = {});
// The adjusted unit cost of the book's column (7 entries, 13 exits, 16 closing) for the month:
// every line of the article in that month gets it; a month whose article has no line gets a
// zero-quantity line in the month's first movement. Update, insert and audit row in one
// transaction. Returns false, writing nothing, when the month has no movement header.
bool ajustar_costo_libro_inventario(const QString& codigo, const QString& descripcion, int anio, int mes, int columna,
                                    double costo);
// The adjusted column of a book column ("mid_eajuste", "mid_sajuste", "mid_cajuste"); empty for others.
QString columna_ajuste_libro(int columna);

}  // namespace morvel
