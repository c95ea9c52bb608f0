#pragma once

namespace morvel {

// Registers the accounting reports (Contabilidad > Reportes Contables).
void registrar_reportes_contabilidad();

}  // namespace morvel
