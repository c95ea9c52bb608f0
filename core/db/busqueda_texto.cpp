#include "core/db/busqueda_texto.h"

#include "core/archivos_texto.h"
#include "core/db/columnas.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace morvel {

namespace {

QVariant nulo_texto() { return QVariant(QMetaType(QMetaType::QString)); }

// For each "?" of the statement, whether it is the right side of a plain "column = ?" (after the
// WHERE in a statement that writes).
QList<bool> comparaciones_de(const QString& sql)
{
    const QString m = sql_sin_textos(sql);
    static const QRegularExpression escribe(QStringLiteral("^\\s*(?:INSERT|REPLACE|UPDATE|DELETE)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression donde(QStringLiteral("\\bWHERE\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression igual(QStringLiteral("(?<![@A-Za-z0-9_.`])[A-Za-z_`][A-Za-z0-9_.`]*\\s*=\\s*\\?"));
    qsizetype desde = 0;
    if (escribe.match(m).hasMatch()) {
        const auto w = donde.match(m);
        desde = w.hasMatch() ? w.capturedStart(0) : m.size();
    }
    QList<qsizetype> comparadas;
    for (auto it = igual.globalMatch(m, desde); it.hasNext();)
        comparadas.append(it.next().capturedEnd(0) - 1);
    QList<bool> r;
    for (qsizetype i = 0; i < m.size(); ++i)
        if (m.at(i) == u'?')
            r.append(comparadas.contains(i));
    return r;
}

QList<bool> comparaciones(const QString& sql)
{
    static QMutex cerrojo;
    static QHash<QString, QList<bool>> vistas;
    {
        QMutexLocker l(&cerrojo);
        const auto it = vistas.constFind(sql);
        if (it != vistas.constEnd())
            return *it;
    }
    QList<bool> r = comparaciones_de(sql);
    QMutexLocker l(&cerrojo);
    if (vistas.size() > 2000)
        vistas.clear();
    vistas.insert(sql, r);
    return r;
}

}  // namespace

QString condicion_like(const QString& columna)
{
    return columna + QStringLiteral(" LIKE ? ESCAPE '!'");
}

QString condicion_like(const QStringList& columnas, const QVariant& patron, QVariantList& valores)
{
    QStringList partes;
    for (const QString& c : columnas) {
        partes << condicion_like(c);
        valores << patron;
    }
    return u'(' + partes.join(QStringLiteral(" OR ")) + u')';
}

bool cabe_en_columnas(const QString& texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        char32_t u = texto.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            u = QChar::surrogateToUcs4(texto.at(i), texto.at(++i));
        if (!cabe_en_1252(u))
            return false;
    }
    return true;
}

QVariantList valores_comparables(const QString& sql, const QVariantList& valores)
{
    bool alguno = false;
    for (const QVariant& v : valores)
        alguno = alguno || (v.typeId() == QMetaType::QString && !v.isNull() && !cabe_en_columnas(v.toString()));
    if (!alguno)
        return valores;
    const QList<bool> c = comparaciones(sql);
    if (c.size() != valores.size())
        return valores;
    QVariantList r = valores;
    for (qsizetype i = 0; i < r.size(); ++i)
        if (c[i] && r[i].typeId() == QMetaType::QString && !r[i].isNull() && !cabe_en_columnas(r[i].toString()))
            r[i] = nulo_texto();
    return r;
}

namespace {

QString escapar(const QString& texto, bool comodines)
{
    QString p;
    p.reserve(texto.size() + 4);
    for (const QChar c : texto) {
        if (c == u'!' || (comodines && (c == u'%' || c == u'_')))
            p += u'!';
        p += c;
    }
    return p;
}

}  // namespace

QString escapar_like(const QString& texto)
{
    return escapar(texto, false);
}

QString escapar_like_literal(const QString& texto)
{
    return escapar(texto, true);
}

QVariant patron_contiene(const QString& texto)
{
    if (!cabe_en_columnas(texto))
        return nulo_texto();
    return QVariant(u'%' + escapar_like(texto) + u'%');
}

QVariant valor_comparable(const QString& texto)
{
    return cabe_en_columnas(texto) ? QVariant(texto) : nulo_texto();
}

}  // namespace morvel
