// The IGTF charges of the document being entered on a sheet: one row per entry of pagos_igtf
// (modality, date, rate, amount and the charge as a formula of the row), and the rows taken
// back into the entries.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace morvel {

class Hoja;
struct PagoIgtf;

// Appends one row per entry in use (the spare element left out), in order: id, description
// (locked), date (editable), rate (locked), amount (editable) and the charge, the locked
// formula (Dr*Er)/100.
void llenar_hoja_pagos_igtf(Hoja& h, const std::vector<PagoIgtf>& pagos);

// Takes rows 1.. back into the entries that filled them: date, amount and the charge the sheet
// computed. Every row is checked first; when one holds no valid date (01/01/1900 to
// 31/12/2100) or no number ("No coinciden los tipos"), or an amount out of range
// ("Desbordamiento"), nothing changes and that description is returned. An empty amount counts
// as 0.
std::optional<QString> tomar_hoja_pagos_igtf(const Hoja& h, std::vector<PagoIgtf>& pagos);

}  // namespace morvel
