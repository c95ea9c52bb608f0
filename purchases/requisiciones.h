// Requisitions: what the open internal requests still need beyond stock, gathered into a
// numbered requisition (one `requisicion` row per article, the absorbed request lines tied to it
// through ren_solicitud.res_req); its views by article, department, cost centre, worker or
// article group; the quantities to request; its annulment; the list of requisitions.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <utility>
#include <vector>

namespace morvel {

class Hoja;

// ---- analysis and generation
struct ArticuloAnalisis {
    QString codigo;
    QString descripcion;
    double solicitado = 0;  // requested and not yet dispatched
    double existencia = 0;  // stock at the analysis date
    double saldo = 0;       // solicitado - existencia
};
// The articles of the open internal requests (not yet in a requisition, requester on file) whose
// dispatched quantity leaves a pending quantity that the stock at `fecha` does not cover, in the
// database's order. Database errors reach the caller.
std::vector<ArticuloAnalisis> analizar_articulos_solicitados(const QDate& fecha);
// What stock movements have dispatched of the article against the open requests that still hold
// an unrequisitioned line of it.
double cantidad_despachada_analisis(const QString& articulo);
// The highest requisition number; 0 when there is none.
int ultimo_afectado();

struct LineaNuevaRequisicion {
    QString articulo;
    double saldo = 0;
};
// Writes a new requisition in one transaction: one row per line (status "PENDIENTE"), and ties the
// open request lines of each article to it. Returns its number; nothing stays on a failure
// (ErrorBD reaches the caller). Two workstations never take the same number.
int generar_requisicion(const std::vector<LineaNuevaRequisicion>& lineas, int trabajador, const QString& comentario,
                        const QDate& fecha);

// ---- views
enum class VistaRequisicion { Requisicion = 0, Departamento, CentroCosto, GrupoArticulos, Empleado };
// Texts of the views in the order of the view box.
QStringList nombres_vistas_requisicion();
// The filter choices of a view (code, description), in the order the filter box lists them.
std::vector<std::pair<QString, QString>> filtros_vista_requisicion(VistaRequisicion vista, int requisicion);

struct ResultadoVistaRequisicion {
    QStringList articulos;  // article codes of the rows shown, in order
    QDate fecha;            // the requisition's date (view "Ver Requisición")
    bool anulado = false;   // a line is "ANULADO" (view "Ver Requisición")
};
// The first and last day of the `meses` whole months before the month of `hoy`; with 0 months
// the first day of the current month and the last day of the month before.
std::pair<QDate, QDate> ventana_consumo(const QDate& hoy, int meses);
// Builds a view of the requisition into the sheet (emptied first). `filtro` is the chosen
// filter's code (empty: none); `meses` the "Pedido para:" months of the plain view (0:
// the stored quantities). Rows written before a failure stay; ErrorBD reaches the caller.
ResultadoVistaRequisicion construir_vista_requisicion(Hoja& hoja, VistaRequisicion vista, int requisicion,
                                                      const QString& filtro, int meses, const QDate& hoy,
                                                      const QString& titulo);

// ---- quantities, annulment, suppliers
// Stores each article's quantity to request on the requisition's lines of that date, in one
// transaction (all or nothing).
void guardar_cantidades_solicitadas(int requisicion, const QDate& fecha,
                                    const std::vector<std::pair<QString, double>>& cantidades);
// Sets every line of each requisition "ANULADO", all in one transaction.
void anular_requisiciones(const std::vector<int>& requisiciones);
// The suppliers that sold one of the articles (any purchase line) or already received a supplier
// requisition made from the requisition, without repeats.
QStringList listar_proveedores_requisicion(const QStringList& articulos, int requisicion);

// ---- list of requisitions
struct FilaRequisicion {
    int numero = 0;
    int trabajador = 0;
    QString nombre;
    QDate fecha;
    double solicitado = 0;
    QString status;
    QString comentario;
};
// The requisitions with at least one line in `status` (empty: "PENDIENTE" or "EN PROCESO") dated
// up to `hasta` (invalid: no limit), whose requester is on file; the quantity sums the selected
// lines.
std::vector<FilaRequisicion> listar_requisiciones(const QString& status, const QDate& hasta);

// ---- helpers shared with the supplier requisitions
// " IN (?, ?, ...)" for n values; " IN (NULL)" (matches nothing) for none.
QString marcadores_en(int n);
QVariantList valores_texto(const QStringList& textos);

}  // namespace morvel
