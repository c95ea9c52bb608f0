// "Presupuesto por Gastos": the monthly budget of each cost centre against its purchases.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/contabilidad/presupuesto_gastos.h"

class QCheckBox;
class QComboBox;

namespace morvel {

class FrmRpstoxGto : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRpstoxGto(QWidget* padre = nullptr);

    QComboBox* cmbCC;
    QComboBox* cmbPartida;
    QComboBox* cmbAnio;
    QComboBox* cmbMes;
    QCheckBox* chkInv;
    QComboBox* cmbcalculos;

    // cmbPartida: "(Todos)", then the cost centres of the type chosen in cmbCC (every one,
    // with its type, for "(Todos)").
    void cargar_partidas();

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
