// The former name of the settings library's registration, kept for its callers.
#pragma once

namespace morvel {

// Same as registrar_formularios_configuracion() (config/registro_configuracion.h).
void registrar_formularios_config();

}  // namespace morvel
