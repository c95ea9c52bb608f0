#pragma once
// Running one statement of the schema lists (MySQL text) on either back end.

#include <QString>
#include <QVariantList>

namespace morvel {

class Conexion;

enum class ResultadoSentencia {
    Hecha,    // it ran
    Omitida,  // no SQLite meaning: nothing ran
};

// On MariaDB runs the MySQL text as written. On SQLite runs its translation; the statements of a
// translation run inside a savepoint, so that they take effect together or not at all, as the
// MySQL statement would. `valores` are bound to the "?" of the statement. Throws ErrorBD with the
// database's message when it fails.
ResultadoSentencia ejecutar_sentencia_esquema(Conexion& c, const QString& sql_mysql, const QVariantList& valores = {});

// Runs statements that are already in the back end's own text, inside a savepoint when there is
// more than one. Throws ErrorBD.
void ejecutar_en_conjunto(Conexion& c, const QStringList& sentencias, const QVariantList& valores = {});

// How many "?" a statement binds (outside strings and names).
int contar_parametros(const QString& sql);

}  // namespace morvel
