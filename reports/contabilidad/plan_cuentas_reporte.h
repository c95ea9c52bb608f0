// "Plan de Cuentas": the chart listed in code order with each account's nature, statement, kind
// and, when asked, its balance to date.
#pragma once

#include <QDate>
#include <functional>

namespace morvel {

class Conexion;
class Hoja;

// The company logo beside the heading written at opening, which stays, and one row per account
// from row 7 in place of the earlier ones. With `saldos` column 5 holds each account's debits
// minus credits from 1 January 1980 to `hoy` (every code below a summary account), else 0.
// Returns the number of accounts.
int generar_listado_plan_cuentas(Conexion& c, Hoja& h, bool saldos, const QDate& hoy, const std::function<bool()>& avanzar = {});

}  // namespace morvel
