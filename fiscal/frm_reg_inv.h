// FrmRegInv ("Registra Movimientos en Inventario"): posts to stock the day's documents of a
// type that are not posted yet (traspaso().tipo_doc_seleccionado, fecha_reporte_hasta).
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmRegInv : public QDialog {
    Q_OBJECT
public:
    explicit FrmRegInv(QWidget* padre = nullptr);

    QComboBox* cmbAlmacen;
    QCheckBox* chkTodos;
    QTreeWidget* Lista;
    QPushButton* cmdProcesar;
    QPushButton* cmdSalir;

    void cargar_renglones_sin_inventario();
    void procesar();
};

}  // namespace morvel
