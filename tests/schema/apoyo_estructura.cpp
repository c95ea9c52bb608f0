#include "tests/schema/apoyo_estructura.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "schema/listas.h"
#include "schema/traduccion_sqlite.h"

#include <QSet>

namespace morvel::prueba {

void crear_empresa_antigua(Conexion& c)
{
    if (c.es_sqlite()) {
        const CreacionSqlite creacion = traducir_tablas_con_claves(textos(lista_tablas_base()), {});
        for (const auto& t : creacion.tablas)
            for (const QString& s : t.sentencias)
                c.ejecutar(s);
    } else {
        for (const auto& s : lista_tablas_base())
            c.ejecutar(s.sql);
    }
    c.ejecutar(QStringLiteral("INSERT INTO proceso (pro_id, pro_desc) VALUES (1, 'Maestros'), (2, 'Nómina'), "
                              "(3, 'Contabilidad'), (4, 'Movimientos'), (5, 'Compras'), (6, 'Ventas'), (7, 'Inventario'), "
                              "(8, 'Configuración'), (9, 'Transporte')"));
    c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, activo, alerta_inv) "
                              "VALUES ('V', '000000000', 'CONTABLE', 'CONTABLE', -1, 0)"));
    for (int m = 1; m <= 9; ++m)
        c.ejecutar(QStringLiteral("INSERT INTO pro_usuario (id_pro, tipo, codigo) VALUES (?, 'V', '000000000')"), {m});
}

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
