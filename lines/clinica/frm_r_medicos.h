// "Reporte por Médicos": the sales documents of a period grouped by the doctor of each one.
#pragma once

#include "core/ui/marco_reporte.h"
#include "lines/clinica/reportes_clinica.h"

class QCheckBox;

namespace morvel {

class FrmRMedicos : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRMedicos(QWidget* padre = nullptr);

    QLineEdit* txtCodigo;  // one doctor's number
    QLabel* lblNombre;
    QCheckBox* chkDoc;

    // Enter or F4 in the doctor box.
    void buscar_medico();
    const TotalesReporteMedicos& totales() const { return totales_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TotalesReporteMedicos totales_;
};

}  // namespace morvel
