// The supervisor-key prompt "Acceso": collects a key and nothing else. Whether the key is
// valid and who it belongs to is decided by autorizar_con_clave_supervisor (core/permisos.h).
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmClave : public QDialog {
    Q_OBJECT
public:
    explicit FrmClave(QWidget* padre = nullptr);

    QLabel* Label1;
    QLineEdit* txtClave;
    QPushButton* cmdAceptar;
    QPushButton* CmdSalir;

    // The key typed, trimmed; empty unless the prompt was accepted.
    QString clave() const { return clave_; }

private:
    void aceptar();
    void salir();
    QString clave_;
};

// Shows the prompt modally (through the dialog seam) and returns its key.
QString mostrar_frm_clave(QWidget* padre);

}  // namespace morvel
