// The legal sales book over a small month: an older document withheld in the month, an annulled
// invoice, a credit note stored with positive amounts, a delivery note against an invoice, the
// document factor; the cells, SUM formulas and summary of both orders, the carried-forward pair
// at its boundary, and the form's F5 and double click.

#include "core/contexto_menu.h"
#include "core/hoja/hoja.h"
#include "core/negocio/libros_fiscales.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/sesion.h"
#include "taxes/frm_libro_compras.h"
#include "taxes/frm_libro_compras_imp.h"
#include "taxes/frm_libro_tros.h"
#include "taxes/frm_r_islr2.h"
#include "taxes/frm_res_consolidado.h"
#include "taxes/frm_libro_ventas.h"
#include "taxes/frm_rep_islr.h"
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_ventas.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/support/celdas_prueba.h"
#include "tests/taxes/apoyo_libros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 3, 1), kHasta(2024, 3, 31);

struct Venta {
    const char* tipo_doc;
    int numero;
    const char* codcli;
    QDate emision;
    double subtotal, exento, tiva, total, porc_ret_iva;
    QVariant fecha_iva;
    const char* status = "PROCESADA";
    double factor = 1;
    const char* tipo_doca = "";
    int numeroa = 0;
};

void insertar_venta(const Venta& v) {
    insertar(QStringLiteral("encventa"),
             {{"tipo_doc", v.tipo_doc}, {"numero", v.numero}, {"tipo", v.codcli[0] == '1' ? "J" : "V"}, {"codcli", v.codcli},
              {"fecha_emision", v.emision}, {"num_fact", QString::number(v.numero)}, {"numcontrol", QString::number(v.numero)},
              {"subtotal", v.subtotal}, {"texcenta", v.exento}, {"tiva", v.tiva}, {"piva", 16.0}, {"total", v.total},
              {"porc_ret_iva", v.porc_ret_iva}, {"porc_ret_islr", 0.0}, {"fecha_iva", v.fecha_iva},
              {"nro_comp_iva", v.fecha_iva.isNull() ? QVariant() : QVariant(QStringLiteral("2024030000000%1").arg(v.numero))},
              {"fecha_dec_iva", v.fecha_iva.isNull() ? v.emision : v.fecha_iva.toDate().addDays(1)},
              {"fecha_islr2", v.emision}, {"var_iva", 0}, {"contado", 0}, {"inicial", 0},
              {"biva_red", 0.0}, {"piva_red", 0.0}, {"tipo_doca", QString::fromLatin1(v.tipo_doca)},
              {"numeroa", v.numeroa}, {"status", v.status}, {"descuento", 0.0}, {"factor", v.factor}});
}

void tipo(const char* codigo, int nc, int ne) {
    insertar(QStringLiteral("tipo_doc"), {{"td_tipo", codigo}, {"td_desc", codigo}, {"td_venta", -1}, {"td_fiscal", -1},
                                          {"td_inventario", 0}, {"td_nc", nc}, {"td_nd", 0}, {"td_automatico", 0},
                                          {"td_pago", 0}, {"td_ne", ne}});
}

OpcionesLibroVentas opciones(const QDate& desde = kDesde, const QDate& hasta = kHasta) {
    OpcionesLibroVentas o;
    o.desde = desde;
    o.hasta = hasta;
    o.multiplicar_factor = true;
    o.igtf = true;
    return o;
}

}  // namespace

