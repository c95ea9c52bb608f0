// "Compras en el período ": the window of the purchases per supplier report.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/compras/compras_proveedor.h"

class QCheckBox;

namespace morvel {

class FrmEgrPro : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmEgrPro(QWidget* padre = nullptr);

    QCheckBox* chkDetalle = nullptr;
    QCheckBox* chkProductos = nullptr;
    QCheckBox* chkDoc = nullptr;

    FiltrosComprasProveedor filtros() const;
    // F5 in the supplier box: the report is built (which empties the box), then the supplier
    // master opens for a new supplier, and the supplier saved there fills the box.
    void agregar_proveedor();
    const TotalesComprasProveedor& totales() const { return totales_; }

private:
    TotalesComprasProveedor totales_;
};

}  // namespace morvel
