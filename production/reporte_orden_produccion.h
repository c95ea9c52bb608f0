// The printable sheet of one production order: its block (responsible, number, dates, formula,
// quantity, originating document, warehouse, notes) and every production entry recorded against
// it with the balance still to produce after each.
#pragma once

namespace morvel {

class Hoja;

// Fills the sheet for the order `op_id`; returns the balance after the last entry (0 when the
// order, its formula, product or worker is missing: the block then stays empty and the entries
// are listed all the same). Entries are listed by date and number, annulled ones left out; an
// entry without produced quantity counts 0. `encontrada`, when given, tells whether the order's
// block was written. Errors reach the caller (ErrorBD).
double llenar_reporte_orden_produccion(Hoja& h, int op_id, bool* encontrada = nullptr);

}  // namespace morvel
