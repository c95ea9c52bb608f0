// What the program does with the sales library at start.
#pragma once

namespace morvel {

// Registers the forms of this library (FrmVentas) for the menus and the other forms.
void registrar_formularios_ventas();

}  // namespace morvel
