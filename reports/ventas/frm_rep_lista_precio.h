// "Lista de Precios": the windows of the classic price list (FrmRepListaPrecio) and of the
// summarised one (FrmListaDP, which keeps "Resumido" and "Agrupado por:" per user).
#pragma once

#include "core/ui/marco_reporte.h"
#include "reports/ventas/listas_precios.h"

class QCheckBox;

namespace morvel {

class FrmRepListaPrecio : public MarcoReporte {
    Q_OBJECT
public:
    explicit FrmRepListaPrecio(bool resumida = false, QWidget* padre = nullptr);

    QCheckBox* chkpvp1 = nullptr;
    QCheckBox* chkpvp2 = nullptr;
    QCheckBox* chkpvp3 = nullptr;
    QCheckBox* chkpvp4 = nullptr;
    QCheckBox* ChkIva = nullptr;      // classic only
    QCheckBox* ChkInv = nullptr;
    QCheckBox* ChkResumen = nullptr;  // summarised only
    QComboBox* cmbAlm = nullptr;
    QComboBox* cmbPrecio = nullptr;   // classic only
    QComboBox* cmbOrdenar = nullptr;  // classic only
    QComboBox* cmbMarca = nullptr;
    QComboBox* cmbClas = nullptr;
    QComboBox* cmbGruArt = nullptr;
    QComboBox* cmbPres = nullptr;
    QComboBox* cmbInventario = nullptr;
    QComboBox* cmbGrupo = nullptr;
    QLabel* lblDolar = nullptr;       // classic only

    OpcionesListaPrecios opciones() const;
    int articulos_listados() const { return filas_; }
    // The company's names of the price levels on the level boxes; "Precio 1" checked.
    void cargar_alias_precios();
    void mostrar_dolar();

protected:
    // Each activation shows the dollar rate valid today.
    void al_activar() override { mostrar_dolar(); }

private:
    bool resumida_;
    std::array<QString, 4> niveles_;
    int filas_ = 0;
};

}  // namespace morvel
