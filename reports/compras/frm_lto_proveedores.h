// "Listado de Proveedores": the supplier listing window.
#pragma once

#include "core/ui/marco_reporte.h"

namespace morvel {

class FrmLtoProveedores : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmLtoProveedores(QWidget* padre = nullptr);
    int registros() const { return registros_; }

private:
    int registros_ = 0;
};

}  // namespace morvel
