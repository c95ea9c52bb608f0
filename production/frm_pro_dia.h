// "Producción Diaria": one production run of an article, for an order or a formula, with its
// operator, department, task, times, machine, lot and the materials it consumes.
#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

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
    QLineEdit* txtDescrip;  // the formula's description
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
    QLabel* lblCantidad;  // "lblEtiqueta4": "Cantidad Producida:", a click changes a saved run's quantity
    VistaHoja* fpDetalles;
    QPushButton* cmdAdd;
    QPushButton* cmdEli;
    QPushButton* cmdAjuste;  // "Ajustar": the adjustment of the saved run
    QPushButton* cmdDet;     // "Detalles >>>": shows or hides the materials (supervisor key to show)
    QPushButton* cmdMas;     // "Ver más": the continuation of the saved run
    QPushButton* cmdOpe;     // "...": the run's operators
    QPushButton* cmdCla;     // "...": the task types
    QPushButton* cmdSalir;

    Hoja& grilla() { return *grilla_; }

    // The grid's keys: Enter in the code looks the article up, Enter or Down in "Merma" of the
    // last row with a code adds a row, Up on a row without code drops the last row, Delete
    // removes a row that is not fixed (a saved line is deleted by the next save), F1 edits the
    // row's lot and expiry.
    bool eventFilter(QObject* o, QEvent* e) override;
    // Leaving a cell: an empty code keeps the cell; the warehouse typed gives the row its id; for
    // a batch formula the real quantity becomes the sum of the quantities.
    void salir_celda(int columna, int fila, int fila_nueva);
    void sumar_cantidad_real();
    void detalles_lote(int fila);
    void eliminar_renglon(int fila);

public slots:
    // Opens the run the shared values name: a saved entry (movimiento_inventario_id in
    // almacen_actual), else a new run for the order produccion_orden_numero with its pending
    // quantity and the formula's materials.
    void cargar();
    void guardar();
    void anular();
    void validar_trabajador_caja();
    // The worker a typed text names (a number, or the first word of one worker's name or
    // surname) in traspaso().trabajador_id, 0 when none or several: no search, no box changed.
    void validar_trabajador(const QString& texto);
    // The warehouse caption follows the "Derivados" box: the main article leaves it.
    void cambiar_derivados();
    void mostrar_detalles();
    // Toggles the material grid (the details).
    void ocultar_detalles();
    void ver_mas();
    void abrir_operadores();
    void editar_tipos_tarea();
    // cmbClas: "(Seleccione)" and the task types (classifications of kind 2).
    void cargar_tipos_tarea();
    // txtTotal from the produced quantity (times the batch yield for a batch formula); a new run
    // also has its materials rebuilt for that quantity.
    void calcular_cantidad_real();
    // The order typed in txtNroOrden: its formula, product and machine, and for a new run the
    // materials for the produced quantity.
    void cargar_orden_caja();
    // The order lookup (Enter in txtNroOrden).
    void elegir_orden_produccion();
    // The formula lookup (Enter in txtCodigo): for a new run also its product and materials.
    void buscar_formula();
    // "Producto:": the article lookup names the product.
    void elegir_producto();
    // A new produced quantity for the saved run: the real quantity, the materials rescaled and the
    // run saved again, with its audit row.
    void cambiar_cantidad_producida();
    // Opens the adjustment window over the saved run (modify right and supervisor key first).
    void abrir_ajuste_orden();

protected:
    // Shown or activated: the menu code of the rights it checks.
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void llenar_materiales(const ProduccionDiaria& p);
    // A row without material; `modelo`, a row already prepared, lends it its warehouse list, else
    // the list is read (and `almacenes`, when given, receives the descriptions of its warehouses
    // and of those `tambien` names, read with it).
    void preparar_fila(int fila, int modelo = 0, QHash<int, QString>* almacenes = nullptr, const QList<int>& tambien = {});
    void agregar_fila();
    void leer(ProduccionDiaria& p) const;
    std::unique_ptr<Hoja> grilla_;
    int entrada_ = 0;
    int almacen_entrada_ = 0;
    QString uuid_;              // the derived run on screen; empty for none
    // The entry the form was opened on (for a derived run, that derived entry; else the run's
    // entry): what "Anular" annuls, with the movements linked to it.
    int entrada_mostrada_ = 0;
    int almacen_mostrado_ = 0;
    double cantidad_anterior_ = 0;  // what the saved derived run consumed
    std::vector<int> eliminados_;   // saved material lines removed from the grid
};

}  // namespace morvel
