// Cells the production printouts write row after row: wrapped texts, and the height of a row
// worked out once for each set of texts that decides it.
#pragma once

#include <QHash>
#include <QString>

namespace morvel {

class Hoja;

// A wrapped text of at most 2000 characters (each style's wrapped form worked out once); the
// row's height is set afterwards, once its last text is written (AltoFilas).
void texto_ajustado(Hoja& h, int columna, int fila, const QString& texto);

// The row grown to its tallest text plus 2. Within a printout the height depends only on the
// texts of the row that may take more than one line (the other cells hold one line in a style
// that every row shares), so rows with the same such texts (a worker's name, a product) are
// measured once: `textos` names them all.
class AltoFilas {
public:
    void ajustar(Hoja& h, int fila, const QString& textos);

private:
    QHash<QString, double> altos_;
};

}  // namespace morvel
