#include "integration/envio_web.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/servicio_json.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "sales/documento_json.h"

#include <QGroupBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace morvel {

namespace {

QString miembro(const nlohmann::ordered_json& d, const char* clave)
{
    const auto i = d.find(clave);
    if (i == d.end())
        return {};
    return i->is_string() ? QString::fromStdString(i->get<std::string>()) : QString::fromStdString(i->dump());
}

QString valor_url(const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); }

// The document to send: the one the sales form built just before it opened the printout (as
// its boxes showed it); rebuilt from the database when the last build was of another document,
// as when a printout is opened again from the receivables.
bool armar_documento(const QString& tipo_doc, const QString& numero)
{
    if (json_diccionario_es(tipo_doc, numero))
        return true;
    try {
        armar_json_documento_venta(campos_documento_venta(tipo_doc, numero));
        return true;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    return false;
}

}  // namespace

QString carpeta_procesos_web()
{
    QString servidor = leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Procesos"),
                                   QStringLiteral("https://documentos.morvel.com.ve"))
                           .toString()
                           .trimmed();
    while (servidor.endsWith(QLatin1Char('/')))
        servidor.chop(1);
    return servidor + QStringLiteral("/administrativo/acciones/");
}

std::optional<nlohmann::ordered_json> publicar_documento_web(const QString& carpeta, const nlohmann::ordered_json& documento, bool dolar)
{
    const QString normal = carpeta + QStringLiteral("procesos.php");
    const auto respuesta = enviar_json_servicio(dolar ? carpeta + QStringLiteral("procesos_dolar.php") : normal, documento, nullptr,
                                                {{QByteArray("SOAPAction"), normal.toUtf8()}});
    if (!respuesta)
        return std::nullopt;
    const QString pagina = normal + QStringLiteral("?id=0000000001&de=") + valor_url(miembro(documento, "email")) + QStringLiteral("&para=") +
                           valor_url(miembro(documento, "emacli")) + QStringLiteral("&tipo=") + valor_url(miembro(documento, "tipodoc")) +
                           QStringLiteral("&documento=") + valor_url(miembro(documento, "codcli") + miembro(documento, "numero")) +
                           QStringLiteral("&empresa=") + valor_url(miembro(documento, "nombre"));
    lanzador().abrir_documento(pagina);
    return respuesta;
}

void enviar_documento_venta_web(const QString& tipo_doc, const QString& numero)
{
    if (!armar_documento(tipo_doc, numero))
        return;
    nlohmann::ordered_json& d = json_diccionario();
    if (leer_opcion_empresa(QStringLiteral("venvio"))) {
        FrmCEnvio dialogo;
        if (ui().ejecutar_modal(dialogo) == QDialog::Accepted) {
            d.erase("mempresa");
            d.erase("mlogo");
            d["mempresa"] = dialogo.chkDEmpresa->isChecked() ? 1 : 0;
            d["mlogo"] = dialogo.chkLogo->isChecked() ? 1 : 0;
        }
    } else {
        d.erase("mempresa");
        d.erase("mlogo");
        d["mempresa"] = 1;
        d["mlogo"] = 1;
    }
    publicar_documento_web(carpeta_procesos_web(), d, false);
}

void enviar_presupuesto_dolar_web(const QString& tipo_doc, const QString& numero)
{
    if (!armar_documento(tipo_doc, numero))
        return;
    publicar_documento_web(carpeta_procesos_web(), json_diccionario(), true);
}

FrmCEnvio::FrmCEnvio(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCEnvio"));
    setWindowTitle(QStringLiteral("Configurar Envío"));
    auto* marco = new QGroupBox(this);
    chkLogo = new QCheckBox(QStringLiteral("Mostrar Logo"), marco);
    chkLogo->setObjectName(QStringLiteral("chkLogo"));
    chkLogo->setChecked(true);
    chkDEmpresa = new QCheckBox(QStringLiteral("Mostrar Datos Empresa"), marco);
    chkDEmpresa->setObjectName(QStringLiteral("chkDEmpresa"));
    chkDEmpresa->setChecked(true);
    auto* m = new QVBoxLayout(marco);
    m->addWidget(chkLogo);
    m->addWidget(chkDEmpresa);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(cmdAceptar);
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
    aplicar_estilo_formulario(this);
}

}  // namespace morvel
