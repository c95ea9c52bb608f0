// "Gastos Adicionales": the catalogue of additional purchase costs (serv_aduana) that the
// customs services of a purchase are charged from. The five entries the schema creates cannot
// be deleted.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmGA : public QDialog {
    Q_OBJECT
public:
    explicit FrmGA(QWidget* parent = nullptr);

    QTreeWidget* Lista;     // Id, Descripción, Cta Cble, Porc(%), Obligatorio; first item "(Nuevo)"
    QGroupBox* fraEdicion;  // "Seleccione"
    QLineEdit* txtId;
    QLineEdit* txtDesc;
    QLineEdit* txtccResul;
    QLabel* lblccResul;
    QLineEdit* txtporc;
    QCheckBox* chkObli;
    QPushButton* cmdAdd;
    QPushButton* cmdEli;
    QPushButton* cmdSalir;

    void cargar_lista_gastos();

public slots:
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void eliminar();
    void buscar_cuenta();
    // The account's description, on leaving the account box.
    void describir_cuenta();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void limpiar_campos_gasto();
};

}  // namespace morvel
