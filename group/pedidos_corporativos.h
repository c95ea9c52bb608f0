// Orders of a company of the group invoiced from another company's database, and the link rows
// kept in the group's database `corporativo`.
#pragma once

#include <QString>

namespace morvel {

// When the group's link table records an order invoiced by this invoice, that order goes back
// to "APROBADO", pointing to itself, in its company database, and the link row is deleted.
// False on an error, which it does not show (a company without the group's database has no link
// to undo). Group databases live on the MariaDB server only: on SQLite there is nothing to do.
bool revertir_pedido_factura_corporativa(const QString& tipo_factura, int numero_factura);

}  // namespace morvel
