#include "masters/clientes_rif.h"

#include "core/entorno.h"
#include "core/fechas.h"
#include "core/rutinas/listas.h"
#include "core/ui/interfaz.h"
#include "core/ui/estilo.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace morvel {

ServicioRif::~ServicioRif() = default;

namespace {

const QString kRutaPagina = QStringLiteral("/BuscaRif/BuscaRif.jsp");
const QString kRutaImagen = QStringLiteral("/BuscaRif/Captcha.jpg");

class ServicioRifHttp : public ServicioRif {
public:
    ServicioRifHttp(const QString& servidor, int limite) : limite_(limite)
    {
        QString s = servidor.trimmed();
        while (s.endsWith(QLatin1Char('/')))
            s.chop(1);
        if (!s.contains(QStringLiteral("://")))
            s.prepend(QStringLiteral("http://"));
        base_ = s;
        red_.setCookieJar(new QNetworkCookieJar(&red_));
    }

    bool abrir(QString& error) override
    {
        QByteArray datos;
        QString tipo;
        return pedir(kRutaPagina, nullptr, datos, tipo, error);
    }

    bool imagen_validacion(QByteArray& imagen, QString& error) override
    {
        QString tipo;
        return pedir(kRutaImagen, nullptr, imagen, tipo, error);
    }

