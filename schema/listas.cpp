#include "schema/listas.h"

#include <QFile>
#include <QRegularExpression>

static void iniciar_recursos_listas()
{
    Q_INIT_RESOURCE(listas);
}

namespace morvel {

QList<SentenciaLista> leer_lista_sql_texto(const QString& texto)
{
    static const QRegularExpression marca(QStringLiteral("^-- ([A-Z]\\d+)(?:\\s+(\\S+))?\\s*$"));
    QList<SentenciaLista> lista;
    QStringList lineas;
    auto cerrar = [&]() {
        if (lista.isEmpty())
            return;
        while (!lineas.isEmpty() && (lineas.last().trimmed().isEmpty() || lineas.last().startsWith(QLatin1String("--"))))
            lineas.removeLast();
        QString sql = lineas.join(u'\n').trimmed();
        if (sql.endsWith(u';'))
            sql.chop(1);
        lista.last().sql = sql.trimmed();
        lineas.clear();
    };
    for (const QString& linea : texto.split(u'\n')) {
        const QString l = linea.endsWith(u'\r') ? linea.chopped(1) : linea;
        const auto m = marca.match(l);
        if (m.hasMatch()) {
            cerrar();
            lista.append(SentenciaLista{m.captured(1), m.captured(2), QString()});
            continue;
        }
        if (!lista.isEmpty())
            lineas.append(l);
    }
    cerrar();
    return lista;
}

QList<SentenciaLista> leer_lista_sql(const QString& ruta)
{
    iniciar_recursos_listas();
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return leer_lista_sql_texto(QString::fromUtf8(f.readAll()));
}

QStringList textos(const QList<SentenciaLista>& lista)
{
    QStringList t;
    for (const auto& s : lista)
        t.append(s.sql);
    return t;
}

const QList<SentenciaLista>& lista_tablas_base()
{
    static const QList<SentenciaLista> lista = leer_lista_sql(QStringLiteral(":/schema/lists/tablas_base.sql"));
    return lista;
}

const QList<SentenciaLista>& lista_claves_foraneas()
{
    static const QList<SentenciaLista> lista = leer_lista_sql(QStringLiteral(":/schema/lists/claves_foraneas.sql"));
    return lista;
}

const QList<SentenciaLista>& lista_datos_iniciales()
{
    static const QList<SentenciaLista> lista = leer_lista_sql(QStringLiteral(":/schema/lists/datos_iniciales.sql"));
    return lista;
}

}  // namespace morvel
