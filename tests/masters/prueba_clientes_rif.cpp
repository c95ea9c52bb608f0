// The taxpayer lookup against a local test server: the search key of each form, one visitor for
// the image and the search, the reading of the answer, a server that cannot be reached or does
// not answer in time.
#include "masters/clientes_rif.h"
#include "tests/masters/servidor_rif.h"
#include "tests/support/morvel_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The validation-code dialog answered with a code (or cancelled with an empty one).
void responder_captcha(const QString& codigo)
{
    guion().responder_modal(
        [codigo](QDialog& d) {
            auto* caja = d.findChild<QLineEdit*>(QStringLiteral("txtCodigo"));
            caja->setText(codigo);
            return codigo.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
        },
        QStringLiteral("FrmCaptcha"));
}

// A lookup whose page opens and whose validation image cannot be fetched; it records the search.
class ServicioSinImagen : public ServicioRif {
public:
    bool abrir(QString&) override { return true; }
    bool imagen_validacion(QByteArray&, QString& error) override
    {
        error = QStringLiteral("La imagen de validación no llegó");
        return false;
    }
    bool buscar(const QString&, const QString&, const QString& codigo, QString& respuesta, QString&) override
    {
        codigo_enviado = codigo;
        respuesta = QStringLiteral("<html><body><b>J999&nbsp;NO EXISTE EL CONTRIBUYENTE SOLICITADO</b></body></html>");
        return true;
    }
    QString codigo_enviado;
};

}  // namespace

