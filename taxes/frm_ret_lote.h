// "Retenciones": a client's IVA or ISLR withholding voucher recorded on the sales documents
// handed in pagos_seleccionados (ISLR when permiso_retenciones is -1).
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "taxes/retenciones_lote.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmRetLote : public QDialog {
    Q_OBJECT
public:
    explicit FrmRetLote(QWidget* padre = nullptr);
    ~FrmRetLote() override;

    VistaHoja* fpLista;
    QComboBox* cmbISLR;
    QLineEdit* txtNroComp;
    QDateEdit* DtpFecha;  // empty: its minimum date
    QPushButton* cmdAceptar;
    QPushButton* CmdSalir;

    double porcentaje_concepto = 0;

    Hoja& hoja() { return *hoja_; }
    void cargar_datos_ret();
    void registrar();

private:
    std::unique_ptr<Hoja> hoja_;
    std::vector<DocumentoRetencionLote> documentos_;
    bool islr_ = false;
};

}  // namespace morvel
