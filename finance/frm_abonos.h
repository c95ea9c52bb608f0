// One payment spread by hand over several pending documents (FrmAbonos, "Abonos" / "Abono a
// proveedores"): the documents handed over in traspaso_pagos().pagos_seleccionados, an amount per
// document, and one movement with a line per document paid.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class FrmAbonos : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbonos(QWidget* padre = nullptr);

    QLabel* lblCliente;
    QTableWidget* fpCxc;
    QLineEdit* txtTotal;
    QComboBox* cmbFp;
    QLineEdit* txtNroDepCh;
    QComboBox* cmbCB;
    QLineEdit* txtconcepto;
    QDateEdit* DTPFecha;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    void Consultar();
    void totalizar_abonos();
    void guardar();
    // The amount of a row (column "Abono"), kept between 0 and the row's balance.
    void fijar_abono(int fila, double monto);

private:
    bool cliente() const;
    QString documentos_abonados_;
};

}  // namespace morvel
