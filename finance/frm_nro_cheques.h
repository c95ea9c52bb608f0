// FrmNroCheques ("Chequeras"): the cheque numbers of the account traspaso().banco_cuenta; "Generar"
// registers a series, "Ver" lists the free numbers (all of them with "Ver Usados").
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmNroCheques : public QDialog {
    Q_OBJECT
public:
    explicit FrmNroCheques(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QLineEdit *txtdesde, *txtHasta;
    QCheckBox* chkVer;
    QPushButton *cmdVer, *cmdAceptar;

    void ver();
    void generar();

private:
    QString cuenta_;
};

}  // namespace morvel
