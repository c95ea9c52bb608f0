// Transport trips: whether a rate is variable, a trip's deductions, the amount paid to the
// carrier; and whether a user note is shared with a user.
#pragma once

#include <QString>

namespace morvel {

// tar_var of the rate of the destination and transport kind (the lowest tar_id when there are
// several); 0 when none. Errors reach the caller.
short es_tarifa_variable(int destino, int transporte);

// The rate that applies to a trip of `cantidad` to a destination by a transport kind.
struct TarifaRuta {
    int id = 0;             // tar_id; 0 when no rate matches (the trip then counts as fixed)
    double porcentaje = 0;  // the bracket's percentage when above 0, else the rate's when above 0, else 0
    double monto = 0;       // rate amount R of the trip: per unit × quantity − rate deductions when variable
    bool variable = false;
};
// Looks the rate up: the rate of the destination and transport with the lowest tar_id, and of
// its brackets holding the quantity (both ends included) the one with the lowest ren_id.
// Errors reach the caller.
TarifaRuta buscar_tarifa_ruta(int destino, int transporte, double cantidad, double deducciones_tarifa);
// The same lookup into `t`, one step after the other: `t` starts as no rate, then takes the rate,
// then its bracket, so that a failing read leaves in it what the reads before found.
void buscar_tarifa_ruta(TarifaRuta& t, int destino, int transporte, double cantidad, double deducciones_tarifa);

// What the trip editor shows, unrounded (the form rounds only to show).
struct MontosRuta {
    double porcentaje = 0, tarifa = 0;
    double deducciones = 0;  // trip deductions D, shown only for a variable rate
    double gastos = 0;       // rate deductions G, shown only for a variable rate
    double total = 0;        // fixed: R − D; variable: R
    double comision = 0;     // calcular_monto_ruta
};
MontosRuta calcular_montos_ruta(const TarifaRuta& t, double deducciones_ruta, double deducciones_tarifa);
// Variable rate (flag −1): amount × percentage / 100 + rate deductions + trip deductions;
// otherwise (amount − trip deductions) × percentage / 100.
double calcular_monto_ruta(short variable, double monto, double deducciones_tarifa, double deducciones_ruta,
                           double porcentaje);
// Sum of the trip's deductions of one kind (−1 applied to the rate amount, 0 entered on the trip).
// A failure shows the warning box and gives 0.
double total_deducciones_ruta(int id_ruta, short clase);
// Updates the deduction line `id_linea` (its trip and kind unchanged), or inserts a new one for the
// trip traspaso().destino_id when it is 0. Errors reach the caller.
void guardar_deduccion_ruta(int id_linea, int id_deduccion, const QString& descripcion, double monto, short clase);
// Whether the note traspaso().nota_id is shared with the login; false on a failure (no message).
bool nota_compartida_con_usuario(const QString& login);

}  // namespace morvel
