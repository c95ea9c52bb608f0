// The continuous production windows: "Operadores por producción" (the operators of a daily
// production), "Producción Continua" (the daily records of a production and its cost) and
// "Producción Diaria" of a continuous production (one day's consumptions).
#pragma once

#include "production/continuous/produccion_continua.h"
#include "production/encabezado_registro_produccion.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace morvel {

class FrmOperPd : public QDialog {
    Q_OBJECT
public:
    explicit FrmOperPd(QWidget* padre = nullptr);
    QGroupBox* Frame1;
    QLineEdit* txtCodTrab;
    QLineEdit* txtNombre;
    QComboBox* cmbActividad;
    QLineEdit* txtHora;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
    QTreeWidget* Lista;
public slots:
    void cargar_operadores();
    void abrir_fila();
    void guardar();
    void eliminar();
    void buscar_trabajador();
    // The worker a typed text names (a number, or the first word of one worker's name or
    // surname) in traspaso().trabajador_id, 0 when none or several: no search, no box changed.
    void validar_trabajador(const QString& texto);
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    int editada_ = -1;  // the operator being edited (0-based); -1 for a new one
    void cerrar_edicion();  // no operator open for editing: the boxes emptied and disabled
};

class FrmContinuaProd : public QDialog {
    Q_OBJECT
public:
    explicit FrmContinuaProd(QWidget* padre = nullptr);
    QLabel* lblProducto;
    QTreeWidget* listaMovimientos;
    QLineEdit* txtCa;
    QLineEdit* txtCn;
    QPushButton* cmdActualizar;
public slots:
    void cargar_movimientos();
    void cargar_costos();
    void actualizar();
    void abrir_registro();
private:
    int mi_id_ = 0;
    int almacen_ = 0;
    QString articulo_;
    QDate fecha_;
    double cantidad_ = 0;
};

class FrmProdDiaAdic : public QDialog, public ControlesRegistroProduccion {
    Q_OBJECT
public:
    explicit FrmProdDiaAdic(QWidget* padre = nullptr);
    RegistroDiario& registro() { return r_; }
public slots:
    void guardar();
    void eliminar_componente(int fila);
    void articulo_componente(int fila);
    // The worker a typed text names (a number, or the first word of one worker's name or
    // surname) in traspaso().trabajador_id, 0 when none or several: no search, no box changed.
    void validar_trabajador(const QString& texto);
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    void mostrar();
    void leer();
    void preparar(int fila);
    RegistroDiario r_;
    bool viep_ = false;
    bool llenando_ = false;
};

}  // namespace morvel
