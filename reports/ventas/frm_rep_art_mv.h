// "Productos más Vendidos ó Comprados": the top products window; a double click on a product
// row opens the article's cost history.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/productos_top.h"

class QCheckBox;

namespace morvel {

class FrmRepArtMV : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepArtMV(QWidget* padre = nullptr);

    QCheckBox* chkVenta = nullptr;
    QCheckBox* chkTotal = nullptr;
    QCheckBox* ChkIva = nullptr;
    QCheckBox* chkGrafico = nullptr;  // "Ver Grafico": no report reads it
    QLineEdit* txtTop = nullptr;

    FiltrosTop filtros() const;
    double total() const { return total_; }
    // The double click on a cell (columns and rows from 1).
    void abrir_celda(int columna, int fila);

private:
    double total_ = 0;
};

}  // namespace morvel
