#pragma once
// The print query of sales documents: select list and FROM clause, built once
// per login from the dialect pieces of the run. The document printer puts
// "SELECT " in front and adds its own WHERE and ORDER BY.

#include <QString>

namespace morvel {

struct PiezasConsultaImpresion {
    QString top_1;             // first-row clause after SELECT
    QString limit_1;           // first-row clause at the end
    QString concat_abre;       // two-expression join: opening
    QString concat_separador;  // between the two expressions
    QString concat_cierra;     // closing
    QString funcion_si;        // conditional function name
};

QString construir_consulta_impresion_ventas(const PiezasConsultaImpresion& p);

}  // namespace morvel
