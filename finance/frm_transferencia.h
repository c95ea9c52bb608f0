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

    QLabel *Label1, *Label2, *Label7, *Label8, *lblidMov, *lblComp, *lblConc, *lblDolar, *pLogo;
    QLineEdit* txtDolar;
    // The payment types, shown instead of cmbFp when the company closes cash with the special
    // payment (setting abono).
    QComboBox* cmbTp;
    QCheckBox* ChkDifIng;
    QPushButton *cmdAdd, *cmdImprimir, *cmdReimp, *cmdSalir;

    // The transfer as the form holds it.
    Transferencia transferencia() const;
    void guardar_transferencia();
    void imprimir_comprobante();
    void reimprimir_cheque();
    // The beneficiary of the stored transfer (both movements), as the fields hold it.
    void cambiar_beneficiario();
    // The amount the cash closing holds for a payment type: contexto_menu().caja_cuentas, each
    // entry "descripcion" (the payment type) and "monto"; "0" when none matches.
    void valorTp(const QString& tipo_pago);
    bool modo_tipo_pago() const { return modo_tipo_pago_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool event(QEvent* evento) override;
    // the opener's menu code is back in place when the form closes
    void done(int resultado) override;

private:
    void cargar_transferencia(int id_egreso);
    void imprimir_cheque(int id_egreso, const QString& comprobante);
    // The printable voucher of the expense `id_egreso`.
    void mostrar_comprobante(int id_egreso);

    QString menu_opener_;  // menu_codigo_actual() when the form opened
    std::vector<LineaComprobante> documentos_;
    int id_egreso_ = 0;
    bool cargado_ = false;
    bool modo_tipo_pago_ = false;
    // the second beneficiary (a payee) of the transfer: none is id "" and name "0"
    QString id_benef2_, beneficiario2_ = QStringLiteral("0");
};

}  // namespace morvel
