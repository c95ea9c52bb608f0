// "Ventas por Zonas": the window of the sales by zone, division, classification or article,
// with the client's place, classes and seller as filters; the state list narrows the cities and
// a city narrows the zones.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/ventas_zonas.h"

class QCheckBox;

namespace morvel {

class FrmVtaxZona : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmVtaxZona(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc = nullptr;
    QCheckBox* chkResumido = nullptr;
    QComboBox* cmbEdo = nullptr;
    QComboBox* cmbciu = nullptr;
    QComboBox* cmbzona = nullptr;
    QComboBox* cmbdivision = nullptr;
    QComboBox* cmbClas = nullptr;
    QComboBox* cmbvendedor = nullptr;
    QComboBox* cmbAgrupar = nullptr;

    FiltrosVentasZona filtros() const;
    const TotalesVentasZona& totales() const { return totales_; }
    void cargar_zonas();

private:
    void elegir_estado();
    void elegir_ciudad();
    TotalesVentasZona totales_;
};

}  // namespace morvel
