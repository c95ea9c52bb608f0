// Registers the fiscal printer forms by name.
#pragma once

namespace morvel {

void registrar_formularios_fiscal();

}  // namespace morvel
