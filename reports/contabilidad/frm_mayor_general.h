// "Mayor General": the ledger by month of one account or of a level's accounts, or with
// "Terceros" the summary of the chart by level with level totals.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/contabilidad/mayor_general.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace morvel {

class FrmMayorGeneral : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmMayorGeneral(QWidget* padre = nullptr);

    QCheckBox* chkTerceros;
    QCheckBox* chkCero;
    QComboBox* txtNivel;
    QLineEdit* txtCodDesde;
    QLabel* lblDescrip;

private:
    void llenar(Hoja& h);
    QList<int> longitudes_;
};

}  // namespace morvel
