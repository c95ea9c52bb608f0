// "Iva Adicional": the additional IVA of an import purchase, a rate of a chosen letter at a
// chosen date applied to the taxable subtotal. It works on traspaso_importacion()'s percentage
// and amount; "Salir" puts back the values it found.
#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmIvaA : public QDialog {
    Q_OBJECT
public:
    explicit FrmIvaA(QWidget* parent = nullptr);

    QDateEdit* DTPFecha;
    QLineEdit* txtSubtotal;
    QComboBox* cmbIva;
    QLineEdit* txtpIva;
    QLineEdit* txttIva;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

public slots:
    void calcular_iva_adicional();
    void salir();

private:
    double porcentaje_inicial_ = 0, monto_inicial_ = 0;
};

}  // namespace morvel
