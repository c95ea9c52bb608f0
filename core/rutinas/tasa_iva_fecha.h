// The rate of a tax letter at a date for a caller inside its saving transaction.
#pragma once

#include <QDate>
#include <QString>

namespace morvel {

// Percentage of the tax letter valid at the date (0 for "E" and for a letter without a rate), as
// porcentaje_iva_vigente, but database errors reach the caller (ErrorBD) instead of a 0.
double leer_porcentaje_iva(const QString& letra, const QDate& fecha);
// The read of leer_porcentaje_iva, the letter and the date bound in this order (at most one row:
// the rate); a caller may run it as a subquery of a read of its own.
QString consulta_porcentaje_iva();

}  // namespace morvel
