// "Presupuesto por Gastos": each cost centre's budget for a month against the purchase lines
// charged to it, line by line (with the budget left after each) or by article with its share
// of the budget.
#pragma once

#include <functional>

class QString;

namespace morvel {

class Conexion;
class Hoja;

struct OpcionesPresupuestoGastos {
    int anio = 0;
    int mes = 0;           // 1 to 12
    int tipo = 0;          // cost-centre type (0: all)
    int centro_costo = 0;  // cost centre (0: all)
    bool por_articulo = false;  // "Incluir porcentaje": one row per article
};

// Writes the report (each cost centre's budget from monto_mes_partida); returns the number of cost centres listed. Annulled purchases are no
// expense.
int generar_presupuesto_gastos(Conexion& c, Hoja& h, const OpcionesPresupuestoGastos& o,
                               const std::function<bool()>& avanzar = {});

}  // namespace morvel
