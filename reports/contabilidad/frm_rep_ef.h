// "Estados Financieros": the statement of financial position, the income statement, the
// cash-flow statement and the statement of changes in equity of a period.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/contabilidad/estados_financieros.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace morvel {

class FrmRepEF : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepEF(QWidget* padre = nullptr);

    QComboBox* cmbEF;
    QComboBox* txtNivel;
    QCheckBox* chkAcum;
    QCheckBox* chkTro;
    QCheckBox* chkCierre;
    QCheckBox* chkReajuste;
    QCheckBox* chkVer;
    QCheckBox* chkResumen;
    QPushButton* cmdFE;

    OpcionesEstado opciones();
    // The choice of statement moves the period (the books' first or last entry, the month).
    void elegir_estado(int indice);
    // The figures of the last statement of accounts built.
    const CifrasEstado& cifras() const { return cifras_; }

private:
    void llenar(Hoja& h);
    CifrasEstado cifras_;
    QList<int> longitudes_;
};

}  // namespace morvel
