// "Nota de entregas Pendientes": one report window for the consignment delivery notes, whose
// "Agrupado" list chooses the report (consignment documents, receivables summary by client or
// by seller, dispatches, receivables at a date, projected receivables, delivery-note sales);
// and "Reporte Vendedores", the consignment collections and deliveries seller by seller.
#pragma once

#include "core/ui/marco_reporte.h"
#include "sales/reportes_consignacion.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace morvel {

class FrmRepPNE : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepPNE(QWidget* padre = nullptr);

    QComboBox* cmbvendedor;
    QComboBox* cmbExcluir;
    QComboBox* cmbAlmacen;
    QLineEdit* txtTasa;
    QComboBox* cmbGrupo;
    QComboBox* cmbFiltro;
    QCheckBox* chkTodos;
    QGroupBox* frmZonas;
    QComboBox* cmbEdo;
    QComboBox* cmbciu;
    QComboBox* cmbdivision;
    QPushButton* cmdVer;

    // The filters as the controls hold them.
    FiltrosConsignacion filtros() const;
    void procesarFiltro();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void llenar(Hoja& h);
    void buscar_cliente();    // Enter in the client box
    void describir_cliente();  // leaving the client box
    void llenar_combo_filtro();
    void llenar_combo_ciudades(int estado);
};

class FrmReporteVC : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmReporteVC(QWidget* padre = nullptr);

    QComboBox* cmbReporte;
    QComboBox* cmbVendedor;
};

}  // namespace morvel
