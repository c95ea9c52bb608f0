// Accounting tool forms: the budget-versus-actual report ("Reporte Presupuesto"), the price index
// ("Valor del IPC"), the inflation-adjustment report ("Ajuste por Inflación"), the lines of one
// account ("Detalles de la cuenta"), the party data of a journal line ("Asientos Avanzados"), the
// cash-flow groups ("Movimiento de Efectivo") and the concepts of accounts ("Asignar Conceptos a
// Cuentas Contable").
#pragma once

#include <QDialog>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmRpsto : public QWidget {
    Q_OBJECT
public:
    explicit FrmRpsto(QWidget* padre = nullptr);
    ~FrmRpsto() override;
    QComboBox* cmbcalculos = nullptr;
    QComboBox* cmbCC = nullptr;
    QComboBox* cmbPartida = nullptr;
    QComboBox* cmbAnio = nullptr;
    QComboBox* cmbMes = nullptr;
    QCheckBox* chkInv = nullptr;
    VistaHoja* fpReporte = nullptr;
    Hoja& hoja() { return *hoja_; }
    void cargar_partidas();

public slots:
    void VerReporte();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<Hoja> hoja_;
};

class FrmTasaInt : public QDialog {
    Q_OBJECT
public:
    explicit FrmTasaInt(QWidget* padre = nullptr);
    QComboBox* cmbperiodo = nullptr;
    QTableWidget* fpTasa = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdGuardar = nullptr;
    void cargar_periodos_ipc();
    void ver_interes();
    void inic_mstasa();
    void crear_periodo();
    void guardar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool tecla_en_curso_ = false;  // a key of the period box is changing its text
};

class FrmAjuxInf : public QWidget {
    Q_OBJECT
public:
    explicit FrmAjuxInf(QWidget* padre = nullptr);
    ~FrmAjuxInf() override;
    QCheckBox* chkDep = nullptr;
    QComboBox* cmbAno = nullptr;
    QPushButton* cmdGuardar = nullptr;
    VistaHoja* fpReporte = nullptr;
    Hoja& hoja() { return *hoja_; }

public slots:
    void VerReporte();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void fijar_margenes();
    std::unique_ptr<Hoja> hoja_;
};

class FrmDetCta : public QDialog {
    Q_OBJECT
public:
    explicit FrmDetCta(QWidget* padre = nullptr);
    QLabel* lblCuenta = nullptr;
    QComboBox* cmbAno = nullptr;
    QCheckBox* chkTodos = nullptr;
    QTreeWidget* Lista = nullptr;
    QLineEdit* txtCodDesde = nullptr;
    QLineEdit* txtDescripD = nullptr;
    QPushButton* cmdReem = nullptr;
    void cargar_movimientos_cuenta();
    void reemplazar();
    void abrir_documento(int fila);
    void buscar_cuenta_nueva();
    void describir_cuenta_nueva();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString cuenta_;
};

class FrmAsiAvan : public QDialog {
    Q_OBJECT
public:
    explicit FrmAsiAvan(QWidget* padre = nullptr);
    QLineEdit* txtcodprov = nullptr;
    QLineEdit* txtNProv = nullptr;
    QLineEdit* txtCliente = nullptr;
    QLineEdit* txtNCte = nullptr;
    QLineEdit* txtidtrab = nullptr;
    QLineEdit* txtNTrab = nullptr;
    QLineEdit* txtIdBenef = nullptr;
    QLineEdit* txtNBenef = nullptr;
    QComboBox* cmbObras = nullptr;
    QComboBox* cmbBanco = nullptr;
    QLineEdit* txtDocumento = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdSalir = nullptr;
    // The name box beside the code box `caja` from its text (a supplier, a client, a worker, a
    // beneficiary); left as it is when the code is empty or not a number.
    void mostrar_nombre(QLineEdit* caja);
    void aceptar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class FrmFE : public QDialog {
    Q_OBJECT
public:
    explicit FrmFE(QWidget* padre = nullptr);
    QPushButton* cmdGrupo = nullptr;
    QComboBox* cmbFe = nullptr;
    QComboBox* cmbMov = nullptr;
    QComboBox* cmbTrans = nullptr;
    QPushButton* cmdGuardar = nullptr;
    QPushButton* cmdEliminar = nullptr;
    QTreeWidget* ListaCd = nullptr;
    QTreeWidget* ListaCA = nullptr;
    QCheckBox* chktcd = nullptr;
    QCheckBox* chktca = nullptr;
    QPushButton* cmdAgr = nullptr;
    QPushButton* cmdEli = nullptr;
    void cargar_grupos_flujo();
    void elegir_grupo();
    void cargar_cuentas_grupo();
    void asignar();
    void quitar();
    void nuevo_grupo();
    void eliminar_grupo();
    void guardar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class FrmAsmde : public QDialog {
    Q_OBJECT
public:
    explicit FrmAsmde(QWidget* padre = nullptr);
    QComboBox* cmbDpto = nullptr;
    QPushButton* cmdConcepto = nullptr;
    QTreeWidget* ListaCd = nullptr;
    QTreeWidget* ListaCA = nullptr;
    QCheckBox* chktcd = nullptr;
    QCheckBox* chktca = nullptr;
    QPushButton* cmdAgr = nullptr;
    QPushButton* cmdEli = nullptr;
    void cargar_conceptos();
    void cargar_cuentas_concepto();
    void asignar();
    void quitar();
    void editar_conceptos();
};

}  // namespace morvel
