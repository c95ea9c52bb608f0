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
// Any other missing or Null value raises ErrorBD (the values set before it stay).
void fijar_valores_login(const Recordset& usuario);

}  // namespace morvel
