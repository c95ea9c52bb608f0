// The advance list seen in another currency.
#pragma once

#include "core/negocio/anticipos_lista.h"

#include <vector>

namespace morvel {

class Conexion;

// Converts each row's amount into currency `moneda` (mon_id, above 0) at the rate its movement
// holds for it (the rate of the movement's date when none was stored) and recomputes the running
// balance. A row whose movement yields no single rate keeps the conversion in force
// (mm_operacion and mm_tasa: the row before it's, for the first rows the opener's). The movement
// context of estado_monedas() is passed as the opener's listing left it; mm_modulo,
// mm_id_asiento, mm_tasas_movimiento, mm_operacion and mm_tasa are left as the last row set them.
// Errors reach the caller.
void convertir_anticipos_moneda(Conexion& c, std::vector<RenglonAnticipo>& renglones, int moneda);

}  // namespace morvel
