// "Cambio de Despacho ": the dispatch status, driver, transport company and print mark of one
// order (movimiento_inventario_id, almacen_actual), saved with a history row of the new status.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmCambioDespacho : public QDialog {
    Q_OBJECT
public:
    explicit FrmCambioDespacho(QWidget* padre = nullptr);

    QLineEdit *txtId, *txtIdAlm, *txtAlmacen, *txtDoc, *txtCliente, *txtDireccion, *txtTelefono, *txtComentario, *txtPedido,
        *txtBultos, *txtMesas;
    QComboBox* cmbStatus2;
    QComboBox* cmbImprimir;
    QComboBox* cmbTransporte;
    QComboBox* cmbTransportista;
    QLineEdit *txtCodigo, *txtNombre, *txtplaca, *txtVehiculo;
    QTreeWidget* lista;
    QPushButton* cmdAsignar;
    QPushButton* cmdSalir;
    QPushButton* cmdLogistica;

    void consultarPedido();
    void asignar();
    void salir();

private:
    QString tipo_almacenista_;
    QString codigo_almacenista_;
};

}  // namespace morvel
