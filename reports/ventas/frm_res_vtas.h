// "Resumen de Ventas": the sales of a period by document type, with withholdings, cash and
// credit sales and collections.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/resumen_ventas.h"

namespace morvel {

class FrmResVtas : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmResVtas(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc = nullptr;  // "Serie": an empty item (every type), then the sales types
    QComboBox* cmbUsuario = nullptr;  // "(Todos)", then the active users (name, blanks, login)

    FiltrosResumenVentas filtros() const;
    const TotalesResumenVentas& totales() const { return totales_; }

private:
    TotalesResumenVentas totales_;
};

}  // namespace morvel