class PruebaLibroVentas : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("iva"), QStringLiteral("encventa"), QStringLiteral("factura_igtf")});
        insertar(QStringLiteral("iva"), {{"Tipoiva", "A"}, {"fechad", QDate(2020, 1, 1)}, {"valor", 16.0}});
        tipo("LF", 0, 0);
        tipo("LC", -1, 0);
        tipo("LE", 0, -1);
        insertar(QStringLiteral("clientes"), {{"tipo", "J"}, {"codigo", "111"}, {"razonsocial", "Comercial Uno"}});
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "222"}, {"razonsocial", "Pedro Pérez"}});
        const QDate mar5(2024, 3, 5);
        const Venta ventas[] = {
            // issued and withheld the same day, factor 2
            {"LF", 1, "111", mar5, 100, 50, 16, 166, 75, mar5, "PROCESADA", 2},
            // issued in February, withheld in March
            {"LF", 2, "222", QDate(2024, 2, 20), 200, 0, 32, 232, 100, QDate(2024, 3, 2)},
            // annulled: counts zero
            {"LF", 3, "222", QDate(2024, 3, 7), 300, 0, 48, 348, 0, {}, "ANULADO"},
            // credit note against invoice 1, stored positive
            {"LC", 4, "111", QDate(2024, 3, 8), 10, 0, 1.6, 11.6, 0, {}, "PROCESADA", 1, "LF", 1},
            // delivery note against invoice 1: listed with zero amounts
            {"LE", 5, "111", QDate(2024, 3, 9), 80, 0, 12.8, 92.8, 0, {}, "PROCESADA", 1, "LF", 1},
            // factor 0: the stored amounts
            {"LF", 6, "222", QDate(2024, 3, 10), 100, 0, 16, 116, 0, {}, "PROCESADA", 0},
        };
        for (const Venta& v : ventas) insertar_venta(v);
        insertar(QStringLiteral("factura_igtf"), {{"fi_td", "LF"}, {"fi_nro", 1}, {"fi_igtf", 1}, {"fi_monto", 100.0},
                                                  {"fi_porc", 3.0}, {"fi_adic", 3.0}, {"fi_fecha", mar5}});
        // 24 invoices of April, one a day.
        for (int i = 1; i <= 24; ++i)
            insertar_venta({"LF", 100 + i, "222", QDate(2024, 4, i), 10, 0, 1.6, 11.6, 0, {}});
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void libro_por_documento() {
        Hoja h;
        preparar_resumen_libro_ventas();
        QCOMPARE(llenar_libro_ventas(h, opciones()), 6);
        QCOMPARE(h.texto(4, 7), QStringLiteral("Nombre o Razón Social"));
        QVERIFY(h.columna_oculta(18));
        QVERIFY(!h.columna_oculta(21));
        // The February invoice first, as a withholding line only.
        QCOMPARE(h.texto(2, 9), QStringLiteral("20/02/2024"));
        QCOMPARE(h.texto(3, 9), QStringLiteral("V-222"));
        QCOMPARE(h.texto(5, 9), QString());
        QCOMPARE(h.texto(6, 9), QString());
        QCOMPARE(h.texto(11, 9), QStringLiteral("000002"));
        QCOMPARE(h.numero(12, 9), 0.0);
        QCOMPARE_MONTO(h.numero(17, 9), 32);
        QCOMPARE(h.texto(19, 9), QStringLiteral("20240300000002"));
        // Invoice 1: times its factor, its own withholding on its line, the IGTF as stored.
        QCOMPARE(h.texto(5, 10), QStringLiteral("000001"));
        QCOMPARE(h.texto(10, 10), QStringLiteral("01 -Reg"));
        QCOMPARE_MONTO(h.numero(12, 10), 332);
        QCOMPARE_MONTO(h.numero(13, 10), 100);
        QCOMPARE_MONTO(h.numero(14, 10), 200);
        QCOMPARE_MONTO(h.numero(15, 10), 16);
        QCOMPARE_MONTO(h.numero(16, 10), 32);
        QCOMPARE_MONTO(h.numero(17, 10), 24);
        QCOMPARE(h.texto(20, 10), QStringLiteral("06/03/2024"));
        QCOMPARE_MONTO(h.numero(21, 10), 3);
        // Annulled: its name hidden and zero amounts.
        QCOMPARE(h.texto(4, 11), QStringLiteral("**ANULADO**"));
        QCOMPARE(h.texto(10, 11), QStringLiteral("04 -Anul"));
        QCOMPARE(h.numero(12, 11), 0.0);
        // Credit note: in column 8, the invoice it affects in 11, negative amounts.
        QCOMPARE(h.texto(5, 12), QString());
        QCOMPARE(h.texto(8, 12), QStringLiteral("000004"));
        QCOMPARE(h.texto(11, 12), QStringLiteral("000001"));
        QCOMPARE(h.texto(10, 12), QStringLiteral("03 -Ajus"));
        QCOMPARE_MONTO(h.numero(12, 12), -11.6);
        QCOMPARE_MONTO(h.numero(16, 12), -1.6);
        QCOMPARE(h.texto(18, 12), QStringLiteral("LC"));
        // Delivery note against an invoice: column 9, zero amounts.
        QCOMPARE(h.texto(9, 13), QStringLiteral("000005"));
        QCOMPARE(h.numero(14, 13), 0.0);
        // Factor 0 keeps the stored amounts.
        QCOMPARE_MONTO(h.numero(12, 14), 116);
        // The totals row, right below the lines.
        QCOMPARE(h.texto(10, 15), QStringLiteral("TOTALES:"));
        QCOMPARE(h.formula(12, 15), QStringLiteral("=SUM(L9:L14)"));
        QCOMPARE(h.formula(21, 15), QStringLiteral("=SUM(U9:U14)"));
        QVERIFY(!h.es_formula(15, 15));
        QCOMPARE_MONTO(h.numero(12, 15), 436.4);
        QCOMPARE_MONTO(h.numero(14, 15), 290);
        QCOMPARE_MONTO(h.numero(16, 15), 46.4);
        QCOMPARE_MONTO(h.numero(17, 15), 56);
        QCOMPARE_MONTO(totales_libro_fiscal().total_reporte2, 290);
        // The summary: an empty row, the header, the exempt and 16 % lines, the total.
        QCOMPARE(h.texto(4, 17), QStringLiteral("DESCRIPCIÓN"));
        QCOMPARE(h.texto(8, 17), QStringLiteral("DÉBITO FISCAL"));
        QCOMPARE(h.texto(4, 18), QStringLiteral("TOTAL VENTAS INTERNAS EXENTAS:"));
        QCOMPARE_MONTO(h.numero(6, 18), 100);
        QCOMPARE(h.texto(4, 19), QStringLiteral("Ventas interna afectadas solo por alicuota general 16%"));
        QCOMPARE_MONTO(h.numero(6, 19), 290);
        QCOMPARE_MONTO(h.numero(8, 19), 46.4);
        QCOMPARE_MONTO(h.numero(10, 19), 56);
        QCOMPARE(h.texto(4, 20), QStringLiteral("TOTAL GENERAL"));
        QCOMPARE_MONTO(h.numero(6, 20), 390);
        QCOMPARE(h.filas(), 20);
        QVERIFY(h.bloqueada(1, 9));
    }

    void libro_por_comprobante() {
        Hoja h;
        preparar_resumen_libro_ventas();
        QCOMPARE(llenar_libro_ventas_por_comprobante(h, opciones()), 7);
        const QStringList esperado = {
            QStringLiteral("20/02/2024 LF   000002 32"),  // earlier withholding
            QStringLiteral("05/03/2024 LF 000001   "),    // the document without its withholding
            QStringLiteral("05/03/2024 LF   000001 24"),  // its voucher, after the day's documents
            QStringLiteral("07/03/2024 LF 000003   "),
            QStringLiteral("08/03/2024 LC  000004 000001 "),
            QStringLiteral("09/03/2024 LE    "),
            QStringLiteral("10/03/2024 LF 000006   "),
        };
        QStringList filas;
        for (int f = 9; f <= 15; ++f)
            filas << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(h.texto(2, f), h.texto(18, f), h.texto(5, f), h.texto(8, f), h.texto(11, f),
                              h.texto(17, f).isEmpty() ? QString() : QString::number(h.numero(17, f)));
        QCOMPARE(filas, esperado);
        QCOMPARE(h.texto(19, 11), QStringLiteral("20240300000001"));
        QCOMPARE(h.numero(1, 11), 3.0);
        QCOMPARE(h.texto(10, 16), QStringLiteral("TOTALES:"));
        // Same sums and summary as the book by document.
        QCOMPARE_MONTO(h.numero(12, 16), 436.4);
        QCOMPARE_MONTO(h.numero(17, 16), 56);
        QCOMPARE(h.texto(4, 20), QStringLiteral("Ventas interna afectadas solo por alicuota general 16%"));
        QCOMPARE_MONTO(h.numero(10, 20), 56);
    }

    // The finished book, with cell borders, in both orders: what the workbook reads back, and
    // the formats, alignments, borders, locks and row heights of a document line and the totals.
    void libro_en_xlsx_y_formatos_data() {
        QTest::addColumn<bool>("comprobante");
        QTest::newRow("por documento") << false;
        QTest::newRow("por comprobante") << true;
    }
    void libro_en_xlsx_y_formatos() {
        QFETCH(bool, comprobante);
        Hoja h;
        OpcionesLibroVentas o = opciones();
        o.lineas = true;
        preparar_resumen_libro_ventas();
        QCOMPARE(comprobante ? llenar_libro_ventas_por_comprobante(h, o) : llenar_libro_ventas(h, o), comprobante ? 7 : 6);
        int cuentas[3] = {0, 0, 0};
        comparar_libro_con_xlsx(h, cuentas);
        if (QTest::currentTestFailed()) return;
        QVERIFY(cuentas[0] >= 80 && cuentas[1] >= 50 && cuentas[2] == 6);

        const int f = 10;  // invoice 1, "Comercial Uno", on one line in both orders
        QCOMPARE(h.texto(3, f), QStringLiteral("J-111"));
        const Borde fino{EstiloBorde::Fino, QColor(Qt::black)};
        for (int c = 1; c <= 21; ++c) {
            const EstiloCelda& e = h.estilo(c, f);
            QVERIFY(e.bloqueada);
            QVERIFY(e.izquierda == fino && e.derecha == fino && e.arriba == fino && e.abajo == fino);
            QCOMPARE(e.ajustar, c == 4);
            const bool importe = c >= 12 && c <= 17 && h.tipo(c, f) != TipoCelda::Vacia;
            // the line number a whole number, whatever the sheet's number form
            QCOMPARE(e.formato, importe || c == 21 ? QStringLiteral("#,##0.00") : c == 1 ? QStringLiteral("0") : QString());
            if (importe) QCOMPARE(e.alineacion_h, AlineacionH::Derecha);
            if (c == 1 || c == 3 || c == 10) QCOMPARE(e.alineacion_h, AlineacionH::Centro);
            QVERIFY(!e.negrita);
        }
        QCOMPARE(h.texto(12, f), QStringLiteral("332.00"));  // the book shows amounts with a decimal point
        // and its line numbers as whole numbers, on the sheet and in the exported workbook
        const int numero = int(h.numero(1, f));
        QVERIFY(numero >= 1);
        QCOMPARE(celdas_exportadas(h, {{1, f}, {12, f}}),
                 (QStringList{QStringLiteral("A10 0 %1 %1").arg(numero), QStringLiteral("L10 #,##0.00 332 332.00")}));
        // The row is as high as its tallest text laid out in its font, plus the cell margins.
        QImage lienzo(1, 1, QImage::Format_ARGB32);
        lienzo.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
        lienzo.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
        const QFontMetricsF m(QFont(QStringLiteral("Arial"), 10), &lienzo);
        double alto = 0;
        for (int c = 1; c <= 21; ++c) {
            if (h.tipo(c, f) == TipoCelda::Vacia) continue;
            const double ancho = Hoja::ancho_en_puntos(h.ancho_columna(c)) - 4;
            alto = std::max(alto, m.boundingRect(QRectF(0, 0, std::max(1.0, ancho), 1e6), c == 4 ? int(Qt::TextWordWrap) : 0,
                                                 h.texto(c, f)).height());
        }
        QCOMPARE(h.alto_fila(f), alto + 4);

        const int t = comprobante ? 16 : 15;
        QCOMPARE(h.texto(10, t), QStringLiteral("TOTALES:"));
        QVERIFY(h.estilo(10, t).negrita);
        for (int c : {12, 13, 14, 16, 17, 21}) {
            const EstiloCelda& e = h.estilo(c, t);
            QVERIFY(e.negrita && e.bloqueada);
            QCOMPARE(e.formato, QStringLiteral("#,##0.00"));
            QCOMPARE(e.alineacion_h, AlineacionH::Derecha);
        }
        QCOMPARE(h.texto(12, t), QStringLiteral("436.40"));
    }

    void van_vienen_data() {
        QTest::addColumn<bool>("comprobante");
        QTest::newRow("por documento") << false;
        QTest::newRow("por comprobante") << true;
    }
    void van_vienen() {
        QFETCH(bool, comprobante);
        const auto construir = [&](Hoja& h, int dias) {
            OpcionesLibroVentas o = opciones(QDate(2024, 4, 1), QDate(2024, 4, dias));
            o.van_vienen = true;
            preparar_resumen_libro_ventas();
            return comprobante ? llenar_libro_ventas_por_comprobante(h, o) : llenar_libro_ventas(h, o);
        };
        Hoja h23;
        QCOMPARE(construir(h23, 23), 23);
        QCOMPARE(h23.texto(10, 32), QStringLiteral("TOTALES:"));
        QVERIFY(h23.saltos_pagina().empty());

        Hoja h;
        QCOMPARE(construir(h, 24), 24);
        QCOMPARE(h.numero(1, 31), 23.0);
        QCOMPARE(h.texto(10, 32), QStringLiteral("Van...."));
        QCOMPARE(h.formula(12, 32), QStringLiteral("=SUM(L9:L31)"));
        QCOMPARE(h.texto(10, 33), QStringLiteral("Vienen...."));
        QCOMPARE(h.formula(12, 33), QStringLiteral("=SUM(L32:L32)"));
        QCOMPARE(h.numero(1, 34), 24.0);
        QCOMPARE(h.texto(10, 35), QStringLiteral("TOTALES:"));
        QCOMPARE(h.formula(12, 35), QStringLiteral("=SUM(L33:L34)"));
        QCOMPARE_MONTO(h.numero(12, 35), 24 * 11.6);
        QCOMPARE(h.saltos_pagina(), std::vector<int>{33});
    }

    // Invoices whose IGTF charges no binary number holds, added in SQL: each line's IGTF, in both
    // orders, is the sum as the server hands it (at fi_adic's eight decimals), the same double on
    // both back ends, and the totals row adds those; charges that net to nothing give 0.
    // A month whose only exempt amount is a credit note's: the exempt line of the summary shows it
    // negative, and "TOTAL GENERAL" agrees with the book's totals row.
    void resumen_con_exento_negativo() {
        const QDate dia(2024, 9, 4);
        insertar_venta({"LF", 201, "111", dia, 100, 0, 16, 116, 0, {}});
        insertar_venta({"LC", 202, "111", dia, 0, 40, 0, 40, 0, {}, "PROCESADA", 1, "LF", 201});
        Hoja h;
        preparar_resumen_libro_ventas();
        QCOMPARE(llenar_libro_ventas(h, opciones(QDate(2024, 9, 1), QDate(2024, 9, 30))), 2);
        const int totales = fila_de(h, 10, QStringLiteral("TOTALES:"));
        QCOMPARE_MONTO(h.numero(13, totales), -40);
        QCOMPARE_MONTO(h.numero(14, totales), 100);
        linea_resumen(h, 6, QStringLiteral("TOTAL VENTAS INTERNAS EXENTAS:"), -40, 0, 0, totales);
        linea_resumen(h, 6, QStringLiteral("Ventas interna afectadas solo por alicuota general 16%"), 100, 16, 0, totales);
        linea_resumen(h, 6, QStringLiteral("TOTAL GENERAL"), 60, 16, 0, totales);
    }

    void igtf_sumado_al_decimal_de_la_columna() {
        const QDate dia(2024, 6, 12);
        const struct {
            int numero;
            std::vector<double> cargos;
            double igtf;
        } casos[] = {
            {301, {0.1, 0.7, 1e7 + 0.3, -0.2}, 10000000.9},  // added as doubles: 10000000.900000002
            {302, {0.1, 0.2}, 0.3},                           // 0.30000000000000004
            {303, {0.1, 0.7, -0.8}, 0.0},                     // -1.1e-16
        };
        for (const auto& caso : casos) {
            insertar_venta({"LF", caso.numero, "111", dia, 10, 0, 1.6, 11.6, 0, {}});
            for (const double cargo : caso.cargos)
                insertar(QStringLiteral("factura_igtf"), {{"fi_td", "LF"}, {"fi_nro", caso.numero}, {"fi_igtf", 1}, {"fi_monto", 0.0},
                                                          {"fi_porc", 3.0}, {"fi_adic", cargo}, {"fi_fecha", dia}});
        }
        for (const bool comprobante : {false, true}) {
            Hoja h;
            preparar_resumen_libro_ventas();
            const OpcionesLibroVentas o = opciones(QDate(2024, 6, 1), QDate(2024, 6, 30));
            QCOMPARE(comprobante ? llenar_libro_ventas_por_comprobante(h, o) : llenar_libro_ventas(h, o), 3);
            double total = 0;
            for (int k = 0; k < 3; ++k) {
                QCOMPARE(h.texto(5, 9 + k), QStringLiteral("000%1").arg(casos[k].numero));
                QVERIFY2(h.numero(21, 9 + k) == casos[k].igtf, qPrintable(QString::number(h.numero(21, 9 + k), 'g', 17)));
                total += casos[k].igtf;
            }
            QCOMPARE(h.texto(10, 12), QStringLiteral("TOTALES:"));
            QVERIFY2(h.numero(21, 12) == total, qPrintable(QString::number(h.numero(21, 12), 'g', 17)));
        }
    }

    // A sale without a control number (Null) shows none, in both orders; one of 0 shows it under the
    // mask.
    void numero_de_control_nulo() {
        const QDate dia(2024, 7, 9);
        for (const int numero : {401, 402}) insertar_venta({"LF", numero, "111", dia, 10, 0, 1.6, 11.6, 0, {}});
        sql(QStringLiteral("UPDATE encventa SET numcontrol = NULL WHERE tipo_doc = 'LF' AND numero = 401"));
        sql(QStringLiteral("UPDATE encventa SET numcontrol = 0 WHERE tipo_doc = 'LF' AND numero = 402"));
        for (const bool comprobante : {false, true}) {
            Hoja h;
            preparar_resumen_libro_ventas();
            const OpcionesLibroVentas o = opciones(QDate(2024, 7, 1), QDate(2024, 7, 31));
            QCOMPARE(comprobante ? llenar_libro_ventas_por_comprobante(h, o) : llenar_libro_ventas(h, o), 2);
            QCOMPARE(h.texto(5, 9), QStringLiteral("000401"));
            QCOMPARE(h.texto(6, 9), QString());
            QCOMPARE(h.texto(5, 10), QStringLiteral("000402"));
            QCOMPARE(h.texto(6, 10), QStringLiteral("0000000000"));
        }
    }

    void resumen_general_de_ventas() {
        Hoja h;
        h.set_columnas(21);
        h.set_filas(10);
        h.set_formato_numeros(QStringLiteral("#,##0.00"));  // as a report heading leaves it
        // The excess line is for purchases only; the pro-rata line follows the total.
        escribir_resumen_libro_fiscal(h, QStringLiteral("VENTAS"), QStringLiteral("Ventas"), kDesde, 1, 5, kHasta, 1,
                                      sumas_ventas_libro(kDesde, kHasta), {});
        QCOMPARE(h.texto(7, 12), QStringLiteral("DÉBITO FISCAL"));
        QCOMPARE(h.texto(3, 13), QStringLiteral("TOTAL VENTAS INTERNAS EXENTAS:"));
        QCOMPARE_MONTO(h.numero(5, 13), 50);
        QCOMPARE(h.texto(3, 14), QStringLiteral("VENTAS DE EXPORTACION"));
        QCOMPARE(h.texto(3, 15), QStringLiteral("Ventas interna afectadas solo por alicuota general 16 %"));
        // The credit note lowers and the annulled invoice counts zero.
        QCOMPARE_MONTO(h.numero(5, 15), 190);
        QCOMPARE_MONTO(h.numero(7, 15), 30.4);
        QCOMPARE(h.texto(3, 17), QStringLiteral("TOTAL GENERAL"));
        QCOMPARE_MONTO(h.numero(5, 17), 240);
        QCOMPARE_MONTO(h.numero(9, 17), totales_libro_fiscal().total_libro);
        QCOMPARE(h.texto(3, 18), QStringLiteral("PRORRATEO"));
        QCOMPARE(h.numero(5, 18), 190.0 / 240.0);
        QVERIFY2(h.texto(5, 18).mid(2).startsWith(QStringLiteral("79166")), qPrintable(h.texto(5, 18)));  // unrounded
        QCOMPARE(h.filas(), 18);
        QCOMPARE_MONTO(totales_libro_fiscal().total_reporte2, 190);
        QCOMPARE_MONTO(totales_libro_fiscal().total_reporte4, 50);
    }

    void formulario_f5_y_doble_clic() {
        contexto_menu().fecha_desde = QDateTime(kDesde, QTime(0, 0));
        contexto_menu().fecha_hasta = QDateTime(kHasta, QTime(0, 0));
        // "Serie": the fiscal sales types and the sales delivery-note types, fiscal or not
        for (const auto& [codigo, ne] : {std::pair{"LN", -1}, std::pair{"LX", 0}})
            insertar(QStringLiteral("tipo_doc"), {{"td_tipo", codigo}, {"td_desc", codigo}, {"td_venta", -1}, {"td_fiscal", 0},
                                                  {"td_inventario", 0}, {"td_nc", 0}, {"td_nd", 0}, {"td_automatico", 0},
                                                  {"td_pago", 0}, {"td_ne", ne}});
        FrmLibroVentas f;
        QCOMPARE(f.DTPDesde->date(), kDesde);
        QCOMPARE(f.hoja().texto(5, 7), QStringLiteral("Nro. Factura"));
        QCOMPARE(f.cmbtipodoc->itemText(0), QString());
        QCOMPARE(f.cmbtipodoc->currentIndex(), 0);
        for (const char* t : {"LF", "LC", "LE", "LN"}) QVERIFY2(f.cmbtipodoc->findText(QLatin1String(t)) > 0, t);
        QCOMPARE(f.cmbtipodoc->findText(QStringLiteral("LX")), -1);
        f.chkRetIva->setChecked(false);
        QTest::keyClick(&f, Qt::Key_F5);
        QCOMPARE(f.hoja().texto(10, 15), QStringLiteral("TOTALES:"));
        QCOMPARE(f.hoja().texto(1, 4), QStringLiteral("LIBRO DE VENTAS Desde el 01/03/2024 Al 31/03/2024"));
        f.chkRetIva->setChecked(true);
        QTest::keyClick(&f, Qt::Key_F5);
        QCOMPARE(f.hoja().texto(10, 16), QStringLiteral("TOTALES:"));

        int abiertos = 0;
        registrar_formulario(QStringLiteral("FrmVentas"), [&abiertos] {
            ++abiertos;
            return new QDialog;
        });
        f.abrir_documento(4, 13);
        QCOMPARE(abiertos, 0);
        guion().responder_modal([](QDialog&) { return 0; });
        f.abrir_documento(5, 13);  // the credit note: its number from column 8
        QCOMPARE(abiertos, 1);
        QCOMPARE(traspaso().documento_numero, QStringLiteral("000004"));
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("LC"));
        QVERIFY(traspaso().reporte_desde_grid);
    }

    // A user with a branch: the house style names the branch in the caption; the row written as
    // the books and the ISLR summary open names the form as designed, since it comes first; the
    // row of a build names the caption with the branch.
    void entrada_con_sede_en_el_titulo() {
        struct ConSede {
            QString antes = sesion().usuario_sede_nombre;
            ConSede() { sesion().usuario_sede_nombre = QStringLiteral("Centro"); }
            ~ConSede() { sesion().usuario_sede_nombre = antes; }
        } con_sede;
        const auto entrada = [](const QString& titulo) {
            return consultar_entero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ? AND ta_modulo = 'Reportes'"),
                                    {QStringLiteral("Entró ") + titulo});
        };
        // every book and summary names its entry row by the caption as designed, and a build's
        // row by the caption as it then stands
        const struct {
            const char* titulo;
            std::function<QWidget*()> abrir;
            bool construye;  // F5 writes a "Seleccionó" row
        } casos[] = {
            {"Libro de Ventas", [] { return new FrmLibroVentas; }, true},
            {"Libro de Compras Nacional", [] { return new FrmLibroCompras; }, true},
            {"Resumen ISLR", [] { return new FrmRepIslr; }, true},
            {"Libro de Ventas (Quelvora Terceros)", [] { return new FrmLibroTros; }, true},
            {"Libro de Compras Importación", [] { return new FrmLibroComprasImp; }, true},
            {"Resumen Consolidado", [] { return new FrmResConsolidado; }, false},
            {"Reporte de ISLR 2", [] { return new FrmResumenRetencion(false); }, true},
        };
        for (const auto& k : casos) {
            const QString t = QString::fromUtf8(k.titulo);
            const int antes = entrada(t);
            std::unique_ptr<QWidget> f(k.abrir());
            QCOMPARE(f->windowTitle(), t + QStringLiteral(" / Centro"));
            QCOMPARE(entrada(t), antes + 1);
            QCOMPARE(entrada(f->windowTitle()), 0);
            if (!k.construye) continue;
            const auto seleccion = [&f] {
                return consultar_entero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"),
                                        {QStringLiteral("Seleccionó ") + f->windowTitle() + QStringLiteral(" Período %")});
            };
            const int construidos = seleccion();
            QTest::keyClick(f.get(), Qt::Key_F5);
            QVERIFY2(seleccion() == construidos + 1, k.titulo);
        }
    }
};

MORVEL_TEST_DB(PruebaLibroVentas)
#include "prueba_libro_ventas.moc"
