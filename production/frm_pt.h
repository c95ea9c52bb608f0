// "Registrar Productos Terminados": an operator's finished products moved from an origin
// warehouse to a destination ("Producidas"), their deviated units into a warehouse of their own
// ("Desviadas"), the correction of the deviated quantity and the annulments.
#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;

namespace morvel {

struct ProductosTerminados;

class FrmPt : public QDialog {
    Q_OBJECT
public:
    explicit FrmPt(QWidget* padre = nullptr);
    ~FrmPt() override;

    QTabWidget* SSProd;
    QComboBox* CmbOrigen;
    QLineEdit* txtCodart;
    QLineEdit* txtDescArt;
    QLineEdit* txtCantidad;  // stock of the origin
    QDateEdit* DtpFI;
    QDateEdit* DtpFF;
    QCheckBox* chkFF;  // the end date is given
    QTimeEdit* DtpHora1;
    QTimeEdit* DtpHora2;
    QLineEdit* txtCodTrab;
    QLineEdit* txtNombre;
    QComboBox* cmbDpto;
    QComboBox* cmbClas;
    QPushButton* cmdClas;
    QLineEdit* txtTipo;
    QLineEdit* txtPedido;
    QLineEdit* txtProducido;
    QLineEdit* txtObser;
    QComboBox* cmbAlmacen;
    QPushButton* cmdAdd;
    QPushButton* cmdEli;
    QPushButton* cmdSalir;
    // "Desviadas"
    QLineEdit* txtCdes;
    QComboBox* cmbAlmd;
    QLineEdit* txtobserD;
    QLineEdit* txtIdD;
    QLabel* lblCdes;  // "Cantidad Desviada:": a click corrects a saved deviated quantity
    QPushButton* cmdAdd2;
    QPushButton* cmdEli2;
    QPushButton* cmdSalir2;

public slots:
    void guardar();
    void anular();
    void guardar_desviadas();
    void anular_desviadas();
    // The click on a label; only "Cantidad Desviada:" goes on, to the correction.
    void etiqueta_pulsada(QLabel* etiqueta);
    // The product typed: Enter looks it up; leaving the box shows its description and stock.
    void buscar_producto();
    void producto_dejado();
    // The worker a typed text names (a number, or the first word of one worker's name or
    // surname) in traspaso().trabajador_id, 0 when none or several: no search, no box changed.
    void validar_trabajador(const QString& texto);
    void cargar_tipos_tarea();
    void elegir_tipo_tarea();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cargar();
    void leer(ProductosTerminados& r) const;
    void mostrar_existencia();
    std::unique_ptr<ProductosTerminados> guardado_;
};

}  // namespace morvel