class PruebaConsultaRif : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { guion().verificar(); }

    void clave_de_busqueda_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("cliente");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<bool>("cedula");
        QTest::newRow("cliente V con un cero") << "V" << "012345678" << true << "12345678" << true;
        QTest::newRow("cliente V con dos ceros") << "V" << "001234567" << true << "1234567" << true;
        QTest::newRow("cliente V sin cero") << "V" << "123456789" << true << "V123456789" << false;
        QTest::newRow("cliente J con guiones") << "J" << "30123456-7" << true << "J301234567" << false;
        QTest::newRow("proveedor V de 8") << "V" << "12345678" << false << "12345678" << true;
        QTest::newRow("proveedor V de 9") << "V" << "123456789" << false << "V123456789" << false;
        QTest::newRow("proveedor J") << "J" << "0123" << false << "J0123" << false;
    }
    void clave_de_busqueda()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, codigo);
        QFETCH(bool, cliente);
        const ClaveRif c = clave_busqueda_rif(tipo, codigo, cliente);
        QTEST(c.clave, "clave");
        QTEST(c.cedula, "cedula");
    }

    void nombres()
    {
        QCOMPARE(seniat_nombre("ACME, C.A. (ACME, C.A.)"), QStringLiteral("ACME, C.A."));
        QCOMPARE(seniat_nombre("JUAN PEREZ (EL GOCHO)"), QStringLiteral("JUAN PEREZ (EL GOCHO)"));
        QCOMPARE(seniat_nombre("SIN PARENTESIS"), QStringLiteral("SIN PARENTESIS"));
    }

    // A natural person: sent as a card number; the image and the search come with the visit's
    // cookie; the name, the number as the answer writes it, the condition and the agent mark.
    void persona_natural()
    {
        QUrlQuery recibido;
        ServidorRif servidor([&](const QUrlQuery& q) {
            recibido = q;
            return pagina_contribuyente("V123456789", "P&amp;REZ O'HARA JUAN (P&amp;REZ O'HARA JUAN)");
        });
        auto servicio = crear_servicio_rif(servidor.direccion(), 5000);
        responder_captcha("ab12 ");  // the code goes as typed, blanks included
        QString error;
        const auto r = consultar_rif(*servicio, "V", "012345678", true, error);
        QVERIFY2(r.has_value(), qPrintable(error));
        QCOMPARE(recibido.queryItemValue("p_cedula"), QStringLiteral("12345678"));
        QCOMPARE(recibido.queryItemValue("p_rif"), QString());
        QCOMPARE(recibido.queryItemValue("codigo"), QStringLiteral("ab12 "));
        QCOMPARE(servidor.peticiones().size(), 3);
        for (int i = 1; i < 3; ++i)
            QVERIFY(servidor.peticiones()[i].cookie.contains("JSESSIONID=visita1"));
        QVERIFY(r->existe);
        QCOMPARE(r->nombre, QStringLiteral("P&REZ O´HARA JUAN (P&REZ O´HARA JUAN)"));
        QCOMPARE(seniat_nombre(r->nombre), QStringLiteral("P&REZ O´HARA JUAN"));
        QCOMPARE(r->codigo, QStringLiteral("123456789"));
        QVERIFY(r->agente_retencion);
        QVERIFY(r->condicion.startsWith(QStringLiteral("LA CONDICIÓN DE ESTE CONTRIBUYENTE REQUIERE")));
        QVERIFY(r->condicion.endsWith(QStringLiteral("DEL IVA")));
    }

    // Not found, a page without the expected parts, no validation code.
    void respuestas_sin_contribuyente()
    {
        QByteArray pagina = "<html><body><b>J999&nbsp;NO EXISTE EL CONTRIBUYENTE SOLICITADO</b></body></html>";
        ServidorRif servidor([&](const QUrlQuery&) { return pagina; });
        auto servicio = crear_servicio_rif(servidor.direccion(), 5000);
        QString error;
        responder_captcha("x");
        auto r = consultar_rif(*servicio, "J", "999", false, error);
        QVERIFY(r && !r->existe);
        QCOMPARE(r->nombre, QStringLiteral("NO EXISTE EL CONTRIBUYENTE SOLICITADO"));

        // the answer is read after the key: without it the page is not understood, whatever it says
        for (const QByteArray& sin_clave : {QByteArray("<html><body>Servicio en mantenimiento</body></html>"),
                                            QByteArray("<html><body><b>NO EXISTE EL CONTRIBUYENTE SOLICITADO</b></body></html>")}) {
            pagina = sin_clave;
            responder_captcha("x");
            r = consultar_rif(*servicio, "J", "999", false, error);
            QVERIFY(!r);
            QCOMPARE(error, kRespuestaRifIncompleta);
        }

        // A cancelled dialog, or a code of blanks accepted: nothing is sent.
        for (const QString& codigo : {QString(), QStringLiteral("   ")}) {
            const qsizetype enviadas = servidor.peticiones().size();
            responder_captcha(codigo);
            guion().esperar_mensaje("Debe especificar el código de validación");
            QVERIFY(!consultar_rif(*servicio, "J", "999", false, error));
            QVERIFY(error.isEmpty());
            QCOMPARE(servidor.peticiones().size(), enviadas + 2);  // the page and the image, no search
        }
    }

    // An image that does not arrive: the warning with its reason, then the dialog without a
    // picture, whose code is still sent; also for a form that says the page's failures in its
    // own words (the warning is the dialog's own).
    void imagen_que_no_llega()
    {
        for (const bool avisar : {true, false}) {
            ServicioSinImagen servicio;
            QString error;
            bool sin_imagen = false;
            guion().esperar_mensaje("La imagen de validación no llegó");
            guion().responder_modal(
                [&sin_imagen](QDialog& d) {
                    sin_imagen = d.findChild<QLabel*>(QStringLiteral("pFoto"))->pixmap().isNull();
                    d.findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->setText(QStringLiteral("k9"));
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmCaptcha"));
            const auto r = consultar_rif(servicio, "J", "999", false, error, avisar);
            guion().verificar();
            QVERIFY(sin_imagen);
            QVERIFY(r && !r->existe);
            QVERIFY(error.isEmpty());
            QCOMPARE(servicio.codigo_enviado, QStringLiteral("k9"));
        }
    }

    // A downloaded body that is no picture: the same warning as a picture that cannot be read
    // anywhere, then the dialog without it; a readable one shows no warning and is drawn.
    void imagen_que_no_se_lee()
    {
        ServidorRif servidor([](const QUrlQuery&) { return QByteArray("<html><body><b>J999&nbsp;NO EXISTE EL CONTRIBUYENTE SOLICITADO</b></body></html>"); });
        auto servicio = crear_servicio_rif(servidor.direccion(), 5000);
        for (const bool legible : {true, false}) {
            if (!legible) {
                servidor.servir_imagen("no es una imagen");
                guion().esperar_mensaje("Imagen no válida");
            }
            bool con_imagen = false;
            guion().responder_modal(
                [&con_imagen](QDialog& d) {
                    con_imagen = !d.findChild<QLabel*>(QStringLiteral("pFoto"))->pixmap().isNull();
                    d.findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->setText(QStringLiteral("k9"));
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmCaptcha"));
            QString error;
            const auto r = consultar_rif(*servicio, "J", "999", false, error);
            guion().verificar();
            QCOMPARE(con_imagen, legible);
            QVERIFY2(r && !r->existe, qPrintable(error));
            QCOMPARE(servidor.peticiones().last().campos.queryItemValue("codigo"), QStringLiteral("k9"));
        }
    }

    // Without a reachable server, or with one that never answers, the lookup says so.
    void sin_red()
    {
        QString direccion;
        {
            ServidorRif cerrado([](const QUrlQuery&) { return QByteArray(); });
            direccion = cerrado.direccion();
        }  // the port is closed now
        auto servicio = crear_servicio_rif(direccion, 5000);
        QString error;
        guion().esperar_mensaje("No hay conexión con el servidor de consulta del RIF");
        QVERIFY(!consultar_rif(*servicio, "J", "1", false, error));

        ServidorRif mudo([](const QUrlQuery&) { return QByteArray(); }, true);
        auto lento = crear_servicio_rif(mudo.direccion(), 300);
        guion().esperar_mensaje("no respondió a tiempo");
        QVERIFY(!consultar_rif(*lento, "J", "1", false, error));
    }

    // The dialog itself: Enter in an empty box does nothing, Enter after a code accepts it,
    // "Cancelar" refuses it; a picture that cannot be read leaves the dialog without one.
    void dialogo_codigo()
    {
        FrmCaptcha d(QByteArray("no es una imagen"));
        QCOMPARE(d.windowTitle(), QString("Código Validación"));
        QCOMPARE(d.Label1->text(), QString("Introduzca el código de validación"));
        QVERIFY(d.pFoto->pixmap().isNull());
        d.setResult(-1);
        QTest::keyClick(d.txtCodigo, Qt::Key_Return);
        QCOMPARE(d.result(), -1);
        QTest::keyClicks(d.txtCodigo, "k9 x");
        QTest::keyClick(d.txtCodigo, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.txtCodigo->text(), QString("k9 x"));
        d.setResult(-1);
        d.cmdSalir->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
};

MORVEL_TEST(PruebaConsultaRif)

#include "prueba_clientes_rif.moc"
