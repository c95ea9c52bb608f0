// "Reporte de ISLR 2" (FrmrIslr2) and "Impuestos Municipales" (FrmRImpMun): the summaries of
// the second ISLR withholding and of the municipal taxes of a period, one design.
#pragma once

#include "core/ui/marco_reporte.h"

class QComboBox;

namespace morvel {

class FrmResumenRetencion : public MarcoReporte {
    Q_OBJECT
public:
    // `municipal`: the municipal tax summary; otherwise the ISLR 2 summary.
    FrmResumenRetencion(bool municipal, QWidget* padre = nullptr);

    QComboBox* cmbModulo;
    QComboBox* cmbRet;

private:
    void llenar(Hoja& h);
    bool municipal_;
};

class FrmrIslr2 : public FrmResumenRetencion {
    Q_OBJECT
public:
    explicit FrmrIslr2(QWidget* padre = nullptr) : FrmResumenRetencion(false, padre) {}
};

class FrmRImpMun : public FrmResumenRetencion {
    Q_OBJECT
public:
    explicit FrmRImpMun(QWidget* padre = nullptr) : FrmResumenRetencion(true, padre) {}
};

}  // namespace morvel
