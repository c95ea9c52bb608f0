#include "core/rutinas/signo_documento.h"

#include <cmath>

namespace morvel {

double cifra_con_signo(double valor, bool nota_credito) { return signo_documento(nota_credito) * std::fabs(valor); }

QString cifra_con_signo_sql(const QString& expresion, const QString& columna_td_nc) {
    return QStringLiteral("(CASE WHEN COALESCE(%2, 0) <> 0 THEN -ABS(%1) ELSE ABS(%1) END)").arg(expresion, columna_td_nc);
}

}  // namespace morvel
