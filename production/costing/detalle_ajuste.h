// What makes up the cost of one production entry line: the lines of the exits linked to its
// entry (the materials consumed), its indirect-cost charges (mov_cif) and their total; the
// change of a material line's stock account and the removal of one charge, which reprices the
// entry line.
#pragma once

#include <QString>
#include <vector>

namespace morvel {

struct RenglonDetalleAjuste {
    QString descripcion;
    double monto = 0;  // the amount shown
    int id_mov = -1;   // the charge's line (mov_cif.id_mov); -1 on a material line
    QString codart;    // the charge's cost article; "" on a material line
    QString cuenta;    // stock account (the article's purchase account when the line has none)
    int mid_id = 0;    // the material line; 0 on a charge
    bool es_cargo() const { return !codart.isEmpty() && id_mov > -1; }
};

struct DetalleAjuste {
    std::vector<RenglonDetalleAjuste> renglones;
    double total = 0;  // materials at their average cost plus the charges, kept at `decimales`
};

// The detail of entry mi_id (warehouse `almacen`) and its line mid_id. Without linked exits nor
// charges the entry's own lines are listed.
DetalleAjuste cargar_detalle_ajuste(int mi_id, int almacen, int mid_id, int decimales = 2);
// Sets the stock account of a material line.
void cambiar_cuenta_detalle(int mid_id, const QString& cuenta);
// Removes the charge (id_mov, codart) and, in the same unit of work, reprices the entry line
// mid_id: price and average = the new total / the line's quantity (a line of quantity 0 keeps
// its price). Returns the new detail.
DetalleAjuste eliminar_cargo_detalle(int mi_id, int almacen, int mid_id, int id_mov, const QString& codart, int decimales = 2);

}  // namespace morvel
