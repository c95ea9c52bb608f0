// "Liberar seriales": finds the certificates on a tape by part of a serial and takes the marked
// ones out of their tape.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmLibSer : public QDialog {
    Q_OBJECT
public:
    explicit FrmLibSer(QWidget* padre = nullptr);

    QLineEdit* txtBuscar;
    QTreeWidget* listaSerial;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

    void buscar_seriales();
    void liberar();
};

}  // namespace morvel
