#include "core/ui/pasos_carga.h"

#include "core/db/conexion.h"
#include "core/ui/interfaz.h"

namespace morvel {

bool paso_carga(FallaPaso falla, const std::function<void()>& paso, bool* perdida)
{
    try {
        paso();
        return true;
    } catch (const ErrorBD& e) {
        if (perdida)
            *perdida = e.conexion_perdida();
        if (falla == FallaPaso::Avisar)
            mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

}  // namespace morvel
