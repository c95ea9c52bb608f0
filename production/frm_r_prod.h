// "Reporte Producción": the printable sheet of the production order produccion_orden_numero.
#pragma once

#include "core/ui/marco_reporte.h"

namespace morvel {

class FrmRProd : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRProd(QWidget* padre = nullptr);

public slots:
    // Keeps the height of the sheet's first row for the next time the report opens.
    void guardar_alto_fila();
};

}  // namespace morvel
