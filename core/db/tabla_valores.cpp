#include "core/db/tabla_valores.h"

namespace morvel {

QString tabla_de_valores(const QStringList& nombres, qsizetype filas)
{
    QStringList primera;
    for (const QString& n : nombres)
        primera << QStringLiteral("? AS ") + n;
    const QString otra = QStringLiteral(" UNION ALL SELECT ") + QStringList(nombres.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    QString sql = QStringLiteral("SELECT ") + primera.join(QStringLiteral(", "));
    if (filas > 1)
        sql.reserve(sql.size() + otra.size() * (filas - 1));
    for (qsizetype i = 1; i < filas; ++i)
        sql += otra;
    return sql;
}

}  // namespace morvel
