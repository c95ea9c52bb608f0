// "I.A.E": the classes of the municipal tax on economic activities, listed, added, changed and
// deleted. Opened by the article-type form, which refills its class list when this closes.
#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmLae : public QDialog {
    Q_OBJECT
public:
    explicit FrmLae(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QGroupBox* Frame1;
    QLineEdit* txtCodigo;
    QLineEdit* txtDes;
    QLineEdit* txtporc;
    QLineEdit* txtmut;
    QLineEdit* txtaut;
    QLineEdit* txtrebaja;
    QPushButton* cmdguardar;
    QPushButton* cmdEli;
    QPushButton* cmdSalir;

    void cargar_lista();
    void limpiar_texto();
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void eliminar();
};

}  // namespace morvel
