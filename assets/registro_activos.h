// Registers the fixed-asset and maintenance forms by name.
#pragma once

namespace morvel {

void registrar_formularios_activos();

}  // namespace morvel
