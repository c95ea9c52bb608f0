// For a test that compares the two back ends in one run (a MariaDB test: the private server is
// there): the back end of the companies (EmpresaPrueba) made from now on.
#pragma once

#include "core/db/conexion.h"

namespace morvel::prueba {

void fijar_backend(Backend b);

}  // namespace morvel::prueba
