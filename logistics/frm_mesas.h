// "Mesas": the dispatch tables of the warehouse (`mesas`): number, name and location.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmMesas : public QDialog {
    Q_OBJECT
public:
    explicit FrmMesas(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QLineEdit *txtId, *txtDescrip, *txtUbicacion;
    QPushButton *cmdAdd, *cmdEliminar, *cmdSalir;

    void cargar_mesas();
    void limpiar_mesa();
    // Double click on a row (0 is "(Nuevo)").
    void elegir(int fila);
    void guardar();
    void eliminar();
};

}  // namespace morvel
