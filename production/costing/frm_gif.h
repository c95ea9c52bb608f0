// "Costos Indirectos de Fabricación": keeps the indirect manufacturing costs (table cif).
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmGiF : public QDialog {
    Q_OBJECT
public:
    explicit FrmGiF(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QComboBox* cmbAlmacen;
    QLineEdit* txtcodart;
    QLineEdit* txtdescArt;
    QLineEdit* txtMonto;
    QLineEdit* txtrArt;
    QLineEdit* txtdArt;
    QPushButton* cmdAgr;
    QPushButton* cmdEli;
    QPushButton* cmdSalir;

    int seleccionado() const { return seleccionado_; }

public slots:
    void cargar_lista_cif();
    void mostrar_registro();
    void guardar();
    void eliminar();
    // The Delete key on the list: the selected row, after the question.
    void eliminar_item();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void limpiar_campos();
    void buscar_articulo(QLineEdit* caja, QWidget* siguiente);
    void describir(QLineEdit* caja, QLineEdit* descripcion);
    int seleccionado_ = 0;
    bool busco_ = false;
};

}  // namespace morvel
