#include "core/rutinas/servicio_json.h"

#include "core/entorno.h"
#include "core/ui/interfaz.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <nlohmann/json.hpp>

namespace morvel {

QString servidor_correo_documentos()
{
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Correo"),
                       QStringLiteral("https://documentos.morvel.com.ve"))
        .toString()
        .trimmed();
}

int limite_servicio_json()
{
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Limite"), 30000).toInt();
}

std::optional<nlohmann::ordered_json> enviar_json_servicio(const QString& direccion, const nlohmann::ordered_json& documento,
                                                           QString* error, const QList<std::pair<QByteArray, QByteArray>>& cabeceras)
{
    const auto fallar = [&](const QString& motivo) -> std::optional<nlohmann::ordered_json> {
        if (error) *error = motivo;
        mostrar_advertencia(QString(), motivo);
        return std::nullopt;
    };
    const QUrl url(direccion);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return fallar(QStringLiteral("La dirección del servicio no es válida: ") + direccion);
    QNetworkAccessManager red;
    QNetworkRequest peticion(url);
    peticion.setRawHeader("Content-Type", "application/json; charset=utf-8");
    peticion.setRawHeader("Accept", "application/json");
    peticion.setRawHeader("Access-Control-Allow-Origin", "*");
    peticion.setRawHeader("Access-Control-Allow-Methods", "*");
    peticion.setRawHeader("Access-Control-Allow-Headers", "*");
    for (const auto& [nombre, valor] : cabeceras) peticion.setRawHeader(nombre, valor);
    const std::string cuerpo = documento.dump();
    QNetworkReply* r = red.post(peticion, QByteArray::fromStdString(cuerpo));
    QEventLoop bucle;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, r, &QNetworkReply::abort);
    QObject::connect(r, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    limite.start(limite_servicio_json());
    if (!r->isFinished()) bucle.exec();
    const int estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray respuesta = r->readAll();
    const QNetworkReply::NetworkError e = r->error();
    const QString descripcion = r->errorString();
    r->deleteLater();
    // Only a reply that never came is a failure here: whatever the status, the reply's text is
    // read as the service's answer.
    if (e != QNetworkReply::NoError && estado == 0) return fallar(descripcion);
    nlohmann::ordered_json j;
    try {
        j = nlohmann::ordered_json::parse(respuesta.toStdString());
    } catch (const std::exception&) {
        return fallar(QStringLiteral("La respuesta del servicio no es un documento JSON."));
    }
    if (!j.is_object()) return fallar(QStringLiteral("La respuesta del servicio no es un objeto JSON."));
    return j;
}

}  // namespace morvel
