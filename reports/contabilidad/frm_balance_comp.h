// "Balance de Comprobación": the trial balance of a period by level, code range and currency.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/contabilidad/balance_comprobacion.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace morvel {

class FrmBalanceComp : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmBalanceComp(QWidget* padre = nullptr);

    QCheckBox* chkCierre;
    QCheckBox* chkReajuste;
    QCheckBox* chkResumen;
    QCheckBox* chkVer;
    QComboBox* txtNivel;
    QLineEdit* txtCodDesde;
    QLineEdit* txtDescripD;
    QLineEdit* txtCodHasta;
    QLineEdit* txtDescripH;

    OpcionesBalance opciones();

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
