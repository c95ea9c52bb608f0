// The editors of the small code tables: FrmNac (key and description: states, divisions,
// professions, destinations, carriers, deductions, brands, departments) and FrmUnidad (key,
// description and quantity: units and presentations). The opener names the table in
// tabla_codigos and the mode in contexto_menu().tabla_codigos_modo (non-zero: the window closes
// after the first save, leaving the saved key in busqueda_codigo).
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

struct TablaCodigo;

class EditorCodigos : public QDialog {
    Q_OBJECT
public:
    QTreeWidget* Lista;
    QLineEdit* txtDescripcion;
    QLineEdit* txtCantidad = nullptr;  // FrmUnidad only
    QPushButton* cmdAdd;
    QPushButton* cmdDel;
    QPushButton* cmdImportar;
    QPushButton* cmdSalir = nullptr;  // FrmUnidad only

    void llenar_lista();
    void guardar();
    void eliminar();
    void importar();
    int clave_editada() const { return clave_; }

protected:
    EditorCodigos(bool con_cantidad, QWidget* padre);

private:
    void elegir(QTreeWidgetItem* item);
    const TablaCodigo* tabla_ = nullptr;
    QString nombre_;
    int clave_ = 0;
};

class FrmNac : public EditorCodigos {
    Q_OBJECT
public:
    explicit FrmNac(QWidget* padre = nullptr);
};

class FrmUnidad : public EditorCodigos {
    Q_OBJECT
public:
    explicit FrmUnidad(QWidget* padre = nullptr);
};

}  // namespace morvel
