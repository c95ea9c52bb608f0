// Posting a JSON document to an outside web service (Qt Network) and reading its JSON reply.
#pragma once

#include <QString>

#include <QByteArray>
#include <QList>

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <utility>

namespace morvel {

// The e-mail and document service: its scheme and host (setting Corvina / ServicioWeb / Correo)
// and the time limit of a post in milliseconds (Corvina / ServicioWeb / Limite).
QString servidor_correo_documentos();
int limite_servicio_json();

// Posts `documento` as compact JSON to `direccion` (headers Content-Type, Accept and the three
// Access-Control ones, then `cabeceras`) and waits for the reply, at most limite_servicio_json().
// The reply must come with a 2xx status and be a JSON object. On any failure the warning box shows the reason and the result is empty; the
// reason is also left in `error` when given.
std::optional<nlohmann::ordered_json> enviar_json_servicio(const QString& direccion, const nlohmann::ordered_json& documento,
                                                           QString* error = nullptr,
                                                           const QList<std::pair<QByteArray, QByteArray>>& cabeceras = {});

}  // namespace morvel
