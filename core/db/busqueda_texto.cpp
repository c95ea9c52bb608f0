#include "core/db/busqueda_texto.h"

#include "core/archivos_texto.h"

namespace morvel {

namespace {

QVariant nulo_texto() { return QVariant(QMetaType(QMetaType::QString)); }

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

QString escapar_like(const QString& texto)
{
    QString p;
    p.reserve(texto.size() + 4);
    for (const QChar c : texto) {
        if (c == u'!' || c == u'%' || c == u'_')
            p += u'!';
        p += c;
    }
    return p;
}

QVariant patron_contiene(const QString& texto)
{
    if (!cabe_en_columnas(texto))
        return nulo_texto();
    return QVariant(u'%' + escapar_like(texto) + u'%');
}

QVariant patron_comienza(const QString& texto)
{
    if (!cabe_en_columnas(texto))
        return nulo_texto();
    return QVariant(escapar_like(texto) + u'%');
}

QVariant valor_comparable(const QString& texto)
{
    return cabe_en_columnas(texto) ? QVariant(texto) : nulo_texto();
}

}  // namespace morvel
