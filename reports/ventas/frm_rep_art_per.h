// "Reporte Articulos ": the window of the article report of a period. Its filters give the
// article report engine its options; the grouping list chooses the presentation.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/articulos_periodo.h"

class QCheckBox;

namespace morvel {

class FrmRepArtPer : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepArtPer(QWidget* padre = nullptr);

    QCheckBox* chkVenta = nullptr;
    QCheckBox* ChkResumido = nullptr;
    QCheckBox* chkTodos = nullptr;
    QCheckBox* chkRef = nullptr;
    QCheckBox* chkGrafico = nullptr;  // "Ver Grafico": no report reads it
    QComboBox* cmbTD = nullptr;
    QComboBox* cmbGrupo = nullptr;
    QComboBox* cmbFiltro = nullptr;
    QComboBox* cmbVendedor = nullptr;
    QComboBox* cmbAlmacen = nullptr;
    QLineEdit* txtValorRef = nullptr;  // "Valor" (object name txtValor)

    FiltrosArticulosPeriodo filtros() const;
    const TotalesArticulos& totales() const { return totales_; }
    // The document types of the side chosen ("(Todos)" first).
    void cargar_tipos_documento();
    // The choices of "Filtro:" for the grouping chosen.
    void cargar_filtro_grupo();

private:
    TotalesArticulos totales_;
};

}  // namespace morvel
