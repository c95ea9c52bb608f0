#pragma once
// Export of a report sheet to a spreadsheet workbook (.xlsx) through libxlsxwriter:
// values, formulas with their computed results, formats, fonts, colours, borders,
// spans, widths and heights, hidden rows and columns, frozen rows, page set-up,
// page breaks, pictures and, when asked, the sheet protection.

#include <QString>

namespace morvel {

class Hoja;

struct OpcionesXlsx {
    QString nombre_hoja = QStringLiteral("Hoja1");  // at most 31 characters are kept
    bool proteger = false;  // carry the locked cells and protect the sheet
    // From this many rows on the workbook is written row by row in constant memory (texts
    // inline in their cells rather than in the shared table); 0: always.
    int filas_memoria_constante = 10000;
};

// Writes the workbook to `ruta` (written to a temporary file and renamed when complete).
// Returns false and leaves the reason in `error` when the file could not be written.
bool exportar_hoja_xlsx(const Hoja& hoja, const QString& ruta, const OpcionesXlsx& opciones = {}, QString* error = nullptr);

}  // namespace morvel
