// The production cost adjustment: the production entry lines of a period with their production
// cost (the value of the movements linked to the entry) and their indirect manufacturing costs,
// the new indirect costs from the table cif, and the writes that reprice the entry lines and
// keep their mov_cif rows. Forms call these routines; none shows a box.
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace morvel {

// The lines to list: a period (both days included), a text looked for in the line's
// description and a warehouse (0: every warehouse).
struct FiltroAjusteCosto {
    QDate desde;
    QDate hasta;
    QString buscar;
    int almacen = 0;
};

// One production entry line (det_mov_inv of an entry with an order, a batch or the production
// flag, not annulled, outside the warehouses of kind 2).
struct RenglonAjusteCosto {
    int mid_id = 0;
    int mi_id = 0;
    int almacen = 0;
    QDate fecha;
    int trabajador = 0;
    QString nombre;       // the worker's name and surname
    QString articulo;     // mid_cod_art
    QString descripcion;  // the article's description
    double cantidad = 0;  // mid_producido
    double costo_produccion = 0;
    double costo_ajustado = 0;  // the indirect costs: stored, or computed by calcular_ajuste_cif
    bool marcado = false;
    double total() const { return costo_produccion + costo_ajustado; }
};

// One indirect cost computed for an entry line.
struct AjusteCif {
    int id_mov = 0;  // the line's mid_id
    QString codart;  // the cost article (cif_art)
    double monto = 0;
};

// The listed lines, in the order the database gives them, each marked as `marcar`.
std::vector<RenglonAjusteCosto> cargar_ajuste_costo(const FiltroAjusteCosto& f, bool marcar);
// Sum of quantity x price over the lines of the movements linked to the entry (mi_id_rel,
// mi_cod_alm_rel); 0 when none.
double costo_produccion(int mi_id, int almacen);
// The stored indirect costs of the line (sum of its mov_cif amounts); 0 when none.
double total_ajustado(int mid_id);
// The units of the article's presentation (pre_can); 0 without presentation.
double cant_presentacion(const QString& articulo);
// The indirect costs of `cantidad` units of the article produced in the warehouse, appended to
// `ajustes` for line mid_id: the product's own cif rows in any warehouse; only when it has none,
// the warehouse's rows without product (amounts rounded to 3 decimals). Returns their sum.
double monto_ajuste(const QString& articulo, int almacen, double cantidad, int mid_id, std::vector<AjusteCif>& ajustes);
// "Ver Ajuste": the indirect costs of the marked rows (quantity x presentation units), put into
// each row's costo_ajustado; returns the entries to write.
std::vector<AjusteCif> calcular_ajuste_cif(std::vector<RenglonAjusteCosto>& filas);
// "Procesar", one unit of work: each marked row with quantity and total above 0 gets the unit
// price total / quantity and loses its mov_cif rows; then the entries are written (one row per
// line and cost article, the later amount kept). When `todos` is set, every line listed again
// under the filter is re-averaged (recalcular_promedio). Without entries (no "Ver Ajuste" made
// since the form opened) the first row that qualifies fails with "Debe visualizar el ajuste (Ver
// Ajuste) antes de procesarlo"; with none qualifying the run goes on. A failure leaves nothing
// written.
void procesar_ajuste_costo(const std::vector<RenglonAjusteCosto>& filas, const std::optional<std::vector<AjusteCif>>& ajustes,
                           const FiltroAjusteCosto& f, bool todos);
// "Re-Ajuste", one unit of work: recalcular_promedio over the marked rows.
void reajustar_costo_produccion(const std::vector<RenglonAjusteCosto>& filas);
// For each marked row: the unit price (production cost + stored indirect costs) / the line's
// mid_cantidad (kept when that is 0), and the moving average after the entry from the stock
// and average before it (promedio_movil; a stock below zero counts as 0), both written as their
// five-decimal columns hold them. A row whose quantity and stock before it add up to 0 fails
// (ErrorBD "División por cero"). Runs in the caller's transaction.
void recalcular_promedio(const std::vector<RenglonAjusteCosto>& filas);

}  // namespace morvel
