// The classification editor "Clasificación" (FrmClasif) for the kind that the opener names in
// traspaso().tabla_codigos_largo, and the external sellers "Vendedores Externos" (FrmVenEx).
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QLabel;

namespace morvel {

class FrmClasif : public QDialog {
    Q_OBJECT
public:
    explicit FrmClasif(QWidget* padre = nullptr);
    QTreeWidget* Lista;
    QLineEdit* txtDescripcion;
    QLineEdit* txtMonto;
    QLabel* lblMonto;
    QPushButton* cmdAdd;
    QPushButton* cmdDel;
    QPushButton* cmdImportar;
    QPushButton* cmdSalir;

    void elegir(int fila);
    void guardar();
    void eliminar();
    void importar();

private:
    void cargar_clasificaciones();
    int clase_ = 0;
    int id_clasificacion_ = 0;
};

class FrmVenEx : public QDialog {
    Q_OBJECT
public:
    explicit FrmVenEx(QWidget* padre = nullptr);
    QLineEdit *txtCod, *txtNom, *txtDir, *txtCor, *txtTel1, *txtTel2, *txtcomi, *txtId;
    QComboBox* cmbstatus;
    QTreeWidget* Lista;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    void mostrar_vendedor_externo(int fila);
    void guardar_vendedor();

private:
    void vaciar();
    void cargar_vendedores_externos();
};

}  // namespace morvel
