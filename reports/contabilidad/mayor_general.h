// "Mayor General": per account (one account, or every account of a level) the balance brought
// in ("VIENEN...."), one row per month with its debits, credits and running balance, and the
// balance carried out ("VAN...."); or, by level, the summary of the chart with level totals.
#pragma once

#include "reports/contabilidad/libro_mayor.h"

namespace morvel {

struct OpcionesMayorMensual {
    QDate desde, hasta;
    QString cuenta;            // one account (its code as stored); empty: the level's accounts
    int longitud_nivel = 0;    // code length of the level's accounts
    bool meses_sin_movimiento = false;  // months without lines get their row too
    ConversionContable conversion;
};

// Writes the report from row 6; returns the number of accounts listed. `paso` is told
// "Realizando Consulta....." before the figures are read.
int generar_mayor_mensual(Conexion& c, Hoja& h, const OpcionesMayorMensual& o, const std::function<bool()>& avanzar = {},
                          const PasoReporte& paso = {});

}  // namespace morvel
