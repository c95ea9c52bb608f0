// Internal requests: the list "Solicitudes Internas" / "Requisición a Compras" (FrmDetSol), the
// request itself (FrmSolInt), its service by the warehouse (FrmTransAlm), the lines a department
// waits for handed to a stock movement (FrmDesSol), and the suppliers that sold an article
// before (FrmSolProv).
#pragma once

#include "purchases/solicitudes_internas.h"

#include <QDialog>
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QTreeWidget;

namespace morvel {

class Hoja;
class VistaHoja;

class FrmSolInt : public QDialog {
    Q_OBJECT
public:
    explicit FrmSolInt(QWidget* parent = nullptr);
    QDateEdit* DTPFecha;
    QLineEdit* txtCodTrab;
    QLineEdit* txtNombre;
    QComboBox* cmbClasificacion;
    QPlainTextEdit* txtComentarios;
    QLineEdit* txtStatus;
    QLineEdit* txtUsuario;
    QLineEdit* txtMov;
    QTableWidget* GridVentas;
    QPushButton* cmdAdd;
    QPushButton* CmdAnular;
    QPushButton* cmdSolI;
    QPushButton* cmdDespacho;
    QPushButton* cmdTrans;
    QPushButton* cmdSalir;
    QStatusBar* Barra;

    Solicitud solicitud() const;
    // Puts an article (code, description, unit, quantity 1) on a row.
    bool poner_articulo(int fila, const QString& codigo);
    void poner_texto(int fila, int columna, const QString& texto);
    QString validar_grid() const;
    bool validar_centro_costo() const;

public slots:
    void guardar();
    void cerrar();
    void eliminar_renglon(int fila);
    // Hands the request to the warehouse form: 0 consumption, 1 dispatch, 2 transfer.
    void entregar(int modo);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void limpiar_grid_solicitud();
    // The worker's name and, with `departamento`, his department in the list.
    void mostrar_trabajador(const QString& codigo, bool departamento = true);
    void siguiente_renglon(int fila);
    void enfocar_descripcion(int fila);
    // Enter on a code cell: the article the typed text names fills the row (code, description,
    // unit, quantity 1); otherwise the article search, and the row moves on to its description
    // when one is chosen there.
    void buscar_articulo(int fila);
    Solicitud cargada_;
};

class FrmDesSol : public QDialog {
    Q_OBJECT
public:
    explicit FrmDesSol(QWidget* parent = nullptr);
    QComboBox* cmbClasificacion;
    QTableWidget* fpGrid;
    QPushButton* cmdAdd;
    QPushButton* cmdSalir;
    double totales() const;
public slots:
    void cargar_pendientes_departamento();
    void guardar();
protected:
    void showEvent(QShowEvent* e) override;
};

class FrmDetSol : public QWidget {
    Q_OBJECT
public:
    explicit FrmDetSol(QWidget* parent = nullptr);
    ~FrmDetSol() override;
    QDateEdit* DTPDesde;
    QDateEdit* DTPHasta;
    QPushButton* cmdMA;
    QPushButton* cmdMS;
    QPushButton* cmdDA;
    QComboBox* cmbStatus;
    QComboBox* cmbDpto;
    QLineEdit* txtcodart;
    QLineEdit* txtdescart;
    QComboBox* cmbGrupo;
    QPushButton* cmdOC;
    QTreeWidget* Lista;
    VistaHoja* fpReporte;
    Hoja& reporte() { return *reporte_; }
    FiltrosSolicitudes filtros() const;
public slots:
    void VerReporte();
    void abrir_fila(int fila);
protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    // The article search for the article box; the box takes the code chosen (empty when none)
    // and the focus moves to `siguiente`, so the box's description lookup runs.
    void buscar_articulo(QWidget* siguiente);
    // The article's description, on leaving the article box.
    void describir_articulo();
    std::unique_ptr<Hoja> reporte_;
    bool abierto_ = false;
    int tipo_solicitud_ = 0;
};

class FrmSolProv : public QDialog {
    Q_OBJECT
public:
    explicit FrmSolProv(QWidget* parent = nullptr);
    ~FrmSolProv() override;
    QLabel* lblProceso;
    VistaHoja* fpReporte;
    QPushButton* cmdImprimir;
    QPushButton* cmdSalir;
    Hoja& reporte() { return *reporte_; }
    void cargar_proveedores();
    void abrir_fila(int fila);
protected:
    void showEvent(QShowEvent* e) override;
private:
    std::unique_ptr<Hoja> reporte_;
};

class FrmTransAlm : public QDialog {
    Q_OBJECT
public:
    explicit FrmTransAlm(QWidget* parent = nullptr);
    QWidget* Frame1;  // "Seleccione": date, worker and comment
    QWidget* Frame2;  // "Salida"
    QDateEdit* DTPFecha;
    QLineEdit* txtCodTrab;
    QLineEdit* txtNombre;
    QLineEdit* txtComentarios;
    QComboBox* cmbAlmSal;
    QComboBox* cmbUbiSal;
    QComboBox* cmbAlmEnt;
    QComboBox* cmbUbiEnt;
    QWidget* Frame3;
    QTableWidget* GridVentas;
    QPushButton* cmdAdd;
    QPushButton* CmdSalir;
    DespachoAlmacen despacho() const;
    void calcular_existencias();
public slots:
    void Guardar();
protected:
    void showEvent(QShowEvent* e) override;
private:
    std::vector<PendienteSolicitud> lineas_;
    int solicitud_ = 0;
    int departamento_ = 0;
    bool transferencia_ = false, consumo_ = false;
};

}  // namespace morvel
