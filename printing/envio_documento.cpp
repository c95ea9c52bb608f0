#include "printing/envio_documento.h"

#include "core/ui/interfaz.h"

#include <QString>

namespace morvel {

std::function<void()>& servicio_envio_documento() {
    static std::function<void()> f;
    return f;
}

void enviar_documento_web() {
    if (servicio_envio_documento()) {
        servicio_envio_documento()();
        return;
    }
    mostrar_informacion(QStringLiteral("El envío de documentos al servicio web no está configurado en esta instalación."));
}

}  // namespace morvel
