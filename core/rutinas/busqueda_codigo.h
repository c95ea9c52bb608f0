// Quick code search behind the code boxes of the forms.
#pragma once

#include <QString>

namespace morvel {

// The code (column `columna` of `tabla`) of the one record that the typed text identifies,
// or an empty text when it identifies none or several (the form then opens its search
// dialog). modo 0: clients (or the chart of accounts for plan_cuentas); non-zero: articles
// for articulos, suppliers for any other table; `prefijo` non-zero: a code table with the
// three-letter column prefix (deduccion: ded_id / ded_des). `exacto` non-zero: article
// search by the whole code, description or barcode. Database errors reach the caller.
QString buscar_codigo_unico(const QString& tabla, const QString& columna, const QString& texto, int modo, int prefijo,
                            int exacto = 0);

}  // namespace morvel
