// The form "Dólar $": lists the dollar rates and adds, corrects and deletes them.
#pragma once

#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmDolar : public QDialog {
    Q_OBJECT
public:
    explicit FrmDolar(QWidget* padre = nullptr);

    QGroupBox* Frame1;
    QDateEdit* DtpFecha;
    QLineEdit* txtMonto;
    QLineEdit* txtMonto2;
    QLineEdit* txtId;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QPushButton* cmdSalir;
    QTreeWidget* Lista;

    void cargar_tasas_dolar();
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void eliminar();
};

}  // namespace morvel
