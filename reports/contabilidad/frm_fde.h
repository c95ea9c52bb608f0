// "Movimientos de Efectivo": the cash-movement report by cash-flow lines.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/contabilidad/movimientos_efectivo.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace morvel {

class FrmFde : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmFde(QWidget* padre = nullptr);

    QComboBox* cmbCB;
    QCheckBox* chkDpto;
    QCheckBox* chkAdmin;
    QCheckBox* chkResumido;
    QPushButton* cmdDpto;
    QPushButton* cmdFE;

    OpcionesEfectivo opciones();

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
