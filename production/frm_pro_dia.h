// "Producción Diaria": one production run of an article, for an order or a formula, with its
// operator, department, task, times, machine, lot and the materials it consumes.
#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace morvel {

class Hoja;
class VistaHoja;
struct ProduccionDiaria;

class FrmProDia : public QDialog {
    Q_OBJECT
public:
    explicit FrmProDia(QWidget* padre = nullptr);
    ~FrmProDia() override;

    QLineEdit* txtNro;
    QLineEdit* txtNroOrden;
    QDateEdit* DtpFI;
    QTimeEdit* DtpHora1;
    QDateEdit* DtpFF;
    QTimeEdit* DtpHora2;
    QLineEdit* txtHora;
    QLineEdit* txtCodTrab;
    QLineEdit* txtNombre;
    QLineEdit* txtcodart;
    QLineEdit* txtDescArt;
    QLineEdit* txtCodigo;
    QLineEdit* txtCant;   // "Cantidad Producida"
    QLineEdit* txtTotal;  // "Cantidad Real"
    QLineEdit* txtLote;
    QLineEdit* txtObser;
    QComboBox* cmbAlmacen;
    QComboBox* cmbDpto;
    QComboBox* cmbClas;
    QComboBox* cmbMaquina;
    QCheckBox* chkDerivados;
    QLabel* lblAlmacen;  // "lblEtiqueta10": the warehouse's caption
    VistaHoja* fpDetalles;
    QPushButton* cmdAdd;
    QPushButton* cmdEli;
    QPushButton* cmdAjuste;
    QPushButton* cmdOpe;     // "...": more operators of the run
    QPushButton* cmdVerMas;  // "Ver más": the continuous production of the saved run  // "Ajustar": the adjustment of the saved run

    Hoja& grilla() { return *grilla_; }

public slots:
    // Opens the run the shared values name: a saved entry (movimiento_inventario_id in
    // almacen_actual), else a new run for the order produccion_orden_numero with its pending
    // quantity and the formula's materials.
    void cargar();
    void guardar();
    void anular();
    void validar_trabajador_caja();
    // The warehouse caption follows the "Derivados" box: the main article leaves it.
    void cambiar_derivados();
    // Opens the adjustment window over the saved run (modify right and supervisor key first).
    void abrir_ajuste_orden();
    void abrir_operadores();
    void ver_mas();

private:
    void llenar_materiales(const ProduccionDiaria& p);
    void leer(ProduccionDiaria& p) const;
    std::unique_ptr<Hoja> grilla_;
    int entrada_ = 0;
    int almacen_entrada_ = 0;
    QString uuid_;              // the derived run on screen; empty for none
    double cantidad_anterior_ = 0;  // what the saved derived run consumed
};

}  // namespace morvel
