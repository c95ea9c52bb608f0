// "Orden de Compra": the printout dialog of one purchase document, opened by the purchase and
// import purchase forms with the document's key in traspaso().
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;

namespace morvel {

class FrmOc : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmOc(QWidget* padre = nullptr);

    QCheckBox* ChkDetalles = nullptr;  // "Solo Logo"
    QCheckBox* chkdet = nullptr;       // "Incluir Detalles"

    // Builds the whole sheet from the document key handed over.
    void llenar_orden_compra();

private:
    void cambiar_solo_logo();
    void cambiar_detalles();
    void imprimir_orden();
};

}  // namespace morvel
