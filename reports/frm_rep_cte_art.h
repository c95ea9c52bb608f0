// "Artículos por Clientes": the articles each client bought with their latest prices.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/articulos_clientes.h"

namespace morvel {

class FrmRepCteArt : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepCteArt(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc = nullptr;  // "Serie": a blank, then the sales document types

    FiltrosArticulosClientes filtros() const;
    int clientes() const { return clientes_; }

private:
    int clientes_ = 0;
};

}  // namespace morvel
