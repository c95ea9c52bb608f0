// The catalogues a worker names, opened from the "..." buttons of the worker form:
// FrmCargo ("Cargos  Trabajadores"), Frm_tipo_empleado ("Tipo Empleado", with its import),
// FrmTurno ("Turnos") and FrmHsemana ("Horario Semana", the weekly timetable of a shift).
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimeEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmCargo : public QDialog {
    Q_OBJECT
public:
    explicit FrmCargo(QWidget* padre = nullptr);
    QTreeWidget* Lista;
    QLineEdit *txtDescripcion, *txtCodigo;
    QPushButton *cmdAdd, *cmdEli, *cmdSalir;
    bool validar_campos() const;
    void cargar_cargos();
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void eliminar();
};

class Frm_tipo_empleado : public QDialog {
    Q_OBJECT
public:
    explicit Frm_tipo_empleado(QWidget* padre = nullptr);
    QTreeWidget* Lista;
    QLineEdit *txtDescripcion, *txtCodigo;
    QCheckBox* chkVariable;
    QComboBox* cmbCosto;
    QPushButton *cmdAdd, *cmdImportar, *cmdSalir;
    bool validar_campos() const;
    void cargar_tipos_empleado();
    void elegir(QTreeWidgetItem* item);
    void guardar();
    void importar();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class FrmTurno : public QDialog {
    Q_OBJECT
public:
    explicit FrmTurno(QWidget* padre = nullptr);
    QTreeWidget* Lista;
    QLineEdit *txtDescripcion, *txtCodigo, *txtHoras;
    QTimeEdit *h_inicio, *h_fin;
    QComboBox* cmbTipo;
    QPushButton *cmdAdd, *cmdSalir;
    bool validar_campos() const;
    void cargar_turnos();
    void elegir(QTreeWidgetItem* item);
    // Opens the timetable of the chosen shift (not of "(Nuevo)").
    void abrir_horario(QTreeWidgetItem* item);
    void guardar();
};

class FrmHsemana : public QDialog {
    Q_OBJECT
public:
    explicit FrmHsemana(QWidget* padre = nullptr);
    QLabel* Label1;
    QComboBox* cmbDia;
    QTimeEdit *hEnt1, *hSal1, *hEnt2, *hSal2;
    QPushButton* cmdAgr;
    QTableWidget* GridDatos;
    void preparar_grilla_horario();
    void cargar_horario_semana();
    void agregar();
    void elegir_celda(int fila, int columna);
};

}  // namespace morvel