    bool buscar(const QString& rif, const QString& cedula, const QString& codigo, QString& respuesta,
                QString& error) override
    {
        QUrlQuery campos;
        campos.addQueryItem(QStringLiteral("p_rif"), rif);
        campos.addQueryItem(QStringLiteral("p_cedula"), cedula);
        campos.addQueryItem(QStringLiteral("codigo"), codigo);
        campos.addQueryItem(QStringLiteral("busca"), QStringLiteral(" Buscar"));
        const QByteArray cuerpo = campos.toString(QUrl::FullyEncoded).toLatin1();
        QByteArray datos;
        QString tipo;
        if (!pedir(kRutaPagina, &cuerpo, datos, tipo, error))
            return false;
        respuesta = decodificar(datos, tipo);
        return true;
    }

private:
    // One request (GET, or POST of a form when `formulario` is given) with the time limit.
    bool pedir(const QString& ruta, const QByteArray* formulario, QByteArray& datos, QString& tipo, QString& error)
    {
        QNetworkRequest p{QUrl(base_ + ruta)};
        p.setTransferTimeout(limite_);
        p.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* r;
        if (formulario) {
            p.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
            r = red_.post(p, *formulario);
        } else {
            r = red_.get(p);
        }
        QEventLoop bucle;  // keeps the windows responsive while the server answers
        QObject::connect(r, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
        if (!r->isFinished())
            bucle.exec();
        const int estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool ok = r->error() == QNetworkReply::NoError && (estado == 0 || estado < 400);
        if (ok) {
            datos = r->readAll();
            tipo = r->header(QNetworkRequest::ContentTypeHeader).toString();
        } else if (r->error() == QNetworkReply::OperationCanceledError || r->error() == QNetworkReply::TimeoutError) {
            error = QStringLiteral("El servidor de consulta del RIF (%1) no respondió a tiempo").arg(base_);
        } else if (estado >= 400) {
            error = QStringLiteral("El servidor de consulta del RIF (%1) respondió con el error %2").arg(base_).arg(estado);
        } else {
            error = QStringLiteral("No hay conexión con el servidor de consulta del RIF (%1): %2").arg(base_, r->errorString());
        }
        r->deleteLater();
        return ok;
    }

    static QString decodificar(const QByteArray& datos, const QString& tipo)
    {
        static const QRegularExpression conjunto(QStringLiteral("charset=\"?([A-Za-z0-9._-]+)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const auto m = conjunto.match(tipo);
        if (m.hasMatch()) {
            QStringDecoder d(m.captured(1).toLatin1().constData());
            if (d.isValid())
                return d.decode(datos);
        }
        QStringDecoder ansi("windows-1252");
        return ansi.isValid() ? QString(ansi.decode(datos)) : QString::fromLatin1(datos);
    }

    QNetworkAccessManager red_;
    QString base_;
    int limite_;
};

// The inner text of the page's body (the whole page when it has none).
QString cuerpo_pagina(const QString& pagina)
{
    const int inicio = pagina.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
    if (inicio < 0)
        return pagina;
    const int abre = pagina.indexOf(QLatin1Char('>'), inicio);
    if (abre < 0)
        return pagina;
    const int fin = pagina.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
    return pagina.mid(abre + 1, fin > abre ? fin - abre - 1 : -1);
}

}  // namespace

QString servidor_consulta_rif()
{
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Seniat"), QStringLiteral("Servidor"),
                       QStringLiteral("http://contribuyente.seniat.gob.ve"))
        .toString();
}

int limite_consulta_rif()
{
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Seniat"), QStringLiteral("Limite"), 30000).toInt();
}

std::unique_ptr<ServicioRif> crear_servicio_rif(const QString& servidor, int limite_ms)
{
    return std::make_unique<ServicioRifHttp>(servidor, limite_ms > 0 ? limite_ms : 30000);
}

ClaveRif clave_busqueda_rif(const QString& tipo, const QString& codigo, bool formulario_cliente)
{
    ClaveRif r;
    QString sin_guiones = codigo;
    sin_guiones.remove(QLatin1Char('-'));
    r.clave = tipo + sin_guiones;
    if (tipo != QLatin1String("V"))
        return r;
    if (formulario_cliente) {
        if (codigo.startsWith(QLatin1Char('0'))) {
            r.clave = codigo.mid(codigo.startsWith(QStringLiteral("00")) ? 2 : 1);
            r.clave.remove(QLatin1Char('-'));
            r.cedula = true;
        }
    } else if (codigo.trimmed().size() <= 8) {
        r.clave = sin_guiones;
        r.cedula = true;
    }
    return r;
}

bool interpretar_respuesta_rif(const QString& pagina, const QString& clave, RespuestaRif& r)
{
    r = RespuestaRif{};
    const QString u = cuerpo_pagina(pagina).toUpper();
    const QString c = clave.toUpper();
    const QString no_existe = QStringLiteral("NO EXISTE EL CONTRIBUYENTE SOLICITADO");
    const QString marca_condicion = QStringLiteral("LA CONDICIÓN DE ESTE");
    if (const int pc = u.lastIndexOf(marca_condicion); pc >= 0) {
        const int br = u.indexOf(QStringLiteral("<BR>"), pc);
        r.condicion = u.mid(pc, br > pc ? br - pc : -1);
    }
    r.agente_retencion = u.contains(QStringLiteral("Y AGENTE DE RETENCIÓN DEL IVA"));
    const int k = c.isEmpty() ? -1 : u.lastIndexOf(c);
    const int s = k < 0 ? -1 : u.indexOf(QLatin1Char(';'), k);
    const int e = s < 0 ? -1 : u.indexOf(QStringLiteral("</B>"), s);
    // the name stands after the key: an answer without the key, its ";" or its "</B>" is no answer
    if (e < 0)
        return false;
    QString nombre = u.mid(s + 1, e - s - 1);
    if (nombre == no_existe) {
        r.nombre = nombre;
        return true;
    }
    r.existe = true;
    if (s >= 16) {
        QString numero = u.mid(s - 16, 12);
        for (const QChar x : QStringLiteral(">VE&"))
            numero.remove(x);
        r.codigo = numero;
        r.numero_leido = true;
    }
    nombre.replace(QStringLiteral("&AMP;"), QStringLiteral("&"));
    nombre.replace(QLatin1Char('\''), QChar(0x00B4));
    r.nombre = nombre;
    return true;
}

QString seniat_nombre(const QString& nombre) { return quitar_nombre_repetido(nombre); }

std::optional<RespuestaRif> consultar_rif(ServicioRif& servicio, const QString& tipo, const QString& codigo,
                                          bool formulario_cliente, QString& error_lectura, bool avisar_servidor)
{
    error_lectura.clear();
    QString error;
    const auto fallo_servidor = [&] {
        if (avisar_servidor)
            mostrar_advertencia(error);
        else
            error_lectura = error.isEmpty() ? QStringLiteral("Sin respuesta del servidor de consulta del RIF") : error;
        return std::nullopt;
    };
    if (!servicio.abrir(error))
        return fallo_servidor();
    // Without its image (not downloaded, or a body that is no picture) the dialog still opens,
    // after the warning (the dialog's own, whoever called): the user may type a code or cancel.
    QByteArray imagen;
    if (!servicio.imagen_validacion(imagen, error))
        mostrar_advertencia(QString(), error);
    else if (!QPixmap().loadFromData(imagen))
        mostrar_advertencia(QString(), QStringLiteral("Imagen no válida"));  // a body that is no picture
    const ClaveRif clave = clave_busqueda_rif(tipo, codigo, formulario_cliente);
    FrmCaptcha captcha(imagen);
    const int resultado = ui().ejecutar_modal(captcha);
    const QString codigo_validacion = resultado == QDialog::Accepted ? captcha.txtCodigo->text() : QString();  // as typed
    if (codigo_validacion.trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar el código de validación"));
        return std::nullopt;
    }
    QString pagina;
    if (!servicio.buscar(clave.cedula ? QString() : clave.clave, clave.cedula ? clave.clave : QString(), codigo_validacion,
                         pagina, error))
        return fallo_servidor();
    RespuestaRif r;
    if (!interpretar_respuesta_rif(pagina, clave.clave, r)) {
        error_lectura = kRespuestaRifIncompleta;
        return std::nullopt;
    }
    return r;
}

FrmCaptcha::FrmCaptcha(const QByteArray& imagen, QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCaptcha"));
    setWindowTitle(QStringLiteral("Código Validación"));
    pFoto = new QLabel(this);
    pFoto->setObjectName(QStringLiteral("pFoto"));
    QPixmap dibujo;
    if (dibujo.loadFromData(imagen))
        pFoto->setPixmap(dibujo);
    Label1 = new QLabel(QStringLiteral("Introduzca el código de validación"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtCodigo = new QLineEdit(this);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setAutoDefault(false);
    cmdSalir = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setAutoDefault(false);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(pFoto);
    capa->addWidget(Label1);
    capa->addWidget(txtCodigo);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtCodigo, &QLineEdit::returnPressed, this, [this] {
        if (!txtCodigo->text().isEmpty())
            accept();
    });
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAceptar, 2);
    asignar_imagen_boton(cmdSalir, 6);
}

}  // namespace morvel
