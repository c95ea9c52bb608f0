#pragma once

namespace morvel {

// Registers the consignment forms: the delivery-note browser, the special payments and their
// spread, the client consignment account, the documents applied to a note and the reports.
void registrar_formularios_consignacion();

}  // namespace morvel
