#pragma once
// "Enviar" of the printouts: posts the current JSON document to the web service. The sender
// is installed by the web-service module; until then the user is told it is not configured.

#include <functional>

namespace morvel {

std::function<void()>& servicio_envio_documento();
void enviar_documento_web();

}  // namespace morvel
