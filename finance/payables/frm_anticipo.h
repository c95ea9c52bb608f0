// The advance form (FrmAnticipo, "Anticipos Proveedores"): one egress for one payee out of one
// bank account or cash box (an expense relation, its withholdings, an advance), or, opened by
// the batch collections, the income of a batch of collected sales documents.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace morvel {

class FrmAnticipo : public QDialog {
    Q_OBJECT
public:
    explicit FrmAnticipo(QWidget* padre = nullptr);

    QComboBox* cmbCB;
    QComboBox* cmbidcb;
    QComboBox* cmbFp;
    QLineEdit* txtNroDepCh;
    QDateEdit* DTPFecha;
    QComboBox* cmbClasificacion;
    QLabel* lblBenef;
    QLineEdit* txtcodBenef;
    QLineEdit* txtDescBenef;
    QLineEdit* txtCC;
    QLabel* lblDescripcc;
    QLineEdit* txtconcepto;
    QLineEdit* txtMonto;
    QCheckBox* ChkCaja;
    QCheckBox* ChkEndosable;
    QCheckBox* chkDiferido;
    QCheckBox* chkrecargo;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QPushButton* cmdReimp;
    QStatusBar* Barra;

    int id_movimiento_actual = 0;
    QString comprobante_actual;

    bool modo_cobranza() const;
    void agregar();
    void guardar_egreso_anticipo();
    void guardar_cobranza_lote();
    void reimprimir();
    void buscar_beneficiario_anticipo();
    void leer_nombre_beneficiario();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void imprimir_cheque(bool reimpresion);
};

}  // namespace morvel
