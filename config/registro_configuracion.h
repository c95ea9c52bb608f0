// Registers the windows of this library by name (the menus open them through the form
// registry). Called once at program start.
#pragma once

namespace morvel {

void registrar_formularios_configuracion();

}  // namespace morvel
