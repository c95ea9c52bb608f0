// "Obras": the works listed, added, changed and deleted, each with its cost centre, amount,
// receipts and balance. The value in traspaso().obra_id, when above 0, limits the form to the
// works of that cost centre.
#pragma once

#include "lines/obras/obras.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmObras : public QDialog {
    Q_OBJECT
public:
    explicit FrmObras(QWidget* padre = nullptr);

    QTreeWidget* Lista;
    QGroupBox* fraSeleccion;
    QLineEdit* txtId;
    QLineEdit* txtDesc;
    QLineEdit* txtObs;
    QDateEdit* DtpFi;
    QDateEdit* DtpFf;  // at its minimum date it holds no date
    QComboBox* cmbCC;
    QLineEdit* txtMonto;
    QLineEdit* txtAbono;
    QLineEdit* txtSaldo;
    QPushButton* cmdAdd;
    QPushButton* CmdEli;
    QPushButton* cmdSalir;

    // Refills the list ("(Nuevo)" first) and returns to browsing.
    void cargar_lista_obras();
    // Double-click: loads the row into the fields.
    void cargar_fila(QTreeWidgetItem* item);
    void guardar();
    void eliminar();

private:
    // The change right of the menu code last opened (the works entry by default), which saving
    // and deleting both ask.
    bool con_permiso();
    std::vector<Obra> obras_;
    int centro_ = 0;
};

}  // namespace morvel
