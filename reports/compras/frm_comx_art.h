// "Compras por Artículos": the purchase lines of a period article by article, as a summary or
// detail per article, the general listing with purchase accounts, or grouped by article group
// or presentation. The article report engine over the purchases, each document converted by its
// own rate in the per-article report.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/articulos_periodo.h"

class QCheckBox;

namespace morvel {

class FrmComxArt : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmComxArt(QWidget* padre = nullptr);

    QComboBox* cmbGrupo = nullptr;   // "(Ninguno)", "Grupo Artículo", "Listado General", "Presentación"
    QComboBox* cmbFiltro = nullptr;
    QComboBox* cmbDoc = nullptr;
    QCheckBox* ChkResumido = nullptr;
    QLineEdit* txtDecimal = nullptr;

    // The decimals box made valid ("2" when it holds no whole number above 0); its value.
    int decimales();
    FiltrosArticulosPeriodo filtros() const;
    const TotalesArticulos& totales() const { return totales_; }
    void cargar_filtro_grupo();

private:
    TotalesArticulos totales_;
};

}  // namespace morvel
