// "Compras Anuales": what was bought of each article month by month over a year, or over every
// year one below the other.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/articulos_anuales.h"

class QCheckBox;

namespace morvel {

class FrmCpraAnuales : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmCpraAnuales(QWidget* padre = nullptr);

    QComboBox* cmbAnio = nullptr;
    QCheckBox* ChkCta = nullptr;
    QCheckBox* chkFiscal = nullptr;

    OpcionesAnuales opciones() const;
};

}  // namespace morvel
