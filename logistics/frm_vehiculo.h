// "Vehículo": the company's vehicles with their plate, description and usual driver.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmVehiculo : public QDialog {
    Q_OBJECT
public:
    explicit FrmVehiculo(QWidget* padre = nullptr);

    QLineEdit* txtPlaca;
    QLineEdit* txtDescripcion;
    QComboBox* cmbChofer;
    QLineEdit* txtId;
    QPushButton* cmdAdd;
    QPushButton* cmdDel;
    QPushButton* cmdSalir;
    QTreeWidget* Lista;

public slots:
    void guardar();
    void eliminar();
    void mostrar(QTreeWidgetItem* item);

private:
    void cargar_vehiculos();
    void limpiar_vehiculo();
};

}  // namespace morvel
