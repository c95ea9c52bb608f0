// "Resumen de Ventas": the fiscal sales documents of a period with the clinic's own amount and
// what each one bills for every third party.
#pragma once

#include "core/ui/marco_reporte.h"
#include "lines/clinica/reportes_clinica.h"

namespace morvel {

class FrmResVD : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmResVD(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc;
    QComboBox* cmbVendedor;
    QLineEdit* txtcodcli;
    QLineEdit* txtNomcli;
    QComboBox* cmbStatus;

    FiltroResumenClinica filtro() const;
    // Leaving the client box: its legal name.
    void describir_cliente();
    double buscar_monto(const QString& documento, const QString& clasificacion) const;
    const ResultadoResumenClinica& resultado() const { return resultado_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ResultadoResumenClinica resultado_;
};

}  // namespace morvel
