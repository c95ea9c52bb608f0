#include "sales/documento_json.h"
#include "sales/impresion_venta.h"
#include "tests/sales/datos_ventas.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/morvel_test.h"

#include <QScopeGuard>
#include <nlohmann/json.hpp>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::ventas;

namespace {

QStringList claves(const nlohmann::ordered_json& o) {
    QStringList l;
    for (auto it = o.begin(); it != o.end(); ++it) l << QString::fromStdString(it.key());
    return l;
}

QString texto(const nlohmann::ordered_json& o, const char* clave) { return QString::fromStdString(o.at(clave).get<std::string>()); }

// A saved invoice: number 123, applied to nothing, due 30 days after its issue, a discount,
// an exempt line and a taxed line; the client has an e-mail.
void factura_guardada() {
    cliente("V", "12345678", "María Gómez", "C001", "maria@correo.ve");
    conexion().ejecutar("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('A', ?, 16)", {QDate(2029, 1, 1)});
    Venta v;
    v.numero = 123;
    v.emision = QDate(2030, 5, 14);
    v.vence = QDate(2030, 6, 13);
    v.subtotal = 90, v.texcenta = 0.5, v.descuento = 10.5, v.tiva = 14.4, v.total = 104.9;
    v.comentarios = "Entrega en tienda";
    venta(v);
    conexion().ejecutar("UPDATE encventa SET porc_dcto = 10, direnvio = 'Galpón 3' WHERE tipo_doc = 'FV' AND numero = 123");
    articulo("A1", "Tornillo", "Inventario", 50);
    articulo("E1", "Libro", "Inventario", 0.5);
    renglon("FV", 123, "A1", "Tornillo", 2, 50, 16);
    renglon("FV", 123, "E1", "Libro", 1, 0.5, 0, {}, 0);
}

}  // namespace

