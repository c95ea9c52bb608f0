// What a purchase document adds to its lines' cost and accounting: the additional costs it bills
// for other purchase documents (`fletes`, spread by their subtotals), its own freight, its manual
// closing, the cost centre and works of each line, and the sharing of a line's article over
// accounts and cost centres (`art_cc`).
#pragma once

#include "purchases/acciones_compra.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace morvel {

// ---- additional costs billed by a document for other documents
struct LineaCostoAdicional {
    QString codart, descripcion;
    double monto = 0;     // price x quantity
    bool marcada = true;  // the article counts toward the additional costs (articulos.ca)
};
std::vector<LineaCostoAdicional> lineas_costo_adicional(const ClaveCompra& flete);
// Stores each listed article's mark (in one transaction) and returns the total of the marked
// lines, each counted as the amount display format shows it.
double guardar_marcas_costo_adicional(const std::vector<LineaCostoAdicional>& lineas);

struct DestinoFlete {
    int fl_id = 0;
    ClaveCompra destino;
    QString nombre;     // the supplier's name
    double monto = 0;   // the amount given by hand, else the share of the total
    double porc = 0;
    double ajuste = 0;
    QDate fecha;        // the target's issue date
};
std::vector<DestinoFlete> destinos_flete(const ClaveCompra& flete);

// Adds a target document under the total `total` (any document: the freight document itself, or
// one listed already, gets a row too), then spreads the shares again. The row stays when the
// spread fails (the targets' subtotals add up to 0): the failure reaches the caller and the
// shares are as they were.
void agregar_destino_flete(const ClaveCompra& flete, const ClaveCompra& destino, double total);
// Removes a target, then spreads the shares again; the removal stays when the spread fails.
void quitar_destino_flete(const ClaveCompra& flete, int fl_id);
// fl_porc of every target: its subtotal over the sum of the targets' subtotals. A sum of 0 is an
// error (ErrorBD) and leaves the shares as they were. Runs in the caller's transaction.
void calcular_porcentajes_fletes(const ClaveCompra& flete);
// The amount given by hand for a target (every row of it); false for an amount of 0 or less.
bool ajustar_monto_flete(const ClaveCompra& flete, const ClaveCompra& destino, double monto);
// Posts the targets again so their unit costs carry the shares: each target in a transaction of
// its own (its movements annulled and posted again, dated as the last of them or its issue
// date); a target that fails keeps its former movements, is named in the warning box and ends
// the run (the targets before it stay posted again, those after it are not touched). Returns the
// targets posted again.
int ajustar_inventario_fletes(const ClaveCompra& flete);

// ---- freight of one document
// Stores the freight amount and remark on the document's header.
void guardar_flete_documento(const ClaveCompra& k, double monto, const QString& observacion);

// ---- cost centre and works of the lines
struct AsignacionRenglon {
    int id_renglon = 0;
    QString codart, descripcion;
    QString centro_costo;  // description; empty: none
    QString obra;          // description; empty: none
    double monto = 0;
};
std::vector<AsignacionRenglon> renglones_asignacion(const ClaveCompra& k);
// Stores each line's cost centre (Null when none, 0 when the description names none) and works
// (0 when none), by document and line id, in one transaction.
void guardar_asignacion_renglones(const ClaveCompra& k, const std::vector<AsignacionRenglon>& renglones);

// The cost-centre descriptions linked to some account, and the works of a cost centre (all when 0).
QStringList centros_costo_con_cuenta();
QStringList obras_de_centro_costo(int centro_costo);

// ---- sharing of a line's article over accounts and cost centres
struct FilaDistribucion {
    QString cuenta, descripcion, centro_costo;  // the cost centre's description
    double porc = 0;
};
// The document's distribution of the article; when it has none, the article's latest one
// (newest date first, up to the first change of document number), which is not stored.
std::vector<FilaDistribucion> cargar_distribucion(const ClaveCompra& k, const QString& articulo);
// The sum of the filled rows' percentages as the number format shows it: the save needs 100.
double total_distribucion(const std::vector<FilaDistribucion>& filas);
// Replaces the article's distribution on the document in one transaction: rows of one account
// and cost centre are stored as one row with their percentages added (the later row's
// description), so what is stored adds up to the total checked. Rows without account or
// description are not stored.
void guardar_distribucion(const ClaveCompra& k, const QString& articulo, const std::vector<FilaDistribucion>& filas);

}  // namespace morvel
