#pragma once
// "Enviar" of the printouts and the sales action "Presupuesto Dólar": post a sales document,
// rebuilt from its type and number, to the document-processing web service. The senders are
// installed by the web-service module; until then the user is told sending is not configured.

#include <QString>
#include <functional>

namespace morvel {

using EnvioDocumento = std::function<void(const QString& tipo_doc, const QString& numero)>;
EnvioDocumento& servicio_envio_documento();
EnvioDocumento& servicio_envio_presupuesto_dolar();

void enviar_documento_web(const QString& tipo_doc, const QString& numero);
void enviar_presupuesto_dolar(const QString& tipo_doc, const QString& numero);

}  // namespace morvel
