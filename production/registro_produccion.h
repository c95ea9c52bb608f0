// What the program does with this library at start.
#pragma once

namespace morvel {

// Registers the production forms by name (machines, bills of materials, the formula lookup,
// the production cost, the labour list, the order list, the production order and the daily production).
void registrar_formularios_produccion();

}  // namespace morvel
