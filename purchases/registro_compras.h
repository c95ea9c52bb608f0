// Registers the purchase forms by name.
#pragma once

namespace morvel {

void registrar_formularios_compras();

}  // namespace morvel
