#include "schema/ejecucion.h"

#include "core/db/conexion.h"
#include "schema/analisis_mysql.h"
#include "schema/traduccion_sqlite.h"

namespace morvel {

int contar_parametros(const QString& sql)
{
    int n = 0;
    for (const auto& t : mysql::leer_tokens(sql))
        if (t.tipo == mysql::TipoToken::Parametro)
            ++n;
    return n;
}

void ejecutar_en_conjunto(Conexion& c, const QStringList& sentencias, const QVariantList& valores)
{
    auto valores_de = [&](const QString& s) { return contar_parametros(s) > 0 ? valores : QVariantList(); };
    if (sentencias.size() == 1) {
        c.ejecutar(sentencias.first(), valores_de(sentencias.first()));
        return;
    }
    c.ejecutar(QStringLiteral("SAVEPOINT morvel_sentencia"));
    try {
        for (const auto& s : sentencias)
            c.ejecutar(s, valores_de(s));
    } catch (const ErrorBD&) {
        c.intentar(QStringLiteral("ROLLBACK TO morvel_sentencia"));
        c.intentar(QStringLiteral("RELEASE morvel_sentencia"));
        throw;
    }
    c.ejecutar(QStringLiteral("RELEASE morvel_sentencia"));
}

ResultadoSentencia ejecutar_sentencia_esquema(Conexion& c, const QString& sql_mysql, const QVariantList& valores)
{
    if (!c.es_sqlite()) {
        ModoListas modo_listas(c);
        c.ejecutar(sql_mysql, valores);
        return ResultadoSentencia::Hecha;
    }
    const TraduccionSqlite t = traducir_mysql_a_sqlite(sql_mysql);
    if (t.omitida)
        return ResultadoSentencia::Omitida;
    ejecutar_en_conjunto(c, t.sentencias, valores);
    return ResultadoSentencia::Hecha;
}

}  // namespace morvel
