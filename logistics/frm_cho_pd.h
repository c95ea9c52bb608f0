// "Pre-Despacho": how an order leaves the warehouse (transport company, comment, order type,
// driver with identity, name, plate and vehicle), read from and written back to the pre-dispatch
// hand-over values; the window that opened it stores them.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmChoPD : public QDialog {
    Q_OBJECT
public:
    explicit FrmChoPD(QWidget* padre = nullptr);

    QComboBox* cmbTransporte;
    QLineEdit* txtComentario;
    QComboBox* cmbPedido;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;
    QComboBox* cmbTransportista;
    QLineEdit *txtCodigo, *txtNombre, *txtplaca, *txtVehiculo;

    void aceptar();
};

}  // namespace morvel
