// "Resumen CxC": the receivables summary window. The client box, the period and the currency of
// the report frame, plus the date the period runs on, the document type, the seller, the
// document currency and the layout switches; a double click on a document row opens it in the
// sales form.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/cxc_cxp/resumen_cxc.h"

class QCheckBox;

namespace morvel {

class FrmRepCxc : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepCxc(QWidget* padre = nullptr);

    QComboBox* cmbFecha = nullptr;
    QComboBox* cmbDoc = nullptr;
    QComboBox* cmbvendedor = nullptr;
    QComboBox* cmbTM = nullptr;
    QCheckBox* chkProv = nullptr;
    QCheckBox* chkProyeccion = nullptr;
    QCheckBox* chkRet = nullptr;
    QCheckBox* chkPagos = nullptr;
    QCheckBox* chkNE = nullptr;

    FiltrosCxc filtros() const;
    const TotalesResumenCxc& totales() const { return totales_; }
    const ResumenGeneralCxc& general() const { return general_; }
    // The double click on a cell of the sheet (columns and rows from 1).
    void abrir_celda(int columna, int fila);

private:
    void llenar(Hoja& h);
    TotalesResumenCxc totales_;
    ResumenGeneralCxc general_;
};

}  // namespace morvel
