// "Orden de Producción": one production order, its responsible, formula, product, warehouse and
// dates, its material lines and the entries it has produced.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimeEdit;
class QToolBar;
class QTreeWidget;

namespace morvel {

class Hoja;
class VistaHoja;
struct OrdenProduccion;
struct RenglonOrden;

class FrmOrdenProducc : public QDialog {
    Q_OBJECT
public:
    explicit FrmOrdenProducc(QWidget* padre = nullptr);
    ~FrmOrdenProducc() override;

    QToolBar* Toolbar1;
    QMenu* mnuAvanzado;  // the drop-down of "Avanzado.": tasks, status check, labour, closing
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;  // "Cantidades Producidas"
    QLineEdit* txtNro;
    QDateEdit* DtpFI;
    QTimeEdit* DtpHora;
    QDateEdit* DTPFin;
    QLabel* lblStatus;
    QLineEdit* txtCodTrab;
    QLineEdit* txtNombre;
    QLineEdit* txtTipo;
    QLineEdit* txtPedido;
    QLineEdit* txtCodigo;
    QLineEdit* txtDescrip;
    QLineEdit* txtCant;
    QLineEdit* txtProd;
    QLineEdit* txtPend;
    QLineEdit* txtObser;
    QLineEdit* txtCodart;
    QLineEdit* txtDescArt;
    QLineEdit* txtLote;
    QLineEdit* txtMedida;
    QComboBox* cmbAlmacen;
    QCheckBox* chkBatch;
    QTreeWidget* Lista;  // "Cantidades Producidas": Id, Fecha, Hora, Cantidad and the hidden IdDet
    VistaHoja* fpDetalles;
    QPushButton* cmdGuardar;
    QPushButton* cmdDet;  // "Detalles >>>": the material details (supervisor key to show)

    Hoja& grilla() { return *grilla_; }

public slots:
    void buscar_datos();
    // The worker a typed text names (a number, or the first word of one worker's name or
    // surname) in traspaso().trabajador_id, 0 when none or several: no search, no box changed.
    void validar_trabajador(const QString& texto);
    // "Buscar": the production order lookup, then the chosen order.
    void buscar_orden_produccion();
    void nueva_orden_produccion();
    void guardar_orden_produccion();
    void anular_orden_produccion();
    void cancelar_orden_produccion();
    void verificar_estatus();
    void cerrar_orden();
    // The lines of the order in txtNro, or of the formula for txtCant when it is "(Nuevo)".
    void cargar_renglones_orden(const QString& numero);
    // Takes the formula whose id stands in txtCodigo (or asks the formula lookup when empty).
    void elegir_formula();
    // A double click on the produced list: the daily production form on that entry, or on a new
    // run for the pending quantity; then the list, the status and the lines follow.
    void abrir_produccion(int fila);
    // "Registrar Tareas": the task list of this main order ("No es un producto terminado" for a task).
    void registrar_tareas();
    // The captions "Pedido:" (the document search), "Producto:" (the article search) and
    // "Cantidad a Producir:" (the new quantity of a saved pending order).
    void elegir_pedido();
    // A toolbar button or an entry of the advanced menu, by its object name.
    void accion_barra(const QString& nombre);
    void elegir_producto();
    void cambiar_cantidad();

    // "Guardar" of the details: the lines of the saved order.
    void guardar_renglones();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void agregar_renglon_vacio();
    void eliminar_renglon(int fila);
    // Empties the form; `aplicar_grilla` false leaves the grid's layout to the lines that follow.
    void limpiar(bool aplicar_grilla = true);
    void habilitar_datos_orden(bool si);
    void cargar_cantidades_producidas(int op_id);
    // The given lines in the grid.
    void mostrar_renglones_orden(const std::vector<RenglonOrden>& renglones);
    void leer_renglones(OrdenProduccion& o) const;
    std::unique_ptr<Hoja> grilla_;
};

}  // namespace morvel
