// "Pendientes por Despachar": the window of the pending-dispatch report.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/pendientes_despacho.h"

namespace morvel {

class FrmRepPPD : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepPPD(QWidget* padre = nullptr);

    QComboBox* cmbDoc = nullptr;
    QComboBox* cmbStatus = nullptr;
    QComboBox* cmbVer = nullptr;
    QComboBox* cmbVendedor = nullptr;

    FiltrosDespacho filtros() const;
    const TotalesDespacho& totales() const { return totales_; }

private:
    void llenar(Hoja& h);
    TotalesDespacho totales_;
};

}  // namespace morvel
