// "Reporte de Productos por Almacenes": each article's stock at a date in every warehouse and
// location, with subtotals and the grand total.
#pragma once

#include "core/ui/marco_reporte.h"

class QComboBox;

namespace morvel {

class FrmInvUbi : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmInvUbi(QWidget* padre = nullptr);

    QComboBox* cmbAlmacen;
    QComboBox* cmbUbicacion;

private:
    void construir(Hoja& h);
};

}  // namespace morvel
