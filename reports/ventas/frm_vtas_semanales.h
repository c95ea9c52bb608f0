// "Ventas Semanales": the sales of seven-day weeks from a start date, seller by seller.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/ventas_semanales.h"

class QCheckBox;

namespace morvel {

class FrmVtasSemanales : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmVtasSemanales(QWidget* padre = nullptr);

    QCheckBox* chkResumen = nullptr;  // "Resumido"
    QCheckBox* ChkSemana = nullptr;   // "Solo Semanas del Mes" (kept)
    QLineEdit* txtDias = nullptr;     // "Semanas:"
    QComboBox* cmbCobrador = nullptr;
    QComboBox* cmbVendedor = nullptr;
    QCheckBox* chkRet = nullptr;      // "Incluir Retenciones" (kept)
    QCheckBox* chkIva = nullptr;      // "Incluir IVA" (kept)

    // txtDias from the start date: the whole weeks of its month.
    void contar_semanas_mes();
    OpcionesVentasSemanales opciones();
    int vendedores() const { return vendedores_; }

private:
    int vendedores_ = 0;
};

}  // namespace morvel
