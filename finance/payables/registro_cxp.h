// The payables forms, registered by name.
#pragma once

namespace morvel {

void registrar_formularios_cxp();

}  // namespace morvel
