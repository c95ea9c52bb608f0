// "Resumen Cxp": the payables summary window. Filters of the supplier report frame plus the
// document currency, the relation and classification filters and the three report switches;
// a double click on the document of a row opens it in the purchase form.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/cxc_cxp/resumen_cxp.h"

class QCheckBox;

namespace morvel {

class FrmRepCxP : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepCxP(QWidget* padre = nullptr);

    QComboBox* cmbTM = nullptr;
    QComboBox* cmbFiltro = nullptr;
    QComboBox* cmbClas = nullptr;
    QCheckBox* chkpagos = nullptr;
    QCheckBox* chkProv = nullptr;
    QCheckBox* chkProyeccion = nullptr;

    FiltrosCxp filtros() const;
    const TotalesResumenCxp& totales() const { return totales_; }
    // The double click on a cell of the sheet (columns and rows from 1).
    void abrir_celda(int columna, int fila);

private:
    void llenar(Hoja& h);
    TotalesResumenCxp totales_;
};

}  // namespace morvel
