#pragma once
// What one click on a menu entry does: the rights test by menu code, the entry's own
// tests, the hand-over values, the use count and the opening of its form.

#include "core/ui/formularios.h"

#include <QString>

namespace morvel {

struct EntradaMenu;

inline const QString kSinPermisos = QStringLiteral("Usted no tiene suficientes permisos para realizar esta operación!!");
inline const QString kSinPermisoAccion = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
inline const QString kClaveNoValida = QStringLiteral("CLAVE NO VÁLIDA");

// Runs the entry. Returns true when its form was opened (or its action done).
bool ejecutar_entrada_menu(const EntradaMenu& e);

// The supervisor-key prompt and lookup: the name of the user who owns the key typed, or
// an empty text after showing "CLAVE NO VÁLIDA" (empty key, or a key that no user has).
QString pedir_clave_supervisor();

}  // namespace morvel
