// The movement accounts closed against each main production account (table cta_prod): the
// labour or the factory-overhead account of the company and the accounts that belong to it.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace morvel {

// The movement accounts of the main account that are in the chart: (code, description).
std::vector<std::pair<QString, QString>> cargar_cuentas_produccion(const QString& principal);
// Puts the movement account under the main account alone (its pairs with any other main account
// go), in one unit of work.
void guardar_cuenta_produccion(const QString& principal, const QString& movimiento);
// Removes the pair.
void eliminar_cuenta_produccion(const QString& principal, const QString& movimiento);

}  // namespace morvel
