// The placeholders of the users' document templates: the client catalogue and its values, filled
// into plantilla_variables() (core/rutinas/combinar_documento.h) before a template is merged.
#pragma once

#include <QString>

namespace morvel {

// Template kinds (traspaso().plantilla_tipo and `doc_personalizado`.`tipo_doc`).
constexpr int kPlantillaContrato = 0;
constexpr int kPlantillaCliente = 2;

// Re-creates plantilla_variables() with the seven placeholders of client templates, every value
// empty.
void cargar_variables_plantilla_cliente();

// Fills the values of the current placeholder table for the template kind: for client templates
// those of the client (type letter, code); a client that does not exist leaves the values as
// they are. Database errors reach the caller.
void calcular_valores_plantilla(int tipo_plantilla, const QString& tipo_cliente, const QString& codigo_cliente);

}  // namespace morvel
