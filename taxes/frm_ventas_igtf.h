// "Asignar IGTF a Factura": the IGTF charges of the document being entered, one row per
// payment modality of pagos_igtf; "Guardar" takes the dates and amounts back with their
// charges, "Salir" leaves the entries as they were.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmVentasIGTF : public QDialog {
    Q_OBJECT
public:
    explicit FrmVentasIGTF(QWidget* padre = nullptr);
    ~FrmVentasIGTF() override;

    VistaHoja* fpIgtf;
    QLabel* lblTotal;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    Hoja& hoja() { return *hoja_; }
    void mostrar_pagos_igtf();
    // "Guardar": the rows back into pagos_igtf, whole or not at all; closes the dialog when taken.
    bool actualizar_pagos_igtf();

private:
    Hoja* hoja_;
};

}  // namespace morvel
