// The company of these tests: created by the program and started once, so that the start-up
// list's columns (references, barcodes, branches ...) are in place, as at every program start.
#pragma once

#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"
#include "tests/support/morvel_test.h"

namespace morvel::prueba {

inline void usar_empresa_iniciada()
{
    EmpresaPrueba::completa_es_iniciada() = true;
}

}  // namespace morvel::prueba
