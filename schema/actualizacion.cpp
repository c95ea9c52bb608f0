#include "schema/actualizacion.h"

namespace morvel {

void actualizar_estructura_empresa(Conexion&)
{
}

}  // namespace morvel
