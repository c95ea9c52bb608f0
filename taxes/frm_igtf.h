// "IGTF": the IGTF payment modalities with their rates and fiscal payment codes, listed,
// added, changed and deleted (rights of the withholding settings' IGTF button).
#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmIgtf : public QDialog {
    Q_OBJECT
public:
    explicit FrmIgtf(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QGroupBox* fraSeleccion;
    QLineEdit* txtId;
    QLineEdit* txtDescripcion;
    QLineEdit* txtCodFiscal;
    QLineEdit* txtValor;
    QPushButton* cmdGuardar;
    QPushButton* cmdEli;
    QPushButton* cmdSalir;

    // Refills the list ("(Nuevo)" first) and returns to browsing.
    void listar_tasas_igtf();
    void cargar_fila(QTreeWidgetItem* item);
    void guardar();
    void eliminar();
};

}  // namespace morvel
