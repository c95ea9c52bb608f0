// What the program does with the cash-desk forms at start.
#pragma once

namespace morvel {

// Registers the collection by payment types (FrmAbonarCajaV2), the collection of a client's
// pending documents (FrmCxcAbono), the daily closing (frmCierreCaja), the advance choice
// (FrmSelAnt) and the payment types (FrmTipoPago).
void registrar_formularios_caja();

}  // namespace morvel
