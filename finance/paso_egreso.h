// What an opener of the voucher form FrmIngEgr writes together with the expense voucher the
// user saves there: the step runs inside the voucher's saving transaction with the new
// movement's id, so that a saved voucher always carries it and a failure leaves neither.
// The form takes the step when it loads (a voucher closed without saving runs nothing).
#pragma once

#include "finance/comprobantes_banco.h"

namespace morvel {

PasoAlGuardar& paso_al_guardar_egreso();

}  // namespace morvel
