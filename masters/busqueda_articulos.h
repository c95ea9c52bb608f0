// The two listings of the article search: the quick listing (one row per matching article with
// its stock at a date, presentation, availability mark and price) and the stock listing (one
// row per warehouse and location, and lot and expiry when asked, where a matching article has
// stock, followed by the matching kits).
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace morvel {

struct OpcionesListado {
    QString texto;             // matched against code, description, characteristic, references; equal to the barcode
    bool todos = false;        // "Todos los Artículos": inactive articles too
    bool lotes = false;        // "Lotes": one stock row per lot and expiry date
    bool negativa = false;     // "Existencia Negativa": the stock listing's negative-stock variant
    bool ventas = true;        // modo_consulta: sales side
    int sede = 0;              // the user's branch, 0 for none
    QDate fecha;               // the stock date (today)
    bool precio_factor = false;       // the company prices by factor
    double presupuesto_monto = 0;     // the dollar value the factor prices multiply
    // The stock listing of the sales finder, when set: whether unconfirmed movements count and the
    // sale and purchase flags are ignored, whatever `negativa` says; `negativa` then only lists the
    // groups not above zero, and no article without stock is listed besides the kits.
    std::optional<bool> todos_movimientos;
    int almacen = 0;                  // the stock listing: only this warehouse when above 0
};

struct FilaArticulo {
    QString codigo;
    QString descripcion;       // column 2 as shown
    double existencia = 0;     // column 3
    QString almacen;           // column 4: presentation (quick) or warehouse name (stock)
    QString disp;              // column 5: "S"/"N" (quick) or the warehouse id (stock)
    QString ubicacion;         // column 6
    QString id_ubicacion;      // column 7
    QString lote;              // column 8: lot or references
    QString vence;             // column 9: expiry date "dd/MM/yyyy"
    std::optional<double> precio;  // column 10; none when the article's price cannot be told
    double total = 0;          // the stock listing's total of the row
    bool rojo = false;
    bool kit = false;
};

using ReceptorFila = std::function<void(const FilaArticulo&)>;

// Each listing gives its rows in order to `fila`; a database failure is thrown (ErrorBD) after the
// rows given so far. The quick listing gives nothing for an empty text.
void listar_articulos(const OpcionesListado& o, const ReceptorFila& fila);
void listar_existencias(const OpcionesListado& o, const ReceptorFila& fila);
std::vector<FilaArticulo> listar_articulos(const OpcionesListado& o);
std::vector<FilaArticulo> listar_existencias(const OpcionesListado& o);

// Texts of the columns: the stock "###,##0.00;(###,##0.00)", the price with the company's mask.
QString formatear_existencia(double valor);

}  // namespace morvel
