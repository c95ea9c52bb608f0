// The surplus choice (FrmOiAnt, "Pagos Adicionales"): a collection's or payment's surplus becomes
// an advance of the party held in a cash box, or other income (other expense on the supplier
// side). It writes nothing: traspaso().banco_cuenta holds the chosen cash box's code when the
// advance is accepted, and is empty otherwise; traspaso_pagos().sobrante_elegido says whether a
// choice was accepted at all.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace morvel {

class FrmOiAnt : public QDialog {
    Q_OBJECT
public:
    explicit FrmOiAnt(QWidget* padre = nullptr);

    QLabel* Label2;
    QRadioButton* OptAn;
    QRadioButton* OptOi;
    QComboBox* cmbCB;
    QLineEdit* txtMonto;
    QPushButton* cmdAceptar;

    void aceptar();
};

// What the receivables and payables saves do with a surplus: the registered dialog FrmOiAnt shown
// modally with the surplus in its amount box (the side follows modo_consulta, set by the
// caller). True when the user accepted a choice (banco_cuenta then holds the advance's cash box,
// empty for other income or expense); false when the dialog was closed without one, or is not
// there (after the warning that says so), banco_cuenta then being empty.
bool elegir_sobrante(double sobrante);

}  // namespace morvel
