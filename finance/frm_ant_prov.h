// The advance list of a client or supplier (FrmAntProv, "Anticipos"): the advances held in cash
// boxes and the movements that used them, with a running balance. A double click hands the row's
// cash box (traspaso().banco_cuenta) and amount (traspaso_pagos().presupuesto_total) back.
#pragma once

#include <QDialog>

class QCheckBox;
class QTreeWidget;

namespace morvel {

class FrmAntProv : public QDialog {
    Q_OBJECT
public:
    explicit FrmAntProv(QWidget* padre = nullptr);

    QCheckBox* chkRel;
    QTreeWidget* Lista;

    void cargar();
    void elegir();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace morvel
