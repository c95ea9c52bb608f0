// "Balance de Comprobación": every account of the chart (or one level's, or only the summary
// accounts) with its balance before the period, its debits and credits, the balance of the
// period and the closing balance, then the totals row.
#pragma once

#include "core/rutinas/reportes.h"
#include "reports/contabilidad/libro_diario.h"

namespace morvel {

struct OpcionesBalance {
    QDate desde, hasta;
    bool cierre = true;     // closing entries count
    bool reajuste = false;  // readjustment entries count
    bool resumen = false;   // only summary accounts (the level does not apply)
    bool ceros = false;     // accounts whose amounts are all zero are listed too
    int longitud_nivel = 0;  // code length of the chosen level; 0: every level
    QString cuenta_desde, cuenta_hasta;  // code range compared as text (empty: open)
    ConversionContable conversion;
};

struct TotalesBalance {
    double anterior = 0, debe = 0, haber = 0, mes = 0, final = 0;
};

// Writes the heading (rows 2-4), the column heading (row 6) and the rows from row 7; returns the
// totals written in the last row. With every level, only the one-character accounts add to the
// totals (their figures cover the rest); with a level or only summary accounts, every account.
// `paso` is told "Realizando Consulta.." before the sums are read and, for each summary account,
// "Realizando consulta de " with its code and description.
TotalesBalance generar_balance_comprobacion(Conexion& c, Hoja& h, const OpcionesBalance& o,
                                            const std::function<bool()>& avanzar = {}, const PasoReporte& paso = {});

}  // namespace morvel
