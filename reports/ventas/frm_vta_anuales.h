// "Reportes de Ventas Anuales": a year of sales (or every year) as articles against months.
#pragma once

#include "core/ui/marco_reporte.h"

namespace morvel {

class FrmVtaAnuales : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmVtaAnuales(QWidget* padre = nullptr);

    QComboBox* cmbAnio = nullptr;  // "(Todos)", then the years newest first (item data: the year)

    // Fills the year list from the sales on record.
    void cargar_anios();
};

}  // namespace morvel
