// "Análisis CXC" and its debt detail ("Detalle de la deuda"): the window of the receivables
// analysis by zone, seller or collector, and the printout dialog a double click on a row of its
// projection opens.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/cxc_cxp/analisis_cxc.h"

class QCheckBox;
class QLabel;

namespace morvel {

class FrmAnaCxc : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmAnaCxc(QWidget* padre = nullptr);

    QComboBox* cmbDoc = nullptr;
    QComboBox* cmbAgrupar = nullptr;
    QComboBox* cmbFiltrar = nullptr;
    QCheckBox* chkProyeccion = nullptr;
    QLineEdit* txtValor = nullptr;
    QLabel* Label4 = nullptr;

    OpcionesAnalisisCxc opciones() const;
    // The double click on a row of the sheet (from 1).
    void abrir_fila(int fila);

private:
    void llenar(Hoja& h);
};

class FrmDetDeuda : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmDetDeuda(QWidget* padre = nullptr);
};

}  // namespace morvel
