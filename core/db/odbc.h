// ODBC data sources (unixODBC): listing them and registering a company's data source.
// Companies are opened through the native Qt drivers; ODBC only names where they are.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace morvel {

// Names of every data source (user and system), in the driver manager's order.
QStringList fuentes_odbc();
// A data source's name is taken as the driver manager keeps it, without blanks at its ends (one
// written with them would split into sections that lose its attributes).
// Attributes of a data source (Driver, Database, Server, Port, User ...); empty when unknown.
QMap<QString, QString> atributos_fuente_odbc(const QString& nombre);
// The file of the user data sources, as unixODBC reads it here: $ODBCINI when set, else
// $HOME/.odbc.ini (every call below follows it, whatever home the account's entry names).
QString archivo_fuentes_usuario();
// Registers a user data source, or writes again one that opens the same company (database and
// server). A data source of that name that opens another company is left as it is: false, and
// `error` says so. No password is ever written into it.
bool registrar_fuente_odbc(const QString& nombre, const QString& controlador,
                           const QMap<QString, QString>& atributos, QString* error = nullptr);
bool eliminar_fuente_odbc(const QString& nombre);

// Driver names written into the data sources Morvel registers.
inline constexpr const char* kControladorSqlite = "SQLite3";
inline constexpr const char* kControladorMysql = "MariaDB";

}  // namespace morvel
