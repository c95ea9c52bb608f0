// The IVA and ISLR withholding vouchers: their lines and totals from the purchase documents of
// one voucher number, the third party, the half-letter copy, and the e-mail request.

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "taxes/comprobantes_retencion.h"
#include "taxes/frm_comprobantes.h"
#include "tests/config/empresa_config.h"
#include "tests/support/lector_xlsx.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void preparar(Conexion& c) {
    c.ejecutar("INSERT INTO proveedor (codprov, nombre, tipo, codigo, direccion, tel1, tel2) VALUES "
               "('PR', 'Papelera', 'J', '30999', 'Calle 1\r\nLocal 2', '0212', '0414'), ('TT', 'Tercero', 'V', '777', 'Otra', '1', '2')");
    // general rate only; general and reduced; a credit note
    const char* sql =
        "INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, numeroa, fecha_emision, fecha_iva, total, "
        "subtotal, total_excento, biva_red, piva, piva_adi, piva_red, tiva, tiva_adi, tiva_red, porc_ret_iva, nro_comp_iva, "
        "fecha_islr2, total_islr, porc_ret_islr, ret_stndo) VALUES (?, ?, 'PR', 'J', '30999', ?, ?, ?, ?, ?, ?, ?, ?, 16, 0, ?, ?, 0, "
        "?, 75, '20250300000001', ?, 0, 0, 0)";
    const QDate f(2025, 3, 10);
    c.ejecutar(sql, {"FC", "100", "00-1", "", f, f, 1160, 1000, 0, 0, 0, 160, 0, QDate(1900, 1, 1)});
    c.ejecutar(sql, {"FC", "101", "00-2", "", f.addDays(1), f, 1740, 1500, 0, 500, 8, 200, 40, QDate(1900, 1, 1)});
    c.ejecutar(sql, {"DC", "7", "00-3", "100", f.addDays(2), f, 116, 100, 0, 0, 0, 16, 0, QDate(1900, 1, 1)});
    c.ejecutar("INSERT INTO ret_islr (ret_descripcion, ret_porc, ret_min_monto, ret_stndo) VALUES ('Servicios', 3, 0, 0), "
               "('Honorarios', 3, 0, 83.33)");
}

}  // namespace

