// The branches dialog "Campus": lists the company's branches (`campus`), adds and edits them.
#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class Conexion;

struct Sucursal {
    int id = 0;  // 0: a new branch
    QString des, dir, tel1, tel2, email;
};
QList<Sucursal> listar_sucursales(Conexion& c);
// Inserts (id 0) or updates the branch; the values are stored as typed. Returns its id.
int guardar_sucursal(Conexion& c, const Sucursal& s);

class FrmCampus : public QDialog {
    Q_OBJECT
public:
    explicit FrmCampus(QWidget* padre = nullptr);
    QTreeWidget* ListCampus;
    QLineEdit* txtCamId;
    QLineEdit* txtCamDes;
    QLineEdit* txtCamDir;
    QLineEdit* txtCamTel1;
    QLineEdit* txtCamTel2;
    QLineEdit* txtCamCorreo;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;

    void cargar_lista_sucursales();
    void agregar_fila_sucursal(const QString& id, const QString& nombre, const QString& direccion, const QString& tel1,
                               const QString& tel2, const QString& correo);
    void elegir(QTreeWidgetItem* item);
    void aceptar();
    void guardar_sucursal();
};

}  // namespace morvel
