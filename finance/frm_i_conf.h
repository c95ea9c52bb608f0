// FrmIConf ("Información "): the observation and the second beneficiary (a payee) of a bank
// voucher or a transfer; they reach the database with the next save of the movement.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace morvel {

class FrmIConf : public QDialog {
    Q_OBJECT
public:
    FrmIConf(const QString& id_benef2, const QString& beneficiario2, const QString& observacion, QWidget* padre = nullptr);

    QLineEdit *txtcodBenef, *txtDescBenef, *txtconcepto;
    QPushButton *cmdAceptar, *cmdSalir;

protected:
    // In the payee's code: Enter and F4 search the payees, F5 opens the payee master.
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace morvel
