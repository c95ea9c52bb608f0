// The single-line cash-box payment of a sales document (FrmAbonarCaja, "Abonar a Caja"): payment
// lines entered one at a time into a list and saved as one income movement of the cash box; the
// surplus of the new lines becomes a client advance. The document comes in traspaso(); the
// movement to edit (0 for a new one) and the balance still to pay are given by the opener.
//
// FrmAbonoCaja ("Abono a Documentos") lists the movements that paid the document and opens the
// payment form on one of them or on a new one.
#pragma once

#include "sales/caja/abono_caja.h"

#include "sales/caja/vista_recibo.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace morvel {

class FrmAbonarCaja : public QDialog, public MarcoRecibo {
    Q_OBJECT
public:
    FrmAbonarCaja(int id_mov = 0, double monto_abono = 0, QWidget* padre = nullptr);

    QComboBox* cmbTp;
    QPushButton* cmdTP;
    QLineEdit* txtNumero;
    QDateEdit* DtpFecha;
    QLineEdit* txtMonto;
    QLineEdit* txtconcepto;
    QLabel* lblDolar;
    QLineEdit* txtDolar;
    QPushButton* cmdDolar;
    QLineEdit* txtID;
    QCheckBox* chkAnticipo;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QTreeWidget* Lista;
    QLineEdit* txtAbono;
    QLineEdit* txtSobrante;
    QLabel* lblmsg;
    QLineEdit* txtAnticipo;
    QPushButton* cmdAnt;
    QPushButton* cmdRegistrar;
    QPushButton* cmdImprimir;
    QPushButton* cmdSalir;

    int movimiento() const { return id_mov_; }
    double monto_abono() const { return monto_abono_; }
    const ReciboCaja& recibo() const { return recibo_; }
    std::vector<LineaAbonoCaja> lineas() const;

    void Inicializar();
    void totalAbonado();
    void actualizarSaldo();
    void agregar();
    void editar(int fila);
    void eliminar();
    void asociar_anticipo();
    void registrar();
    void imprimirDoc();
    void imprimir();

private:
    void cargar_pagos_movimiento();
    void escribir_linea(int fila, const LineaAbonoCaja& l);
    // True when the rate of the list line is a number.
    bool tasa_legible(int fila) const;
    DocumentoCaja documento() const;

    int id_mov_ = 0;
    double monto_abono_ = 0;
    double monto_nuevo_ = 0;
    int editada_ = 0;  // position of the line being edited, from 1; 0 none
    ReciboCaja recibo_;
    bool hay_recibo_ = false;
};

class FrmAbonoCaja : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbonoCaja(QWidget* padre = nullptr);

    QLabel* lblDoc;
    QLineEdit* txtTotal;
    QLineEdit* txtAbono;
    QLineEdit* txtSaldo;
    QTreeWidget* Lista;
    QPushButton* cmdSalir;

    void Inicializar();
    // Opens the payment form on a row of the list (0 is "(Nuevo)").
    void abrir(int fila);

private:
    double saldo_ = 0;
};

}  // namespace morvel
