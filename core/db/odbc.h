// ODBC data sources (unixODBC): listing them and registering a company's data source.
// Companies are opened through the native Qt drivers; ODBC only names where they are.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace morvel {

// Names of every data source (user and system), in the driver manager's order.
QStringList fuentes_odbc();
// Attributes of a data source (Driver, Database, Server, Port, User ...); empty when unknown.
QMap<QString, QString> atributos_fuente_odbc(const QString& nombre);
// Registers (or replaces) a user data source. No password is ever written into it.
bool registrar_fuente_odbc(const QString& nombre, const QString& controlador,
                           const QMap<QString, QString>& atributos, QString* error = nullptr);
bool eliminar_fuente_odbc(const QString& nombre);

// Driver names written into the data sources Morvel registers.
inline constexpr const char* kControladorSqlite = "SQLite3";
inline constexpr const char* kControladorMysql = "MariaDB";

}  // namespace morvel
