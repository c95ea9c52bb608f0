// What the program does with this library at start.
#pragma once

namespace morvel {

// Registers the forms of this library and installs the stock engine's routines that other
// libraries reach through core (costo_promedio_anterior). main calls it before the login.
void registrar_formularios_inventario();

}  // namespace morvel
