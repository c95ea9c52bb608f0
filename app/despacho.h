#pragma once
// What one click on a menu entry does: the rights test by menu code, the entry's own
// tests, the hand-over values, the use count and the opening of its form.

#include "core/ui/clave_supervisor.h"
#include "core/ui/formularios.h"

#include <QString>

namespace morvel {

struct EntradaMenu;

// Runs the entry. Returns true when its form was opened (or its action done).
bool ejecutar_entrada_menu(const EntradaMenu& e);

}  // namespace morvel
