// The withholding concepts window "Retenciones" (ISLR or IVA, chosen by permiso_retenciones),
// the voided voucher numbers "Retenciones Anuladas" and the declaration-date dialog.
#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmRetenciones : public QDialog {
    Q_OBJECT
public:
    explicit FrmRetenciones(QWidget* padre = nullptr);

    QLineEdit* txtDesc;
    QLineEdit* txtPorc;
    QLineEdit* txtCodFiscal;
    QLineEdit* txtMonto;
    QLineEdit* txtStndo;
    QLineEdit* txtccV;
    QLineEdit* txtccC;
    QPushButton* cmdAdd;
    QPushButton* CmdSalir;
    QTreeWidget* Lista;

    int id_retencion = 0;
    bool islr() const { return islr_; }

    void cargar_lista_retenciones();
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void buscar_cuenta(QLineEdit* caja, QWidget* siguiente);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool islr_ = false;
};

class FrmRetAnu : public QDialog {
    Q_OBJECT
public:
    explicit FrmRetAnu(QWidget* padre = nullptr);

    QDateEdit* DtpFecha;
    QLineEdit* txtnro;
    QLineEdit* txtmotivo;
    QPushButton* cmdAdd;
    QPushButton* CmdSalir;
    QTreeWidget* Lista;

    int id_anulada = 0;

    void cargar_lista_anuladas();
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void eliminar(QTreeWidgetItem* item);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool islr_ = false;
};

// Declaration mode (fecha_declaracion holds a date): the declaration date of the IVA withheld
// on the sales document named by documento_tipo/documento_numero. Closing mode (Null): a new
// administrative closing row.
class FrmFDec : public QDialog {
    Q_OBJECT
public:
    explicit FrmFDec(QWidget* padre = nullptr);

    QDateEdit* DTPFecha;
    QLabel* Label1;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    void guardar();

private:
    bool cierre_ = false;
};

}  // namespace morvel
