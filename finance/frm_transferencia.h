// FrmTransferencia ("Transferencia"): money moved between two of the company's accounts. The
// opener sets contexto_menu().banco_modo (the expense id of a stored transfer, 0 for a new one),
// banco_movimiento 0, traspaso().banco_cuenta (the paying account to preselect) and
// retenciones_documento (documents the expense pays: "tipo;numero;proveedor" in "documento",
// "descripcion", "monto"; the last record empty), then shows it modally.
#pragma once

#include "finance/campos_banco.h"
#include "finance/comprobantes_banco.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmTransferencia : public QDialog, public CamposMovimiento {
    Q_OBJECT
public:
    explicit FrmTransferencia(QWidget* padre = nullptr);

    QLabel *Label1, *Label2, *Label8, *lblidMov, *lblComp, *lblConc;
    QLineEdit* txtDolar;
    QCheckBox* ChkDifIng;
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
    bool cargado_ = false;
};

}  // namespace morvel
