// The entry of one collection or payment as the account windows (VentanaCuenta) and the payment
// dialog of one document (FrmPagos) show it: the controls all of them have, under the names all
// of them give them, and the events they handle alike.
#pragma once

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace morvel {

struct ControlesEntradaPago {
    QLineEdit* txtSaldo = nullptr;
    QComboBox* cmbFp = nullptr;
    QComboBox* cmbidcb = nullptr;  // the hidden id of the cash or bank account chosen
    QComboBox* cmbBanco = nullptr;
    QComboBox* cmbIDB = nullptr;  // the hidden id of cmbBanco's bank
    QPushButton* cmdBanco = nullptr;
    QLineEdit* txtNroDepCh = nullptr;
    QDateEdit* DtpFecha = nullptr;
    QLineEdit* txtMonto = nullptr;
    QCheckBox* chkDiferido = nullptr;
    QTreeWidget* Lista2 = nullptr;  // the movements recorded
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEliminar = nullptr;
    QPushButton* cmdAnticipo = nullptr;
};

// cmbBanco keeps its hidden id in cmbIDB (emparejar_listas); cmdBanco opens the banks window and
// reads the banks again, the one chosen before staying chosen. The controls of `e` exist already.
void conectar_banco_movimiento(QWidget* ventana, const ControlesEntradaPago& e);

}  // namespace morvel
