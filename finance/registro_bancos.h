// The bank forms in the form registry: FrmIngEgr (voucher), FrmCIngEgr (printable voucher),
// FrmTransferencia (transfers) and FrmNroCheques (cheque books).
#pragma once

namespace morvel {

void registrar_formularios_bancos();

}  // namespace morvel
