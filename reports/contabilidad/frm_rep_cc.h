// "Resumen Centro de Costos": the cost-centre summary of a period.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/contabilidad/resumen_centros_costo.h"

class QCheckBox;
class QComboBox;

namespace morvel {

class FrmRepCC : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepCC(QWidget* padre = nullptr);

    QComboBox* cmbCC;
    QCheckBox* chkObras;
    QComboBox* cmbObras;
    QCheckBox* chkResumen;

    // Fills cmbCC: "(Todos)", then each cost centre with its type.
    void combo_cc();
    OpcionesCentroCosto opciones() const;

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
