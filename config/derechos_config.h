// Small pieces shared by the configuration windows: the action-rights test of the window's
// menu code and the modal opening of another window by its registered name.
#pragma once

#include <QString>

namespace morvel {

// True when the user may do the action of kind `clase` (2 modify, 3 delete) under the menu
// code tested last: not read-only and holding that right. Otherwise shows the warning
// "No posee los suficientes permisos para realizar esta operación" and answers false.
bool permiso_escritura(int clase);

// Shows the registered window `nombre` modally and returns true; when this version of the
// program has no such window, says so in an information box and returns false.
bool abrir_modal_registrado(const QString& nombre, const QString& titulo);

}  // namespace morvel
