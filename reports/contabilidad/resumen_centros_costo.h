// "Resumen Centro de Costos": what the journal charged to each cost centre in a period, by cost
// kind (the flags of the account's link to the cost centre in ctroc_ctac), optionally by works,
// one row per account or per group of lines, with the kind, works and cost-centre totals.
#pragma once

#include <QDate>
#include <functional>

namespace morvel {

class Conexion;
class Hoja;

struct OpcionesCentroCosto {
    QDate desde, hasta;
    int centro_costo = 0;  // 0: every cost centre
    bool obras = false;    // by works inside each cost centre
    int obra = 0;          // with `obras`: only this works (0: every works)
    bool resumido = false;  // one row per account
};

// Every cell of the sheet in the report's font, Arial 8.4 (the heading written at load).
void letra_resumen_centros_costo(Hoja& h);
// Writes the heading (rows 1-5) and the rows below. Returns the number of cost centres listed.
int generar_resumen_centros_costo(Conexion& c, Hoja& h, const OpcionesCentroCosto& o, const std::function<bool()>& avanzar = {});

}  // namespace morvel
