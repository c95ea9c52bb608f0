// "Artículos en un período": the window of the purchase lines of a period with their freight.
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/compras/articulos_compras_periodo.h"

namespace morvel {

class FrmArtxCom : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmArtxCom(QWidget* padre = nullptr);

    QComboBox* cmbTipo = nullptr;  // "(Todos)", "Inventario", "Servicio"
    QComboBox* cmbGru = nullptr;
    QComboBox* cmbDoc = nullptr;
    QLineEdit* txtCodDesde = nullptr;  // purchase account
    QLineEdit* txtDescripD = nullptr;

    FiltrosArticulosComprasPeriodo filtros() const;
    const TotalesArticulosComprasPeriodo& totales() const { return totales_; }
    // Enter or F4 in the account box: the search dialog over the chart of accounts.
    void buscar_cuenta();
    // The description of the account in the box ("NO ESPECIFICADA" when there is none).
    void describir_cuenta();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TotalesArticulosComprasPeriodo totales_;
};

}  // namespace morvel
