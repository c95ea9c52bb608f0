// Dispatch logistics records of stock movements (table `logistica`), kept only when the
// company's logistics switch is on.
#pragma once

namespace morvel {

// Removes the logistics records of the movement of that warehouse. Nothing when logistics is
// off. Database errors reach the caller.
void eliminar_logistica_movimiento(int id_mov, int id_alm);

}  // namespace morvel
