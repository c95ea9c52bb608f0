// "Seleccione la Opción": how a pending order is dispatched: with automatic discharge of its
// stock or manually with invoices; the choice opens the document-closing window in that mode.
#pragma once

#include <QDialog>

class QPushButton;

namespace morvel {

class FrmDesOP : public QDialog {
    Q_OBJECT
public:
    explicit FrmDesOP(QWidget* padre = nullptr);

    QPushButton* Image1;
    QPushButton* Imgvta;
    QPushButton* cmdSalir;

    // 1: automatic discharge, 2: manual discharge.
    void elegir(int opcion);
};

}  // namespace morvel
