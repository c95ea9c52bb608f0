#pragma once
// Export of a report sheet to a spreadsheet workbook (.xlsx) through libxlsxwriter:
// values (numbers, dates and checks as typed cells, also where a report wrote them as
// texts in the regional form), formulas with their computed results, formats, fonts, colours, borders,
// spans, widths and heights, hidden rows and columns, frozen rows, page set-up,
// page breaks, pictures and, when asked, the sheet protection.

#include <QDate>
#include <QString>

namespace morvel {

class Hoja;

struct OpcionesXlsx {
    QString nombre_hoja = QStringLiteral("Hoja1");  // at most 31 characters are kept
    bool proteger = false;  // carry the locked cells and protect the sheet
    // From this many rows on the workbook is written row by row in constant memory (texts
    // inline in their cells rather than in the shared table); 0: always.
    int filas_memoria_constante = 10000;
    // Rows left out of the file (the following rows move up): the "(Nuevo)" row of a browser.
    bool omitir_fila_nuevo = true;
};

// The number or date that a text cell shows in the regional form ("1.234,50", "-280,00",
// "18/12/2025"), with the number format that shows it the same way; false for any other text
// (codes, tax numbers, whole numbers with leading zeros stay texts).
struct ValorTipado {
    bool es_fecha = false;
    double numero = 0;
    QDate fecha;
    QString formato;
};
bool texto_como_valor(const QString& texto, ValorTipado& v);

// Writes the workbook to `ruta` (written to a temporary file and renamed when complete).
// Returns false and leaves the reason in `error` when the file could not be written.
bool exportar_hoja_xlsx(const Hoja& hoja, const QString& ruta, const OpcionesXlsx& opciones = {}, QString* error = nullptr);

}  // namespace morvel
