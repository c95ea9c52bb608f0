// The sign a document gives its figures in the sales and purchase reports: a credit note (a
// document type with td_nc set) reduces the sums, any other document adds to them, whatever
// sign its amounts were stored with.
#pragma once

#include <QString>

namespace morvel {

// -1 for a credit-note type, 1 otherwise.
inline double signo_documento(bool nota_credito) { return nota_credito ? -1.0 : 1.0; }
// The figure a line or document adds to a report sum: -|valor| for a credit note, |valor| else.
double cifra_con_signo(double valor, bool nota_credito);
// The same in a query: `expresion` signed by the td_nc flag named by `columna_td_nc` ("t.td_nc").
QString cifra_con_signo_sql(const QString& expresion, const QString& columna_td_nc);

}  // namespace morvel
