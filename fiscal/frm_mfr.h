// FrmMFR ("Máquina Fiscal"): loads a stand-alone fiscal machine's daily Z report as sales
// documents of one series.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmMFR : public QDialog {
    Q_OBJECT
public:
    explicit FrmMFR(QWidget* padre = nullptr);

    QGroupBox* Frame1;
    QComboBox* cmbtipodoc;
    QDateEdit* DTPFecha;
    QPushButton* cmdMA;
    QPushButton* cmdDA;
    QPushButton* cmdMS;
    QComboBox* cmbCte;
    QComboBox* cmbProducto;
    QLineEdit* txtnroini;
    QLineEdit* txtnrofin;
    QLineEdit* txtExento;
    QLineEdit* txtSubtotal;
    QLineEdit* txtIva;
    QLineEdit* txtTotal;
    QLineEdit* txtNroZ;
    QCheckBox* chkSec;
    QLabel* lblSec;
    QPushButton* cmdGuardar;
    QPushButton* cmdSalir;

    void cargar_clientes();
    void cargar_productos();
    void buscar_facturas();
    void producto_mf(const QString& codigo, const QString& descripcion);
    void calcular_totales();
    void guardar();

private:
    void cambiar_dia(int dias);
    void limpiar_conservando();
};

}  // namespace morvel
