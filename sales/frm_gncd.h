// The discount credit note form (FrmGNCD, "Nota de Crédito por descuento"): a credit note that
// grants a discount on one sales document, for a percentage of its subtotal or a subtotal typed,
// at the rate of the discount article chosen as motive (sales/notas.h).
//
// Hand-over values, set by the opener before showing the form modally:
//   traspaso().documento_tipo, documento_numero   the noted sales document
// After a registered note: documento_tipo / documento_numero name the note and
// documento_proveedor holds the client key (type letter, blank, code).
#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmGNCD : public QDialog {
    Q_OBJECT
public:
    explicit FrmGNCD(QWidget* padre = nullptr);

    QDateEdit* DtpEmision;
    QLineEdit* txtDoc;
    QLineEdit* txtSubtotalDA;
    QLineEdit* txtIvaDA;
    QLineEdit* txttotalDA;
    QLineEdit* txtSaldo;
    QComboBox* cmbModalidad;
    QLabel* lblMod;
    QComboBox* cmbtipodoc;
    QLineEdit* txtNrofact;
    QLineEdit* txtnrocontrol;
    QDateEdit* DTPFecha;
    QDateEdit* DTPVence;
    QDateEdit* DTPDeclaracion;
    QLineEdit* txtObser;
    QLabel* Label1_5;  // "Motivo:": a click opens the article master, then the motives again
    QComboBox* cmbMotivo;
    QComboBox* cmbArt;
    QLineEdit* txtpdcto;
    QLineEdit* txtSubtotal;
    QLineEdit* txtIva;
    QLineEdit* txtTotal;
    QLabel* Label10;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    void serie_elegida();
    void aplicar_porcentaje_descuento();
    void calcular_totales_nota();
    void registrar();
    // The motives: the discount articles, the first one chosen.
    void cargar_motivos_descuento();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString letra() const;
    QString articulo() const;
    bool automatica_ = false;
    int articulo_elegido_ = 0;
};

}  // namespace morvel
