// The movement printout "Reporte Movimiento de Inventarios": one saved stock movement laid out
// on a report sheet (heading, header values, its lines and their totals) to print or export.
// It shows traspaso().movimiento_inventario_id of traspaso().almacen_actual.
#pragma once

#include "core/ui/marco_reporte.h"

namespace morvel {

class Hoja;

// Builds the sheet of movement `mi_id` of warehouse `almacen`: fixed labels in rows 6 to 9 and
// 11, the heading in rows 2 to 4, one row per line from row 12 and the totals row below them.
// Returns the number of lines written. Database errors reach the caller (what was written so
// far stays).
int llenar_reporte_movimiento(Hoja& hoja, int mi_id, int almacen);

// A printout on the report frame, built as it opens; F5 builds it again.
class FrmRepMovInv : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepMovInv(QWidget* padre = nullptr);

private:
    int mi_id_;
    int almacen_;
};

}  // namespace morvel
