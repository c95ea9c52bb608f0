// Registers the forms of users, rights, branches, audit report, agenda and notes by name.
// Called once at program start.
#pragma once

namespace morvel {

void registrar_formularios_usuarios();

}  // namespace morvel
