// The sales form's actions built here: its printout (the print dispatch, after the document's
// JSON) and its additional information dialog, installed into acciones_ventas().
#pragma once

namespace morvel {

class FrmVentas;
struct CamposDocumentoVenta;

// The document's fields as the sales form shows them.
CamposDocumentoVenta campos_formulario_venta(const FrmVentas& f);
// The JSON of the document shown (armar_json_documento_venta).
void armar_json_formulario_venta(const FrmVentas& f);
void imprimir_formulario_venta(FrmVentas& f);
void informacion_adicional_venta(FrmVentas& f);
void instalar_acciones_impresion_venta();

}  // namespace morvel
