// The labour report of the production cost adjustment: the production entry lines that its
// filters select, printed as "Reporte de Mano de Obra" (worker, product, hours, produced units).
#pragma once

#include "production/costing/ajuste_costo.h"
#include "production/mano_obra.h"

namespace morvel {

class Hoja;

// The entry lines of the filter that also fall from `desde` to `hasta`, as rows of the labour
// printout: the entry's number, "PROCESADO", its date, worker, product, start and end hour, the
// line's mid_cantidad, and the order number, expiry and comment as the remark.
std::vector<FilaManoObra> leer_mano_obra_ajuste(const FiltroAjusteCosto& f, const QDate& desde, const QDate& hasta);
// Fills the sheet with the printout of those rows (heading dated `hoy`, totals row).
void llenar_mano_obra_ajuste(Hoja& hoja, const FiltroAjusteCosto& f, const QDate& desde, const QDate& hasta, const QDate& hoy);

}  // namespace morvel
