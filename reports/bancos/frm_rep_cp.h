// "Compromisos de Pagos": the payment commitment report, in summary ("Resumido ") or by period
// ("Por Período", with the overdue instalments); opening it marks the fully paid commitments.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/bancos/compromisos_pago.h"

class QCheckBox;

namespace morvel {

class FrmRepCP : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepCP(QWidget* padre = nullptr);

    QComboBox* cmbstatus = nullptr;
    QComboBox* cmbVer = nullptr;
    QComboBox* cmbCompromiso = nullptr;
    QComboBox* CmbClas = nullptr;

    FiltrosCompromisos filtros() const;
    const TotalesCompromisos& totales() const { return totales_; }

private:
    void llenar(Hoja& h);
    TotalesCompromisos totales_;
};

// "Estado de Cuentas": the account statement of the commitments, one line each ("Resumido") or
// each with its instalments.
class FrmRComPagos : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRComPagos(QWidget* padre = nullptr);

    QComboBox* cmbCompromiso = nullptr;
    QComboBox* cmbstatus = nullptr;
    QCheckBox* chkAportes = nullptr;

    FiltrosCompromisos filtros() const;

private:
    void llenar(Hoja& h);
};

// Fills a status list: "(Todos)" then each distinct status of the commitments.
void cargar_status_compromisos(QComboBox* combo);

}  // namespace morvel
