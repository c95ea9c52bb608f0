#include "schema/traduccion_sqlite.h"

#include "schema/traduccion_sqlite_piezas.h"

#include <functional>

namespace morvel {

using namespace mysql;
using namespace traduccion;

// The other statements (indexes, dropping and renaming tables, SET, views), and the kinds of
// statement by their first words.
namespace {

TraduccionSqlite traducir_create_index(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    qsizetype i = 1;
    bool unico = false;
    if (t[i].es("UNIQUE")) {
        unico = true;
        ++i;
    } else if (t[i].es("FULLTEXT") || t[i].es("SPATIAL")) {
        ++i;
    }
    if (i + 3 >= t.size() || !t[i].es("INDEX") || !t[i + 1].es_nombre() || !t[i + 2].es("ON") || !t[i + 3].es_nombre())
        return omitir(QStringLiteral("CREATE INDEX no reconocido"));
    const QString nombre = t[i + 1].valor;
    const QString tabla = t[i + 3].valor;
    i += 4;
    if (i >= t.size() || !t[i].es_simbolo("("))
        return omitir(QStringLiteral("CREATE INDEX sin columnas"));
    const qsizetype cierre = cierre_parentesis(t, i);
    QStringList columnas;
    for (const auto& parte : separar_por_comas(t, i + 1, cierre < 0 ? t.size() : cierre))
        if (!parte.isEmpty() && parte[0].es_nombre())
            columnas.append(parte[0].valor);
    return una(crear_indice(tabla, nombre, columnas, unico, false));
}

TraduccionSqlite traducir_drop_index(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    // DROP INDEX name ON table
    if (t.size() >= 5 && t[2].es_nombre() && t[3].es("ON") && t[4].es_nombre())
        return una(QStringLiteral("DROP INDEX ") + nombre_sql(nombre_indice_sqlite(t[4].valor, t[2].valor)));
    return omitir(QStringLiteral("DROP INDEX sin tabla"));
}

TraduccionSqlite traducir_drop_table(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    qsizetype i = 1;
    if (t[i].es("TEMPORARY"))
        ++i;
    ++i;  // TABLE
    bool si_existe = false;
    if (i + 1 < t.size() && t[i].es("IF") && t[i + 1].es("EXISTS")) {
        si_existe = true;
        i += 2;
    }
    TraduccionSqlite r;
    for (const auto& parte : separar_por_comas(t, i, t.size())) {
        if (parte.isEmpty() || !parte[0].es_nombre() || parte[0].es("CASCADE") || parte[0].es("RESTRICT"))
            continue;
        r.sentencias.append(QStringLiteral("DROP TABLE ") + (si_existe ? QStringLiteral("IF EXISTS ") : QString()) +
                            nombre_sql(parte[0].valor));
    }
    r.omitida = r.sentencias.isEmpty();
    return r;
}

TraduccionSqlite traducir_rename_table(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    TraduccionSqlite r;
    for (const auto& parte : separar_por_comas(t, 2, t.size())) {
        if (parte.size() != 3 || !parte[1].es("TO"))
            return omitir(QStringLiteral("RENAME TABLE no reconocido"));
        r.sentencias.append(QStringLiteral("ALTER TABLE ") + nombre_sql(parte[0].valor) + QStringLiteral(" RENAME TO ") +
                            nombre_sql(parte[2].valor));
    }
    return r;
}

TraduccionSqlite traducir_truncate(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    qsizetype i = 1;
    if (i < t.size() && t[i].es("TABLE"))
        ++i;
    if (i >= t.size() || !t[i].es_nombre())
        return omitir(QStringLiteral("TRUNCATE sin tabla"));
    TraduccionSqlite r;
    r.sentencias.append(QStringLiteral("DELETE FROM ") + nombre_sql(t[i].valor));
    // TRUNCATE starts the automatic numbering again
    r.sentencias.append(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ") + cadena_sql(t[i].valor));
    return r;
}

TraduccionSqlite traducir_set(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    if (t.size() == 4 && t[1].es("FOREIGN_KEY_CHECKS") && t[2].es_simbolo("=") && t[3].tipo == TipoToken::Numero)
        return una(QStringLiteral("PRAGMA foreign_keys = ") + (t[3].texto == QLatin1String("0") ? QStringLiteral("OFF")
                                                                                                 : QStringLiteral("ON")));
    return omitir(QStringLiteral("variable de sesión del servidor"));
}

TraduccionSqlite traducir_create_view(const QList<Token>& entrada)
{
    QList<Token> t = sin_fin(entrada);
    const qsizetype vista = buscar_palabra(t, "VIEW");
    const qsizetype as = buscar_palabra(t, "AS", vista);
    if (vista < 0 || as < 0 || vista + 1 >= t.size())
        return omitir(QStringLiteral("CREATE VIEW no reconocido"));
    const bool reemplaza = buscar_palabra(t, "REPLACE") >= 0 && buscar_palabra(t, "REPLACE") < vista;
    TraduccionSqlite r;
    const QString nombre = nombre_sql(t[vista + 1].valor);
    if (reemplaza)
        r.sentencias.append(QStringLiteral("DROP VIEW IF EXISTS ") + nombre);
    r.sentencias.append(QStringLiteral("CREATE VIEW ") + nombre + escribir_tokens(tramo(t, vista + 2, as)) + QStringLiteral(" AS ") +
                        traducir_select(tramo(t, as + 1, -1)).sentencias.value(0));
    return r;
}

using Traductor = std::function<TraduccionSqlite(const QList<Token>&)>;

Traductor omitida_por(const char* motivo)
{
    return [m = QString::fromUtf8(motivo)](const QList<Token>&) { return omitir(m); };
}

Traductor tal_cual()
{
    return [](const QList<Token>& t) { return una(escribir(reescribir_expresion(sin_fin(t)))); };
}

// The kinds of statement, by their first words.
const struct {
    const char* palabras[4];
    Traductor traductor;
} sentencias[] = {
    {{"CREATE", "TABLE"}, traducir_create_table},
    {{"CREATE", "TEMPORARY", "TABLE"}, traducir_create_table},
    {{"CREATE", "INDEX"}, traducir_create_index},
    {{"CREATE", "UNIQUE", "INDEX"}, traducir_create_index},
    {{"CREATE", "FULLTEXT", "INDEX"}, traducir_create_index},
    {{"CREATE", "VIEW"}, traducir_create_view},
    {{"CREATE", "OR", "REPLACE", "VIEW"}, traducir_create_view},
    {{"CREATE", "PROCEDURE"}, omitida_por("procedimiento almacenado: en SQLite lo hace el programa")},
    {{"CREATE", "FUNCTION"}, omitida_por("función del servidor: en SQLite lo hace el programa")},
    {{"CREATE", "DEFINER"}, omitida_por("procedimiento almacenado: en SQLite lo hace el programa")},
    {{"CREATE", "TRIGGER"}, omitida_por("disparador del servidor")},
    {{"CREATE", "DATABASE"}, omitida_por("base de datos del servidor")},
    {{"CREATE", "SCHEMA"}, omitida_por("base de datos del servidor")},
    {{"DROP", "PROCEDURE"}, omitida_por("procedimiento almacenado: en SQLite lo hace el programa")},
    {{"DROP", "FUNCTION"}, omitida_por("función del servidor: en SQLite lo hace el programa")},
    {{"DROP", "TRIGGER"}, omitida_por("disparador del servidor")},
    {{"DROP", "DATABASE"}, omitida_por("base de datos del servidor")},
    {{"DROP", "SCHEMA"}, omitida_por("base de datos del servidor")},
    {{"DROP", "TABLE"}, traducir_drop_table},
    {{"DROP", "TEMPORARY", "TABLE"}, traducir_drop_table},
    {{"DROP", "INDEX"}, traducir_drop_index},
    {{"DROP", "VIEW"}, tal_cual()},
    {{"ALTER", "TABLE"}, traducir_alter_table},
    {{"ALTER", "IGNORE", "TABLE"}, traducir_alter_table},
    {{"ALTER", "ONLINE", "TABLE"}, traducir_alter_table},
    {{"RENAME", "TABLE"}, traducir_rename_table},
    {{"TRUNCATE"}, traducir_truncate},
    {{"INSERT"}, traducir_insert},
    {{"REPLACE"}, traducir_insert},
    {{"UPDATE"}, traducir_update},
    {{"DELETE"}, traducir_delete},
    {{"SELECT"}, traducir_select},
    {{"WITH"}, traducir_select},
    {{"SET"}, traducir_set},
    {{"CALL"}, omitida_por("procedimiento almacenado: en SQLite lo hace el programa")},
    {{"DELIMITER"}, omitida_por("separador del cliente de MySQL")},
    {{"USE"}, omitida_por("base de datos del servidor")},
    {{"SHOW"}, omitida_por("consulta del catálogo del servidor")},
    {{"DESCRIBE"}, omitida_por("consulta del catálogo del servidor")},
    {{"DESC"}, omitida_por("consulta del catálogo del servidor")},
    {{"LOCK"}, omitida_por("bloqueo de tablas del servidor")},
    {{"UNLOCK"}, omitida_por("bloqueo de tablas del servidor")},
    {{"OPTIMIZE"}, omitida_por("mantenimiento del servidor")},
    {{"ANALYZE"}, omitida_por("mantenimiento del servidor")},
    {{"REPAIR"}, omitida_por("mantenimiento del servidor")},
    {{"CHECK"}, omitida_por("mantenimiento del servidor")},
    {{"FLUSH"}, omitida_por("mantenimiento del servidor")},
    {{"GRANT"}, omitida_por("permisos del servidor")},
    {{"REVOKE"}, omitida_por("permisos del servidor")},
};

}  // namespace

QString nombre_indice_sqlite(const QString& tabla, const QString& indice)
{
    return tabla.toLower() + QLatin1String("__") + indice.toLower();
}

TraduccionSqlite traducir_mysql_a_sqlite(const QString& sentencia_mysql)
{
    QString texto = sentencia_mysql.trimmed();
    while (texto.endsWith(u';'))
        texto = texto.chopped(1).trimmed();
    const QList<Token> t = leer_tokens(texto);
    if (t.size() <= 1)
        return omitir(QStringLiteral("sentencia vacía"));
    for (const auto& k : t)
        if (k.es_nombre() && k.valor.compare(QLatin1String("information_schema"), Qt::CaseInsensitive) == 0)
            return omitir(QStringLiteral("consulta del catálogo del servidor (information_schema)"));
    for (const auto& regla : sentencias) {
        qsizetype i = 0;
        bool coincide = true;
        for (const char* p : regla.palabras) {
            if (!p)
                break;
            if (i >= t.size() || !t[i].es(p)) {
                coincide = false;
                break;
            }
            ++i;
        }
        if (coincide)
            return regla.traductor(t);
    }
    if (t[0].es_simbolo("("))
        return traducir_select(t);
    return tal_cual()(t);
}

}  // namespace morvel
