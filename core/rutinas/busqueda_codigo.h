// Quick code search behind the code boxes of the forms.
#pragma once

#include <QString>
#include <QVariantList>

namespace morvel {

class Conexion;

// The code (column `columna` of `tabla`) of the one record that the typed text identifies,
// or an empty text when it identifies none or several (the form then opens its search
// dialog). modo 0: clients (or the chart of accounts for plan_cuentas); non-zero: articles
// for articulos, suppliers for any other table; `prefijo` non-zero: a code table with the
// three-letter column prefix (deduccion: ded_id / ded_des). `exacto` non-zero: article
// search by the whole code, description or barcode. Database errors reach the caller.
QString buscar_codigo_unico(const QString& tabla, const QString& columna, const QString& texto, int modo, int prefijo,
                            int exacto = 0);

// The articles a search text may find, as the start of a FROM clause naming them `alias`: the
// article table itself, or, while the article search text is kept (core/db/mantenimiento.h),
// only the articles whose code, description, characteristic or references may contain the text
// (or, with `con_barra`, whose barcode equals it), read from that narrow copy and joined to the
// articles by code. Every article that contains the text is among them, and the caller still
// applies its own text condition, which decides. The clause's values are appended to `valores`:
// the caller composes the statement so that they fall in the order of its "?".
QString origen_busqueda_articulos(Conexion& c, const QString& texto, bool con_barra, QVariantList& valores,
                                  const QString& alias = QStringLiteral("a"));

}  // namespace morvel
