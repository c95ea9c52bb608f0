// "Artículos por Maquinaria": the articles bought for each machine in a period.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/compras/articulos_maquinaria.h"

namespace morvel {

class FrmRepMaq : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepMaq(QWidget* padre = nullptr);

    QComboBox* cmbMaquina = nullptr;

    FiltrosMaquinaria filtros() const;
};

}  // namespace morvel
