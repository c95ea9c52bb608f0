#include "core/negocio/textos_unidos.h"

#include "core/db/conexion.h"

namespace morvel {

QString textos_unidos_sql(const QStringList& expresiones) {
    QStringList partes;
    for (const QString& e : expresiones) partes << QStringLiteral("IFNULL(CONCAT(CHAR_LENGTH(%1), ':', %1), '-')").arg(e);
    return QStringLiteral("CONCAT(") + partes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void TextosUnidos::leer(const QVariant& v) {
    unidos_ = v.toString();
    const QStringView t = unidos_;
    const qsizetype n = t.size();
    qsizetype i = 0;
    bool bien = true;
    for (QStringView& p : piezas_) {
        if (i < n && t[i] == u'-') {
            p = QStringView();
            ++i;
            continue;
        }
        qsizetype largo = 0;
        const qsizetype cifras = i;
        for (; i < n && t[i] >= u'0' && t[i] <= u'9'; ++i) largo = largo * 10 + (t[i].unicode() - u'0');
        if (i == cifras || i >= n || t[i] != u':') {
            bien = false;
            break;
        }
        const qsizetype desde = ++i;
        // the server counts characters: one outside the basic plane is two here
        for (qsizetype k = 0; k < largo && i <= n; ++k) i += i + 1 < n && t[i].isHighSurrogate() && t[i + 1].isLowSurrogate() ? 2 : 1;
        if (i > n) {
            bien = false;
            break;
        }
        p = t.mid(desde, i - desde);
    }
    if (!bien || i != n) throw ErrorBD(QStringLiteral("Los textos leídos de una fila no tienen la forma esperada"));
}

}  // namespace morvel
