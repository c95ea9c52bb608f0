// A small web server on 127.0.0.1 standing in for the outside web services that documents are
// posted to: each request is answered with a fixed status and body (or not at all when mute, so
// that the caller's time limit runs out). It keeps the request line, headers and body of the last
// request and counts them. The RIF lookup has its own (tests/masters/servidor_rif.h).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace morvel::prueba {

class ServidorHttp : public QObject {
public:
    ServidorHttp(int estado, QByteArray respuesta, bool mudo = false) : estado_(estado), respuesta_(std::move(respuesta)), mudo_(mudo)
    {
        servidor_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = servidor_.nextPendingConnection()) {
                entrada_.clear();
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { leer(s); });
            }
        });
    }

    QString direccion() const { return QStringLiteral("http://127.0.0.1:%1").arg(servidor_.serverPort()); }

    QString linea;         // "POST /path HTTP/1.1"
    QByteArray cabeceras;  // the header lines as sent
    QByteArray cuerpo;
    int peticiones = 0;

private:
    void leer(QTcpSocket* s)
    {
        entrada_ += s->readAll();
        const int fin = entrada_.indexOf("\r\n\r\n");
        if (fin < 0)
            return;
        const QByteArray cab = entrada_.left(fin);
        const int i = cab.toLower().indexOf("content-length:");
        const int largo = i < 0 ? 0 : cab.mid(i + 15, cab.indexOf("\r\n", i) - i - 15).trimmed().toInt();
        if (entrada_.size() - fin - 4 < largo)
            return;
        cabeceras = cab;
        cuerpo = entrada_.mid(fin + 4, largo);
        linea = QString::fromLatin1(entrada_.left(entrada_.indexOf("\r\n")));
        entrada_.clear();
        ++peticiones;
        if (mudo_)
            return;
        s->write("HTTP/1.1 " + QByteArray::number(estado_) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
                 QByteArray::number(respuesta_.size()) + "\r\nConnection: close\r\n\r\n" + respuesta_);
        s->disconnectFromHost();
    }

    QTcpServer servidor_;
    int estado_;
    QByteArray respuesta_;
    bool mudo_;
    QByteArray entrada_;
};

}  // namespace morvel::prueba
