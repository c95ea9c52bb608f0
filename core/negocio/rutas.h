// Transport trips: whether a rate is variable, a trip's deductions, the amount paid to the
// carrier; and whether a user note is shared with a user.
#pragma once

#include <QString>

namespace morvel {

// tar_var of the rate of the destination and transport kind; 0 when none. Errors reach the caller.
short es_tarifa_variable(int destino, int transporte);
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
