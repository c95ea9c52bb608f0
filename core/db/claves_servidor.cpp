#include "core/db/claves_servidor.h"

#include "core/entorno.h"
#include "core/ui/interfaz.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace morvel {

namespace {

// The server as the file names it: its socket path, or host:port.
QString nombre_servidor(const ParametrosMysql& p)
{
    const DireccionMysql d = direccion_mysql(p);
    return !d.socket.isEmpty() ? d.socket : d.host.toLower() + QLatin1Char(':') + QString::number(d.puerto);
}

bool es_de(const QJsonObject& o, const QString& servidor, const QString& usuario)
{
    return o.value(QLatin1String("servidor")).toString() == servidor && o.value(QLatin1String("usuario")).toString() == usuario;
}

QJsonArray leer_claves()
{
    QFile f(ruta_claves_servidores());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object().value(QLatin1String("claves")).toArray();
}

// A refusal of the password (not of the database, nor of a user the server lets in only by
// another way than a password).
bool clave_rechazada(const ErrorBD& e)
{
    return e.falla() == FallaBD::AccesoDenegado && e.texto_original().contains(QLatin1String("using password"));
}

}  // namespace

QString ruta_claves_servidores()
{
    return ruta_en_datos(QStringLiteral("claves_servidores.json"));
}

std::optional<QString> clave_guardada_servidor(const ParametrosMysql& p)
{
    const QString servidor = nombre_servidor(p);
    for (const QJsonValue& v : leer_claves())
        if (const QJsonObject o = v.toObject(); es_de(o, servidor, p.usuario))
            return o.value(QLatin1String("clave")).toString();
    return std::nullopt;
}

bool guardar_clave_servidor(const ParametrosMysql& p)
{
    const QString servidor = nombre_servidor(p);
    const QJsonArray antes = leer_claves();
    QJsonArray claves;
    for (const QJsonValue& v : antes)
        if (!es_de(v.toObject(), servidor, p.usuario))
            claves.append(v);
    if (!p.clave.isEmpty())
        claves.append(QJsonObject{{QStringLiteral("servidor"), servidor},
                                  {QStringLiteral("usuario"), p.usuario},
                                  {QStringLiteral("clave"), p.clave}});
    if (claves == antes && (claves.isEmpty() || QFile::exists(ruta_claves_servidores())))
        return true;
    return escribir_archivo_privado(ruta_claves_servidores(),
                                    QJsonDocument(QJsonObject{{QStringLiteral("claves"), claves}}).toJson());
}

void abrir_mysql_con_clave_guardada(Conexion& c, const ParametrosMysql& p)
{
    ParametrosMysql intento = p;
    const std::optional<QString> guardada = clave_guardada_servidor(p);
    if (guardada)
        intento.clave = *guardada;
    // Whether the server was given a password (the one kept, the caller's, one typed): only then
    // does the prompt say that the server refused it. A station that keeps none just asks.
    bool dada = guardada.has_value() || !intento.clave.isEmpty();
    for (bool tecleada = false;; tecleada = true) {
        try {
            c.abrir_mysql(intento);
            if (tecleada && !guardar_clave_servidor(intento))
                qWarning("No se pudo guardar la clave del servidor en %s", qPrintable(ruta_claves_servidores()));
            return;
        } catch (const ErrorBD& e) {
            if (!clave_rechazada(e))
                throw;
            const QString pedido = QStringLiteral("Introduzca la Clave");
            const std::optional<QString> clave =
                pedir_clave(QStringLiteral("Mysql"), dada ? e.mensaje() + u'\n' + pedido : pedido);
            if (!clave)
                throw;
            intento.clave = *clave;
            dada = true;
        }
    }
}

bool escribir_archivo_privado(const QString& ruta, const QByteArray& contenido)
{
    constexpr auto kSoloDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // (before a byte is written: the temporary file is never readable by others)
    f.setPermissions(kSoloDueno);
    f.write(contenido);
    if (!f.commit())
        return false;
    return QFile::setPermissions(ruta, kSoloDueno);
}

}  // namespace morvel
