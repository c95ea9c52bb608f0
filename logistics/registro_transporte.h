// Registers the transport forms by name.
#pragma once

namespace morvel {

void registrar_formularios_transporte();

}  // namespace morvel
