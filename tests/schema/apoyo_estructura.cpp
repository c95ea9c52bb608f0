#include "tests/schema/apoyo_estructura.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"

#include <QSet>

namespace morvel::prueba {

namespace {

QStringList tablas(Conexion& c)
{
    QStringList t;
    Recordset rs;
    if (c.es_sqlite())
        rs.abrir(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    else
        rs.abrir(c, QStringLiteral("SELECT TABLE_NAME AS name FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                   "AND TABLE_TYPE = 'BASE TABLE'"));
    for (; !rs.eof(); rs.siguiente())
        t.append(rs.texto(QStringLiteral("name")));
    t.sort(Qt::CaseInsensitive);
    return t;
}

QString texto_de(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray().toHex());
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', 12);
    return v.toString();
}

}  // namespace

QMap<QString, QStringList> columnas_por_tabla(Conexion& c)
{
    QMap<QString, QStringList> r;
    if (c.es_sqlite()) {
        for (const QString& t : tablas(c)) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?)"), {t});
            QStringList& cols = r[t.toLower()];
            for (; !rs.eof(); rs.siguiente())
                cols.append(QStringLiteral("%1 %2 %3 %4")
                                .arg(rs.texto(QStringLiteral("name")), rs.texto(QStringLiteral("type")),
                                     rs.texto(QStringLiteral("notnull")), texto_de(rs.campo(QStringLiteral("dflt_value")))));
            cols.sort();
        }
        return r;
    }
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT FROM information_schema.COLUMNS "
                               "WHERE TABLE_SCHEMA = DATABASE()"));
    for (; !rs.eof(); rs.siguiente())
        r[rs.texto(QStringLiteral("TABLE_NAME")).toLower()].append(
            QStringLiteral("%1 %2 %3 %4")
                .arg(rs.texto(QStringLiteral("COLUMN_NAME")), rs.texto(QStringLiteral("COLUMN_TYPE")),
                     rs.texto(QStringLiteral("IS_NULLABLE")), texto_de(rs.campo(QStringLiteral("COLUMN_DEFAULT")))));
    for (auto& cols : r)
        cols.sort();
    return r;
}

QMap<QString, QStringList> indices_por_tabla(Conexion& c)
{
    QMap<QString, QStringList> r;
    Recordset rs;
    if (c.es_sqlite()) {
        rs.abrir(c, QStringLiteral("SELECT tbl_name AS t, name AS i FROM sqlite_master WHERE type = 'index'"));
    } else {
        rs.abrir(c, QStringLiteral("SELECT TABLE_NAME AS t, CONCAT(INDEX_NAME, ':', GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX)) AS i "
                                   "FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() GROUP BY TABLE_NAME, INDEX_NAME"));
    }
    for (; !rs.eof(); rs.siguiente())
        r[rs.texto(QStringLiteral("t")).toLower()].append(rs.texto(QStringLiteral("i")));
    for (auto& i : r)
        i.sort();
    return r;
}

