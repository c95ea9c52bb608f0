// The voucher of one journal entry on a report sheet: heading, the entry's header, one row per
// line and a sum row with the debit and credit formulas.
#pragma once

#include <QString>

namespace morvel {

class Hoja;

// Lays out the sheet (7 columns, the standard heading, labels of rows 5 to 8).
void preparar_reporte_asiento(Hoja& h);
// Fills it from the stored entry (or entries) with that number; returns the number of lines
// written. Database errors reach the caller (what was filled stays).
int llenar_reporte_asiento(Hoja& h, const QString& numero);

}  // namespace morvel
