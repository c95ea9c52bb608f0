// A benchmark's empty company: its structure and start-up schema on the connection, the session
// on its back end and logged in as the accounting user every benchmark posts as.
#pragma once

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

namespace morvel::banco {

inline void crear_empresa_banco(Conexion& c) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    Sesion& s = sesion();
    s.usuario_login = s.usuario_nombre = QStringLiteral("CONTABLE");
    s.usuario_tipo_codigo = QStringLiteral("V;000000000");
}

}  // namespace morvel::banco