class PruebaComprobantes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { usar_empresa_iniciada(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void comprobante_iva() {
        EmpresaConfig e;
        Conexion& c = e.conexion();
        preparar(c);
        Hoja h;
        OpcionesComprobanteRetencion o{"PR", "20250300000001", true, false};
        const ResultadoComprobante r = llenar_comprobante_iva(c, h, o);
        QCOMPARE(r.lineas, 4);
        // the invoice with general rate: one line
        QCOMPARE(h.texto(1, 22), QStringLiteral("1"));
        QCOMPARE(h.texto(3, 22), QStringLiteral("100"));
        QCOMPARE(h.texto(8, 22), QStringLiteral("01-Reg"));
        QCOMPARE(h.numero(12, 22), 1000.0);
        QCOMPARE(h.numero(15, 22), 120.0);
        // general and reduced: two lines, the total counted once
        QCOMPARE(h.numero(12, 23), 1000.0);
        QCOMPARE(h.numero(14, 23), 160.0);
        QCOMPARE(h.numero(12, 24), 500.0);
        QCOMPARE(h.numero(13, 24), 8.0);
        QCOMPARE(h.numero(15, 24), 30.0);
        QCOMPARE(h.numero(10, 24), 1740.0);
        // the credit note: no invoice number, its number under NC, the affected invoice
        QVERIFY(h.texto(3, 25).isEmpty());
        QCOMPARE(h.texto(7, 25), QStringLiteral("7"));
        QCOMPARE(h.texto(9, 25), QStringLiteral("100"));
        QCOMPARE(h.texto(8, 25), QStringLiteral("03-Comp"));
        // totals on row 33, the total to pay on row 34
        QCOMPARE(h.texto(9, 33), QStringLiteral("Total"));
        QCOMPARE(h.numero(10, 33), 1160.0 + 1740 + 116);
        QCOMPARE(h.numero(15, 33), 120.0 + 120 + 30 + 12);
        QCOMPARE(h.texto(13, 34), QStringLiteral("Total a pagar:"));
        QCOMPARE(h.tipo(15, 34), TipoCelda::Numero);
        // heading: subject with the address on one line, the fiscal period
        QCOMPARE(h.texto(14, 14), QStringLiteral("J 30999"));
        QCOMPARE(h.texto(1, 17), QStringLiteral("Calle 1 Local 2"));
        QCOMPARE(h.texto(14, 8), QStringLiteral("2025-03"));

        // a third party becomes the subject
        QCOMPARE(asignar_tercero_comprobante(c, false, "20250300000001", "TT"), 3);
        llenar_comprobante_iva(c, h, o);
        QCOMPARE(h.texto(14, 14), QStringLiteral("V 777"));
        QCOMPARE(h.texto(1, 14), QStringLiteral("Tercero"));

        // a blank voucher number lists nothing; "Total a pagar:" on row 34
        o.comprobante = "  ";
        QCOMPARE(llenar_comprobante_iva(c, h, o).lineas, 0);
        QVERIFY(h.texto(9, 33).isEmpty());
        QCOMPARE(h.texto(13, 34), QStringLiteral("Total a pagar:"));
        QCOMPARE(asignar_tercero_comprobante(c, false, "  ", "TT"), 0);
    }

    void comprobante_islr_y_media_carta() {
        EmpresaConfig e;
        Conexion& c = e.conexion();
        preparar(c);
        const int servicios = e.contar("SELECT ret_id FROM ret_islr WHERE ret_descripcion = 'Servicios'");
        const int honorarios = e.contar("SELECT ret_id FROM ret_islr WHERE ret_descripcion = 'Honorarios'");
        // both concepts of FC 100 under one voucher; FC 101 only through its second concept
        c.ejecutar("UPDATE enccompra SET ret_islr = ?, nro_comp_islr = '0000000009', fecha_islr = ?, total_islr = 10000, "
                   "porc_ret_islr = 3, ret_stndo = 0, ret_islr2 = ?, nro_comp_islr2 = '0000000009', fecha_islr2 = ?, total_islr2 = 10000, "
                   "porc_ret_islr2 = 3, ret_stndo2 = 83.33 WHERE numero = '100'",
                   {servicios, QDate(2025, 3, 12), honorarios, QDate(2025, 3, 13)});
        c.ejecutar("UPDATE enccompra SET ret_islr = ?, nro_comp_islr = '0000000005', ret_islr2 = ?, nro_comp_islr2 = '0000000009', "
                   "fecha_islr2 = ?, total_islr2 = 500, porc_ret_islr2 = 2, ret_stndo2 = 0 WHERE numero = '101'",
                   {servicios, servicios, QDate(2025, 3, 14)});
        c.ejecutar("UPDATE enccompra SET direccion = 'Dirección del documento' WHERE codprov = 'PR'");
        Hoja h;
        OpcionesComprobanteRetencion o{"PR", "0000000009", false, false};
        const ResultadoComprobante r = llenar_comprobante_islr(c, h, o);
        QCOMPARE(r.lineas, 3);
        QCOMPARE(h.texto(4, 18), QStringLiteral("Servicios"));
        QCOMPARE(h.numero(9, 18), 300.0);
        QCOMPARE(h.texto(4, 19), QStringLiteral("Honorarios"));
        QCOMPARE(h.numero(9, 19), 300 - 83.33);
        QCOMPARE(h.numero(9, 20), 10.0);
        QCOMPARE(h.texto(7, 21), QStringLiteral("Total Retención:"));
        QCOMPARE(h.numero(9, 21), 300 + 216.67 + 10);
        QCOMPARE(h.texto(3, 15), QStringLiteral("Dirección del documento"));
        QVERIFY(h.texto(7, 22).isEmpty());  // no total to pay unless asked
        QCOMPARE(h.formula(9, 21), QStringLiteral("=SUM(I18:I20)"));

        // A voucher number without lines: the total stands on the first line's row and shows 0,
        // not a sum over its own cell.
        Hoja vacia;
        QCOMPARE(llenar_comprobante_islr(c, vacia, OpcionesComprobanteRetencion{"PR", "0000000077", false, false}).lineas, 0);
        QCOMPARE(vacia.texto(7, 18), QStringLiteral("Total Retención:"));
        QVERIFY(!vacia.es_formula(9, 18));
        QVERIFY(vacia.valor(9, 18).tipo == ValorHoja::Tipo::Numero);
        QCOMPARE(vacia.numero(9, 18), 0.0);

        Hoja mc;
        llenar_comprobante_islr_media_carta(c, mc, o);
        QCOMPARE(mc.filas(), 58);
        QCOMPARE(mc.texto(4, 14), QStringLiteral("Servicios"));
        QCOMPARE(mc.texto(4, 14 + 29), QStringLiteral("Servicios"));
        QCOMPARE(mc.numero(11, 23), mc.numero(11, 23 + 29));
        QCOMPARE(mc.numero(11, 23), 300 + 216.67 + 10);
        QCOMPARE(mc.texto(10, 24), QStringLiteral("Total a pagar:"));
        // the total-to-pay rows in 8 points: the letter sheet's whether shown or not, the
        // half-letter sheet's with its legal text
        QCOMPARE(h.estilo(7, 22).tamano, 8.0);
        QCOMPARE(h.estilo(1, 23).tamano, 8.4);
        QCOMPARE(mc.estilo(1, 24).tamano, 8.0);
        QCOMPARE(mc.estilo(1, 24 + 29).tamano, 8.0);
    }

    // The ISLR window exports the sheet it shows: the half-letter one (both copies) when "Media
    // Carta" is ticked.
    void ventana_islr_exporta_media_carta() {
        EmpresaConfig e;
        Conexion& c = e.conexion();
        preparar(c);
        const int servicios = e.contar("SELECT ret_id FROM ret_islr WHERE ret_descripcion = 'Servicios'");
        c.ejecutar("UPDATE enccompra SET ret_islr = ?, nro_comp_islr = '0000000009', fecha_islr = ?, total_islr = 1000, "
                   "porc_ret_islr = 3 WHERE numero = '100'",
                   {servicios, QDate(2025, 3, 12)});
        guardar_ajuste("Corvina", "RepRet", "media", "1");
        traspaso().documento_proveedor = "PR";
        traspaso().retencion_porcentaje = "0000000009";
        FrmIslr f;
        QVERIFY(f.ChkMC->isChecked());
        QCOMPARE(f.resultado().lineas, 1);
        QTemporaryDir dir;
        guion().responder_directorio(dir.path()).esperar_mensaje("Documento generado en");
        f.cmdExcel->click();
        const QStringList archivos = QDir(dir.path()).entryList({"*.xlsx"});
        QCOMPARE(archivos.size(), 1);
        const QByteArray hoja = leer_zip(QDir(dir.path()).filePath(archivos.first()), "xl/worksheets/sheet1.xml");
        QVERIFY(hoja.contains("<row r=\"58\""));
        QVERIFY(!hoja.contains("<row r=\"59\""));
        // exported as a sheet of the form, without the printed grid lines of the report export
        QVERIFY(!hoja.contains("gridLines=\"1\""));
        QVERIFY(!f.hoja_media_carta().impresion().imprimir_cuadricula);
        guardar_ajuste("Corvina", "RepRet", "media", "0");
    }

    void envio_por_correo() {
        EmpresaConfig e;
        Conexion& c = e.conexion();
        preparar(c);
        Hoja h;
        llenar_comprobante_iva(c, h, OpcionesComprobanteRetencion{"PR", "20250300000001", false, false});
        const QString pagina = "https://retenciones.example/semail/";
        EnvioComprobante env = preparar_envio_comprobante(h, false, pagina, "yo@empresa.com", "pagos@papelera.com",
                                                          "20250300000001", 1234.5);
        QVERIFY2(env.error.isEmpty(), qPrintable(env.error));
        QCOMPARE(env.lineas, 4);
        const QUrl url(env.direccion);
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        const QUrlQuery q(url);
        auto decodificar = [](const QString& v) {
            return QString::fromLatin1(QByteArray::fromBase64(QUrl::fromPercentEncoding(v.toLatin1()).toLatin1()));
        };
        QCOMPARE(decodificar(q.queryItemValue("param1", QUrl::FullyEncoded)),
                 QStringLiteral("yo@empresa.com;pagos@papelera.com;Retenciones de IVA Nro. 20250300000001;"));
        const QStringList serie = decodificar(q.queryItemValue("serie", QUrl::FullyEncoded)).split(';');
        QCOMPARE(serie.value(0), QStringLiteral("20250300000001"));
        QCOMPARE(serie.value(8), QStringLiteral("1234,5"));
        QCOMPARE(serie.value(9), QStringLiteral("2"));
        QCOMPARE(q.allQueryItemValues("envio[]", QUrl::FullyEncoded).size(), 4);
        QCOMPARE(decodificar(q.allQueryItemValues("envio[]", QUrl::FullyEncoded).first()).split(';').size(), 15);
        QCOMPARE(q.queryItemValue("nota"), QStringLiteral("IVA"));

        // the page as the setting gives it; a voucher without lines, or with too many, sends nothing
        const EnvioComprobante http = preparar_envio_comprobante(h, false, "http://x/semail/", "", "", "1", 0);
        QVERIFY(http.error.isEmpty());
        QVERIFY(http.direccion.startsWith(QStringLiteral("http://x/semail/?param1=")));
        Hoja vacia;
        llenar_comprobante_iva(c, vacia, OpcionesComprobanteRetencion{"PR", "", false, false});
        QCOMPARE(preparar_envio_comprobante(vacia, false, pagina, "", "", "", 0).error, QStringLiteral("No hay información que visualizar"));
        for (int i = 0; i < 5; ++i) c.ejecutar("INSERT INTO enccompra (tipo_doc, numero, codprov, subtotal, total, tiva, piva, porc_ret_iva, "
                                               "nro_comp_iva, fecha_islr2, total_islr, porc_ret_islr, ret_stndo) VALUES ('FC', ?, 'PR', 10, 11.6, 1.6, 16, "
                                               "75, '20250300000001', ?, 0, 0, 0)",
                                               {QString::number(200 + i), QDate(1900, 1, 1)});
        llenar_comprobante_iva(c, h, OpcionesComprobanteRetencion{"PR", "20250300000001", false, false});
        QCOMPARE(preparar_envio_comprobante(h, false, pagina, "", "", "", 0).error,
                 QStringLiteral("Maximo de retenciones son 8 por comprobante"));
    }

    void ventana_iva() {
        EmpresaConfig e;
        Conexion& c = e.conexion();
        preparar(c);
        guardar_ajuste("Corvina", "RepRet", "Pagar", "0");
        traspaso().documento_proveedor = "PR";
        traspaso().retencion_porcentaje = "20250300000001";
        FrmRetIVa f;
        QCOMPARE(f.resultado().lineas, 4);
        // the e-mail button is a picture with its tool tip, no caption
        QVERIFY(f.cmdEnvio->text().isEmpty());
        QVERIFY(!f.cmdEnvio->icon().isNull());
        QCOMPARE(f.cmdEnvio->toolTip(), QStringLiteral("Envío de Retención por correo electrónico"));
        auto* encabezado = f.findChild<QLabel*>("lblDinamic");
        QVERIFY(encabezado);
        QVERIFY(encabezado->text().contains(empresa().empresa_razon_social.trimmed()));
        QVERIFY(!f.chkPagar->isChecked());
        f.chkPagar->click();
        QCOMPARE(leer_ajuste("Corvina", "RepRet", "Pagar").toString(), QStringLiteral("1"));
        QCOMPARE(f.hoja().texto(13, 34), QStringLiteral("Total a pagar:"));
        FrmIslr islr;
        QVERIFY(islr.chkPagar->isChecked());  // the option is shared
        QCOMPARE(islr.resultado().lineas, 0);
    }
};

MORVEL_TEST_DB(PruebaComprobantes)
#include "prueba_comprobantes.moc"
