// "Listado de Clientes": the client listing window; a double click on a row opens the row's
// last sales document.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/listado_clientes.h"

class QCheckBox;

namespace morvel {

class FrmLtoClientes : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmLtoClientes(QWidget* padre = nullptr);

    QComboBox* cmbEdo = nullptr;
    QComboBox* cmbciu = nullptr;
    QComboBox* cmbzona = nullptr;
    QComboBox* cmbdivision = nullptr;
    QComboBox* cmbvendedor = nullptr;
    QComboBox* cmbAnio = nullptr;
    QComboBox* cmbClas = nullptr;
    QComboBox* cmbDocumento = nullptr;
    QComboBox* cmbAgrupar = nullptr;
    QCheckBox* chkcli = nullptr;
    QCheckBox* chkActivo = nullptr;

    FiltrosListadoClientes filtros() const;
    const ResultadoListadoClientes& resultado() const { return resultado_; }
    // The double click on a cell (columns and rows from 1).
    void abrir_celda(int columna, int fila);

private:
    void cargar_zonas();
    ResultadoListadoClientes resultado_;
};

}  // namespace morvel
