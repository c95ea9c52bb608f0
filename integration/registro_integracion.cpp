#include "integration/registro_integracion.h"

#include "core/ui/formularios.h"
#include "integration/envio_web.h"
#include "integration/frm_vent_ayuda.h"
#include "printing/envio_documento.h"

namespace morvel {

void registrar_formularios_integracion()
{
    registrar_formulario(QStringLiteral("FrmVentAyuda"), [] { return new FrmVentAyuda; });
    registrar_formulario(QStringLiteral("FrmCEnvio"), [] { return new FrmCEnvio; });
    servicio_envio_documento() = enviar_documento_venta_web;
    servicio_envio_presupuesto_dolar() = enviar_presupuesto_dolar_web;
}

}  // namespace morvel
