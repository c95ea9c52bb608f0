// FrmCIngEgr ("Comprobantes"): the printable voucher of the movement contexto_menu().banco_movimiento
// (traspaso().busqueda_tipo 1 income, 2 expense), printed through the print preview.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;

namespace morvel {

class FrmCIngEgr : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmCIngEgr(QWidget* padre = nullptr);

    QCheckBox* chkDet;
    QCheckBox* ChkDetalles;
    QCheckBox* chkObs;

private:
    int clase_;
    int id_mov_;
};

}  // namespace morvel
