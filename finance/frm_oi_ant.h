// The surplus choice (FrmOiAnt, "Pagos Adicionales"): a collection's or payment's surplus becomes
// an advance of the party held in a cash box, or other income (other expense on the supplier
// side). It writes nothing: traspaso().banco_cuenta holds the chosen cash box's code when the
// advance is accepted, and is empty otherwise.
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

}  // namespace morvel
