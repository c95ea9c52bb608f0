// Maintenance forms: the request list "Solicitudes de Mantenimientos", the request dialog
// "Solicitud de Mantenimiento" (with the maintenance department's processing and the stock
// movements that serve the request), the notes of a request, and the maintenance plans with the
// users they notify.
#pragma once

#include "assets/mantenimiento.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvel {

class FrmDetMtto : public QWidget {
    Q_OBJECT
public:
    explicit FrmDetMtto(QWidget* padre = nullptr);
    QDateEdit* DTPDesde = nullptr;
    QDateEdit* DTPHasta = nullptr;
    QPushButton* cmdDA = nullptr;
    QPushButton* cmdMA = nullptr;
    QPushButton* cmdMS = nullptr;
    QComboBox* cmbStatus = nullptr;
    QLineEdit* txtCodTrab = nullptr;
    QLineEdit* txtNombre = nullptr;
    QPushButton* cmdNotas = nullptr;
    QTreeWidget* Lista = nullptr;

    void abrir_solicitud(int fila);
    void abrir_notas();

public slots:
    void VerReporte();
};

class FrmSolMtto : public QDialog {
    Q_OBJECT
public:
    explicit FrmSolMtto(QWidget* padre = nullptr);
    QDateEdit* DTPFecha = nullptr;
    QLineEdit* txtCodTrab = nullptr;
    QLineEdit* txtNombre = nullptr;
    QComboBox* cmbDpto = nullptr;
    QLineEdit* txtComentarios = nullptr;
    QLineEdit* txtMov = nullptr;
    QLineEdit* txtStatus = nullptr;
    QLineEdit* txtStatus2 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdAprobar = nullptr;
    QPushButton* CmdAnular = nullptr;
    QPushButton* cmdSalir = nullptr;
    // The maintenance department's processing and the stock movements of the request.
    QGroupBox* fraMtto = nullptr;
    QDateEdit* DTPCierre = nullptr;
    QComboBox* cmbArea = nullptr;
    QComboBox* cmbRep = nullptr;
    QPushButton* cmdProcesar = nullptr;
    QLineEdit* txtMovInv = nullptr;
    QLineEdit* txtAlmMov = nullptr;
    QComboBox* cmbSigno = nullptr;
    QPushButton* cmdAsignar = nullptr;

    void validar_trabajador(const QString& texto);
    void guardar();
    void aprobar();
    void eliminar();
    void procesar();
    void asignar_movimiento();

private:
    void cargar_solicitud_mantenimiento();
    void buscar_solicitante();
    SolicitudMantenimiento cargada_;
};

class FrmNotasMtto : public QDialog {
    Q_OBJECT
public:
    explicit FrmNotasMtto(QWidget* padre = nullptr);
    QTreeWidget* Lista = nullptr;
    QGroupBox* fraSel = nullptr;
    QDateEdit* DTPFecha = nullptr;
    QLineEdit* txtNota = nullptr;
    QPushButton* CmdCerrar = nullptr;
    QPushButton* cmdEli = nullptr;
    QPushButton* cmdSalir = nullptr;
    int nota_seleccionada = 0;

    void cargar_notas_mantenimiento();
    void elegir(int fila);
    void guardar();
    void eliminar();
};

class FrmPlanMtto : public QDialog {
    Q_OBJECT
public:
    explicit FrmPlanMtto(QWidget* padre = nullptr);
    QTreeWidget* Lista = nullptr;
    QGroupBox* fraSel = nullptr;
    QLineEdit* txtId = nullptr;
    QLineEdit* txtCodAf = nullptr;
    QLineEdit* txtgAf = nullptr;
    QLineEdit* txtDesAf = nullptr;
    QLineEdit* txtIdMaq = nullptr;
    QLineEdit* txtDesMaq = nullptr;
    QComboBox* CmbMes = nullptr;
    QComboBox* cmbSemana = nullptr;
    QLineEdit* txtComen = nullptr;
    QCheckBox* chkActivo = nullptr;
    QPushButton* cmdNot = nullptr;
    QLineEdit* txtNotificar = nullptr;
    QPushButton* cmdguardar = nullptr;
    QPushButton* cmdSalir = nullptr;

    QString cargar_periodo() const;
    void cargar_planes_mantenimiento();
    void elegir(int fila);
    void guardar();
    void buscar_activo();
    void buscar_maquina();
};

class FrmCompMtto : public QDialog {
    Q_OBJECT
public:
    explicit FrmCompMtto(QWidget* padre = nullptr);
    QTreeWidget* Lista = nullptr;
    QPushButton* cmdSalir = nullptr;

    bool verificar(const QString& login) const;
    void aceptar();
};

}  // namespace morvel
