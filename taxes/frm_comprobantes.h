// The IVA ("Retención Iva", FrmRetIVa) and ISLR ("Retención ISLR", FrmIslr) withholding vouchers
// of the supplier in documento_proveedor under the voucher number in retencion_porcentaje.
#pragma once

#include <QDialog>
#include <memory>

#include "taxes/comprobantes_retencion.h"

class QCheckBox;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmComprobanteRetencion : public QDialog {
    Q_OBJECT
public:
    FrmComprobanteRetencion(bool islr, QWidget* padre);
    ~FrmComprobanteRetencion() override;

    QPushButton* cmdEnvio;
    QPushButton* cmdTerceros;
    QCheckBox* chkPagar;
    QPushButton* cmdExcel;
    QPushButton* cmdVp;
    QPushButton* cmdSalir;
    VistaHoja* fpReporte;
    QCheckBox* ChkMC = nullptr;        // ISLR only: the half-letter sheet
    VistaHoja* fpReporteMC = nullptr;  // ISLR only

    Hoja& hoja() { return *hoja_; }
    Hoja& hoja_media_carta() { return *hoja_mc_; }
    const ResultadoComprobante& resultado() const { return resultado_; }
    void cargar_comprobante();
    void asignar_tercero();
    void enviar_comprobante_correo();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool islr_;
    QString proveedor_;
    QString comprobante_;
    std::unique_ptr<Hoja> hoja_;
    std::unique_ptr<Hoja> hoja_mc_;
    ResultadoComprobante resultado_;
};

class FrmRetIVa : public FrmComprobanteRetencion {
    Q_OBJECT
public:
    explicit FrmRetIVa(QWidget* padre = nullptr) : FrmComprobanteRetencion(false, padre) {}
};

class FrmIslr : public FrmComprobanteRetencion {
    Q_OBJECT
public:
    explicit FrmIslr(QWidget* padre = nullptr) : FrmComprobanteRetencion(true, padre) {}
};

}  // namespace morvel
