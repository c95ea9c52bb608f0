// "Artículos Agrupados": the sales lines of a period grouped by an attribute of the article.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/articulos_agrupados.h"

namespace morvel {

class FrmArtXGru : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmArtXGru(QWidget* padre = nullptr);

    QComboBox* cmbGrupo = nullptr;     // "Agrupado Por:"
    QComboBox* cmbFiltro = nullptr;    // "Filtrar Por:"
    QComboBox* cmbTd = nullptr;        // "Tipo Doc:"
    QComboBox* cmbSucursal = nullptr;  // hidden for a user bound to a branch

    void cargar_filtro_grupo();
    FiltrosArticulosAgrupados filtros() const;
    const TotalesArticulosAgrupados& totales() const { return totales_; }

private:
    TotalesArticulosAgrupados totales_;
};

}  // namespace morvel
