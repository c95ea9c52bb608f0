// The cash desk's payment types (FrmTipoPago, "Tipo Pago"): the list, one type edited at a time
// and the bulk change of the percentages.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmTipoPago : public QDialog {
    Q_OBJECT
public:
    explicit FrmTipoPago(QWidget* padre = nullptr);

    QLineEdit* txtId;
    QLineEdit* txtDesc;
    QCheckBox* chkEfectivo;
    QLineEdit* txtAumento;
    QLineEdit* txtDescuento;
    QTreeWidget* Lista;
    QPushButton* cmdAdd;
    QPushButton* CmdTodos;
    QPushButton* cmdSalir;

    void listar_tipos_pago();
    void elegir(QTreeWidgetItem* fila);
    void guardar();
    void todos();
};

}  // namespace morvel
