// The indirect manufacturing costs (table cif): a cost article with an amount per unit produced,
// charged to one finished product or, with the product blank, to a warehouse's productions.
#pragma once

#include <QString>
#include <vector>

namespace morvel {

struct FilaCif {
    int cif_id = 0;     // 0: a new row
    int cif_alm = 0;
    QString almacen;    // desc_alm
    QString cif_art;
    QString descripcion;  // of the cost article
    double cif_monto = 0;
    QString cif_rart;   // "" for every product of the warehouse
    QString descripcion_producto;  // "" when no article has that code
};

// The rows whose cost article and warehouse exist, by warehouse name.
std::vector<FilaCif> cargar_cif();
// Inserts (cif_id 0) or updates the row; the codes are stored as typed, an empty product as "".
// Returns the row's id.
int guardar_cif(const FilaCif& f);
// Deletes the row with that id.
void eliminar_cif(int cif_id);

}  // namespace morvel
