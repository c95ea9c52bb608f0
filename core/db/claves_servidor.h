// The passwords of the database servers' users that this station keeps. A data source keeps no
// password (its file is readable by anyone), so the station keeps, for each server and user, the
// last password the server accepted: given when a company is created on the server, or typed
// when the server refused the one kept (or there was none). They are in the file
// `claves_servidores.json` of the data folder, readable and writable by the station's user only,
// and never in a log or a message.
#pragma once

#include "core/db/conexion.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace morvel {

QString ruta_claves_servidores();

// The password kept for the user of `p` on its server (p.servidor and p.puerto name it as
// Conexion::abrir_mysql reads them; p.clave is not read). nullopt when none is kept.
std::optional<QString> clave_guardada_servidor(const ParametrosMysql& p);
// Keeps p.clave for the user of `p` on its server (an empty one forgets it). False when the file
// cannot be written.
bool guardar_clave_servidor(const ParametrosMysql& p);

// Opens `c` on the server of `p` with the password kept for its user (p.clave when none is kept).
// When the server refuses the password, the masked prompt asks for it (through the user-interface
// seam) until the server accepts one, which is kept, or the user cancels: the refusal is thrown
// then. The prompt says "Introduzca la Clave", after the server's refusal when a password was given
// to it (the one kept, p.clave, or one typed); a station that keeps none for the server and user
// and was given none is just asked. Other failures are thrown as Conexion::abrir_mysql throws them.
void abrir_mysql_con_clave_guardada(Conexion& c, const ParametrosMysql& p);

// Writes `contenido` whole to `ruta` (a temporary file that takes the name when complete),
// readable and writable by its owner only. False when it cannot be written.
bool escribir_archivo_privado(const QString& ruta, const QByteArray& contenido);

}  // namespace morvel
