// "Reporte de Pólizas": the policy amounts of a period with their grand total.
#pragma once

#include "core/ui/marco_reporte.h"

namespace morvel {

class FrmRpoliza : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRpoliza(QWidget* padre = nullptr);
};

}  // namespace morvel
