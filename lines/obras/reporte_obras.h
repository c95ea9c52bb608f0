// "Reporte de Obras": for each work chosen, what it earned (sales) and cost (purchases, payroll
// labour, stock moved for it), each section with its totals row, and the work's result under
// "Utilidad en Venta:"; monthly totals per document type ("Resumido") or every line.
#pragma once

#include <QDate>
#include <functional>
#include <optional>

namespace morvel {

class Hoja;

struct OpcionesReporteObras {
    bool resumido = true;
    bool solo_activas = false;       // "(Obras Activas)": works without an end date
    std::optional<int> obra;         // only the work of that number (none when no work has it); unset: every work of the choice
    std::optional<QDate> desde;      // none: every movement up to `hasta`
    QDate hasta;
};

// Fills the sheet: heading block (rows 1 to 5), then one block per work that has rows. Sales add
// to the work's result and every other section subtracts; a credit note counts against its
// section and an annulled document counts nothing. `avanzar`, when given, is called per row
// written and stops the build when it returns false. Database errors reach the caller.
void llenar_reporte_obras(Hoja& hoja, const OpcionesReporteObras& opciones, const std::function<bool()>& avanzar = {});

}  // namespace morvel
