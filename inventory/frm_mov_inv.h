// The stock movement form "Movimientos de Inventarios": a movement's header and its line grid,
// entered by hand and saved, confirmed, annulled, deleted or excluded from accounting. It opens on
// the movement named by traspaso(): movimiento_inventario_id (0 for a new one) of almacen_actual
// in the direction movimiento_signo (a loaded movement runs in its header's own direction; a new
// one in the opener's), keeps that key as its own and hands it over again to each form it opens.
// The main window's toolbar calls Guardar, Eliminar and imprimir.
#pragma once

#include <QWidget>

#include "inventory/movimientos_manuales.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace morvel {

class EtiquetaBoton;
class ModeloGridInventario;

class FrmMovInv : public QWidget {
    Q_OBJECT
public:
    explicit FrmMovInv(QWidget* padre = nullptr);

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLineEdit* txtMov;
    QComboBox* cmbAlmacen;
    QComboBox* cmbMov;
    QComboBox* CmbSalida;
    QDateEdit* DTPFecha;
    QComboBox* cmbClasificacion;
    QLineEdit* txtCodTrab;
    QLineEdit* txtNombre;
    QComboBox* cmbtipodoc;
    QLineEdit* txtNrofact;
    QComboBox* cmbDpto;
    QComboBox* cmbObras;
    QComboBox* cmbVehiculo;
    QComboBox* cmbChofer;
    QCheckBox* chkDev;
    QLineEdit* txtComentarios;
    QLabel* lblStatus;
    EtiquetaBoton* Label2;  // "Fecha:": changes the date of a saved movement
    EtiquetaBoton* Label7;  // "Chofer:": changes the driver of a confirmed movement
    QPushButton* cmdAdd;
    QPushButton* cmdBuscar;
    QPushButton* cmdCancelar;
    QPushButton* cmdSalir;
    QPushButton* cmdConfirmar;
    QPushButton* cmdAvanzado;
    QPushButton* cmdNC;
    QPushButton* cmdNE;
    QPushButton* cmdPDespacho;
    QPushButton* cmdSeguimiento;
    QPushButton* cmdVeh;
    QPushButton* cmdFact;
    QPushButton* cmdDpto;
    QTableView* GridInventario;

    ModeloGridInventario& modelo() { return *modelo_; }

    // Loads the form for its movement (what opening does).
    void cargar();
    void buscar_datos();
    void limpiar_pantalla();
    void limpiar_grid();
    void cmb_mov(int signo);
    // Enter in a grid cell: the article entry in the code column, then the line total.
    void entrar_celda(int fila, int columna);
    // Leaving a quantity cell: the stock check of exits.
    void salir_cantidad(int fila);
    // The grid's keys: Down in the lot column adds a line, Up removes an empty last line,
    // Delete deletes a line.
    void tecla_grid(int tecla, int fila, int columna);
    void validar_trabajador_caja();

public slots:
    void Guardar();
    void Eliminar();
    void imprimir();
    void confirmar();
    void excluir_contabilidad();
    void cambiar_fecha();
    void cambiar_chofer();
    void agregar();
    void buscar();
    void cancelar();
    void lineas_de_movimiento();
    void lineas_de_departamento();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void guardar_inventario();
    void anular();
    void eliminar_mov();
    void editando(bool si);
    void detalle_grid(LineaMovimiento l, const QDate& fecha);
    MovimientoManual datos() const;
    int numero_mostrado() const;
    int signo_mostrado() const;
    QString estado_mostrado() const;
    bool confirmado_mostrado() const;
    void llenar_choferes(const QVariant& incluir = {});
    // The choices of a new line's location cell: the locations of the movement's warehouse.
    QStringList ubicaciones_del_movimiento() const;
    void mostrar_nombre_solicitante();
    bool buscar_solicitante(bool vaciar_si_nada);
    void abrir(const QString& nombre, const QString& titulo);
    // Sets the hand-over values of the movement (number, warehouse, direction) from the form's
    // own, for the form about to be opened.
    void entregar_movimiento() const;

    ModeloGridInventario* modelo_;
    // The movement on screen: its number (0 for a new one), warehouse and direction. Other forms
    // overwrite the hand-over values while this one stays open, so the form never reads them back.
    int mi_id_ = 0;
    int almacen_ = 0;
    int signo_ = 0;
    // The direction the opener gave: that of a new movement.
    int signo_apertura_ = 0;
    int id_movimiento_relacionado_ = 0;
    int almacen_relacionado_ = 0;
};

}  // namespace morvel
