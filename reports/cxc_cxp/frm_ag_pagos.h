// "Agenda de Pagos": the payment schedule window; a double click on a supplier row opens the
// payables form on that supplier.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/cxc_cxp/agenda_pagos.h"

class QCheckBox;

namespace morvel {

class FrmAgPagos : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmAgPagos(QWidget* padre = nullptr);
    QCheckBox* chkVencidas = nullptr;
    double total() const { return total_; }
    void abrir_celda(int columna, int fila);

private:
    void llenar(Hoja& h);
    double total_ = 0;
};

}  // namespace morvel
