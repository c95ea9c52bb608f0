// "Chofer": the drivers master (`chofer`): code, name, vehicle, plate, status, external-transport
// mark and telephone. A driver picked from the list is changed, "(Nuevo)" gives a new one.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmChofer : public QDialog {
    Q_OBJECT
public:
    explicit FrmChofer(QWidget* padre = nullptr);

    QLineEdit *txtCodigo, *txtDes, *txtVeh, *txtPla, *txtTel, *txtId;
    QComboBox* cmbstatus;
    QCheckBox* chkTransporte;
    QTreeWidget* Lista;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    void listar_choferes();
    void mostrar_chofer(int id, const QString& codigo, const QString& nombre, const QString& vehiculo, const QString& placa,
                        const QString& status, int externo, const QString& telefono);
    // Double click on a row of Lista (0 is "(Nuevo)").
    void elegir(int fila);
    void guardar_chofer();
};

}  // namespace morvel
