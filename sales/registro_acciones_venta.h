// Registration of the forms of the sales document actions.
#pragma once

namespace morvel {

// FrmAsigVen, FrmDctoComi, FrmDevCte, and the document actions of FrmVentas. main calls it
// before the login.
void registrar_formularios_acciones_venta();

}  // namespace morvel
