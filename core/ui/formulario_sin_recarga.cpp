#include "core/ui/formulario_sin_recarga.h"

#include "core/contexto_menu.h"
#include "core/ui/formularios.h"

namespace morvel {

void mostrar_formulario_sin_recarga(const QString& nombre) {
    contexto_menu().refrescar_al_volver = false;
    if (QWidget* f = formulario(nombre))
        mostrar_formulario_modal(f);
}

}  // namespace morvel
