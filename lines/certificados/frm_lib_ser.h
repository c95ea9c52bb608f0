// "Liberar seriales": finds the certificates on a tape by part of a serial and takes the marked
// ones out of their tape.
#pragma once

#include <QDialog>

class QCheckBox;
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
    QCheckBox* chkTodos;  // "Marcar Todos": marks or unmarks every listed certificate
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

    void buscar_seriales();
    // Serial and model 35 % of the list's width each, tape 10 %, date 20 %.
    void ajustar_columnas();
    bool hay_marcados() const;
    void liberar();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace morvel
