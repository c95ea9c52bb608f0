// "Reporte Articulos": the articles sold or bought in a period. One selection of document lines
// (sales or purchases of the period, annulled documents left out, the document-type and
// "Todos los Documentos" rules, one article, warehouse and seller) read by one ordered query,
// and its three presentations over the same lines: per article (summary or detail), grouped by
// an article attribute, and the general listing with accounts and reference values. A credit
// note counts negative in every quantity and amount; its unit price is the one it was stored with.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

// The grouping list of the window, by position.
enum class GrupoArticulos { Ninguno = 0, TipoArticulo, GrupoArticulo, SoloServicios, SoloInventarios, ListadoGeneral, Presentacion };

struct FiltrosArticulosPeriodo {
    bool ventas = true;             // "Ventas": sales; else purchases
    std::optional<QDate> desde, hasta;  // sales by issue date, purchases by declaration date
    QString codart;                 // as typed; empty: every article
    bool todos = true;              // "Todos los Documentos"; false: fiscal types that are not delivery notes
    QString tipo_doc;               // empty: every type; "NE" also takes the non-fiscal credit notes
    bool resumido = true;           // "Resumido"
    GrupoArticulos grupo = GrupoArticulos::Ninguno;
    QString filtro;                 // group code (Grupo Artículo) or presentation id; empty: all
    int almacen = 0;                // sales listing: warehouse id; 0 every one
    QString almacen_texto;          // shown in the listing's title
    QString vendedor;               // sales listing: seller id; empty every one
    QString vendedor_texto;
    bool referencial = false;       // "Valor Referencial" (sales listing: six more columns)
    QString valor;                  // the rate typed for the reference total
    bool tasa_documento = false;    // purchases: prices and amounts converted by the rate stored on each document
    bool listado_sin_impuesto = false;  // the listing ends at "Subtotal"; its total price is the lines' mean price
    int decimales_precio = 2;       // decimals the unit prices show

    // Options of the other windows that read these lines (the defaults are this report's own).
    enum class Cantidad { Inventario, Documento, ConAlmacen };
    Cantidad cantidad = Cantidad::Inventario;  // Documento: as stored; ConAlmacen: 0 for a line without warehouse
    bool por_descripcion = false;      // articles ordered by description, else by code
    bool precio_sumado = false;        // article rows: the sum of the unit prices, else their average
    bool detalle_por_renglon = false;  // detail: one row per line, else per document and IVA rate
    bool articulo_de_grupo = false;    // grouped: the article chooses its group, whose lines all count (none
                                       // when the article itself has no line in the selection)
    bool columnas_cliente = false;     // grouped detail: the client's code and name
    bool nombre_cliente = false;       // sales: the client shown by its `nombre`, else by its `razonsocial`
    bool solo_tipo_elegido = false;    // a type chosen takes its own documents alone, "NE" too
    // A total row's price is the plain mean of the prices of the rows it closes (an article total
    // in the detail: of its lines), else their sum or the engine's average.
    bool promedio_en_totales = false;
    bool fiscal_con_entregas = false;  // "Todos" off: every fiscal type, its delivery notes included
    bool decimales_en_montos = false;  // listing: the quantities and amounts take the price's decimals too
    // Purchases: the summary, detail and listing size the sheet without emptying it first (the
    // widths an earlier run left stay, and the listing's amount columns keep theirs); a line whose
    // supplier has no record adds to the sums but gets no row; a listed line without a figure
    // (its quantity or price, or the IVA rate where the row shows it) ends the build, and so does
    // in the per-article report an article none of whose lines has all three, before its rows. A
    // row of lines of one document shows them as stored, a credit note's too, while the totals
    // count a credit note's against the others.
    bool compras_como_filas = false;
    // Per-article report: a Null quantity, price or IVA rate is passed over as the engine's sums
    // and averages pass it (an article's price is the mean of the prices there are, its total
    // adds the lines that have a rate); an article or detail row left without one of its
    // figures ends the build there.
    bool nulas_pasadas = false;
    // sales listing: a line's price is its reference price when it has one above 0, else its price
    bool listado_precio_referencia = true;
    // sales listing: a credit note's row shows its price with the note's sign (its total row adds
    // the price as stored); false: the row shows the price as stored
    bool listado_precio_con_signo = true;
    // A line whose document's client (a purchase's supplier) has no row is written in no detail,
    // listing or grouped detail row; the article's sums and the listing's total still count it
    // (the grouped detail's total adds the rows it writes).
    bool filas_solo_con_cliente = false;
    // grouped detail: a sale's document shown by its internal `numero`, else by `num_fact`
    bool agrupado_numero_interno = false;
    // sales detail (one row per line) and listing: the document shown by its internal `numero`,
    // else by `num_fact`
    bool documento_numero_interno = false;
    // The column widths of an earlier build stay where this build sets none (the listing's
    // amounts, the grouped titles' first columns); else every build starts from the default width.
    bool conservar_anchos = false;
};

// One counted line with the figures it adds (signed: a credit note subtracts; the price as stored).
struct LineaArticulo {
    QString codart, descripcion, desc_art, tipo_doc, numero, numero_visible;
    QDate fecha;
    QString razonsocial, cc, cc_descripcion, vendedor, nombre_vendedor, zona, direccion;
    QString cliente;  // client's type and code
    QString status;   // the document's status (read with the document's texts)
    int almacen = 0;  // warehouse of the line
    QVariant grupo;  // the article attribute of the grouping
    bool nota_credito = false;
    bool cuenta = true;  // false: annulled or left out by the fiscal rule (groups list only)
    bool anulado = false;     // the document is annulled
    bool fuera_de_tipo = false;  // left out by the fiscal rule
    // false: the document's client (purchases: its supplier) has no row (read only with
    // filas_solo_con_cliente, or compras_como_filas)
    bool con_cliente = true;
    // a Null figure as stored (read only with compras_como_filas or nulas_pasadas)
    bool sin_cantidad_o_precio = false, sin_porc_iva = false, sin_precio = false, sin_cantidad = false;
    double cantidad = 0;      // signed stored quantity
    double cantidad_inv = 0;  // sales: weighted by |td_inventario|; purchases: as cantidad
    double cantidad_documento = 0;  // the stored quantity, signed, whatever the quantity option
    double precio = 0, porc_iva = 0, dolar_ref = 0;
    double subtotal = 0, iva = 0, total = 0;  // signed
    double cantidad_guardada = 0;  // as stored, whatever the document's type
};

// The lines of the selection, by article code and description, then date and number.
std::vector<LineaArticulo> lineas_articulos(Conexion& c, const FiltrosArticulosPeriodo& f, bool con_excluidas = false);

struct TotalesArticulos {
    double cantidad = 0, precio = 0, subtotal = 0, iva = 0, total = 0, dolar = 0, total_ref = 0;
};

// The reference rate of the listing: the number typed when above 0, else 1. A text that is not
// a number is refused (std::invalid_argument).
double tasa_referencial(const QString& texto);

// Fills the sheet with the presentation the filters ask for; gives the grand totals. `avanzar`
// is called once per row; false stops the report.
TotalesArticulos generar_reporte_articulos(Conexion& c, Hoja& h, const FiltrosArticulosPeriodo& f,
                                           const std::function<bool()>& avanzar = {});

// The title of a presentation group: "Sin Definir" for none, the presentation's description,
// empty when it has no row.
QString grupo_presentacion(Conexion& c, const QVariant& codigo);

}  // namespace morvel
