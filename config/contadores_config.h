// The company's numbering counters (the single row of `cy_correlativos`) as the counters
// window reads and saves them.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace morvel {

// One counter: its label on the window, its text box and its column.
struct DefContador {
    const char* etiqueta;
    const char* caja;
    const char* columna;
    bool entero;  // the column holds whole numbers (the withholding voucher counters)
};

// The eleven counters, top to bottom as the window shows them.
const std::array<DefContador, 11>& definicion_contadores();

struct Contadores {
    std::array<QString, 11> valores;  // in the order of definicion_contadores()
    bool art_aut = false;             // "Automático": automatic article codes
    bool pro_aut = false;             // "Máscara": supplier codes after the supplier counter's mask
    bool existe_fila = false;         // the table had its row when read
};

// Reads the row (empty texts and unchecked switches when there is none; a column an older
// company lacks reads as empty). Throws ErrorBD.
Contadores leer_contadores();

// Empty when the values may be saved; otherwise the message to show: a text longer than its
// column or a voucher counter that is not a whole number. Any other text is stored as typed,
// a counter set back too ("N/A" in the income voucher counter switches its numbering off).
QString validar_contadores(const Contadores& nuevos);

// Checks the values (validar_contadores) and, in one transaction, writes the row, creating it
// when the table has none; then sets the company values empresa_codpro and empresa_pro_aut.
// Returns the message of a refused value (nothing written), else an empty text. Throws ErrorBD.
QString guardar_contadores(const Contadores& c);

}  // namespace morvel
