// "Nota de Entrega": the delivery note or dispatch guide of the stock movement
// traspaso().movimiento_inventario_id of warehouse traspaso().almacen_actual, with the driver
// and vehicle recorded on the movement ("Chofer").
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;

namespace morvel {

class FrmNE : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmNE(QWidget* padre = nullptr);
    QCheckBox* chkguia;
    QCheckBox* chkPrincipal;
    QCheckBox* chkCopia;
    QPushButton* cmdAvanzado;

    void cargar_datos();
    // "Chofer": the driver dialog, then the four driver columns of the movement.
    void chofer();

private:
    int mi_id_;
    int almacen_;
};

}  // namespace morvel
