// The column types a company made by this version of the program declares, for the conversion of
// older company files when they are opened (core/db/cotejo_archivo.h).
#pragma once

#include "core/db/cotejo_archivo.h"

namespace morvel {

// The declared type of every column of an SQLite company made by this version: company creation,
// then the start-up upgrade twice (a new company's first starts), on a company built in a
// temporary folder and removed after. Built once per process; throws ErrorBD when the company
// cannot be built.
DeclaracionesArchivo declaraciones_empresa_nueva();

// Gives them to the conversion of company files. Called once at program start.
void registrar_estructura_actual();

}  // namespace morvel
