// The sales book for invoicing on behalf of third parties: its rows, totals, the two withholding
// totals and its summary; the form and its double click.

#include "taxes/libro_ventas_terceros.h"
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/db/recordset.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "taxes/frm_libro_tros.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLocale>
#include <QTest>
#include <bit>
#include <memory>
#include <tuple>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 3, 1), kHasta(2024, 3, 31);

struct Venta {
    const char* tipo_doc;
    int numero;
    int contado;
    const char* status;
    QDate emision;
    double subtotal, exento, tiva, piva, biva_red, piva_red;
    double porc_ret;
    QDate fecha_iva;
    const char* comprobante;
    int numeroa;
};

void insertar_ventas() {
    const QDate sin_fecha(2000, 1, 1);
    const Venta ventas[] = {
        // own, withheld in the period
        {"FV", 1, 0, "", QDate(2024, 3, 5), 1000, 0, 160, 16, 0, 0, 75, QDate(2024, 3, 10), "20240300000001", 0},
        // third party, withheld the next month
        {"FV", 2, 1, "", QDate(2024, 3, 6), 500, 100, 80, 16, 0, 0, 75, QDate(2024, 4, 2), "20240400000001", 0},
        // own, issued the month before and withheld in the period
        {"FV", 3, 0, "", QDate(2024, 2, 20), 200, 0, 32, 16, 0, 0, 75, QDate(2024, 3, 3), "20240300000002", 0},
        // third party, annulled
        {"FV", 4, 1, "ANULADO", QDate(2024, 3, 7), 300, 0, 48, 16, 0, 0, 0, sin_fecha, "", 0},
        // own credit note, stored with positive amounts
        {"NC", 5, 0, "", QDate(2024, 3, 8), 200, 0, 32, 16, 0, 0, 0, sin_fecha, "", 1},
        // third party, wholly at the reduced rate, withheld in full
        {"FV", 6, 1, "", QDate(2024, 3, 15), 100, 0, 8, 16, 100, 8, 100, QDate(2024, 3, 20), "20240300000003", 0},
        // next month; a delivery note
        {"FV", 7, 0, "", QDate(2024, 4, 1), 900, 0, 144, 16, 0, 0, 0, sin_fecha, "", 0},
        {"NE", 8, 0, "", QDate(2024, 3, 9), 700, 0, 0, 0, 0, 0, 0, sin_fecha, "", 0},
    };
    for (const Venta& v : ventas)
        insertar(QStringLiteral("encventa"),
                 {{"tipo_doc", v.tipo_doc}, {"numero", v.numero}, {"tipo", "V"}, {"codcli", v.contado ? "456" : "123"},
                  {"contado", v.contado}, {"inicial", 0}, {"status", v.status}, {"fecha_emision", v.emision},
                  {"num_fact", QString::number(v.numero)}, {"numcontrol", 100 + v.numero}, {"numeroa", v.numeroa},
                  {"subtotal", v.subtotal}, {"texcenta", v.exento}, {"tiva", v.tiva}, {"piva", v.piva},
                  {"total", v.subtotal + v.exento + v.tiva}, {"biva_red", v.biva_red}, {"piva_red", v.piva_red},
                  {"porc_ret_iva", v.porc_ret}, {"fecha_iva", v.fecha_iva}, {"fecha_dec_iva", v.fecha_iva},
                  {"nro_comp_iva", v.comprobante}, {"fecha_islr2", v.emision}});
}

}  // namespace

