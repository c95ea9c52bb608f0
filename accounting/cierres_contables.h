// The closing entries: the year-end closing of the income-statement accounts into the profit or
// deficit account, and the monthly production closing into the labour and overhead accounts.
// Both write through the journal writer (accounting/diario.h) in one unit of work and report
// through message boxes; they return true when they posted an entry.
#pragma once

#include <QDate>

namespace morvel {

class Conexion;

// One entry dated `hasta`, marked as a closing, that brings every income-statement account
// with a balance in the period (both dates included) to zero and carries the net to
// empresa.cc_resul (profit or zero) or cc_deficit. Refused, with its message, when either
// account is not set or a closing entry is already dated `hasta`.
bool generar_cierre_ejercicio(Conexion& c, const QDate& desde, const QDate& hasta);

// One entry dated `hasta` that moves the month's balances of the accounts mapped in cta_prod
// into their main account (empresa.cc_mo, then cc_cf, each when set). Writes nothing and
// returns false when neither main account is set. No message on success.
bool generar_cierre_mes_produccion(Conexion& c, const QDate& desde, const QDate& hasta);

}  // namespace morvel
