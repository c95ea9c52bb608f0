#include "core/db/definicion_sqlite.h"

#include <QRegularExpression>

namespace morvel {

namespace {

// Where the declared type of a trimmed column element begins and ends.
std::pair<qsizetype, qsizetype> tramo_del_tipo(const QString& e)
{
    static const QRegularExpression fin(
        QStringLiteral("\\b(NOT|NULL|DEFAULT|COLLATE|PRIMARY|UNIQUE|CHECK|REFERENCES|CONSTRAINT|GENERATED|AS)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    qsizetype resto = 0;
    primer_nombre(e, &resto);
    qsizetype inicio = resto;
    while (inicio < e.size() && e[inicio].isSpace())
        ++inicio;
    const auto m = fin.match(e, inicio);
    qsizetype final = m.hasMatch() ? m.capturedStart() : e.size();
    while (final > inicio && e[final - 1].isSpace())
        --final;
    return {inicio, final};
}

}  // namespace

QList<std::pair<qsizetype, qsizetype>> elementos_create(const QString& sql)
{
    QList<std::pair<qsizetype, qsizetype>> r;
    int nivel = 0;
    QChar comilla;
    qsizetype inicio = -1;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql[i];
        if (!comilla.isNull()) {
            if (ch == comilla)
                comilla = QChar();
            continue;
        }
        if (ch == u'"' || ch == u'\'' || ch == u'`')
            comilla = ch;
        else if (ch == u'[')
            comilla = u']';
        else if (ch == u'(') {
            if (++nivel == 1)
                inicio = i + 1;
        } else if (ch == u')') {
            if (nivel-- == 1) {
                r.append({inicio, i});
                break;
            }
        } else if (ch == u',' && nivel == 1) {
            r.append({inicio, i});
            inicio = i + 1;
        }
    }
    return r;
}

bool es_restriccion(const QString& elemento)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(PRIMARY|UNIQUE|CONSTRAINT|FOREIGN|CHECK)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(elemento).hasMatch();
}

QString primer_nombre(const QString& elemento, qsizetype* resto)
{
    const QString e = elemento.trimmed();
    if (e.isEmpty())
        return {};
    const QChar q = e[0];
    if (q == u'"' || q == u'`' || q == u'[') {
        const qsizetype fin = e.indexOf(q == u'[' ? u']' : q, 1);
        if (fin < 0)
            return {};
        if (resto)
            *resto = fin + 1;
        return e.mid(1, fin - 1);
    }
    qsizetype fin = 0;
    while (fin < e.size() && !e[fin].isSpace())
        ++fin;
    if (resto)
        *resto = fin;
    return e.left(fin);
}

QString tipo_de_elemento(const QString& elemento)
{
    const QString e = elemento.trimmed();
    const auto [inicio, fin] = tramo_del_tipo(e);
    return e.mid(inicio, fin - inicio);
}

QString con_tipo_de_elemento(const QString& elemento, const QString& tipo)
{
    const QString e = elemento.trimmed();
    const auto [inicio, fin] = tramo_del_tipo(e);
    if (inicio == fin) {  // no type: after the name
        qsizetype resto = 0;
        primer_nombre(e, &resto);
        return e.left(resto) + u' ' + tipo + (resto < e.size() ? QString(u' ') + e.mid(resto).trimmed() : QString());
    }
    return e.left(inicio) + tipo + e.mid(fin);
}

}  // namespace morvel
