// Paying documents out of an advance held in a cash box (FrmAntCli, "Anticipo de Clientes" /
// "Anticipo a Proveedores"): the documents handed over in traspaso_pagos().pagos_seleccionados,
// the amount spread over them, and one movement that pays them and consumes the advance.
// contexto_menu().banco_movimiento holds the saved movement's id when it closes (0 when none).
#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace morvel {

class FrmAntCli : public QDialog {
    Q_OBJECT
public:
    explicit FrmAntCli(QWidget* padre = nullptr);

    QLabel* lblCliente;
    QLineEdit* txtSel;
    QComboBox* cmbCB;
    QDateEdit* DtpFecha;
    QLineEdit* txtDisponible;
    QPushButton* Label3;
    QLineEdit* txtSaldo;
    QTableWidget* fpCxC;
    QLineEdit* txtTotal;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;

    void elegir_caja();
    void cargar_documentos_anticipo(double monto);
    double calcular_total_abonado();
    void guardar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool cliente() const;
};

}  // namespace morvel
