// The values the login leaves for the rest of the run: who works and where, and the
// SQL-dialect pieces of the back end.
#pragma once

#include "core/db/conexion.h"

#include <QString>

#include <functional>

namespace morvel {

class Recordset;

// Sets the dialect pieces of the back end (both first-row clauses emptied first).
void fijar_piezas_dialecto(Backend b);
// Told of a login value that could not be set, with the failure's description.
using FalloLogin = std::function<void(const QString& mensaje)>;

// Sets the login values from the current row of the user's `vendedores` row, step by step: a
// missing `campus` column gives branch 0 without a message; a Null `dpto` or `id_alm` gives 0
// and a Null `id_clave` an empty key. The columns that the start-up upgrade adds (`cajero`,
// `alerta_inv`, `tipou`, `dpto`, `id_alm`, `id_clave`) read as 0 or empty while a company lacks
// them: the login runs before that upgrade. Any other value whose column is missing, and any
// Null where a value is needed, fails its step: `fallo` is told and the value keeps what it
// held before; the next step runs.
void fijar_valores_login(const Recordset& usuario, const FalloLogin& fallo = {});

}  // namespace morvel
