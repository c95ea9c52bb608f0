#include "inventory/logistica_movimientos.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/sesion.h"

namespace morvel {

void eliminar_logistica_movimiento(int id_mov, int id_alm) {
    if (empresa().empresa_logistica == 0) return;
    conexion().ejecutar(QStringLiteral("DELETE FROM logistica WHERE id_mov = ? AND id_alm = ?"), {id_mov, id_alm});
}

}  // namespace morvel
