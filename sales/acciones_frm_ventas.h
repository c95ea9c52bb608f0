// The document actions on the sales form FrmVentas: the document it shows, the outcome of an
// action applied to it, and the installation of the actions (toolbar "Anular", the "Avanzado."
// menu, the warehouse order, the clickable captions of the corrections and withholdings).
#pragma once

#include "sales/documento_mostrado.h"

namespace morvel {

class FrmVentas;

DocumentoMostrado documento_mostrado(const FrmVentas& f);
std::vector<RenglonMostrado> renglones_mostrados(const FrmVentas& f);
void aplicar_resultado_accion(FrmVentas& f, const ResultadoAccion& r);

// Installs the actions into acciones_ventas() (called by registrar_formularios_acciones_venta).
void instalar_acciones_formulario_ventas();

}  // namespace morvel
