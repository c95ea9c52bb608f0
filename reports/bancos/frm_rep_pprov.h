// "Reporte de pagos a proveedores": the window of the payments to suppliers report.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/bancos/pagos_proveedores.h"

class QCheckBox;

namespace morvel {

class FrmRepPProv : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepPProv(QWidget* padre = nullptr);
    QCheckBox* chkCompras = nullptr;
    const std::vector<TotalPagosProveedor>& proveedores() const { return proveedores_; }

private:
    void llenar(Hoja& h);
    std::vector<TotalPagosProveedor> proveedores_;
};

}  // namespace morvel
