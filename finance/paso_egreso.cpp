#include "finance/paso_egreso.h"

namespace morvel {

PasoAlGuardar& paso_al_guardar_egreso()
{
    static PasoAlGuardar paso;
    return paso;
}

}  // namespace morvel
