// "Listado de Proveedores": every supplier with its identification, name, address, two
// telephones and e-mail, closed by the number of suppliers.
#pragma once

namespace morvel {

class Conexion;
class Hoja;

// The column titles of row 6 and the column widths.
void encabezado_listado_proveedores(Hoja& h);
// Rewrites the sheet from row 7: one row per supplier, then "Total de Registros n". Returns n.
int listar_proveedores(Conexion& c, Hoja& h);

}  // namespace morvel
