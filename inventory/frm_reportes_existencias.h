// The stock report forms on the report frame: "Inventario General" (FrmInvAlm), "Stock Máximo y
// Mínimo" (FrmInvMaxMin), "Movimientos por Almacenes" (FrmRepMovXInv) and the monthly
// "Libro de Inventario" (FrmLibroInventario). They read their filters and call the routines of
// inventory/reportes_existencias.h.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;
class QRadioButton;

namespace morvel {

class FrmInvAlm : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmInvAlm(QWidget* padre = nullptr);
    QComboBox* cmbTipo;
    QComboBox* cmbAlmacen;
    QComboBox* cmbClas;
    QComboBox* cmbMarca;
    QComboBox* cmbOrdenar;
    QRadioButton* optProm;
    QRadioButton* OptPeps;
    QCheckBox* chkCero;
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

class FrmInvxAlm : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmInvxAlm(QWidget* padre = nullptr);
    QComboBox* cmbAlmacen;
    QComboBox* cmbMovimientos;
    QRadioButton* optProm;
    QRadioButton* OptPeps;
    QCheckBox* chkCero;
    QCheckBox* chkNeg;
};

class FrmRepAjusInv : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepAjusInv(QWidget* padre = nullptr);
    QComboBox* cmbTipo;
    QComboBox* cmbAlmacen;
    QComboBox* cmbClas;
    QComboBox* cmbMarca;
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

class FrmInventario : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmInventario(QWidget* padre = nullptr);
    QRadioButton* OptPeps;
    QRadioButton* OptUeps;
    QRadioButton* optProm;
    QCheckBox* chkCero;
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
    int anio_ = 0, mes_ = 0;  // the month of the book on screen
};

}  // namespace morvel
