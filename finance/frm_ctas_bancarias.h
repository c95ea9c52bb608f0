// FrmCtasBancDet ("Cuentas Bancarias"): every bank account and cash box with its balance at a date;
// the place to edit accounts, open their ledgers, record vouchers and transfers and import
// accounts. FrmCtasBancarias: the editor of one account (traspaso().banco_cuenta; empty for a
// new one).
#pragma once

#include <QDialog>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmCtasBancarias : public QDialog {
    Q_OBJECT
public:
    explicit FrmCtasBancarias(QWidget* padre = nullptr);

    QLineEdit *txtCodigo, *txtDescripcion, *txtCC;
    QComboBox *cmbCB, *cmbidcb, *cmbSucursal;
    QCheckBox* chkCaja;
    QLineEdit *txtporctc, *txtporctd, *txtporcIslr, *txtmontoTr, *txtporc, *txtMM, *txtBs;
    QPushButton *cmdBancos, *cmdAceptar, *cmdEli, *cmdSalir, *cmdNroCheques, *cmdCheque, *cmdSaldos;

    void cargar_cuenta();
    void guardar();
    void eliminar();
    void buscar_cuenta_contable(bool con_dialogo);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void abrir_bancos();
    void llenar_bancos();
};

class FrmCtasBancDet : public QWidget {
    Q_OBJECT
public:
    explicit FrmCtasBancDet(QWidget* padre = nullptr);

    QComboBox *cmbMoneda, *CmbSaldos, *cmbVer;
    QLineEdit* txtValor;
    QDateEdit* DtpFecha;
    QPushButton *cmdImportar, *cmdTrans, *cmdIng, *cmdEgr, *cmdMovBan, *cmdModificar;
    QTreeWidget* Lista;
    VistaHoja* fpReporte;  // the printable copy of the list (F6, F7)
    Hoja& hoja() { return *hoja_; }

    ~FrmCtasBancDet() override;
    void cargar_saldos_cuentas();
    QString codigo_elegido() const;
    void importar_cuentas();

public slots:
    void VerReporte();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void abrir_editor(const QString& codigo);
    void comprobante(bool ingreso);
    void movimientos(bool hijo);
    bool llenando_ = false;
    std::unique_ptr<Hoja> hoja_;
};

}  // namespace morvel
