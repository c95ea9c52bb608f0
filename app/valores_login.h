// The values the login leaves for the rest of the run: who works and where, and the
// SQL-dialect pieces of the back end.
#pragma once

#include "core/db/conexion.h"

namespace morvel {

class Recordset;

// Sets the dialect pieces of the back end (both first-row clauses emptied first).
void fijar_piezas_dialecto(Backend b);
// Sets the login values from the current row of the user's `vendedores` row. A missing
// `campus` column gives branch 0; a Null `dpto`, `id_alm` or `id_clave` gives 0 or empty.
// The columns that the start-up upgrade adds (`cajero`, `alerta_inv`, `tipou`, `dpto`,
// `id_alm`, `id_clave`) read as 0 or empty while a company lacks them: the login runs before
// that upgrade. Any other missing or Null value raises ErrorBD (the values set before it stay).
void fijar_valores_login(const Recordset& usuario);

}  // namespace morvel
