// Registers the windows of this library by name (the menus open them through the form
// registry) and installs the currency service as the writer of documents' currency values.
// Called once at program start, through registrar_todos_los_formularios (app/).
#pragma once

namespace morvel {

void registrar_formularios_configuracion();

}  // namespace morvel
