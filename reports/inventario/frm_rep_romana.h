// "Reporte Romana": the weighbridge report window.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/inventario/romana.h"

class QCheckBox;

namespace morvel {

class FrmRepRomana : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepRomana(QWidget* padre = nullptr);

    QComboBox* cmbMov = nullptr;
    QCheckBox* ChkResumido = nullptr;

    FiltrosRomana filtros() const;
    const TotalesRomana& totales() const { return totales_; }

private:
    TotalesRomana totales_;
};

}  // namespace morvel
