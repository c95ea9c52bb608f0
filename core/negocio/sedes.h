// Branches of the company (`campus`): the branch list of the forms, and the branch stamped
// on a record that a form has just saved.
#pragma once

class QComboBox;

namespace morvel {

// Refills the list: "(Seleccione Sucursal)" with item data 0, then each branch by id with its
// id as item data; the first entry selected. Database errors reach the caller.
void cargar_sucursales(QComboBox* lista);

// Sets `campus` of the header named by traspaso().modulo_documento and the key values
// documento_dato_compra, documento_dato_compra2 and documento_dato_compra3 to the user's
// branch: "VE" sales document (type, number), "CO" purchase (type, number, supplier),
// "BI" income movement, "BE" expense movement (id), "AL" stock movement (id, warehouse),
// "AS" journal entry (id). Any other kind changes nothing. Database errors reach the caller.
void actualizar_sucursal_registro();

}  // namespace morvel
