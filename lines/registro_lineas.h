// Registers the forms of the lines of business (clinic, works, vehicle certificates) by name.
#pragma once

namespace morvel {

void registrar_formularios_lineas();

}  // namespace morvel
