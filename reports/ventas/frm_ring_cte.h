// "Ventas por Clientes": the sales per client window, detailed (with the collections of the
// period when asked) or summarised per document.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/ventas_clientes.h"

class QCheckBox;

namespace morvel {

class FrmRIngCte : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRIngCte(QWidget* padre = nullptr);

    QComboBox* cmbUsuario = nullptr;
    QComboBox* cmbOrdenar = nullptr;
    QComboBox* cmbtipodoc = nullptr;
    QCheckBox* chkCantidad = nullptr;
    QCheckBox* chkPagos = nullptr;
    QCheckBox* chkDetalle = nullptr;
    QCheckBox* chkDoc = nullptr;

    FiltrosVentasClientes filtros() const;
    const TotalesVentasClientes& totales() const { return totales_; }

private:
    TotalesVentasClientes totales_;
};

}  // namespace morvel
