// A saved sales document posted to the document-processing service on a local server: the page
// and headers of the post, the body (the document with the company data and logo choice), the
// result page and its query values, dollar mode, and the failures that open no page.
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "integration/envio_web.h"
#include "integration/registro_integracion.h"
#include "printing/envio_documento.h"
#include "sales/documento_json.h"
#include "tests/masters/empresa_busqueda.h"
#include "tests/sales/datos_ventas.h"
#include "tests/support/servidor_http.h"

#include <QCheckBox>

#include <nlohmann/json.hpp>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::ventas;

namespace {

// The document-processing service: the local server, named by the service's address setting.
class ServidorProcesos : public ServidorHttp {
public:
    ServidorProcesos(int estado, QByteArray respuesta, bool mudo = false) : ServidorHttp(estado, std::move(respuesta), mudo)
    {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Procesos"), direccion());
    }
    ~ServidorProcesos() override { borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Procesos")); }
    nlohmann::ordered_json documento() const { return nlohmann::ordered_json::parse(cuerpo.toStdString()); }
};

void factura()
{
    cliente(QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("Ana Rojas"), QStringLiteral("00000001"), QStringLiteral("ana@x.ve"));
    articulo(QStringLiteral("A1"), QStringLiteral("Bloques"), QStringLiteral("1"), 100);
    Venta v;
    v.numero = 123;
    v.emision = QDate(2026, 3, 10);
    v.subtotal = 1000;
    v.tiva = 160;
    v.total = 1160;
    venta(v);
    renglon(QStringLiteral("FV"), 123, QStringLiteral("A1"), QStringLiteral("Bloques"), 10, 100, 16);
}

QStringList claves(const nlohmann::ordered_json& d)
{
    QStringList r;
    for (auto it = d.begin(); it != d.end(); ++it)
        r << QString::fromStdString(it.key());
    return r;
}

}  // namespace

class PruebaEnvioWeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        usar_empresa_iniciada();
        registrar_formularios_integracion();
        instalar_lanzador(&lanzador_prueba());
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Limite"), 1500);
    }
    void init()
    {
        guion().reiniciar();
        preparar_empresa();
        empresa().empresa_razon_social = QStringLiteral("Tornasol & Hijos, C.A.");
        lanzador_prueba().iniciados.clear();
    }
    void cleanup() { guion().verificar(); }
    void cleanupTestCase()
    {
        borrar_ajuste(QStringLiteral("Corvina"), QStringLiteral("ServicioWeb"), QStringLiteral("Limite"));
        instalar_lanzador(nullptr);
    }

    // "Enviar" of a printout posts the document of that type and number, with the company data and
    // logo shown, twice without a second "mempresa"; then the result page opens with its query.
    void enviar_documento_y_abrir_pagina()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        factura();
        ServidorProcesos s(200, R"({"estado":"ok"})");
        CamposDocumentoVenta otro = campos_documento_venta(QStringLiteral("FV"), QStringLiteral("123"));
        otro.numero = QStringLiteral("999");
        armar_json_documento_venta(otro);  // the last one built is of another document: not sent
        enviar_documento_web(QStringLiteral("FV"), QStringLiteral("123"));
        enviar_documento_web(QStringLiteral("FV"), QStringLiteral("123"));
        QCOMPARE(s.peticiones, 2);
        QCOMPARE(s.linea, QStringLiteral("POST /administrativo/acciones/procesos.php HTTP/1.1"));
        QVERIFY(s.cabeceras.contains("Content-Type: application/json; charset=utf-8"));
        QVERIFY(s.cabeceras.contains("Accept: application/json"));
        QVERIFY(s.cabeceras.contains(("SOAPAction: " + s.direccion() + "/administrativo/acciones/procesos.php").toUtf8()));
        const nlohmann::ordered_json d = s.documento();
        QCOMPARE(QString::fromStdString(d["numero"].get<std::string>()), QStringLiteral("0000000123"));
        QCOMPARE(claves(d).mid(claves(d).size() - 3), (QStringList{"detalles", "mempresa", "mlogo"}));
        QCOMPARE(d["mempresa"].get<int>(), 1);
        QCOMPARE(d["mlogo"].get<int>(), 1);
        QCOMPARE(lanzador_prueba().iniciados.size(), 2);
        const QString pagina = lanzador_prueba().iniciados.last();
        QVERIFY2(pagina.startsWith(s.direccion() + QStringLiteral("/administrativo/acciones/procesos.php?id=0000000001&de=ventas%40tornasol.ve&para=ana%40x.ve&tipo=")),
                 qPrintable(pagina));
        QVERIFY2(pagina.endsWith(QStringLiteral("0000000123&empresa=Tornasol%20%26%20Hijos%2C%20C.A.")), qPrintable(pagina));
        QCOMPARE(d["detalles"].size(), size_t(1));
        QCOMPARE(QString::fromStdString(d["detalles"][0]["subtotal"].get<std::string>()), QStringLiteral("1.000,00"));

        // A document without lines is sent with one empty slot.
        Venta sin_lineas;
        sin_lineas.numero = 124;
        sin_lineas.emision = QDate(2026, 3, 10);
        venta(sin_lineas);
        enviar_documento_web(QStringLiteral("FV"), QStringLiteral("124"));
        QVERIFY2(s.cuerpo.contains("\"detalles\":[null]"), s.cuerpo.constData());
    }

    // The document the sales form built before opening the printout is the one sent, as its boxes
    // showed it: no applied document gives "0000000000", the client name as typed. Closing the
    // choice with its close box leaves the last choice in the document.
    void documento_del_formulario()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        factura();
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET venvio = 1"));
        ServidorProcesos s(200, R"({"estado":"ok"})");
        CamposDocumentoVenta c = campos_documento_venta(QStringLiteral("FV"), QStringLiteral("123"));
        c.numeroa.clear();
        c.tipo_doca.clear();
        c.nomcli = QStringLiteral("Ana Rojas (mostrador)");
        armar_json_documento_venta(c);
        guion().responder_modal([](QDialog& d) {
            d.findChild<QCheckBox*>(QStringLiteral("chkLogo"))->setChecked(false);
            return int(QDialog::Accepted);
        }, QStringLiteral("FrmCEnvio"));
        enviar_documento_web(QStringLiteral("FV"), QStringLiteral("0000000123"));
        nlohmann::ordered_json d = s.documento();
        QCOMPARE(QString::fromStdString(d["numeroa"].get<std::string>()), QStringLiteral("0000000000"));
        QCOMPARE(QString::fromStdString(d["tipodoca"].get<std::string>()), QString());
        QCOMPARE(QString::fromStdString(d["nomcli"].get<std::string>()), QStringLiteral("Ana Rojas (mostrador)"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmCEnvio"));
        enviar_documento_web(QStringLiteral("FV"), QStringLiteral("123"));
        d = s.documento();
        QCOMPARE(claves(d).mid(claves(d).size() - 3), (QStringList{"detalles", "mempresa", "mlogo"}));
        QCOMPARE(d["mlogo"].get<int>(), 0);
        QCOMPARE(s.peticiones, 2);
    }

    // With the company option "venvio" the user chooses: logo unticked sends mlogo 0; closing the
    // dialog on a newly built document sends neither. Dollar mode posts to its own page, without
    // the choice.
    void eleccion_y_modo_dolar()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        factura();
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET venvio = 1"));
        ServidorProcesos s(200, R"({"estado":"ok"})");
        armar_json_documento_venta(campos_documento_venta(QStringLiteral("FV"), QStringLiteral("123")));
        guion().responder_modal([](QDialog& d) {
            d.findChild<QCheckBox*>(QStringLiteral("chkLogo"))->setChecked(false);
            return int(QDialog::Accepted);
        }, QStringLiteral("FrmCEnvio"));
        enviar_documento_web(QStringLiteral("FV"), QStringLiteral("123"));
        QCOMPARE(s.documento()["mlogo"].get<int>(), 0);
        QCOMPARE(s.documento()["mempresa"].get<int>(), 1);
        armar_json_documento_venta(campos_documento_venta(QStringLiteral("FV"), QStringLiteral("123")));
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmCEnvio"));
        enviar_documento_web(QStringLiteral("FV"), QStringLiteral("123"));
        QVERIFY(!s.documento().contains("mempresa"));

        enviar_presupuesto_dolar(QStringLiteral("FV"), QStringLiteral("123"));
        QCOMPARE(s.linea, QStringLiteral("POST /administrativo/acciones/procesos_dolar.php HTTP/1.1"));
        QVERIFY(!s.documento().contains("mempresa") && !s.documento().contains("mlogo"));
        QVERIFY(lanzador_prueba().iniciados.last().contains(QStringLiteral("/procesos.php?id=0000000001")));
        QCOMPARE(s.peticiones, 3);
    }

    // Whatever the status, the reply's text is the answer: a JSON object sent with an error
    // status still opens the page.
    void estado_no_examinado()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        factura();
        ServidorProcesos s(500, R"({"estado":"error"})");
        enviar_documento_web(QStringLiteral("FV"), QStringLiteral("123"));
        QCOMPARE(s.peticiones, 1);
        QCOMPARE(lanzador_prueba().iniciados.size(), 1);
    }

    // A reply that is not a JSON object (whatever its status), or no reply in time: the warning
    // box and no page.
    void fallas_sin_pagina()
    {
        EmpresaPrueba e(Esquema::Iniciada);
        factura();
        const struct {
            int estado;
            QByteArray respuesta;
            bool mudo;
            const char* mensaje;
        } casos[] = {
            {500, "<html>error</html>", false, "JSON"},
            {204, "", false, "JSON"},
            {200, "<html>procesado</html>", false, "JSON"},
            {200, "[1,2]", false, "objeto JSON"},
            {200, "", true, ""},
        };
        for (const auto& k : casos) {
            ServidorProcesos s(k.estado, k.respuesta, k.mudo);
            guion().esperar_mensaje(QString::fromLatin1(k.mensaje));
            enviar_documento_web(QStringLiteral("FV"), QStringLiteral("123"));
            guion().verificar();
            QCOMPARE(s.peticiones, 1);
            QVERIFY2(lanzador_prueba().iniciados.isEmpty(), k.mensaje);
        }
    }
};

MORVEL_TEST_DB(PruebaEnvioWeb)

#include "prueba_envio_web.moc"
