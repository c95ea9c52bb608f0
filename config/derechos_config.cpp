#include "config/derechos_config.h"

#include "core/ui/clave_supervisor.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

namespace morvel {

bool permiso_escritura(int clase)
{
    if (tiene_permiso_accion(0) == sesion().dialecto_verdadero || tiene_permiso_accion(clase) == 0) {
        mostrar_advertencia(kSinPermisoAccion);
        return false;
    }
    return true;
}

bool abrir_modal_registrado(const QString& nombre, const QString& titulo)
{
    if (!formulario_registrado(nombre)) {
        mostrar_informacion(mensaje_no_disponible(titulo));
        return false;
    }
    mostrar_formulario_modal(formulario(nombre));
    return true;
}

}  // namespace morvel
