// frmTrab ("Trabajador"): the worker master with its tabs "Datos Básicos" and "Otros Datos"
// (the additional fields), and FrmAdicTrab ("Campos Adicionales"), which defines a new
// additional field for every worker.
#pragma once

#include "payroll/trabajadores.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;
class QTreeWidget;

namespace morvel {

class FrmTrab : public QDialog {
    Q_OBJECT
public:
    explicit FrmTrab(QWidget* padre = nullptr);

    QToolBar* Barra;
    QGroupBox* fraSeleccione;
    QLineEdit *txtCodigo, *txtCedula, *txtNombre, *txtApellido;
    QTabWidget* SSTab1;
    QLineEdit *txtDireccion, *txttel1, *txttel2, *txtRif, *txtcomision, *txtSueldo, *txtConsulta, *txtEstudio;
    QDateEdit *DTPNacimiento, *DTPingreso, *DTPEgreso, *DTPVcto;
    QComboBox *cmbedocivil, *cmbsexo, *cmbCondicion, *cmbTipot, *cmbCargo, *cmbTurno;
    QCheckBox *chknac, *chkVendedor, *chkCobrador, *chkInstalador, *chkChofer;
    QPushButton *cmbIr, *cmbirt, *cmdirtu;
    QGroupBox* FraDoc;
    QRadioButton *optSocio, *OptAgregado, *OptNgo;
    QLabel* lblFechaTrab;
    // "Otros Datos"
    QTreeWidget* lista;
    QLineEdit *txtdescrip, *txtvalor;
    QDateEdit* dtpfecha;
    QPushButton *cmdAgregar, *cmdGuardar;

    // The toolbar by position: 1 Incluir, 2 Guardar, 3 Buscar, 4 Eliminar, 5 Imprimir, 6 Cancelar, 7 Salir.
    void accion_barra(int posicion);
    void habilitar_edicion(bool habilitado);
    bool validar_campos() const;
    void guardar_trabajador();
    void eliminar_trabajador();
    // The lookup by identity number or id in txtCedula (leaving the box).
    void buscar();
    void llenar_combo_cargos();
    void llenar_combo_turnos();
    void cargar_datos_adicionales();
    void guardar_dato_adicional();
    // A click on an additional field of the list.
    void elegir_dato_adicional();
    // Activation: the consulting-rooms labels and the worker handed over in trabajador_id.
    void activar();

    QString clave_adicional, tipo_adicional;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Trabajador trabajador_en_pantalla() const;
    void guardar_trabajador_bd(const Trabajador& t);
    void mostrar(const Trabajador& t);
    void vaciar();
    void catalogo(QComboBox* combo, const QString& formulario, int tipo);
};

class FrmAdicTrab : public QDialog {
    Q_OBJECT
public:
    explicit FrmAdicTrab(QWidget* padre = nullptr);

    QLineEdit *txtCodigo, *txtdescripcion;
    QComboBox* cmbtipo;
    QPushButton *cmdAgregar, *cmdEliminar;

    bool validar_campos() const;
    void agregar();
};

}  // namespace morvel
