// "Plan de Cuentas": the listing of the chart of accounts, with balances when the user asks.
#pragma once

#include "core/ui/marco_reporte.h"

namespace morvel {

class FrmRPC : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRPC(QWidget* padre = nullptr);

private:
    void llenar(Hoja& h);
};

}  // namespace morvel
