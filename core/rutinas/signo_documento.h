// The figure a document's amount adds to the sums of sales and purchases: a credit note (a
// document type with td_nc set) reduces them by the amount's size, whatever sign it was stored
// with; any other document adds its amount as stored, sign included (a negative line of an
// invoice, a discount or a return, stays negative). Quantities and amounts follow this rule; a
// unit price is no amount: a credit note's line shows and adds the price it was stored with.
#pragma once

#include <QString>

namespace morvel {

// -1 for a credit-note type, 1 otherwise.
inline double signo_documento(bool nota_credito) { return nota_credito ? -1.0 : 1.0; }
// The figure a line or document adds to a sum: -|valor| for a credit note, valor as stored else.
double cifra_con_signo(double valor, bool nota_credito);
// A document's status names it annulled ("ANULADO", blanks and letter case aside).
inline bool documento_anulado(const QString& status) { return status.trimmed().compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) == 0; }
// cifra_con_signo, 0 when the document is annulled.
inline double cifra_contada(double valor, bool anulado, bool nota_credito) { return anulado ? 0.0 : cifra_con_signo(valor, nota_credito); }
// The same as cifra_con_signo in a query: `expresion` by the td_nc flag named by `columna_td_nc` ("t.td_nc").
QString cifra_con_signo_sql(const QString& expresion, const QString& columna_td_nc);

}  // namespace morvel
