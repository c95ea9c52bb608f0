#pragma once

namespace morvel {

// Registers the accounting books and the other report windows of the reports library.
void registrar_formularios_reportes();

}  // namespace morvel
