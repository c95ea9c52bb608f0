#include "core/db/rutinas_servidor.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"

#include <QHash>
#include <QRegularExpression>

#include <utility>

namespace morvel {

namespace {

QStringList nombres_argumentos(const RutinaServidor& r)
{
    QStringList nombres;
    for (const QString& a : QString::fromLatin1(r.argumentos).split(QLatin1Char(','), Qt::SkipEmptyParts))
        nombres.append(a.trimmed().section(QLatin1Char(' '), 0, 0));
    return nombres;
}

const QRegularExpression& marcador()
{
    static const QRegularExpression re(QStringLiteral(":([a-z_0-9]+)"));
    return re;
}

bool es_nuevo(const RutinaServidor& r, const QVariantList& valores)
{
    return r.cuerpo_nuevo && valores.value(0).toLongLong() == 0;
}

// The statement for SQLite with its values bound in the order the markers appear.
std::pair<QString, QVariantList> sentencia_sqlite(const RutinaServidor& r, const QVariantList& valores)
{
    const QStringList nombres = nombres_argumentos(r);
    QHash<QString, QVariant> por_nombre;
    for (qsizetype i = 0; i < nombres.size(); ++i)
        por_nombre.insert(nombres[i], valores.value(i));
    const QString cuerpo = QString::fromLatin1(es_nuevo(r, valores) ? r.cuerpo_nuevo : r.cuerpo);
    QString sql;
    QVariantList enlazados;
    qsizetype desde = 0;
    auto it = marcador().globalMatch(cuerpo);
    while (it.hasNext()) {
        const auto m = it.next();
        sql += cuerpo.mid(desde, m.capturedStart() - desde) + QLatin1Char('?');
        enlazados.append(por_nombre.value(m.captured(1)));
        desde = m.capturedEnd();
    }
    sql += cuerpo.mid(desde);
    return {sql, enlazados};
}

QString llamada(const RutinaServidor& r)
{
    QStringList marcas;
    for (qsizetype i = 0; i < nombres_argumentos(r).size(); ++i)
        marcas.append(QStringLiteral("?"));
    return QStringLiteral("CALL %1(%2)").arg(QLatin1String(r.nombre), marcas.join(QStringLiteral(", ")));
}

QString con_argumentos(const char* sql)
{
    QString cuerpo = QString::fromLatin1(sql);
    cuerpo.replace(marcador(), QStringLiteral("p_\\1"));
    return cuerpo;
}

}  // namespace

QVariantList valores_sin_nulos(QVariantList v)
{
    for (QVariant& x : v)
        if (x.typeId() == QMetaType::QString && x.toString().isNull())
            x = QVariant(QStringLiteral(""));
    return v;
}

QString texto_rutina_servidor(const RutinaServidor& r)
{
    QStringList argumentos;
    for (const QString& a : QString::fromLatin1(r.argumentos).split(QLatin1Char(','), Qt::SkipEmptyParts))
        argumentos.append(QStringLiteral("IN p_") + a.trimmed());
    QString cuerpo = con_argumentos(r.cuerpo);
    if (r.cuerpo_nuevo) {
        const QString id = QStringLiteral("p_") + nombres_argumentos(r).value(0);
        cuerpo = QStringLiteral("IF %1 = 0 THEN %2; ELSE %3; END IF").arg(id, con_argumentos(r.cuerpo_nuevo), cuerpo);
    }
    return QStringLiteral("CREATE PROCEDURE %1(%2) BEGIN %3; END")
        .arg(QLatin1String(r.nombre), argumentos.join(QStringLiteral(", ")), cuerpo);
}

bool crear_rutinas_servidor(Conexion& c, const RutinaServidor* desde, const RutinaServidor* hasta)
{
    if (!c.es_mysql())
        return true;
    bool todo = true;
    for (const RutinaServidor* r = desde; r != hasta; ++r) {
        c.intentar(QStringLiteral("DROP PROCEDURE IF EXISTS %1").arg(QLatin1String(r->nombre)));
        todo = c.intentar(texto_rutina_servidor(*r)) && todo;
    }
    return todo;
}

void abrir_rutina_servidor(Recordset& rs, Conexion& c, const RutinaServidor& r, const QVariantList& originales,
                           bool desplazable)
{
    const QVariantList valores = valores_sin_nulos(originales);
    if (c.es_sqlite()) {
        const auto [sql, enlazados] = sentencia_sqlite(r, valores);
        rs.abrir(c, sql, enlazados, desplazable);
    } else {
        rs.abrir(c, llamada(r), valores, desplazable);
    }
}

void ejecutar_rutina_servidor(Conexion& c, const RutinaServidor& r, const QVariantList& originales)
{
    const QVariantList valores = valores_sin_nulos(originales);
    if (c.es_sqlite()) {
        const auto [sql, enlazados] = sentencia_sqlite(r, valores);
        c.ejecutar(sql, enlazados);
    } else {
        c.ejecutar(llamada(r), valores);
    }
}

}  // namespace morvel
