// The amount in Spanish words printed on cheques, vouchers and documents.
#pragma once

#include <QString>

namespace morvel {

// Spells the amount ("UN MIL DOSCIENTOS ... CON 50/100"). The amount is written back: it then
// holds the spelled part (its integer part cut to the last nine digits, with its decimals)
// rounded to two decimals. Any failure, a negative amount among them, gives an empty text.
QString monto_en_letras(double& monto);
// Spells a whole number of thousands of millions, with every "UNO" as "UN".
QString monto_en_letras_miles_millones(double& cantidad);

}  // namespace morvel