class PruebaLibroVentasTerceros : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("renventa"), QStringLiteral("encventa"), QStringLiteral("clientes"), QStringLiteral("iva")});
        insertar(QStringLiteral("iva"), {{"Tipoiva", "A"}, {"fechad", QDate(2020, 1, 1)}, {"valor", 16}});
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "123"}, {"nombre", "PROPIO"}, {"razonsocial", "PROPIO CLIENTE"}});
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "456"}, {"nombre", "TERCEROS"}, {"razonsocial", "CLIENTE DE TERCEROS"}});
        insertar_ventas();
        empresa().empresa_mask_factura = QStringLiteral("000000");
        empresa().empresa_mask_control = QStringLiteral("00000");
    }

    void renglones_y_totales() {
        Hoja h;
        escribir_encabezado_libro_ventas_terceros(h);
        QCOMPARE(h.columnas(), 22);
        QVERIFY(h.columna_oculta(20));
        QCOMPARE(h.texto(16, 6), QStringLiteral("Quelvora"));
        const ResultadoLibroTerceros r = listar_libro_ventas_terceros(h, kDesde, kHasta, QString());
        // FV3 (withholding row) first, then FV1, FV2, FV4, NC5, FV6; the totals row below
        QCOMPARE(r.documentos, 6);
        QCOMPARE(r.fila_totales, 15);
        QCOMPARE(h.filas(), 15);
        const auto num = [&](int c, int f) { return h.tipo(c, f) == TipoCelda::Numero ? h.numero(c, f) : -999.0; };
        const struct {
            int fila;
            const char *rif, *nombre, *col5, *col6, *col8, *transaccion, *col10;
            double total, exento, propia[3], terceros[3], retenido;
            const char *comprobante, *fecha_ret;
        } casos[] = {
            {9, "V-123", "PROPIO CLIENTE", "", "", "", "01 -Reg", "000003", 0, 0, {0, 16, 0}, {0, 0, 0}, 24,
             "20240300000002", "03/03/2024"},
            {10, "V-123", "PROPIO CLIENTE", "000001", "00101", "", "01 -Reg", "", 1160, 0, {1000, 16, 160}, {0, 0, 0}, 120,
             "20240300000001", "10/03/2024"},
            {11, "V-456", "CLIENTE DE TERCEROS", "000002", "00102", "", "01 -Reg", "", 680, 100, {0, 0, 0}, {500, 16, 80}, 0,
             "", ""},
            {12, "V-456", "**ANULADO**", "000004", "00104", "", "04 -Anul", "", 0, 0, {0, 0, 0}, {0, 16, 0}, 0, "", ""},
            {13, "V-123", "PROPIO CLIENTE", "", "00105", "000005", "03 -Ajus", "000001", -232, 0, {-200, 16, -32}, {0, 0, 0},
             0, "", ""},
            {14, "V-456", "CLIENTE DE TERCEROS", "000006", "00106", "", "01 -Reg", "", 108, 0, {0, 0, 0}, {100, 8, 8}, 8,
             "20240300000003", "20/03/2024"},
        };
        for (const auto& c : casos) {
            const QByteArray donde = QByteArray::number(c.fila);
            QVERIFY2(h.texto(3, c.fila) == QLatin1String(c.rif), donde);
            QVERIFY2(h.texto(4, c.fila) == QLatin1String(c.nombre), donde);
            QVERIFY2(h.texto(5, c.fila) == QLatin1String(c.col5), donde + " " + h.texto(5, c.fila).toUtf8());
            QVERIFY2(h.texto(6, c.fila) == QLatin1String(c.col6), donde + " " + h.texto(6, c.fila).toUtf8());
            QVERIFY2(h.texto(8, c.fila) == QLatin1String(c.col8), donde);
            QVERIFY2(h.texto(9, c.fila) == QLatin1String(c.transaccion), donde);
            QVERIFY2(h.texto(10, c.fila) == QLatin1String(c.col10), donde);
            QVERIFY2(igual(num(11, c.fila), c.total), donde);
            QVERIFY2(igual(num(12, c.fila), c.exento), donde);
            for (int i = 0; i < 3; ++i) {
                QVERIFY2(igual(num(13 + i, c.fila), c.propia[i]), donde);
                QVERIFY2(igual(num(16 + i, c.fila), c.terceros[i]), donde);
            }
            QVERIFY2(igual(num(19, c.fila), c.retenido), donde);
            QVERIFY2(h.texto(21, c.fila) == QLatin1String(c.comprobante), donde);
            QVERIFY2(h.texto(22, c.fila) == QLatin1String(c.fecha_ret), donde);
        }
        QCOMPARE(h.texto(2, 9), QStringLiteral("20/02/2024"));
        QCOMPARE(h.texto(20, 13), QStringLiteral("NC"));
        QCOMPARE(h.texto(1, 14), QStringLiteral("6"));

        QCOMPARE(h.texto(9, 15), QStringLiteral("TOTALES:"));
        QCOMPARE(h.formula(11, 15), QStringLiteral("=SUM(K9:K14)"));
        QCOMPARE(h.tipo(14, 15), TipoCelda::Vacia);
        QCOMPARE_MONTO(h.numero(11, 15), 1160 + 680 - 232 + 108);
        QCOMPARE_MONTO(h.numero(19, 15), 152);
        QCOMPARE_MONTO(r.totales.exento, 100);
        QCOMPARE_MONTO(r.totales.base_propia, 800);
        QCOMPARE_MONTO(r.totales.iva_propio, 128);
        QCOMPARE_MONTO(r.totales.base_terceros, 600);
        QCOMPARE_MONTO(r.totales.iva_terceros, 88);
        QCOMPARE_MONTO(r.totales.retenido_propio, 144);
        QCOMPARE_MONTO(r.totales.retenido_terceros, 8);

        // one type: its rows of both kinds only
        const ResultadoLibroTerceros nc = listar_libro_ventas_terceros(h, kDesde, kHasta, QStringLiteral("NC"));
        QCOMPARE(nc.documentos, 1);
        QCOMPARE(h.filas(), 10);
        QCOMPARE_MONTO(nc.totales.base_propia, -200);

        // an empty period: the totals row right under the headings
        const ResultadoLibroTerceros vacio = listar_libro_ventas_terceros(h, QDate(2023, 1, 1), QDate(2023, 1, 31), QString());
        QCOMPARE(vacio.documentos, 0);
        QCOMPARE(vacio.fila_totales, 9);
        QCOMPARE(h.texto(9, 9), QStringLiteral("TOTALES:"));
        QCOMPARE(vacio.totales.base_propia, 0.0);
    }

    // A sale whose amounts, rates and withholding date are Null lists as the same sale with zeros
    // (on MariaDB its dates and amounts come as the server's texts, a Null as an empty one).
    void cifras_nulas_como_ceros() {
        const QDate dia(2024, 5, 7);
        for (const int numero : {21, 22}) {
            const QVariant cero = numero == 21 ? QVariant() : QVariant(0.0);
            insertar(QStringLiteral("encventa"),
                     {{"tipo_doc", "FV"}, {"numero", numero}, {"tipo", "V"}, {"codcli", "123"}, {"contado", 0}, {"inicial", 0},
                      {"status", ""}, {"fecha_emision", dia}, {"num_fact", QString::number(numero)}, {"numcontrol", 100 + numero},
                      {"numeroa", 0}, {"subtotal", cero}, {"texcenta", cero}, {"tiva", cero}, {"piva", cero}, {"total", cero},
                      {"biva_red", cero}, {"piva_red", cero}, {"porc_ret_iva", cero}, {"fecha_iva", QVariant()},
                      {"fecha_dec_iva", dia}, {"nro_comp_iva", ""}, {"fecha_islr2", dia}});
        }
        Hoja h;
        const ResultadoLibroTerceros r = listar_libro_ventas_terceros(h, QDate(2024, 5, 1), QDate(2024, 5, 31), QString());
        QCOMPARE(r.documentos, 2);
        QCOMPARE(h.texto(5, 9), QStringLiteral("000021"));
        QCOMPARE(h.texto(2, 9), QStringLiteral("07/05/2024"));
        for (int c = 2; c <= 22; ++c) {
            if (c == 5 || c == 6) continue;
            QCOMPARE(h.texto(c, 9), h.texto(c, 10));
            QCOMPARE(h.tipo(c, 9), h.tipo(c, 10));
            QCOMPARE(std::bit_cast<quint64>(h.numero(c, 9)), std::bit_cast<quint64>(h.numero(c, 10)));
        }
    }

    // An invoice number is shown under the company's mask when it is a number (blanks around it
    // aside); a text that is no number, and any under an empty mask, is shown as it is, blanks
    // and all. A mask that is not of zeros formats the number as it says.
    void numeros_bajo_la_mascara_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("celda");
        QTest::newRow("cifras") << "0012" << "000000" << "000012";
        QTest::newRow("con blancos") << " 12 " << "000000" << "000012";
        QTest::newRow("más cifras que la máscara") << "1234567" << "000" << "1234567";
        QTest::newRow("con signo") << "-7" << "000000" << "-000007";
        QTest::newRow("con exponente") << "1e3" << "000000" << "001000";
        QTest::newRow("letras") << " A-15" << "000000" << " A-15";
        QTest::newRow("blancos") << "  " << "000000" << "  ";
        QTest::newRow("sin máscara") << " 12 " << "" << " 12 ";
        QTest::newRow("máscara con miles") << "1234" << "#,##0" << "1.234";
    }
    void numeros_bajo_la_mascara() {
        QFETCH(QString, numero);
        QFETCH(QString, mascara);
        QFETCH(QString, celda);
        const QDate dia(2024, 6, 7);
        sql(QStringLiteral("DELETE FROM encventa WHERE fecha_emision >= '2024-06-01' AND fecha_emision < '2024-07-01'"));
        insertar(QStringLiteral("encventa"),
                 {{"tipo_doc", "FV"}, {"numero", 31}, {"tipo", "V"}, {"codcli", "123"}, {"contado", 0}, {"inicial", 0},
                  {"status", ""}, {"fecha_emision", dia}, {"num_fact", numero}, {"numcontrol", 131}, {"numeroa", 0},
                  {"subtotal", 100}, {"texcenta", 0}, {"tiva", 16}, {"piva", 16}, {"total", 116}, {"biva_red", 0},
                  {"piva_red", 0}, {"porc_ret_iva", 0}, {"fecha_iva", QVariant()}, {"fecha_dec_iva", dia}, {"nro_comp_iva", ""},
                  {"fecha_islr2", dia}});
        const QString antes = empresa().empresa_mask_factura;
        empresa().empresa_mask_factura = mascara;
        Hoja h;
        const ResultadoLibroTerceros r = listar_libro_ventas_terceros(h, QDate(2024, 6, 1), QDate(2024, 6, 30), QString());
        empresa().empresa_mask_factura = antes;
        QCOMPARE(r.documentos, 1);
        QCOMPARE(h.texto(5, 9), celda);
        QCOMPARE(h.texto(6, 9), QStringLiteral("00131"));
    }

    // Documents tied on the issue date and the control number (a Null one too) are listed by type
    // and number, the same on every read; an earlier document withheld in the period comes first.
    void empates_por_documento() {
        const QDate dia(2024, 8, 9), antes(2024, 7, 20);
        struct Empate {
            const char* tipo_doc;
            int numero;
            QVariant control;
        };
        // inserted out of the order of their keys (SQLite reads ties in the order they were written)
        const Empate empates[] = {{"NC", 44, 200}, {"FV", 45, 200}, {"FV", 40, 200}, {"NC", 42, QVariant()},
                                  {"FV", 46, QVariant()}, {"FV", 43, 200}, {"NC", 41, 200}};
        for (const Empate& e : empates) {
            const QDate emision = e.numero == 40 ? antes : dia;
            insertar(QStringLiteral("encventa"),
                     {{"tipo_doc", e.tipo_doc}, {"numero", e.numero}, {"tipo", "V"}, {"codcli", e.numero % 2 ? "456" : "123"},
                      {"contado", e.numero % 2}, {"inicial", 0}, {"status", ""}, {"fecha_emision", emision},
                      {"num_fact", QStringLiteral("D%1").arg(e.numero)}, {"numcontrol", e.control}, {"numeroa", 0},
                      {"subtotal", 100}, {"texcenta", 0}, {"tiva", 16}, {"piva", 16}, {"total", 116}, {"biva_red", 0},
                      {"piva_red", 0}, {"porc_ret_iva", e.numero == 40 ? 75 : 0}, {"fecha_iva", e.numero == 40 ? QVariant(dia) : QVariant()},
                      {"fecha_dec_iva", dia}, {"nro_comp_iva", e.numero == 40 ? "20240800000001" : ""}, {"fecha_islr2", emision}});
        }
        const QStringList esperados{"D40", "D46", "D42", "D43", "D45", "D41", "D44"};
        for (int vez = 0; vez < 3; ++vez) {
            Hoja h;
            const ResultadoLibroTerceros r = listar_libro_ventas_terceros(h, QDate(2024, 8, 1), QDate(2024, 8, 31), QString());
            QCOMPARE(r.documentos, int(esperados.size()));
            QStringList listados;
            // the adjustment row shows the document's number; the others their invoice (col. 5) or
            // credit note (col. 8)
            for (int f = 9; f < 9 + r.documentos; ++f)
                listados << (f == 9 ? QStringLiteral("D") + QString::number(h.texto(10, f).toInt()) : h.texto(5, f) + h.texto(8, f));
            QCOMPARE(listados, esperados);
        }
    }

    void formulario_y_resumen() {
        vaciar({QStringLiteral("trab_auditoria")});
        FrmLibroTros f;
        QCOMPARE(f.cmbtipodoc->currentText(), QString());
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        QTest::keyClick(&f, Qt::Key_F5);
        Hoja& h = f.hoja();
        QCOMPARE(h.texto(1, 4), QStringLiteral("LIBRO DE VENTAS Desde el 01/03/2024 Al 31/03/2024"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("Nombre ó Razón Social"));
        QCOMPARE(h.texto(9, 15), QStringLiteral("TOTALES:"));
        QCOMPARE_MONTO(f.total_retenido_propio, 144);
        QCOMPARE_MONTO(f.total_retenido_terceros, 8);
        // the summary: an empty row, its headings in row 17, five lines
        QCOMPARE(h.filas(), 22);
        QCOMPARE(h.texto(8, 17), QStringLiteral("DÉBITO FISCAL"));
        const struct {
            int fila;
            const char* etiqueta;
            double base, iva, retenido;
        } lineas[] = {
            {18, "TOTAL VENTAS INTERNAS EXENTAS, EXONERADAS Y NO SUJETAS:", 100, 0, 0},
            {19, "VENTAS DE EXPORTACION", 0, 0, 0},
            {20, "Ventas interna afectadas solo por alicuota general 16 %", 800, 128, 144},
            {21, "Ventas quelvora terceros ", 600, 88, 8},
            {22, "TOTAL GENERAL", 1500, 216, 152},
        };
        for (const auto& l : lineas) {
            QCOMPARE(h.texto(4, l.fila), QString::fromUtf8(l.etiqueta));
            QCOMPARE_MONTO(h.numero(6, l.fila), l.base);
            QCOMPARE_MONTO(h.numero(8, l.fila), l.iva);
            QCOMPARE_MONTO(h.numero(10, l.fila), l.retenido);
        }
        QVERIFY(h.bloqueada(4, 10));
        // The form's entry and build rows, and its print margins when it becomes active.
        for (const QString& accion : {QStringLiteral("Entró Libro de Ventas (Quelvora Terceros)"),
                                      QStringLiteral("Seleccionó Libro de Ventas (Quelvora Terceros) Período ") +
                                          QLocale().toString(kDesde, QLocale::ShortFormat) + QLatin1Char(' ') +
                                          QLocale().toString(kHasta, QLocale::ShortFormat)})
            QCOMPARE(consultar_entero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ? AND ta_modulo = 'Reportes'"),
                                      {accion}),
                     1);
        margenes_impresion() = MargenesImpresion{};
        QEvent activa(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&f, &activa);
        QCOMPARE(margenes_impresion().izquierdo, 1000);
        QCOMPARE(margenes_impresion().derecho, 100);
        QCOMPARE(margenes_impresion().superior, 100);
        QCOMPARE(margenes_impresion().inferior, 1000);

        // A double click in column 5 names its row's document; one elsewhere opens the form with
        // the document the shared values already name.
        int abiertos = 0;
        registrar_formulario(QStringLiteral("FrmVentas"), [&abiertos] {
            ++abiertos;
            return new QDialog;
        });
        empresa().empresa_impresora_fiscal = 0;
        empresa().empresa_distribuidor = 0;
        guion().responder_modal([](QDialog&) { return 0; });
        f.abrir_documento(5, 13);  // the credit note: its number from column 8
        guion().verificar();
        QCOMPARE(abiertos, 1);
        QCOMPARE(traspaso().documento_numero, QStringLiteral("000005"));
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("NC"));
        QVERIFY(traspaso().reporte_desde_grid);
        traspaso().reporte_desde_grid = false;
        bool mostrado = false;
        guion().responder_modal([&mostrado](QDialog&) {
            mostrado = true;
            return 0;
        });
        f.abrir_documento(4, 10);
        guion().verificar();
        QVERIFY(mostrado);
        QCOMPARE(traspaso().documento_numero, QStringLiteral("000005"));
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("NC"));
        QVERIFY(traspaso().reporte_desde_grid);
    }

    // "Incluir Resumen de Compras": the purchase block under the sales summary, a credit note
    // stored positive lowering it and an annulled purchase left out.
    void resumen_de_compras() {
        vaciar({QStringLiteral("rencompra"), QStringLiteral("enccompra")});
        insertar(QStringLiteral("proveedor"), {{"codprov", "PT1"}});
        const std::tuple<const char*, const char*, const char*, double, double> compras[] = {
            {"C1", "FC", "", 1000, 160}, {"C2", "DC", "", 200, 32}, {"C3", "FC", "ANULADO", 500, 80}};
        for (const auto& [numero, tipo, status, subtotal, tiva] : compras)
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", tipo}, {"numero", numero}, {"codprov", "PT1"}, {"status", status},
                      {"fecha_emision", QDate(2024, 3, 12)}, {"fecha_declaracion", QDate(2024, 3, 12)},
                      {"subtotal", subtotal}, {"total_excento", 0}, {"tiva", tiva}, {"piva", 16}, {"ncre", 0},
                      {"dpro", 0}, {"nro_comp_iva", ""}, {"fecha_islr2", QDate(2024, 3, 12)}});
        FrmLibroTros f;
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        QTest::keyClick(&f, Qt::Key_F5);
        QCOMPARE(f.hoja().filas(), 22);  // not asked: no purchase block
        f.chkCompras->setChecked(true);
        QTest::keyClick(&f, Qt::Key_F5);
        Hoja& h = f.hoja();
        int encabezado = 0;
        for (int fila = 23; fila <= h.filas() && !encabezado; ++fila)
            if (h.texto(8, fila) == QStringLiteral("CRÉDITO FISCAL")) encabezado = fila;
        QVERIFY(encabezado > 22);
        const auto fila_de = [&h, encabezado](const QString& etiqueta) {
            for (int fila = encabezado; fila <= h.filas(); ++fila)
                if (h.texto(4, fila) == etiqueta) return fila;
            return 0;
        };
        const int general = fila_de(QStringLiteral("Compras interna afectadas solo por alicuota general 16 %"));
        QVERIFY(general > 0);
        QCOMPARE_MONTO(h.numero(6, general), 800);
        QCOMPARE_MONTO(h.numero(8, general), 128);
        QVERIFY(fila_de(QStringLiteral("Excedente Créditos Fiscales del Mes Anterior")) > 0);
        const int total = fila_de(QStringLiteral("TOTAL GENERAL"));
        QCOMPARE_MONTO(h.numero(6, total), 800);
    }
};

MORVEL_TEST_DB(PruebaLibroVentasTerceros)
#include "prueba_libro_ventas_terceros.moc"
