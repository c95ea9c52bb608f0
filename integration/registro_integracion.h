// Registers the forms of this library by name (menus and other forms open them through the
// form registry). Called once at program start.
#pragma once

namespace morvel {

void registrar_formularios_integracion();

}  // namespace morvel
