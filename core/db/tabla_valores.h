#pragma once

#include <QString>
#include <QStringList>

namespace morvel {

// A derived table of `filas` rows of bound values, its columns named `nombres` ("SELECT ? AS a,
// ? AS b UNION ALL SELECT ?, ? ..."): many new values joined to an UPDATE in one statement.
QString tabla_de_valores(const QStringList& nombres, qsizetype filas);

}  // namespace morvel
