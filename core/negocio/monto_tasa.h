// The amount of a receipt or payment line at its rate, as SQL shared by both back ends.
#pragma once

#include <QString>

namespace morvel {

// monto / preferencial when the line has a rate, else monto, over the columns of the line named
// `alias` ("r", or empty for the table itself). The division is made in full double precision on
// both back ends: the server would otherwise give it with the columns' decimals plus four (nine),
// where SQLite keeps the whole quotient.
QString monto_a_su_tasa(const QString& alias = QStringLiteral("r"));

}  // namespace morvel
