// Opening the native connection named by a connection text as the login builds it:
//   "DSN=<name>"                                   an ODBC data source (SQLite file or MariaDB server)
//   "Provider=SQLite;Data Source=<folder>/<company>/dbempresa.db"
//   "DRIVER={MySQL ODBC 5.1 Driver};SERVER=..;PORT=3306;DATABASE=..;USER=..;PASSWORD=..; OPTION=3; "
#pragma once

#include "core/db/conexion.h"

#include <QString>

namespace morvel {

struct DestinoConexion {
    Backend backend = Backend::Ninguno;
    QString archivo_sqlite;
    ParametrosMysql mysql;
    bool fuente_odbc = false;  // a MariaDB server named by a data source
};

// The MySQL connection text: "SERVER=" + servidor + ";PORT=3306;DATABASE=" + base + ";USER=" +
// usuario + ";PASSWORD=" + clave + "; OPTION=3; ". Callers put kControladorMysqlOdbc in front.
QString armar_cadena_conexion_mysql(const QString& servidor, const QString& base_datos, const QString& usuario,
                                    const QString& clave);
inline const QString kControladorMysqlOdbc = QStringLiteral("DRIVER={MySQL ODBC 5.1 Driver};");

// Reads where a connection text points. Throws ErrorBD for a text it cannot read or an
// unknown data source. A MariaDB data source carries no password: the one this station keeps for
// its server and user is used (core/db/claves_servidor.h), else `clave`.
DestinoConexion interpretar_cadena_conexion(const QString& cadena, const QString& clave = {});
// Opens c on what the text names (SQLite files must exist). Throws ErrorBD. On the server of a
// data source whose password the server refuses, the station asks for it (and keeps the one the
// server accepts: abrir_mysql_con_clave_guardada).
void abrir_cadena_conexion(Conexion& c, const QString& cadena, const QString& clave = {});

}  // namespace morvel
