// What the program does with the document payment forms at start.
#pragma once

namespace morvel {

// Registers the payment dialog (FrmPagos) for the document forms that open it by name.
void registrar_formularios_pagos();

}  // namespace morvel
