#pragma once
// The messages of the rights checks and the supervisor-key prompt, shared by every module
// (the menu dispatcher of app/despacho.h and the forms that check a right or ask for the key).

#include "core/permisos.h"

#include <QString>

namespace morvel {

inline const QString kSinPermisos = QStringLiteral("Usted no tiene suficientes permisos para realizar esta operación!!");
inline const QString kSinPermisoAccion = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
inline const QString kClaveNoValida = QStringLiteral("CLAVE NO VÁLIDA");

// The supervisor-key prompt and lookup: the name of the user who owns the key typed, or
// an empty text after showing "CLAVE NO VÁLIDA" (empty key, or a key that no user has).
inline QString pedir_clave_supervisor() { return autorizar_con_clave_supervisor(); }

}  // namespace morvel
