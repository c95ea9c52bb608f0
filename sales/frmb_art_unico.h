// "Busqueda de Productos": the product finder of the counter sales form. It lists the articles
// matching a text, plainly or with their stock per warehouse, location and lot followed by the
// kits, and hands the chosen code back in busqueda_codigo (with warehouse, location, lot and
// expiry when the sale validates stock).
#pragma once

#include "masters/dialogo_busqueda_articulos.h"

namespace morvel {

struct FilaArticulo;

class FrmbArtUnico : public DialogoBusquedaArticulos {
    Q_OBJECT
public:
    explicit FrmbArtUnico(QWidget* padre = nullptr);

    QPushButton* cmdSalir;
    QAction* mn02;

    void activar() override;
    void buscar_productos();
    void listar_articulos();
    void listar_existencias();
    void aceptar() override;
    void doble_clic() override;
    void enter_lista() override;

private:
    enum class Via { Aceptar, DobleClic, Enter };
    void elegir(Via via);
    void llenar(bool existencias);
    void agregar(const FilaArticulo& f, bool existencias);
};

}  // namespace morvel
