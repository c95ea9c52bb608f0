// What the program does with the dispatch logistics at start.
#pragma once

namespace morvel {

// Registers the dispatch windows and installs the history row of every saved stock movement.
void registrar_formularios_logistica();

}  // namespace morvel
