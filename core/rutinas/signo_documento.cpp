#include "core/rutinas/signo_documento.h"

#include <cmath>

namespace morvel {

double cifra_con_signo(double valor, bool nota_credito) { return nota_credito ? -std::fabs(valor) : valor; }

QString cifra_con_signo_sql(const QString& expresion, const QString& columna_td_nc) {
    return QStringLiteral("(CASE WHEN COALESCE(%2, 0) <> 0 THEN -ABS(%1) ELSE (%1) END)").arg(expresion, columna_td_nc);
}

}  // namespace morvel
