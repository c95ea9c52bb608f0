// What the program does with the document payment forms at start.
#pragma once

namespace morvel {

// Registers the payment dialog (FrmPagos), the receivables window (FrmCxC), the surplus choice
// (FrmOiAnt), the advance list (FrmAntProv), the payment out of an advance (FrmAntCli), the payment distribution
// (FrmAbonos) and the credit notes turned into advances (FrmNc) for
// the menus and forms that open them by name.
void registrar_formularios_pagos();

}  // namespace morvel
