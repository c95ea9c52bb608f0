#pragma once

namespace morvel {

// Registers the accounting forms (chart of accounts, journal entry) in the form registry.
void registrar_formularios_contabilidad();

}  // namespace morvel
