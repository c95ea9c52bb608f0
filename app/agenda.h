#pragma once

#include <QString>

namespace morvel {

class Conexion;

// The agenda pass of each login: for every pending occurrence of the user whose agenda
// entry repeats (age_rep = 1) and has not expired, adds an occurrence from the entry's
// start date to today. An occurrence that already exists is passed over. Returns the
// number of rows added.
int renovar_agenda_usuario(Conexion& c, const QString& usuario);

}  // namespace morvel
