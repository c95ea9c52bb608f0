// A small web server on 127.0.0.1 standing in for the tax authority's RIF lookup: the lookup page
// starts a visit (a cookie), the validation image and the search need that cookie, and the search
// answers with the page the test gives. It records what each request carried.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <functional>

namespace morvel::prueba {

class ServidorRif {
public:
    struct Peticion {
        QByteArray metodo, ruta, cookie;
        QUrlQuery campos;
    };

    // `respuesta` gives the answer page (Latin-1) for the fields of a search.
    explicit ServidorRif(std::function<QByteArray(const QUrlQuery&)> respuesta, bool mudo = false)
        : respuesta_(std::move(respuesta)), mudo_(mudo)
    {
        servidor_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = servidor_.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { leer(s); });
        });
    }

    // With `negar`, the validation image is refused (403) from then on.
    void negar_imagen(bool negar) { negar_imagen_ = negar; }
    // The validation image's body from then on (a small picture until then).
    void servir_imagen(const QByteArray& cuerpo) { imagen_ = cuerpo; }

    QString direccion() const { return QStringLiteral("http://127.0.0.1:%1").arg(servidor_.serverPort()); }
    const QList<Peticion>& peticiones() const { return peticiones_; }

private:
    void leer(QTcpSocket* s)
    {
        QByteArray& b = pendiente_[s];
        b += s->readAll();
        const int fin = b.indexOf("\r\n\r\n");
        if (fin < 0 || mudo_)
            return;
        const QList<QByteArray> lineas = b.left(fin).split('\n');
        int largo = 0;
        Peticion p;
        const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
        p.metodo = primera.value(0);
        p.ruta = primera.value(1);
        for (const QByteArray& l : lineas) {
            const QByteArray t = l.trimmed();
            if (t.toLower().startsWith("content-length:"))
                largo = t.mid(15).trimmed().toInt();
            else if (t.toLower().startsWith("cookie:"))
                p.cookie = t.mid(7).trimmed();
        }
        if (b.size() < fin + 4 + largo)
            return;
        p.campos = QUrlQuery(QString::fromLatin1(b.mid(fin + 4, largo)));
        pendiente_.remove(s);
        peticiones_ << p;
        QByteArray cuerpo, tipo = "text/html; charset=ISO-8859-1", extra;
        int estado = 200;
        const bool visitante = p.cookie.contains("JSESSIONID=visita1");
        if (p.ruta == "/BuscaRif/BuscaRif.jsp" && p.metodo == "GET") {
            cuerpo = "<html><body><form name=\"consulta\"></form></body></html>";
            extra = "Set-Cookie: JSESSIONID=visita1; Path=/\r\n";
        } else if (p.ruta == "/BuscaRif/Captcha.jpg" && visitante && !negar_imagen_) {
            cuerpo = imagen_;
            tipo = "image/png";
        } else if (p.ruta == "/BuscaRif/BuscaRif.jsp" && visitante) {
            cuerpo = respuesta_(p.campos);
        } else {
            estado = 403;
            cuerpo = "prohibido";
        }
        s->write("HTTP/1.1 " + QByteArray::number(estado) + (estado == 200 ? " OK" : " Forbidden") +
                 "\r\nContent-Type: " + tipo + "\r\nContent-Length: " + QByteArray::number(cuerpo.size()) +
                 "\r\nConnection: close\r\n" + extra + "\r\n" + cuerpo);
        s->disconnectFromHost();
    }

    QTcpServer servidor_;
    std::function<QByteArray(const QUrlQuery&)> respuesta_;
    bool mudo_;
    bool negar_imagen_ = false;
    QByteArray imagen_ = dibujo();

    static QByteArray dibujo()
    {
        QImage i(8, 4, QImage::Format_RGB32);
        i.fill(Qt::darkGray);
        QByteArray b;
        QBuffer buffer(&b);
        buffer.open(QIODevice::WriteOnly);
        i.save(&buffer, "PNG");
        return b;
    }
    QHash<QTcpSocket*, QByteArray> pendiente_;
    QList<Peticion> peticiones_;
};

// The answer page of a found taxpayer, as the register writes it (Latin-1).
inline QByteArray pagina_contribuyente(const QByteArray& rif, const QByteArray& nombre)
{
    return "<html><head><title>Consulta</title></head><body><table><tr><td><font size=\"2\"><b>" + rif + "&nbsp;" + nombre +
           "</b></font></td></tr><tr><td>Actividad Econ\xF3mica: COMERCIO<br>La condici\xF3n de este contribuyente requiere la "
           "retenci\xF3n del 75% del impuesto causado y agente de retenci\xF3n del IVA<br></td></tr></table></body></html>";
}

}  // namespace morvel::prueba
