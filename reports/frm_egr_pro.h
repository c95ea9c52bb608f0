// "Compras en el período ": the window of the purchases per supplier report.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/compras_proveedor.h"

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
    const TotalesComprasProveedor& totales() const { return totales_; }

private:
    TotalesComprasProveedor totales_;
};

}  // namespace morvel
