#include "core/ui/aplicacion.h"

#include "core/db/conexion.h"
#include "core/ui/interfaz.h"

namespace morvel {

bool AplicacionMorvel::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return true;
    }
}

}  // namespace morvel
