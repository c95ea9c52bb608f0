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

// The column headings of row 6 of a stock report, which its form shows from its opening and
// every build writes again (the money headings of the general inventory end in `simbolo`).
enum class TitulosExistencias {
    InventarioGeneral,
    StockMaxMin,
    ProductosAlmacen,  // the four fixed headings; a build adds one per warehouse
    AjustesPeriodo,
    ExistenciaLotes,
    ListadoArticulos,
    InventarioDocumentos,
};
void titulos_existencias(Hoja& h, TitulosExistencias reporte, const QString& simbolo = QString());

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
// The currency line of row 5 (empty for the company's own currency) and the money headings of
// row 6 (columns 10 to 12) with the report currency's symbol.
void moneda_inventario_general(Hoja& h, const MonedaReporte& moneda);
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
// Fills the sheet (7 columns, rows from 7, the totals row); returns the total stock listed. A
// failing read of the stock shows the warning box for each listed article, whose stock is then 0,
// and the build goes on.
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
// Sets the lot of one movement line (the correction of the movements report): one statement.
void corregir_lote_movimiento(int mid_id, const QString& lote);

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

// ---- adjustments of a period ("Ajustes Realizados en el período")
struct FiltroAjustesPeriodo {
    std::optional<QDate> desde, hasta;  // at least one
    QString codigo, grupo, tipo = QStringLiteral("Inventario"), marca;
    int clasificacion = 0;
    int almacen = 0;
    QString almacen_texto = QStringLiteral("(Todos)");
};
// One row per confirmed line carrying a physical count (stock before, counted, adjusting
// quantity), the totals row. Returns the rows.
int llenar_ajustes_periodo(Hoja& h, const FiltroAjustesPeriodo& f, const std::function<bool()>& avanzar = {});

// ---- stock by lot ("Reporte de Inventarios por lotes")
struct FiltroExistenciaLotes {
    std::optional<QDate> desde;
    QDate hasta;
    QString codigo, grupo;
    int almacen = 0;  // 0: the warehouses of the user's branch (all for a user without branch)
};
// Per article a title row, one row per warehouse, location and lot with a net quantity other
// than 0 (retained warehouses apart), and a totals row. Returns the articles.
int llenar_existencia_lotes(Hoja& h, const FiltroExistenciaLotes& f, const std::function<bool()>& avanzar = {});

// ---- exits per vehicle ("Inventario por Vehículo") or per carrier ("Inventario por Solicitante")
struct FiltroSalidasTransporte {
    QDate desde, hasta;
    bool por_vehiculo = true;  // blocks per vehicle (mi_veh); false: per carrier (mi_id_chofer)
    int id = 0;                // one vehicle or carrier (0: all)
};
// One block per vehicle or carrier moved in the period: title, headings, its exit lines
// (newest first), "Total General" and "Total Solicitudes". Returns the blocks.
int llenar_salidas_transporte(Hoja& h, const FiltroSalidasTransporte& f);

// ---- inventory summary ("Resumen de Inventario")
struct FiltroResumenInventario {
    std::optional<QDate> desde;
    QDate hasta;
    int movimiento = 0;  // 0 all, 1 entries, 2 exits
    int almacen = 0;
    QString codigo, grupo;
    bool resumido = false;  // per warehouse, location and article; otherwise also per day
};
// Net quantities of confirmed movements per warehouse, location, article (and day), the totals
// row. Returns the rows.
int llenar_resumen_inventario(Hoja& h, const FiltroResumenInventario& f);

// ---- article listing ("Reporte de Artículos")
struct FiltroListadoArticulos {
    int movimiento = 0;  // 0 all, 1 purchase articles (venta 0), 2 sales articles
    int almacen = 0;     // the article's own warehouse (cod_alm); 0 all
    bool por_descripcion = false;
};
// The articles with their type, VAT letter, group and price, and "Total de Artículos" with their
// count. Returns the count. `avanzar` runs before each article (false stops the listing).
int llenar_listado_articulos(Hoja& h, const FiltroListadoArticulos& f, const std::function<bool()>& avanzar = {});

// ---- inventory at a date from the purchase and sales documents ("Inventario")
struct FiltroInventarioDocumentos {
    std::optional<QDate> desde, hasta;  // at least one
    QString codigo, grupo;              // the group replaces the code
    int metodo = 2;                     // 0 "Peps (Fifo)" first price, 1 "Ueps (Lifo)" last price, 2 "Promedio"
    bool incluir_cero = false;          // every article of the filter
};
// The quantities of the stock-moving, not annulled documents (a credit note reduces its side),
// the first, average and last purchase price of the purchases that are not annulled, the value
// by the method, the totals row. Returns the articles.
int llenar_inventario_documentos(Hoja& h, const FiltroInventarioDocumentos& f, const std::function<bool()>& avanzar = {});

// ---- moulds and cavities ("Reporte de Moldes y Piezas")
struct FiltroMoldes {
    QString tipo, grupo;
    int presentacion = 0, almacen = 0, unidad = 0;
    QString buscar;  // as typed: in the code, description or reference
};
// The articles with a mould cavity (cavidad not empty). Returns the articles. `avanzar` runs
// before each article (false stops the listing there).
int llenar_moldes(Hoja& h, const FiltroMoldes& f, const std::function<bool()>& avanzar = {});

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
// `mes` 1-12 of `anio` (0: December of the year before); `almacen` 0 for all; `decimales` those of the cost columns (the closing
// cost of a month without movement is the opening cost as shown).
// `valores`, when given, holds the stock values of every article at the day before the month
// and at its last day (existencias_a_fecha with valor), read once for the whole book.
class ExistenciasFecha;
struct ValoresLibroInventario {
    const ExistenciasFecha* antes = nullptr;
    const ExistenciasFecha* cierre = nullptr;
};
MesLibroInventario mes_libro_inventario(const QString& codigo, int anio, int mes, int almacen, bool transferencias,
                                        int decimales = 2, const ValoresLibroInventario* valores = nullptr);
// The first day of month `mes` of the year typed: month 0 is December of the year before, 13
// January of the next. None when the text is not a whole number or names no date.
std::optional<QDate> inicio_mes_libro(const QString& anio, int mes);
struct FiltroLibroInventario {
    int anio = 0;
    QString anio_texto;  // the year as typed, for the title
    int mes = 0;  // 1-12; 0 is December of the year before
    QString mes_texto;
    int almacen = 0;
    QString grupo;
    int clasificacion = 0;
    bool por_descripcion = false;
    int decimales = 2;
    bool transferencias = false;
};
QString titulo_libro_inventario(const FiltroLibroInventario& f);
// The book's six heading rows: the company heading with the title, the group captions of row 5
// and the column captions of row 6 (the form shows them from its opening).
void encabezado_libro_inventario(Hoja& h, const QString& titulo);
// Fills the sheet (18 columns, article rows from 7, the totals row). Returns the article rows.
int llenar_libro_inventario(Hoja& h, const FiltroLibroInventario& f, const std::function<bool()>& avanzar = {});
// The adjusted unit cost of the book's column (7 entries, 13 exits, 16 closing) for the month:
// every line of the article in that month gets it; a month whose article has no line gets a
// zero-quantity line in the month's first movement. The update and the insert in one
// transaction. Returns false, writing nothing, when the month has no movement header.
bool ajustar_costo_libro_inventario(const QString& codigo, const QString& descripcion, int anio, int mes, int columna,
                                    double costo);
// The adjusted column of a book column ("mid_eajuste", "mid_sajuste", "mid_cajuste"); empty for others.
QString columna_ajuste_libro(int columna);

}  // namespace morvel
