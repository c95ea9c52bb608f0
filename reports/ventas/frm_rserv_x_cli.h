// "Reportes de Servicios en el período": the documents of a period with their service,
// inventory or all lines per client; a double click on a document opens it.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/servicios_clientes.h"

namespace morvel {

class FrmRServXCli : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRServXCli(QWidget* padre = nullptr);

    QComboBox* cmbVer = nullptr;
    QComboBox* cmbtipodoc = nullptr;  // "Serie": the fiscal sales types; none chosen at load
    QLineEdit* txtcodcli = nullptr;   // the client's internal code
    QLabel* lblCliente = nullptr;     // the client's name (lblNombre)
    QLineEdit* txtTipo = nullptr;     // the client's identification type, as the searches give it

    FiltrosServiciosClientes filtros() const;
    const ResultadoServicios& resultado() const { return resultado_; }
    void describir_cliente();
    // A document row of the sheet opens its document in the sales document form.
    void abrir_fila(int fila);

private:
    ResultadoServicios resultado_;
};

}  // namespace morvel
