// FrmRepRelGto ("Relación de Gastos"): the report of the expense relations of a period, or of the
// one relation the expense relation form left in contexto_menu().permiso_relacion_gastos.
#pragma once

#include "core/ui/marco_reporte.h"

class QCheckBox;

namespace morvel {

class FrmRepRelGto : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepRelGto(QWidget* padre = nullptr);

    QCheckBox* chkAnulada;

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
