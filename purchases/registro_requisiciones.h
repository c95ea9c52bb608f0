// Registers the requisition forms by name.
#pragma once

namespace morvel {

void registrar_formularios_requisiciones();

}  // namespace morvel
