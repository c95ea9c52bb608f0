// Registers the forms of the company settings by name and installs the currency service as
// the writer of documents' currency values. Called once at program start.
#pragma once

namespace morvel {

void registrar_formularios_config();

}  // namespace morvel