class PruebaDocumentoJson : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The JSON of a saved invoice: every key in the order of the format, with its kind and value.
    void factura() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        factura_guardada();
        const CamposDocumentoVenta c = campos_documento_venta("FV", "123");
        armar_json_documento_venta(c);
        const nlohmann::ordered_json& d = json_diccionario();
        QCOMPARE(claves(d), (QStringList{"id",       "codigo",  "nombre",   "direccion", "general",     "email",    "notificacion",
                                         "cuentas",  "terceros", "fecha",   "vence",     "credito",     "numero",   "tipodoc",
                                         "numeroa",  "tipodoca", "nc",      "nd",        "codcli",      "nomcli",   "dircli",
                                         "envcli",   "emacli",  "comentarios", "subtotal", "pdcto",     "dcto",     "exento",
                                         "baseiva",  "piva",    "iva",      "total",     "paciente",    "medico",   "detalles"}));
        QCOMPARE(texto(d, "id"), QStringLiteral("0000000001"));
        QCOMPARE(texto(d, "codigo"), QStringLiteral("J-30111222-3"));
        QCOMPARE(texto(d, "nombre"), QStringLiteral("Comercial Tornasol, C.A."));
        QCOMPARE(texto(d, "email"), QStringLiteral("ventas@tornasol.ve"));
        QCOMPARE(texto(d, "fecha"), QStringLiteral("14/05/2030"));
        QCOMPARE(texto(d, "vence"), QStringLiteral("13/06/2030"));
        QVERIFY(d.at("credito").is_number_integer());
        QCOMPARE(d.at("credito").get<int>(), 30);
        QCOMPARE(texto(d, "numero"), QStringLiteral("0000000123"));
        QCOMPARE(texto(d, "numeroa"), QStringLiteral("0000000123"));
        QCOMPARE(texto(d, "tipodoc"), QStringLiteral("Factura de Venta"));
        QCOMPARE(texto(d, "tipodoca"), QStringLiteral("FV"));
        QVERIFY(d.at("nc").is_boolean() && !d.at("nc").get<bool>());
        QVERIFY(d.at("nd").is_boolean() && !d.at("nd").get<bool>());
        QCOMPARE(texto(d, "codcli"), QStringLiteral("V-12345678"));
        QCOMPARE(texto(d, "nomcli"), QStringLiteral("María Gómez"));
        QCOMPARE(texto(d, "dircli"), QStringLiteral("Calle 1, Maracay"));
        QCOMPARE(texto(d, "envcli"), QStringLiteral("Galpón 3"));
        QCOMPARE(texto(d, "emacli"), QStringLiteral("maria@correo.ve"));
        QCOMPARE(texto(d, "comentarios"), QStringLiteral("Entrega en tienda"));
        QCOMPARE(texto(d, "subtotal"), QStringLiteral("100,50"));
        QCOMPARE(texto(d, "pdcto"), QStringLiteral("10,00"));
        QCOMPARE(texto(d, "dcto"), QStringLiteral("10,50"));
        QCOMPARE(texto(d, "exento"), QStringLiteral(",50"));  // as the form shows it: no leading zero
        QCOMPARE(texto(d, "baseiva"), QStringLiteral("90,00"));
        QVERIFY(d.at("piva").is_number());
        QCOMPARE(d.at("piva").get<double>(), 16.0);
        QCOMPARE(texto(d, "iva"), QStringLiteral("14,40"));
        QCOMPARE(texto(d, "total"), QStringLiteral("104,90"));
        QCOMPARE(texto(d, "paciente"), QString());
        QCOMPARE(texto(d, "medico"), QString());
        const auto& det = d.at("detalles");
        QVERIFY(det.is_array());
        QCOMPARE(int(det.size()), 2);
        QCOMPARE(claves(det[0]), (QStringList{"codigo", "descripcion", "cantidad", "precio", "tipoiva", "dcto", "subtotal", "iva",
                                              "total"}));
        QCOMPARE(texto(det[0], "codigo"), QStringLiteral("A1"));
        QCOMPARE(texto(det[0], "cantidad"), QStringLiteral("2,000"));
        QCOMPARE(texto(det[0], "precio"), QStringLiteral("50,00"));
        QCOMPARE(texto(det[0], "tipoiva"), QStringLiteral("A"));
        QCOMPARE(texto(det[0], "dcto"), QStringLiteral("0,00"));
        QCOMPARE(texto(det[0], "subtotal"), QStringLiteral("100,00"));
        QCOMPARE(texto(det[0], "iva"), QStringLiteral("16,00"));
        QCOMPARE(texto(det[0], "total"), QStringLiteral("116,00"));
        QCOMPARE(texto(det[1], "precio"), QStringLiteral(",50"));  // only ",00" is sent as "0,00"
        QCOMPARE(texto(det[1], "iva"), QStringLiteral("0,00"));

        // A second build replaces the first; a credit note says so.
        CamposDocumentoVenta nc = c;
        nc.tipo_doc = "NC";
        nc.lineas.resize(1);
        armar_json_documento_venta(nc);
        QCOMPARE(int(json_diccionario().size()), 35);
        QCOMPARE(int(json_diccionario().at("detalles").size()), 1);
        QVERIFY(json_diccionario().at("nc").get<bool>());
        QCOMPARE(texto(json_diccionario(), "tipodoc"), QStringLiteral("Nota de Crédito"));
        // A number of more than ten characters does not fit.
        nc.numero = "12345678901";
        QVERIFY_THROWS_EXCEPTION(ErrorBD, armar_json_documento_venta(nc));
        // A failed lookup of the rate stops the build, with no box of its own (the caller tells it).
        nc.numero = "9";
        crear_lectura_fallida(conexion(), QStringLiteral("iva"), QStringLiteral("1 = 1"));
        {
            const auto restaurar = qScopeGuard([] {
                conexion().ejecutar(QStringLiteral("DROP VIEW iva"));
                conexion().ejecutar(conexion().es_sqlite() ? QStringLiteral("ALTER TABLE iva_filas RENAME TO iva")
                                                           : QStringLiteral("RENAME TABLE iva_filas TO iva"));
            });
            QVERIFY_THROWS_EXCEPTION(ErrorBD, armar_json_documento_venta(nc));
        }
        guion().verificar();
    }

    // The print dispatch: the zero-amount check and the choice of printout by document type.
    void despacho_de_impresion() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_empresa();
        factura_guardada();
        CamposDocumentoVenta c = campos_documento_venta("FV", "123");
        c.lineas[1].precio = 0;
        c.lineas.push_back(c.lineas[0]);
        c.lineas.back().cantidad = "0";
        c.lineas.back().descripcion = "Arandela";
        empresa().empresa_mto_cero = 1;
        guion().esperar_mensaje(QStringLiteral("Verificar los siguientes productos \nLibro\nArandela\n"));
        QCOMPARE(imprimir_documento_venta(c, {}), PrintoutVenta::Ninguna);
        // An annulled document is not checked; a new one builds its JSON and stops.
        c.numero = "(Nuevo)";
        c.numeroa = "0";
        DatosImpresionVenta anulado;
        anulado.status = "ANULADO";
        QCOMPARE(imprimir_documento_venta(c, anulado), PrintoutVenta::Ninguna);
        QCOMPARE(texto(json_diccionario(), "numero"), QStringLiteral("000(Nuevo)"));
        QCOMPARE(printout_no_fiscal("PS"), PrintoutVenta::Rpspto);  // neither payment nor stock
        QCOMPARE(printout_no_fiscal("NE"), PrintoutVenta::FactSp);
        conexion().ejecutar("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, "
                            "td_cc_iva_v, td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) VALUES "
                            "('RC', 'Recibo', '', -1, 0, 0, 0, '', '', 0, 0, 0, 0, -1, 0), "
                            "('PD', 'Pedido', '', -1, 0, 0, 0, '', '', 0, 0, 0, 0, 0, 0)");
        QCOMPARE(printout_no_fiscal("RC"), PrintoutVenta::Recibo);
        QCOMPARE(printout_no_fiscal("PD"), PrintoutVenta::Rpspto);  // neither payment nor stock, even "PD"
        empresa().empresa_clinica = 1;
        QCOMPARE(printout_no_fiscal("RC"), PrintoutVenta::Rpspto);
    }
};

MORVEL_TEST_DB(PruebaDocumentoJson)

#include "prueba_documento_json.moc"
