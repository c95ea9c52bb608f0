// "Reporte de Inventarios por lotes": the lot stock and age window. It is built, printed and
// exported from the main window's toolbar only.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/inventario/lotes_articulos.h"

class QCheckBox;

namespace morvel {

class FrmRepLoteUC : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepLoteUC(QWidget* padre = nullptr);

    QComboBox* cmbGruArt = nullptr;
    QComboBox* cmbAlmacen = nullptr;
    QCheckBox* chkTodos = nullptr;

    FiltrosLotes filtros() const;
    int articulos() const { return articulos_; }

private:
    int articulos_ = 0;
};

}  // namespace morvel
