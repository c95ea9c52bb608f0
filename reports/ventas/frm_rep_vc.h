// "Reporte Ventas vs Compras": the window of the sales against the purchases of a period.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/ventas_compras.h"

class QCheckBox;

namespace morvel {

class FrmRepVC : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepVC(QWidget* padre = nullptr);

    QCheckBox* chkResumen = nullptr;
    const TotalesVentasCompras& totales() const { return totales_; }

private:
    TotalesVentasCompras totales_;
};

}  // namespace morvel
