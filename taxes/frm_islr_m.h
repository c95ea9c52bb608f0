// "ISLR": one ISLR withholding over several purchase documents of the supplier handed over in
// documento_proveedor.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmIslrM : public QDialog {
    Q_OBJECT
public:
    explicit FrmIslrM(QWidget* padre = nullptr);

    QComboBox* CmbMes;
    QComboBox* cmbAnio;
    QCheckBox* chkRet;
    QPushButton* cmdVer;
    QComboBox* cmbIslr;
    QDateEdit* DtpFecha;  // empty: its minimum date
    QLineEdit* txtComprobante;
    QTreeWidget* Lista;
    QCheckBox* chktodos;
    QLineEdit* txtISLRM;
    QLineEdit* txtporcISLR;
    QLineEdit* txtRetenido;
    QLineEdit* txtStndo;
    QLineEdit* txtTotalIslr;
    QPushButton* cmdConfirmar;

    double monto_minimo = 0;

    void cargar_documentos_mes();
    void calcular_monto_base();
    void cargar_concepto();
    void calcular_retencion();
    void confirmar();
    bool fecha_vacia() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString proveedor_;
};

}  // namespace morvel
