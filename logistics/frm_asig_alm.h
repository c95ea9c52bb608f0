// "Asignar Almacenista": the orders waiting for a warehouse clerk, the assignment of one order
// (clerk, order type, transport company, driver, priority) and the clerks' work in progress.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmAsigAlm : public QDialog {
    Q_OBJECT
public:
    explicit FrmAsigAlm(QWidget* padre = nullptr);

    QComboBox* cmbFTransporte;
    QPushButton* cmdRefresh;
    QLabel* Label1;
    QTreeWidget* ListaPendientes;
    QTreeWidget* listaAlmacenista;
    QTreeWidget* listaAsignados;
    QGroupBox* Frame1;
    QLineEdit *txtId, *txtIdAlm, *txtAlmacen, *txtDoc, *txtCliente, *txtDireccion, *txtTelefono, *txtComentario, *txtItems,
        *txtProductos, *txtVendedor;
    QTreeWidget* lista;
    QComboBox* cmbAlmacenista;
    QComboBox* cmbPedido;
    QComboBox* cmbTransporte;
    QComboBox* cmbTransportista;
    QLineEdit *txtCodigo, *txtNombre, *txtplaca, *txtVehiculo;
    QCheckBox* chkSitio;
    QPushButton* cmdAsignar;
    QPushButton* cmdSalir;

    void consultarMovimientosPendientes();
    // Copies a pending order into the panel; abrir_panel shows it with the order's lines.
    void elegir_pedido(QTreeWidgetItem* item);
    void abrir_panel();
    void asignar();
    void salir_panel();

private:
    void cargar_transportes_y_choferes();
    void cargar_almacenistas();
    void cargar_pedidos_asignados();
    void cargar_pedidos_en_almacen();
    void cargar_renglones_pedido();
};

}  // namespace morvel
