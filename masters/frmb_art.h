// The article search "Consulta Artículos": finds an article by part of its code, description,
// characteristics or references, or by its exact barcode, shows its stock and base price and
// returns the chosen one in busqueda_codigo (with warehouse, location, lot and expiry when the
// document validates stock).
#pragma once

#include "masters/dialogo_busqueda_articulos.h"

namespace morvel {

struct FilaArticulo;

class frmbArt : public DialogoBusquedaArticulos {
    Q_OBJECT
public:
    explicit frmbArt(QWidget* padre = nullptr);

    QPushButton* CmdSalir;
    QCheckBox* chkVer;
    QAction* mno2;

    void activar() override;
    // The stock listing when "Verificar Inventario" is ticked, else the quick listing.
    void buscar_articulos();
    void listar_articulos();
    void listar_existencias();
    void aceptar() override;
    void doble_clic() override;
    void enter_lista() override;

private:
    enum class Via { Aceptar, DobleClic, Enter };
    void elegir(Via via);
    void agregar(const FilaArticulo& f, bool existencias);
    int tipo_guardado_ = 1;
    bool lista_de_existencias_ = false;
};

}  // namespace morvel
