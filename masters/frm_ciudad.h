// The cities of one state (FrmCiudad: the state in agenda_id, the caption in tabla_codigos) and
// the sales zones of one city (frmZonas: the city in contexto_menu().zona_modo, 0 for the zones
// that belong to no city).
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmCiudad : public QDialog {
    Q_OBJECT
public:
    explicit FrmCiudad(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QLineEdit* txtDescripcion;
    QComboBox* cmbEdo;
    QPushButton* cmdAdd;
    QPushButton* cmdDel;
    QPushButton* cmdEli;
    QPushButton* cmdImportar;
    QPushButton* cmdSalir;

    void llenar_lista();
    void guardar();
    void eliminar_simple();   // "-"
    void eliminar();          // "Eliminar"
    void importar();
    void elegir(QTreeWidgetItem* item);
    int clave_editada() const { return clave_; }

private:
    int clave_ = 0;
};

class frmZonas : public QDialog {
    Q_OBJECT
public:
    explicit frmZonas(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QLineEdit* txtcodigo;
    QLineEdit* txtDescrip;
    QPushButton* cmdAdd;
    QPushButton* cmdEli;
    QPushButton* cmdImportar;
    QPushButton* cmdSalir;

    void inicializar_lista();
    void llenar_lista();
    void guardar();
    void eliminar();
    void importar();
    void elegir(QTreeWidgetItem* item);
    int clave_editada() const { return clave_; }

private:
    int ciudad_ = 0;
    int clave_ = 0;
};

}  // namespace morvel
