// The payroll payments made through an expense voucher of FrmIngEgr: FrmPagoEmp ("Pagos de
// Trabajadores", one worker's periods, marked paid with the voucher) and FrmRetNomina
// ("Retenciones de Nómina", the withholding totals of a concept filter); and FrmFiltros
// ("Filtros"), which keeps the concept filters.
#pragma once

#include "payroll/pagos_nomina.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvel {

class FrmPagoEmp : public QDialog {
    Q_OBJECT
public:
    explicit FrmPagoEmp(QWidget* padre = nullptr);
    QLabel* Label3;
    QLineEdit *txtCodigo, *txtNombre;
    QTreeWidget* Lista_enc;
    QPushButton *cmdPagar, *cmdSalir;

    void buscar_trabajador();
    // The lookup of the worker in txtCodigo (leaving the box).
    void buscar();
    void cargar_nominas_trabajador();
    void pagar();
};

class FrmRetNomina : public QDialog {
    Q_OBJECT
public:
    explicit FrmRetNomina(QWidget* padre = nullptr);
    QComboBox* cmbFiltros;
    QPushButton *cmdFiltro, *cmdVer, *cmdPagar, *cmdSalir;
    QDateEdit *DTPDesde, *DTPHasta;
    QTreeWidget* Lista;
    QLineEdit* txtTotal;

    void cargar_filtros();
    void ver();
    void cargar_retenciones_nomina();
    void pagar();

private:
    std::vector<int> conceptos_;
};

class FrmFiltros : public QDialog {
    Q_OBJECT
public:
    explicit FrmFiltros(QWidget* padre = nullptr);
    QTreeWidget *Lista, *ListaCd, *ListaCA;
    QGroupBox* fraSeleccione;
    QComboBox *cmbProcesos, *cmbTipo;
    QLineEdit* txtDescrip;
    QPushButton *cmdAgr, *cmdEli, *cmdAdd, *cmdEliminar, *cmdSalir;
    QCheckBox* chktca;

    void cargar_filtros();
    void limpiar_filtro();
    void cargar_conceptos_disponibles();
    void editar(QTreeWidgetItem* item);
    void asignar();
    void liberar();
    void guardar();
    bool validar_id(const QString& id) const;

private:
    int id_edicion_ = 0;
};

}  // namespace morvel
