// "Quelvora por Vendedor": the sales documents of a period seller by seller with what was
// collected and what is still owed.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/documentos_vendedor.h"

class QCheckBox;

namespace morvel {

class FrmCVend : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmCVend(QWidget* padre = nullptr);

    QComboBox* cmbVendedor = nullptr;  // "(Todos los Vendedores)", then the sellers (item data: id_trabajador)
    QCheckBox* chkDoc = nullptr;       // "Todos los Documentos"

    FiltrosDocumentosVendedor filtros() const;
    const TotalesDocumentosVendedor& totales() const { return totales_; }

private:
    TotalesDocumentosVendedor totales_;
};

}  // namespace morvel
