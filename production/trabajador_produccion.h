// The worker box of the production forms: a typed id, or the first word of one worker's name or
// surname, gives that worker's id and "Nombre Apellido".
#pragma once

#include <QString>

namespace morvel {

struct TrabajadorProduccion {
    int id = 0;  // 0: no worker, or more than one, matches
    QString nombre;
};

TrabajadorProduccion buscar_trabajador_produccion(const QString& texto);

}  // namespace morvel
