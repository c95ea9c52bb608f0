// FrmTransferencia ("Transferencia"): money moved between two of the company's accounts. The
// opener sets contexto_menu().banco_modo (the expense id of a stored transfer, 0 for a new one),
// banco_movimiento 0, traspaso().banco_cuenta (the paying account to preselect) and
// retenciones_documento (documents the expense pays: "tipo;numero;proveedor" in "documento",
// "descripcion", "monto"; the last record empty), then shows it modally.
#pragma once

#include "finance/comprobantes_banco.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmTransferencia : public QDialog {
    Q_OBJECT
public:
    explicit FrmTransferencia(QWidget* padre = nullptr);

    QComboBox *cmbBancoE, *cmbBancoEID, *cmbBancoI, *cmbBancoIID, *cmbFp, *cmbClasificacion, *cmbObras;
    QLabel *Label1, *Label2, *Label8, *lblidMov, *lblComp, *lblConc;
    QCheckBox* chkDTPFecha;
    QDateEdit* DTPFecha;
    QLineEdit *txtNroDepCh, *txtMonto, *txtconcepto, *txtcodBenef, *txtDescBenef, *txtDolar, *txtcompEgr;
    QCheckBox *chkDiferido, *ChkDifIng, *ChkEndosable, *chkrecargo;
    QPushButton *cmdAdd, *cmdImprimir, *cmdReimp, *cmdSalir;

    // The transfer as the form holds it.
    Transferencia transferencia() const;
    void guardar_transferencia();
    void imprimir_comprobante();
    void reimprimir_cheque();
    // The beneficiary of the stored transfer (both movements), as the fields hold it.
    void cambiar_beneficiario();

private:
    void cargar_transferencia(int id_egreso);
    void imprimir_cheque(int id_egreso, const QString& comprobante);

    std::vector<LineaComprobante> documentos_;
    int id_egreso_ = 0;
};

}  // namespace morvel
