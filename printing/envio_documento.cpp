#include "printing/envio_documento.h"

#include "core/ui/interfaz.h"

namespace morvel {

namespace {
void enviar(const EnvioDocumento& f, const QString& tipo_doc, const QString& numero) {
    if (f) {
        f(tipo_doc, numero);
        return;
    }
    mostrar_informacion(QStringLiteral("El envío de documentos al servicio web no está configurado en esta instalación."));
}
}  // namespace

EnvioDocumento& servicio_envio_documento() {
    static EnvioDocumento f;
    return f;
}

EnvioDocumento& servicio_envio_presupuesto_dolar() {
    static EnvioDocumento f;
    return f;
}

void enviar_documento_web(const QString& tipo_doc, const QString& numero) { enviar(servicio_envio_documento(), tipo_doc, numero); }

void enviar_presupuesto_dolar(const QString& tipo_doc, const QString& numero) {
    enviar(servicio_envio_presupuesto_dolar(), tipo_doc, numero);
}

}  // namespace morvel
