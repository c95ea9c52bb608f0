// "Reporte de pedidos por almacenista": short and long orders per warehouse clerk in a period,
// then one row per clerk assignment of a checked order.
#pragma once

#include "core/ui/marco_reporte.h"

class QComboBox;

namespace morvel {

class FrmRepPedAlm : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepPedAlm(QWidget* padre = nullptr);

    QComboBox* cmbAlmacenista;

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
