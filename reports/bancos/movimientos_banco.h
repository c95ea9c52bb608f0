// "Movimientos Bancarios": the income and expense movements of a bank account or cash box with
// the balance brought forward, a running balance and the totals; for a period chosen on the
// report, or for the selection the bank ledger hands over (its account, filter and cut date).
#pragma once

#include "finance/cuentas_banco.h"

#include <QDate>
#include <QString>

#include <functional>

namespace morvel {

class Conexion;
class Hoja;

struct OpcionesMovimientosBanco {
    QString cuenta;
    QDate desde;              // invalid: every movement up to filtro.hasta, no balance brought forward
    FiltroLibroBanco filtro;  // filtro.hasta is the last day
    QString titulo;           // follows the account in the heading
};

struct TotalesMovimientosBanco {
    double anterior = 0;
    double ingresos = 0;
    double egresos = 0;  // positive
    double final = 0;
    int movimientos = 0;
};

// Writes the report; annulled movements are listed with 0. The last row gives the book balance
// of the account at the last day.
TotalesMovimientosBanco generar_movimientos_banco(Conexion& c, Hoja& h, const OpcionesMovimientosBanco& o,
                                                  const std::function<bool()>& avanzar = {});

}  // namespace morvel
