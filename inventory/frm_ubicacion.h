// "Ubicación de Almacenes": the locations of the warehouse traspaso().almacen_actual, the placing
// of its lines without location ("Ubicar", FrmUbicar) and the opening balance ("Saldo Inicial").
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmUbicacion : public QDialog {
    Q_OBJECT
public:
    explicit FrmUbicacion(QWidget* padre = nullptr);

    QLineEdit* txtPasillo;
    QLineEdit* txtEstante;
    QLineEdit* txtRepisa;
    QLineEdit* txtDescripcion;
    QLineEdit* txtCodigo;
    QCheckBox* chkVenta;
    QCheckBox* chkCompra;
    QCheckBox* chkProduccion;
    QTreeWidget* Lista;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QPushButton* CmdSaldo;
    QPushButton* cmdAsignar;
    QPushButton* cmdSalir;

public slots:
    void listar_ubicaciones();
    void elegir(int fila);  // the double click on a row (0: "(Nuevo)")
    void guardar();
    void eliminar();
    void saldo_inicial();
    void ubicar();
};

// "Registro de productos sin ubicación": the warehouse's lines without location, placed into
// traspaso().ubicacion_actual.
class FrmUbicar : public QDialog {
    Q_OBJECT
public:
    explicit FrmUbicar(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QCheckBox* chkTodos;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

public slots:
    void listar_renglones_sin_ubicacion();
    void procesar();
};

}  // namespace morvel