QMap<QString, QStringList> claves_por_tabla(Conexion& c)
{
    QMap<QString, QStringList> r;
    if (c.es_sqlite()) {
        for (const QString& t : tablas(c)) {
            Recordset rs;
            rs.abrir(c, QStringLiteral("SELECT id, \"table\" AS ref, \"from\" AS desde, \"to\" AS hacia, on_update, on_delete "
                                       "FROM pragma_foreign_key_list(?) ORDER BY id, seq"), {t});
            QMap<int, QStringList> desde, hacia;
            QMap<int, QString> resto;
            for (; !rs.eof(); rs.siguiente()) {
                const int id = rs.entero(QStringLiteral("id"));
                desde[id].append(rs.texto(QStringLiteral("desde")).toLower());
                hacia[id].append(rs.texto(QStringLiteral("hacia")).toLower());
                resto[id] = QStringLiteral("%1 %2/%3").arg(rs.texto(QStringLiteral("ref")).toLower(), rs.texto(QStringLiteral("on_update")),
                                                           rs.texto(QStringLiteral("on_delete")));
            }
            for (auto it = resto.cbegin(); it != resto.cend(); ++it)
                r[t.toLower()].append(desde[it.key()].join(u',') + u'>' + it.value().section(u' ', 0, 0) + u'(' +
                                      hacia[it.key()].join(u',') + u')' + u' ' + it.value().section(u' ', 1));
        }
    } else {
        Recordset rs;
        rs.abrir(c, QStringLiteral(
                        "SELECT k.TABLE_NAME AS t, GROUP_CONCAT(k.COLUMN_NAME ORDER BY k.ORDINAL_POSITION) AS desde, "
                        "k.REFERENCED_TABLE_NAME AS ref, GROUP_CONCAT(k.REFERENCED_COLUMN_NAME ORDER BY k.ORDINAL_POSITION) AS hacia, "
                        "r.UPDATE_RULE, r.DELETE_RULE FROM information_schema.KEY_COLUMN_USAGE k "
                        "JOIN information_schema.REFERENTIAL_CONSTRAINTS r ON r.CONSTRAINT_SCHEMA = k.CONSTRAINT_SCHEMA "
                        "AND r.CONSTRAINT_NAME = k.CONSTRAINT_NAME AND r.TABLE_NAME = k.TABLE_NAME "
                        "WHERE k.TABLE_SCHEMA = DATABASE() AND k.REFERENCED_TABLE_NAME IS NOT NULL "
                        "GROUP BY k.TABLE_NAME, k.CONSTRAINT_NAME, k.REFERENCED_TABLE_NAME, r.UPDATE_RULE, r.DELETE_RULE"));
        for (; !rs.eof(); rs.siguiente())
            r[rs.texto(QStringLiteral("t")).toLower()].append(
                QStringLiteral("%1>%2(%3) %4/%5")
                    .arg(rs.texto(QStringLiteral("desde")).toLower(), rs.texto(QStringLiteral("ref")).toLower(),
                         rs.texto(QStringLiteral("hacia")).toLower(), rs.texto(QStringLiteral("UPDATE_RULE")),
                         rs.texto(QStringLiteral("DELETE_RULE"))));
    }
    for (auto& l : r)
        l.sort();
    return r;
}

QMap<QString, QStringList> filas_por_tabla(Conexion& c, const QStringList& excluir)
{
    QMap<QString, QStringList> r;
    for (const QString& t : tablas(c)) {
        if (excluir.contains(t.toLower()))
            continue;
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT * FROM ") + identificador(t, c.backend()));
        QStringList& filas = r[t.toLower()];
        for (; !rs.eof(); rs.siguiente()) {
            QStringList campos;
            for (int i = 0; i < rs.cantidad_campos(); ++i)
                campos.append(rs.nombre_campo(i).toLower() + QLatin1Char('=') + texto_de(rs.campo(i)));
            campos.sort();
            filas.append(campos.join(QStringLiteral("|")));
        }
        filas.sort();
    }
    return r;
}

QString diferencias(const QMap<QString, QStringList>& a, const QMap<QString, QStringList>& b, const QString& nombre_a,
                    const QString& nombre_b)
{
    QStringList d;
    QSet<QString> claves(a.keyBegin(), a.keyEnd());
    for (auto it = b.keyBegin(); it != b.keyEnd(); ++it)
        claves.insert(*it);
    QStringList ordenadas(claves.begin(), claves.end());
    ordenadas.sort();
    for (const QString& k : ordenadas) {
        if (!a.contains(k)) {
            d.append(QStringLiteral("%1: only in %2").arg(k, nombre_b));
            continue;
        }
        if (!b.contains(k)) {
            d.append(QStringLiteral("%1: only in %2").arg(k, nombre_a));
            continue;
        }
        const QStringList& x = a[k];
        const QStringList& y = b[k];
        if (x == y)
            continue;
        const QSet<QString> sx(x.begin(), x.end()), sy(y.begin(), y.end());
        for (const QString& e : x)
            if (!sy.contains(e))
                d.append(QStringLiteral("%1: %2 has %3").arg(k, nombre_a, e.left(200)));
        for (const QString& e : y)
            if (!sx.contains(e))
                d.append(QStringLiteral("%1: %2 has %3").arg(k, nombre_b, e.left(200)));
        if (sx == sy)
            d.append(QStringLiteral("%1: %2 rows against %3").arg(k).arg(x.size()).arg(y.size()));
    }
    return d.join(u'\n');
}

}  // namespace morvel::prueba
