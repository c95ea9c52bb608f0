// The stock report forms on the report frame: "Inventario General" (FrmInvAlm), "Stock Máximo y
// Mínimo" (FrmInvMaxMin), "Movimientos por Almacenes" (FrmRepMovXInv) and the monthly
// "Libro de Inventario" (FrmLibroInventario). They read their filters and call the routines of
// inventory/reportes_existencias.h.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;
class QRadioButton;

namespace morvel {

// The article filters several stock reports share, each in its own row: the kind, the warehouse,
// the classification and the brand.
struct FiltrosArticuloExistencias {
    QComboBox* cmbTipo = nullptr;
    QComboBox* cmbAlmacen = nullptr;
    QComboBox* cmbClas = nullptr;
    QComboBox* cmbMarca = nullptr;
};

// The costing method of the stock valuation reports (the average one chosen at the opening, or
// the first-in or last-in method) and the box that takes in the articles without movements.
struct MetodoCostoExistencias {
    QRadioButton* optProm = nullptr;
    QRadioButton* OptPeps = nullptr;
    QCheckBox* chkCero = nullptr;
    // The caption of the method chosen of the two, in capitals (the report's audit line).
    QString metodo_elegido() const;
};

class FrmInvAlm : public MarcoReporte, public FiltrosArticuloExistencias, public MetodoCostoExistencias {
    Q_OBJECT
public:
    explicit FrmInvAlm(QWidget* padre = nullptr);
    QComboBox* cmbOrdenar;
    QCheckBox* chkMerma;
    // The article of a row's cost history (FrmCostoProm), from row 7 on.
    void abrir_costo(int fila);

private:
    void llenar(Hoja& h);
};

class FrmInvMaxMin : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmInvMaxMin(QWidget* padre = nullptr);
    QComboBox* cmbAlmacen;
    QComboBox* cmbClas;
    QComboBox* cmbMarca;
    QComboBox* cmbStatus;
    QComboBox* cmbOrdenar;
};

class FrmRepMovXInv : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepMovXInv(QWidget* padre = nullptr);
    QComboBox* cmbAlmacen;
    QComboBox* cmbMov;
    QLabel* lblSalida;
    QComboBox* CmbSalida;
    QCheckBox* chkProd;
    QCheckBox* chkComentario;
    QLineEdit* txtBuscar;
    // The lot correction of the movement row `fila`.
    void corregir_lote(int fila);

private:
    void mostrar_filtros_salida();
};

class FrmInvxAlm : public MarcoReporte, public MetodoCostoExistencias {
    Q_OBJECT
public:
    explicit FrmInvxAlm(QWidget* padre = nullptr);
    QComboBox* cmbAlmacen;
    QComboBox* cmbMovimientos;
    QCheckBox* chkNeg;
};

class FrmRepAjusInv : public MarcoReporte, public FiltrosArticuloExistencias {
    Q_OBJECT
public:
    explicit FrmRepAjusInv(QWidget* padre = nullptr);
};

class FrmRepInvLote : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepInvLote(QWidget* padre = nullptr);
    QComboBox* cmbGruArt;
    QComboBox* cmbAlmacen;
};

// Exits per vehicle (FrmInvxVeh) and per carrier (FrmInvxSol).
class FrmInvxVeh : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmInvxVeh(QWidget* padre = nullptr);
    QComboBox* cmbVehiculo;
};

class FrmInvxSol : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmInvxSol(QWidget* padre = nullptr);
    QComboBox* cmbTrabajador;
};

class FrmResInv : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmResInv(QWidget* padre = nullptr);
    QComboBox* cmbMov;
    QComboBox* cmbAlmacen;
    QCheckBox* ChkResumen;
};

class FrmRepArt : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepArt(QWidget* padre = nullptr);
    QComboBox* cmbMov;
    QComboBox* cmbAlm;
    QComboBox* cmbOrdenar;
};

// Its methods: first-in, last-in (OptUeps) and average.
class FrmInventario : public MarcoReporte, public MetodoCostoExistencias {
    Q_OBJECT
public:
    explicit FrmInventario(QWidget* padre = nullptr);
    QRadioButton* OptUeps;
};

class FrmRepMyP : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepMyP(QWidget* padre = nullptr);
    QComboBox* cmbtip;
    QComboBox* cmbGru;
    QComboBox* cmbPres;
    QComboBox* cmbAlm;
    QComboBox* cmbUnidad;
    QLineEdit* txtDescrip;

private:
    void listar(Hoja& h);
};

class FrmLibroInventario : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmLibroInventario(QWidget* padre = nullptr);
    QLineEdit* txtAnio;
    QComboBox* cmbMov;
    QComboBox* cmbAlm;
    QComboBox* cmbGru;
    QComboBox* cmbClas;
    QComboBox* cmbOrdenar;
    QComboBox* cmbDecimales;
    QCheckBox* chkTrans;
    // The double-click on the book: an adjusted cost (columns 7, 13, 16) or the cost history.
    void doble_clic(int columna, int fila);

private:
    void llenar(Hoja& h);
    QDate fin_libro_;  // the last day of the book on screen
};

}  // namespace morvel
