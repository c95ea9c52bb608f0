// The forms of the currency schema: currencies ("Monedas"), the currencies in use ("Monedas a
// utilizar ") and the dated values of one currency ("Valor MultiMoneda"), and the currency
// values of one document ("MultiMonedas").
#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class VistaHoja;
class Hoja;

class FrmMMoneda : public QDialog {
    Q_OBJECT
public:
    explicit FrmMMoneda(QWidget* padre = nullptr);
    QLineEdit* txtID;
    QLineEdit* txtCodigo;
    QLineEdit* txtDescripcion;
    QLineEdit* txtSimbolo;
    QPushButton* cmdGuardar;
    QPushButton* cmdEliminar;
    QTreeWidget* ListaMM;

    void consultarMonedas();
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void eliminar();
};

class FrmMMAsignar : public QDialog {
    Q_OBJECT
public:
    explicit FrmMMAsignar(QWidget* padre = nullptr);
    QLineEdit* txtID;
    QComboBox* cmbMoneda;
    QComboBox* cmbAccion;
    QPushButton* cmdAdd;
    QPushButton* cmdValor;
    QPushButton* cmdEliminar;
    QTreeWidget* ListaMM;

    void consultarMonedas();
    void consultarMm();
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void eliminar();
    void valor();
};

class FrmMMValor : public QDialog {
    Q_OBJECT
public:
    explicit FrmMMValor(QWidget* padre = nullptr);
    QDateEdit* DtpFecha;
    QLineEdit* txtMonto;
    QLineEdit* txtId;
    QPushButton* cmdAdd;
    QPushButton* cmdEliminar;
    QPushButton* cmdSalir;
    QTreeWidget* Lista;

    void consultarMMValor();
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void eliminar();
};

// The value of the movement described by the currency service's movement context in each
// currency in use: rate and converted amount; the rates may be corrected and stored.
class FrmMM : public QDialog {
    Q_OBJECT
public:
    explicit FrmMM(QWidget* padre = nullptr);
    ~FrmMM() override;
    VistaHoja* fpMM;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

    Hoja& hoja();
    void cargar_grilla_monedas();
    void leer_tasas_grilla();
    void guardar();

private:
    Hoja* hoja_;
};

}  // namespace morvel
