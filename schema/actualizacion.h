#pragma once
// The structure update list of a company database.

namespace morvel {

class Conexion;

void actualizar_estructura_empresa(Conexion& c);

}  // namespace morvel
