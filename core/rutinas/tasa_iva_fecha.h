// The rate of a tax letter at a date for a caller inside its saving transaction.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

// Percentage of the tax letter valid at the date (0 for "E" and for a letter without a rate), as
// porcentaje_iva_vigente, but database errors reach the caller (ErrorBD) instead of a 0.
double leer_porcentaje_iva(const QString& letra, const QDate& fecha);

}  // namespace morvel
