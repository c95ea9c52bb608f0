// The forms of every library registered by name, in one place: the program and the tests that
// open every form call this, so that a library's forms are registered once for all of them.
#pragma once

namespace morvel {

// Calls each library's registrar_formularios_xxx() (forms, and the services some of them install).
void registrar_todos_los_formularios();

}  // namespace morvel
