// "Comisión por Artículos" (per unit of the articles sold and collected in a month), "Reporte de
// Comision por servicios" (per worker of the sales lines) and "Reporte Comisión Consulta" (the
// doctors' services, collections, contributions and what is handed to each).
#pragma once

#include "core/ui/marco_reporte.h"
#include "sales/comisiones/reportes_comision_ventas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace morvel {

class FrmRComxProd : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRComxProd(QWidget* padre = nullptr);

    QComboBox* cmbVendedor;
    QComboBox* cmbMes;
    QComboBox* cmbAnio;

private:
    void llenar(Hoja& h);
};

class FrmRepServicio : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepServicio(QWidget* padre = nullptr);

    QLabel* Label1;
    QLineEdit* txtCodigo;
    QLineEdit* txtNombre;
    QComboBox* cmbGrupo;
    QCheckBox* chkComi;
    QCheckBox* ChkResumido;
    QCheckBox* chkGrafico;

    // The worker's name for the number typed.
    void mostrar_nombre();
    // "Trabajador:": the worker search.
    void buscar_trabajador();

private:
    void llenar(Hoja& h);
};

class FrmRepCom : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepCom(QWidget* padre = nullptr);

    QComboBox* cmbTipo;
    QComboBox* cmbServ;
    QComboBox* cmbDoctor;
    QCheckBox* chkAportes;

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
