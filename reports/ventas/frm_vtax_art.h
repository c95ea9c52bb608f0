// "Ventas por Artículos": the sales lines of a period per article, in four presentations (per
// article, grouped by article group, general listing, grouped by presentation). It is a
// configuration of the article report engine: the sales side, its own quantity ("Validar
// Cantidad" counts only lines with a warehouse), its ordering and the sum of unit prices.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/articulos_periodo.h"

class QCheckBox;

namespace morvel {

class FrmVtaxArt : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmVtaxArt(QWidget* padre = nullptr);

    QComboBox* cmbGrupo = nullptr;
    QComboBox* cmbfiltro = nullptr;
    QComboBox* cmbtipodoc = nullptr;
    QComboBox* cmbOrdenar = nullptr;
    QCheckBox* ChkResumido = nullptr;
    QCheckBox* chkCantidad = nullptr;

    FiltrosArticulosPeriodo filtros() const;
    const TotalesArticulos& totales() const { return totales_; }
    // The choices of "Filtro:" for the presentation chosen.
    void cargar_filtro_grupo();

private:
    TotalesArticulos totales_;
};

// The engine's options for the window's choices: presentation (0 per article, 1 article group,
// 2 general listing, 3 presentation), "Resumido", "Validar Cantidad" and the ordering (0 and 1 by
// code, 2 by description).
FiltrosArticulosPeriodo filtros_ventas_por_articulo(int presentacion, bool resumido, bool validar_cantidad, int orden);

}  // namespace morvel
