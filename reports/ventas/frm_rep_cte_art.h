// "Artículos por Clientes": the articles each client bought with their latest prices.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/articulos_clientes.h"

namespace morvel {

class FrmRepCteArt : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepCteArt(QWidget* padre = nullptr);

    QComboBox* cmbtipodoc = nullptr;  // "Serie": a blank, then the sales document types
    QLineEdit* txtcodcli = nullptr;   // "Cliente:": the client's internal code
    QLineEdit* txtNomcli = nullptr;   // the client's legal name
    QLineEdit* txtTipo = nullptr;     // the client's identification type, as the searches give it

    FiltrosArticulosClientes filtros() const;
    // Shows the name of the client whose internal code the box holds; a code of no client leaves
    // the boxes as they were.
    void describir_cliente();
    int clientes() const { return clientes_; }

private:
    int clientes_ = 0;
};

}  // namespace morvel
