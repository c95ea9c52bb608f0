// "Articulos en Compras por Período": the purchase documents of a period, one row per document
// or one row per line.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/compras/compras_documento.h"

class QCheckBox;

namespace morvel {

class FrmComxAr : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmComxAr(QWidget* padre = nullptr);

    QComboBox* cmbSerie = nullptr;
    QComboBox* cmbDoc = nullptr;
    QCheckBox* chkResumen = nullptr;
    QCheckBox* chkProductos = nullptr;
    QCheckBox* chkComen = nullptr;

    FiltrosComprasDocumento filtros() const;
};

}  // namespace morvel
