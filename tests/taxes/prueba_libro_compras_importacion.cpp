// The summary sums and fiscal-credits rows of the import purchase book, and the summary lines
// of the sales book for third parties: credit notes reduce, annulled documents count zero.

#include "taxes/libro_compras_importacion.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "core/ui/formularios.h"
#include "taxes/frm_libro_compras_imp.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QDialog>
#include <QDateEdit>
#include <QLocale>
#include <QTest>
#include <bit>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 3, 1), kHasta(2024, 3, 31);

struct Compra {
    const char* numero;
    const char* tipo;
    const char* status;
    QDate emision;
    QDate declarada;
    double subtotal, exento, tiva, piva_red, biva_red, tiva_red, piva_adi, biva_adi, tiva_adi, descuento;
    int ncre, dpro;
    const char* expor;
};

struct Venta {
    int numero;
    const char* tipo;
    const char* status;
    double subtotal, exento, tiva, piva_red, biva_red, tiva_red, descuento;
};

}  // namespace

class PruebaLibroComprasImportacion : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("renventa"), QStringLiteral("encventa"), QStringLiteral("rencompra"), QStringLiteral("enccompra")});
        // Reduced "B" 8 and "D" 9, additional "C" 15; "B" was 7 until the middle of February.
        const std::tuple<const char*, QDate, double> tasas[] = {
            {"B", QDate(2020, 1, 1), 7}, {"B", QDate(2024, 2, 15), 8}, {"D", QDate(2020, 1, 1), 9}, {"C", QDate(2020, 1, 1), 15}};
        for (const auto& [letra, desde, valor] : tasas)
            insertar(QStringLiteral("iva"), {{"Tipoiva", letra}, {"fechad", desde}, {"valor", valor}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "PI1"}});

        const QDate mar(2024, 3, 10), feb(2024, 2, 10), abr(2024, 4, 1);
        const Compra compras[] = {
            // national, general and reduced part
            {"N1", "FC", "", mar, mar, 1000, 100, 130, 8, 100, 8, 0, 0, 0, 0, 0, 0, ""},
            // no fiscal credit
            {"N2", "FC", "", mar, mar, 500, 0, 60, 0, 0, 0, 0, 0, 0, 0, -1, 0, ""},
            // credit note of an earlier month, stored with negative amounts
            {"N3", "DC", "", feb, mar, -200, 0, -24, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},
            // annulled
            {"N4", "FC", "ANULADO", mar, mar, 999, 0, 99, 8, 500, 40, 15, 100, 15, 0, 0, 0, ""},
            // reduced base below the discount
            {"N5", "FC", "", mar, mar, 50, 0, 4, 8, 50, 4, 0, 0, 0, 60, 0, 0, ""},
            // second reduced rate, with a discount
            {"N6", "FC", "", mar, mar, 100, 0, 9, 9, 100, 9, 0, 0, 0, 10, 0, 0, ""},
            // additional rate, prorated credit
            {"N7", "FC", "", mar, mar, 200, 0, 54, 0, 0, 0, 15, 200, 30, 0, 0, -1, ""},
            // a reduced rate no longer in force on the last day
            {"N8", "FC", "", mar, mar, 100, 0, 7, 7, 100, 7, 0, 0, 0, 0, 0, 0, ""},
            // import
            {"I1", "FC", "", mar, mar, 3000, 300, 324, 0, 0, 0, 0, 0, 0, 0, 0, 0, "DUA-1"},
            // declared in the next month
            {"X1", "FC", "", mar, abr, 700, 0, 84, 8, 700, 56, 0, 0, 0, 0, 0, 0, ""},
        };
        for (const Compra& c : compras)
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", c.tipo}, {"numero", c.numero}, {"codprov", "PI1"}, {"status", c.status},
                      {"fecha_emision", c.emision}, {"fecha_declaracion", c.declarada}, {"subtotal", c.subtotal},
                      {"total_excento", c.exento}, {"tiva", c.tiva}, {"piva_red", c.piva_red}, {"biva_red", c.biva_red},
                      {"tiva_red", c.tiva_red}, {"piva_adi", c.piva_adi}, {"biva_adi", c.biva_adi}, {"tiva_adi", c.tiva_adi},
                      {"descuento", c.descuento}, {"ncre", c.ncre}, {"dpro", c.dpro}, {"cod_expor", c.expor},
                      {"nro_comp_iva", ""}, {"fecha_islr2", mar}});

        const Venta ventas[] = {
            {1, "FV", "", 800, 0, 96, 0, 0, 0, 0},
            {2, "FV", "", 0, 200, 0, 0, 0, 0, 0},
            {3, "FV", "", 100, 0, 8, 8, 100, 8, 0},
            {4, "NC", "", 100, 0, 12, 0, 0, 0, 0},   // credit note stored positive
            {5, "FV", "ANULADO", 5000, 0, 600, 8, 5000, 400, 0},
            {6, "NE", "", 9000, 0, 0, 0, 0, 0, 0},  // delivery note
        };
        for (const Venta& v : ventas)
            insertar(QStringLiteral("encventa"),
                     {{"tipo_doc", v.tipo}, {"numero", v.numero}, {"tipo", "V"}, {"codcli", "123"}, {"status", v.status},
                      {"fecha_emision", mar}, {"subtotal", v.subtotal}, {"texcenta", v.exento}, {"tiva", v.tiva},
                      {"piva_red", v.piva_red}, {"biva_red", v.biva_red}, {"tiva_red", v.tiva_red}, {"descuento", v.descuento}});
        if (valor(QStringLiteral("SELECT codigo FROM clientes WHERE codigo = '123' AND tipo = 'V'")).isNull())
            insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "123"}});
    }

    void sumas_de_las_compras_nacionales() {
        for (const bool credito_nd : {true, false}) {
            const SumasResumenLibro s = sumas_compras_nacionales(kDesde, kHasta, credito_nd);
            // exempt 100 of N1, plus N2: its IVA 60, or its base 500
            QCOMPARE_MONTO(s.total_exento, credito_nd ? 160 : 600);
            // N1 900, N3 -200, N5 50, N6 100, N7 200, N8 100: no N2, N4, I1, X1
            QCOMPARE_MONTO(s.total_base, 1150);
            // general IVA: N1 122, N3 -24, N7 24
            QCOMPARE_MONTO(s.total_iva, 122);
            QCOMPARE_MONTO(s.base_reducido, 100);  // N1; N5 floors at 0; N8 at the old rate
            QCOMPARE_MONTO(s.total_reducido, 12);  // N1 8 + N5 4
            QCOMPARE_MONTO(s.base_reducidoD, 90);
            QCOMPARE_MONTO(s.total_reducidoD, 9);
            QCOMPARE_MONTO(s.base_adicional, 200);
            QCOMPARE_MONTO(s.total_adicional, 30);
        }
    }

    void sumas_de_importaciones_y_ventas() {
        const SumasResumenLibro i = sumas_compras_importacion(kDesde, kHasta);
        QCOMPARE_MONTO(i.total_exento, 300);
        QCOMPARE_MONTO(i.total_base, 2700);
        QCOMPARE_MONTO(i.total_iva, 324);
        QCOMPARE_MONTO(i.total_reducido, 0);

        const SumasResumenLibro v = sumas_ventas_libro(kDesde, kHasta);
        QCOMPARE_MONTO(v.total_exento, 200);
        QCOMPARE_MONTO(v.total_base, 800);  // 800 + 100 - 100 of the credit note
        QCOMPARE_MONTO(v.total_iva, 92);
        QCOMPARE_MONTO(v.base_reducido, 100);
        QCOMPARE_MONTO(v.total_reducido, 8);
        QCOMPARE_MONTO(v.total_adicional, 0);

        const SumasResumenLibro vacio = sumas_compras_nacionales(QDate(2023, 1, 1), QDate(2023, 1, 31), true);
        QCOMPARE(vacio.total_base, 0.0);
        QCOMPARE(vacio.total_exento, 0.0);
    }

    void creditos_fiscales() {
        QCOMPARE_MONTO(factor_ventas_gravadas(kDesde, kHasta), 0.8);  // 800 / (800 + 200)
        QCOMPARE(factor_ventas_gravadas(QDate(2023, 1, 1), QDate(2023, 1, 31)), 1.0);

        const CreditosFiscales c = creditos_fiscales_compras(kDesde, kHasta);
        // 130 + 60 - 24 + 4 + 9 + 54 + 7 + 324; N4 annulled, X1 of April
        QCOMPARE_MONTO(c.periodo, 564);
        QCOMPARE_MONTO(c.ajuste, -24);
        // taxed and not prorated: 130 - 24 + 4 + 9 + 7 + 324 = 450, the adjustment added back
        QCOMPARE_MONTO(c.deducibles, 474);
        QCOMPARE_MONTO(c.prorrateables, 54);
        QCOMPARE_MONTO(c.factor, 0.8);
        // the factor applies to D + A + P, and the total is that same amount
        QCOMPARE_MONTO(c.parciales, (474 - 24 + 54) * 0.8);
        QCOMPARE_MONTO(c.total, (474 - 24 + 54) * 0.8);

        const CreditosFiscales sin = creditos_fiscales_compras(QDate(2023, 1, 1), QDate(2023, 1, 31));
        QCOMPARE(sin.factor, 1.0);
        QCOMPARE(sin.total, 0.0);
    }

    void lineas_del_resumen_de_terceros() {
        TotalesLibroTerceros t;
        t.exento = 50;
        t.base_propia = 1000;
        t.iva_propio = 160;
        t.base_terceros = 300;
        t.iva_terceros = 48;
        t.retenido_propio = 120;
        t.retenido_terceros = 36;
        const auto l = lineas_resumen_ventas_terceros(t, QStringLiteral("VENTAS"), QStringLiteral("Ventas"), 16);
        QCOMPARE(l.size(), size_t(5));
        const struct {
            const char* etiqueta;
            double base, iva, retenido;
            bool total;
        } esperadas[] = {
            {"TOTAL VENTAS INTERNAS EXENTAS, EXONERADAS Y NO SUJETAS:", 50, 0, 0, false},
            {"VENTAS DE EXPORTACION", 0, 0, 0, false},
            {"Ventas interna afectadas solo por alicuota general 16 %", 1000, 160, 120, false},
            {"Ventas quelvora terceros ", 300, 48, 36, false},
            {"TOTAL GENERAL", 1350, 208, 156, true},
        };
        for (size_t i = 0; i < l.size(); ++i) {
            QCOMPARE(l[i].etiqueta, QString::fromUtf8(esperadas[i].etiqueta));
            QCOMPARE_MONTO(l[i].base, esperadas[i].base);
            QCOMPARE_MONTO(l[i].iva, esperadas[i].iva);
            QCOMPARE_MONTO(l[i].retenido, esperadas[i].retenido);
            QCOMPARE(l[i].total, esperadas[i].total);
        }
        const auto c = lineas_resumen_ventas_terceros({}, QStringLiteral("COMPRAS"), QStringLiteral("Compras"), 16);
        QCOMPARE(c[1].etiqueta, QStringLiteral("COMPRAS DE IMPORTACION"));
        QCOMPARE(c[4].base, 0.0);
    }

    void fila_de_totales() {
        Hoja h;
        h.set_columnas(27);
        h.set_filas(12);
        for (int f = 10; f <= 12; ++f) {
            h.escribir_numero(11, f, f);       // K
            h.escribir_numero(25, f, 2 * f);   // Y
        }
        // appended: rows 9 to 12 summed into row 13; an empty letter writes nothing
        total_libro_ventas_compras_imp(h, 11,
                                       {QStringLiteral("K"), QStringLiteral("L"), QString(), QString(), QString(), QString(),
                                        QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                        QStringLiteral("Y")},
                                       9, 0, QStringLiteral("TOTALES:"));
        QCOMPARE(h.filas(), 13);
        QCOMPARE(h.texto(9, 13), QStringLiteral("TOTALES:"));
        QVERIFY(h.estilo(9, 13).negrita);
        QCOMPARE(h.formula(11, 13), QStringLiteral("=SUM(K9:K12)"));
        QCOMPARE_MONTO(h.numero(11, 13), 33);
        QCOMPARE(h.formula(12, 13), QStringLiteral("=SUM(L9:L12)"));
        QCOMPARE(h.tipo(13, 13), TipoCelda::Vacia);
        QCOMPARE_MONTO(h.numero(25, 13), 66);
        QVERIFY(h.estilo(25, 13).negrita);
        // a given row is written in place
        total_libro_ventas_compras_imp(h, 11, {QStringLiteral("K")}, 10, 12, QStringLiteral("T"));
        QCOMPARE(h.filas(), 13);
        QCOMPARE(h.formula(11, 12), QStringLiteral("=SUM(K10:K11)"));
    }

    void bloques_en_la_hoja() {
        Hoja h;
        h.set_columnas(27);
        h.set_filas(20);
        CreditosFiscales c;
        c.periodo = 500;
        c.ajuste = -24;
        c.deducibles = 474;
        c.prorrateables = 54;
        c.factor = 0.8;
        c.parciales = 403.2;
        c.total = 403.2;
        escribir_creditos_fiscales_compras(h, c);
        QCOMPARE(h.filas(), 26);
        QCOMPARE(h.tipo(4, 21), TipoCelda::Vacia);
        QCOMPARE(h.texto(4, 22), QStringLiteral("Créditos Fiscales del período"));
        QCOMPARE_MONTO(h.numero(5, 23), -24);
        QCOMPARE(h.texto(4, 25), QStringLiteral("Créditos Fiscales parcialmente deducibles"));
        QCOMPARE_MONTO(h.numero(5, 25), 403.2);
        QCOMPARE(h.texto(6, 25), QStringLiteral("(504 * 0,8)"));
        // Large sums and long factors keep every digit: no exponent, no thousands separator.
        const struct {
            double deducibles, factor;
            const char* texto;
        } casos[] = {{1234567.89, 0.8, "(1234567,89 * 0,8)"},
                     {12345.67, 6.0 / 7.0, "(12345,67 * 0,857142857142857)"}};
        for (const auto& k : casos) {
            Hoja g;
            g.set_columnas(27);
            g.set_filas(1);
            CreditosFiscales d;
            d.deducibles = k.deducibles;
            d.factor = k.factor;
            escribir_creditos_fiscales_compras(g, d);
            QCOMPARE(g.texto(6, g.filas() - 1), QString::fromUtf8(k.texto));
        }
        QCOMPARE(h.texto(4, 26), QStringLiteral("Total Créditos Fiscales"));
        QCOMPARE_MONTO(h.numero(5, 26), 403.2);
        QVERIFY(h.estilo(5, 26).negrita && !h.estilo(5, 25).negrita);
        QCOMPARE(h.estilo(6, 22).derecha.estilo, EstiloBorde::Fino);

        TotalesLibroTerceros t;
        t.exento = 50;
        t.base_propia = 1000;
        t.iva_propio = 160;
        t.retenido_propio = 120;
        resumen_libro_ventas_terceros(h, lineas_resumen_ventas_terceros(t, QStringLiteral("VENTAS"), QStringLiteral("Ventas"), 16),
                                      QStringLiteral("VENTAS"), 6);
        // one empty row, the headings, five lines
        QCOMPARE(h.filas(), 33);
        QCOMPARE(h.texto(6, 28), QStringLiteral("BASE IMPONIBLE"));
        QCOMPARE(h.texto(8, 28), QStringLiteral("DÉBITO FISCAL"));
        QCOMPARE(h.texto(10, 28), QStringLiteral("RETENCIONES"));
        QCOMPARE(h.texto(4, 29), QStringLiteral("TOTAL VENTAS INTERNAS EXENTAS, EXONERADAS Y NO SUJETAS:"));
        QVERIFY(h.union_en(5, 29) != nullptr);
        QCOMPARE_MONTO(h.numero(6, 31), 1000);
        QCOMPARE_MONTO(h.numero(10, 31), 120);
        QCOMPARE(h.texto(4, 33), QStringLiteral("TOTAL GENERAL"));
        QCOMPARE_MONTO(h.numero(6, 33), 1050);
        QCOMPARE_MONTO(h.numero(8, 33), 160);
        QVERIFY(h.estilo(8, 33).negrita && !h.estilo(8, 31).negrita);
    }

    // The designed heading rows of the book: widths, the hidden type column and the spans.
    void encabezado_del_libro_de_importacion() {
        Hoja h;
        escribir_encabezado_libro_compras_imp(h);
        QCOMPARE(h.columnas(), 27);
        const struct {
            int columna;
            double ancho;
        } anchos[] = {{1, 3.37},  {2, 7.0},   {3, 8.5},   {4, 33.35}, {5, 8.08},  {6, 7.87},  {7, 6.87},  {8, 7.0},
                      {9, 6.87},  {10, 7.75}, {11, 8.5},  {12, 7.5},  {13, 7.87}, {14, 5.37}, {15, Hoja::ancho_predeterminado},
                      {16, 7.37}, {17, 5.37}, {19, Hoja::ancho_predeterminado}, {20, 5.5}, {22, 8.25}, {23, 9.58},
                      {24, Hoja::ancho_predeterminado}, {25, 5.87}, {26, 9.33}};
        for (const auto& a : anchos) QCOMPARE(h.ancho_columna(a.columna), a.ancho);
        QVERIFY(h.columna_oculta(27) && !h.columna_oculta(26));
        for (const Rango& r : {Rango{11, 6, 12, 6}, Rango{13, 6, 18, 6}, Rango{13, 7, 15, 7}, Rango{16, 7, 18, 7}, Rango{19, 6, 21, 6}}) {
            const Rango* u = h.union_en(r.columna1, r.fila1);
            QVERIFY(u && *u == r);
        }
        QCOMPARE(h.texto(12, 7), QString());
        QCOMPARE(h.texto(21, 8), QStringLiteral("Crédito "));
        QCOMPARE(h.texto(23, 9), QStringLiteral("Importación"));
        QCOMPARE(h.texto(26, 7), QStringLiteral("Comprobante "));
    }

    void renglones_del_libro_de_importacion() {
        const auto doc = [](const char* numero) {
            DocumentoLibroCompras d;
            d.tipo_doc = QStringLiteral("FC");
            d.fecha = QDate(2024, 3, 5);
            d.tipo = QStringLiteral("J");
            d.codigo = QStringLiteral("123");
            d.razonsocial = QStringLiteral("PROVEEDOR");
            d.numero = QString::fromLatin1(numero);
            d.numcontrol = QStringLiteral("00-1");
            d.total = 1160;
            d.subtotal = 1000;
            d.piva = 16;
            d.tiva = 160;
            d.iva_retenible = 160;
            d.porc_ret_iva = 75;
            return d;
        };
        DocumentoLibroCompras nacional = doc("1"), no_sujeta = doc("2"), importacion = doc("3"), dos_tasas = doc("4"),
                              reducida = doc("5"), nota = doc("6"), anulada = doc("7");
        no_sujeta.ncre = -1;
        importacion.cod_exped = QStringLiteral("EXP-9");
        importacion.cod_expor = QStringLiteral("DUA-9");
        importacion.fecha_imp = QStringLiteral("02/03/2024");
        dos_tasas.biva_red = 200;
        dos_tasas.piva_red = 8;
        dos_tasas.tiva_red = 16;
        dos_tasas.tiva = 144;  // 128 general + 16 reduced
        reducida.subtotal = 200;
        reducida.biva_red = 200;
        reducida.piva_red = 8;
        reducida.tiva_red = 16;
        reducida.tiva = 16;
        nota.tipo_doc = QStringLiteral("DC");
        nota.td_nc = true;
        nota.numeroa = QStringLiteral("1");
        anulada.status = QStringLiteral("ANULADO");

        Hoja h;
        h.set_columnas(27);
        EstadoLibroComprasImp e;
        e.fila_actual = 10;
        for (const DocumentoLibroCompras* d : {&nacional, &no_sujeta, &importacion, &dos_tasas, &reducida, &nota, &anulada}) {
            e.fila_adicional = false;
            escribir_renglon_libro_compras_imp(h, *d, e, 16);
            ++e.fila_actual;
            ++e.numero_renglon;
        }
        // seven documents, one of them on two rows
        QCOMPARE(h.filas(), 17);
        const auto num = [&](int c, int f) { return h.tipo(c, f) == TipoCelda::Numero ? h.numero(c, f) : -999.0; };
        const struct {
            int fila;
            const char *columna1, *rif, *col5, *col8, *transaccion;
            double sujeta[3], no_sujeta[3], importacion[3], retenido;
        } casos[] = {
            {10, "1", "J-123", "1", "", "01 -Reg", {1000, 16, 160}, {0, 16, 0}, {-999, -999, -999}, 120},
            {11, "2", "J-123", "2", "", "01 -Reg", {0, 16, 0}, {1000, 16, 160}, {-999, -999, -999}, 120},
            {12, "3", "EXP-9", "3", "", "01 -Reg", {0, 16, 0}, {0, 16, 0}, {1000, 16, 160}, 120},
            {13, "4", "J-123", "4", "", "01 -Reg", {800, 16, 128}, {0, 16, 0}, {-999, -999, -999}, 120},
            {14, "", "", "", "", "", {200, 8, 16}, {-999, -999, -999}, {-999, -999, -999}, -999},
            {15, "6", "J-123", "5", "", "01 -Reg", {200, 8, 16}, {0, 16, 0}, {-999, -999, -999}, 120},
            {16, "7", "J-123", "", "6", "03 -Ajus", {-1000, 16, -160}, {0, 16, 0}, {-999, -999, -999}, -120},
            {17, "8", "J-123", "7", "", "01 -Reg", {0, 16, 0}, {0, 16, 0}, {-999, -999, -999}, 0},
        };
        for (const auto& c : casos) {
            const QByteArray donde = QByteArray::number(c.fila);
            QVERIFY2(h.texto(1, c.fila) == QLatin1String(c.columna1), donde);
            QVERIFY2(h.texto(3, c.fila) == QLatin1String(c.rif), donde);
            QVERIFY2(h.texto(5, c.fila) == QLatin1String(c.col5), donde);
            QVERIFY2(h.texto(8, c.fila) == QLatin1String(c.col8), donde);
            QVERIFY2(h.texto(9, c.fila) == QLatin1String(c.transaccion), donde);
            for (int i = 0; i < 3; ++i) {
                QVERIFY2(igual(num(13 + i, c.fila), c.sujeta[i]), donde);
                QVERIFY2(igual(num(16 + i, c.fila), c.no_sujeta[i]), donde);
                QVERIFY2(igual(num(19 + i, c.fila), c.importacion[i]), donde);
            }
            QVERIFY2(igual(num(25, c.fila), c.retenido), donde);
        }
        QCOMPARE(h.texto(19, 10), QStringLiteral("-"));
        QCOMPARE(h.texto(22, 12), QStringLiteral("EXP-9"));
        QCOMPARE(h.texto(23, 12), QStringLiteral("DUA-9"));
        QCOMPARE(h.texto(24, 12), QStringLiteral("02/03/2024"));
        QCOMPARE(h.texto(24, 10), QString());
        QCOMPARE(h.texto(27, 14), QStringLiteral("FC"));  // the second row keeps the type
        QCOMPARE(h.texto(10, 16), QStringLiteral("1"));
        QCOMPARE_MONTO(h.numero(11, 16), -1160);
        QCOMPARE_MONTO(h.numero(11, 17), 0);
    }

    void listado_del_libro_de_importacion() {
        const QDate jun(2024, 6, 10), may(2024, 5, 20);
        const Compra compras[] = {
            {"L2", "FC", "", jun, jun, 1000, 0, 160, 8, 200, 16, 0, 0, 0, 0, 0, 0, ""},  // two rows
            {"L1", "FC", "", QDate(2024, 6, 2), jun, 500, 0, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},
            {"L3", "DC", "", jun, jun, 100, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},        // listed, reduces
            {"L4", "DC", "", may, jun, 50, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},          // an adjustment: not here
            {"L5", "FC", "ANULADO", jun, jun, 900, 0, 144, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},  // listed with zeros
            {"L6", "OC", "", jun, jun, 700, 0, 112, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},       // not fiscal
            {"L7", "FC", "", jun, QDate(2024, 7, 1), 300, 0, 48, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},
        };
        for (const Compra& c : compras)
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", c.tipo}, {"numero", c.numero}, {"codprov", "PI1"}, {"status", c.status},
                      {"fecha_emision", c.emision}, {"fecha_declaracion", c.declarada}, {"subtotal", c.subtotal},
                      {"total", c.subtotal + c.tiva}, {"total_excento", c.exento}, {"tiva", c.tiva}, {"piva", 16},
                      {"piva_red", c.piva_red}, {"biva_red", c.biva_red}, {"tiva_red", c.tiva_red}, {"ncre", 0}, {"dpro", 0},
                      {"numcontrol", c.numero}, {"cod_expor", c.expor}, {"nro_comp_iva", ""}, {"porc_ret_iva", 75},
                      {"fecha_islr2", jun}});
        insertar(QStringLiteral("iva"), {{"Tipoiva", "A"}, {"fechad", QDate(2024, 1, 1)}, {"valor", 16}});

        Hoja h;
        h.set_columnas(27);
        QCOMPARE(listar_libro_compras_imp(h, QDate(2024, 6, 1), QDate(2024, 6, 30), QString(), false), 4);
        // L1, L2 on two rows, L3, L5; then the totals
        QCOMPARE(h.filas(), 15);
        const char* numeros[] = {"L1", "L2", "", "", "L5"};
        for (int i = 0; i < 5; ++i) QCOMPARE(h.texto(5, 10 + i), QLatin1String(numeros[i]));
        QCOMPARE(h.texto(8, 13), QStringLiteral("L3"));
        QCOMPARE(h.texto(1, 14), QStringLiteral("5"));
        QCOMPARE(h.texto(9, 15), QStringLiteral("TOTALES:"));
        QCOMPARE(h.formula(11, 15), QStringLiteral("=SUM(K9:K14)"));
        QCOMPARE_MONTO(h.numero(11, 15), 580 + 1160 - 116);
        QCOMPARE_MONTO(h.numero(13, 15), 500 + 800 + 200 - 100);
        QCOMPARE_MONTO(h.numero(15, 15), 80 + 144 + 16 - 16);
        QCOMPARE_MONTO(h.numero(25, 15), (80 + 160 - 16) * 0.75);

        // one type: every credit note of it declared in the period
        QCOMPARE(listar_libro_compras_imp(h, QDate(2024, 6, 1), QDate(2024, 6, 30), QStringLiteral("DC"), false), 2);
        QCOMPARE(h.filas(), 12);
        QCOMPARE_MONTO(h.numero(11, 12), -116 - 58);

        // carried totals after the 25th document
        vaciar({QStringLiteral("enccompra")});
        for (int i = 1; i <= 26; ++i)
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", "FC"}, {"numero", QStringLiteral("V%1").arg(i, 2, 10, QLatin1Char('0'))}, {"codprov", "PI1"},
                      {"status", ""}, {"fecha_emision", jun}, {"fecha_declaracion", jun}, {"subtotal", 100}, {"total", 116},
                      {"total_excento", 0}, {"tiva", 16}, {"piva", 16}, {"ncre", 0}, {"dpro", 0},
                      {"numcontrol", QStringLiteral("V%1").arg(i, 2, 10, QLatin1Char('0'))}, {"nro_comp_iva", ""},
                      {"fecha_islr2", jun}});
        QCOMPARE(listar_libro_compras_imp(h, QDate(2024, 6, 1), QDate(2024, 6, 30), QString(), true), 26);
        QCOMPARE(h.filas(), 9 + 26 + 2 + 1);
        QCOMPARE(h.texto(9, 35), QStringLiteral("Van...."));
        QCOMPARE_MONTO(h.numero(11, 35), 25 * 116);
        QCOMPARE(h.texto(9, 36), QStringLiteral("Vienen...."));
        QCOMPARE_MONTO(h.numero(11, 36), 25 * 116);
        QCOMPARE(h.texto(5, 37), QStringLiteral("V26"));
        QCOMPARE(h.formula(11, 38), QStringLiteral("=SUM(K36:K37)"));
        QCOMPARE_MONTO(h.numero(11, 38), 26 * 116);
        QCOMPARE(h.saltos_pagina(), std::vector<int>{36});
    }

    // Runs after the listing above: the 26 invoices of June are in the book.
    void formulario_del_libro_de_importacion() {
        {
            FrmLibroComprasImp f;
            QVERIFY(f.chkCND->isChecked());
            QVERIFY(!f.ChkVV->isChecked());
            f.ChkVV->click();
        }
        FrmLibroComprasImp f;
        QVERIFY(f.ChkVV->isChecked());  // remembered
        // Before the first build the sheet shows its title and column headings; the print
        // margins are the book's once the window is active.
        QCOMPARE(f.hoja().texto(1, 4), QStringLiteral("Libro de Compras"));
        QCOMPARE(f.hoja().texto(4, 7), QStringLiteral("Nombre ó Razón Social"));
        QCOMPARE(f.hoja().filas(), 9);
        margenes_impresion() = MargenesImpresion{};
        QEvent activa(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&f, &activa);
        QCOMPARE(margenes_impresion().izquierdo, 200);
        QCOMPARE(margenes_impresion().inferior, 200);
        f.ChkVV->click();
        f.DTPDesde->setDate(QDate(2024, 6, 1));
        f.DTPHasta->setDate(QDate(2024, 6, 30));
        f.ChkPro->setChecked(true);
        QTest::keyClick(&f, Qt::Key_F5);
        QCOMPARE(f.hoja().texto(4, 7), QStringLiteral("Nombre ó Razón Social"));
        QCOMPARE(f.hoja().texto(5, 10), QStringLiteral("V01"));
        QCOMPARE(f.hoja().texto(9, 36), QStringLiteral("TOTALES:"));
        const auto fila_de = [&f](int columna, const QString& texto) {
            for (int fila = 1; fila <= f.hoja().filas(); ++fila)
                if (f.hoja().texto(columna, fila) == texto) return fila;
            return 0;
        };
        // The purchase block comes first, then the fiscal credits; no sales block unless asked.
        const int compras = fila_de(8, QStringLiteral("CRÉDITO FISCAL"));
        const int creditos = fila_de(4, QStringLiteral("Total Créditos Fiscales"));
        QVERIFY(compras > 36);
        QVERIFY(creditos > compras);
        QCOMPARE_MONTO(f.hoja().numero(5, creditos), 26 * 16);
        QCOMPARE(fila_de(8, QStringLiteral("DÉBITO FISCAL")), 0);
        f.chkVentas->setChecked(true);
        QTest::keyClick(&f, Qt::Key_F5);
        QVERIFY(fila_de(8, QStringLiteral("DÉBITO FISCAL")) > fila_de(4, QStringLiteral("Total Créditos Fiscales")));
        QVERIFY(fila_de(4, QStringLiteral("Excedente Créditos Fiscales del Mes Anterior")) > 0);

        int abiertos = 0;
        registrar_formulario(QStringLiteral("FrmCompras"), [&abiertos] {
            ++abiertos;
            return new QDialog;
        });
        traspaso().documento_numero.clear();
        f.abrir_documento(4, 12);
        QCOMPARE(abiertos, 0);
        QCOMPARE(traspaso().documento_numero, QString());
        guion().responder_modal([](QDialog&) { return 0; });
        f.abrir_documento(5, 12);
        guion().verificar();
        QCOMPARE(abiertos, 1);
        QCOMPARE(traspaso().documento_numero, QStringLiteral("V03"));
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("FC"));

        // An import row shows its customs file in column 3: the supplier comes from the purchase.
        const QDate junio(2024, 6, 20);
        insertar(QStringLiteral("enccompra"),
                 {{"tipo_doc", "FC"}, {"numero", "X01"}, {"codprov", "PI1"}, {"status", ""}, {"fecha_emision", junio},
                  {"fecha_declaracion", junio}, {"subtotal", 100}, {"total", 116}, {"total_excento", 0}, {"tiva", 16},
                  {"piva", 16}, {"ncre", 0}, {"dpro", 0}, {"numcontrol", "X01"}, {"nro_comp_iva", ""},
                  {"cod_exped", "EXP-1"}, {"fecha_islr2", junio}});
        QTest::keyClick(&f, Qt::Key_F5);
        const int importada = fila_de(22, QStringLiteral("EXP-1"));
        QVERIFY(importada > 9);
        QCOMPARE(f.hoja().texto(3, importada), QStringLiteral("EXP-1"));
        traspaso().documento_proveedor.clear();
        guion().responder_modal([](QDialog&) { return 0; });
        f.abrir_documento(5, importada);
        guion().verificar();
        QCOMPARE(traspaso().documento_numero, QStringLiteral("X01"));
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("PI1"));
    }

    // Documents tied on issue date and control number, inserted out of their keys' order, with
    // inexact and negative stored amounts, an empty affected number and an import date: each row
    // holds its document's own values, sign included, at the two decimals it shows, to the last bit, in both
    // orders of the book, and on MariaDB the tied documents follow their keys (its plans gave them
    // in any order).
    void documentos_empatados_con_sus_cifras() {
        const QDate ago(2024, 8, 9);
        struct Empatada {
            const char* numero;
            double total, subtotal, tiva, tiva_adi;
            QVariant importacion;
        };
        const Empatada compras[] = {
            // (the decimals MariaDB's columns keep)
            {"T3", 1234.56789, 1000.1, 0.3, 0, QDate(2024, 8, 1)},
            {"T1", -116.25, -100.2, -16.05, 0.00001, QVariant()},
            {"T2", 9999999999.12345, 3.3, 1.33333, 0.07, QDate(2024, 7, 31)},
        };
        for (const Empatada& c : compras)
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", "FC"}, {"numero", c.numero}, {"codprov", "PI1"}, {"status", ""}, {"fecha_emision", ago},
                      {"fecha_declaracion", ago}, {"subtotal", c.subtotal}, {"total", c.total}, {"total_excento", 0},
                      {"tiva", c.tiva}, {"tiva_adi", c.tiva_adi}, {"piva", 16}, {"ncre", 0}, {"dpro", 0}, {"numcontrol", "EMP"},
                      {"nro_comp_iva", ""}, {"cod_expor", c.importacion.isNull() ? QVariant() : QVariant(QStringLiteral("P-1"))},
                      {"fecha_imp", c.importacion}, {"fecha_islr2", ago}});
        const auto revisar = [&](const Hoja& h, int primera) {
            QStringList orden;
            for (int f = primera; f < primera + 3; ++f) {
                const QString numero = h.texto(5, f);
                orden << numero;
                const Empatada* c = nullptr;
                for (const Empatada& x : compras)
                    if (numero == QLatin1String(x.numero)) c = &x;
                QVERIFY2(c, qPrintable(numero));
                QCOMPARE(h.texto(2, f), QStringLiteral("09/08/2024"));
                QCOMPARE(h.texto(6, f), QStringLiteral("EMP"));
                QCOMPARE(h.texto(10, f), QString());
                // exactly (QCOMPARE compares doubles loosely)
                QVERIFY(h.numero(11, f) == monto_libro(c->total));
                QVERIFY(h.numero(13, f) == monto_libro(c->subtotal));
                QVERIFY(h.numero(15, f) == monto_libro(c->tiva + c->tiva_adi));
                QCOMPARE(h.texto(24, f), c->importacion.isNull() ? QString() : c->importacion.toDate().toString(QStringLiteral("dd/MM/yyyy")));
            }
            if (!conexion().es_sqlite()) QCOMPARE(orden, (QStringList{QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")}));
        };
        Hoja h;
        h.set_columnas(27);
        QCOMPARE(listar_libro_compras_imp(h, QDate(2024, 8, 1), QDate(2024, 8, 31), QString(), false), 3);
        revisar(h, 10);
        Hoja v;
        v.set_columnas(27);
        QCOMPARE(listar_libro_compras_imp_por_comprobante(v, QDate(2024, 8, 1), QDate(2024, 8, 31), QString()), 3);
        revisar(v, 10);
    }

    // The rates read together are the ones read date by date: changes inside a month (one stored
    // with a time of day), two rows of one day (the later entered wins), an inexact and a Null
    // rate, a date before any rate, no date, a date already known, the letter "E".
    void tasas_leidas_juntas() {
        const struct {
            const char* letra;
            QVariant desde;
            QVariant valor;
        } tasas[] = {
            {"Q", QDate(2023, 1, 1), 9.0},
            {"Q", QDateTime(QDate(2023, 5, 10), QTime(15, 30)), 12.34567},
            {"Q", QDate(2023, 5, 20), 7.0},
            {"Q", QDate(2023, 5, 20), 7.5},
            {"Q", QDate(2023, 6, 1), QVariant()},
        };
        for (const auto& t : tasas) insertar(QStringLiteral("iva"), {{"Tipoiva", t.letra}, {"fechad", t.desde}, {"valor", t.valor}});
        QList<QDate> fechas{QDate(2022, 12, 31), QDate(2023, 5, 9), QDate(2023, 5, 10), QDate(2023, 5, 19),
                            QDate(2023, 5, 20), QDate(2023, 5, 20), QDate(2023, 6, 2), QDate(2023, 5, 11), QDate()};
        for (const char* letra : {"Q", "E"}) {
            QHash<QDate, double> leidas{{QDate(2023, 5, 11), -1.0}};
            leer_porcentajes_iva(QLatin1String(letra), fechas, leidas);
            QCOMPARE(leidas.size(), 8);
            QCOMPARE(leidas.value(QDate(2023, 5, 11)), -1.0);
            for (const QDate& f : fechas)
                if (f != QDate(2023, 5, 11))
                    QVERIFY2(leidas.value(f) == porcentaje_iva_vigente(QLatin1String(letra), f), qPrintable(f.toString()));
        }
        QCOMPARE(porcentaje_iva_vigente(QStringLiteral("Q"), QDate(2023, 5, 20)), 7.5);
        QVERIFY(porcentaje_iva_vigente(QStringLiteral("Q"), QDate(2023, 5, 10)) == 12.34567);
    }

    // The amounts, dates and texts of a "cifras" column read where they stand are the values the
    // variant of each text gives (to the bit): dates repeated, changed and empty at one place,
    // a date-time, numbers the plain reading refuses (blanks, a comma, an exponent, "inf", a
    // hexadecimal), fewer texts than names, a column of the statement beside them; the first row
    // all empty, before any date was read.
    void cifras_leidas_como_sus_valores() {
        const QStringList filas{
            QStringLiteral("||||"),
            QStringLiteral("2025-03-05|1144|-0.5|2025-03-05|abc"),
            QStringLiteral("2025-03-05|1e16|30.075||"),
            QStringLiteral("2024-02-29 10:00:00| 7 |abc|2025-03-05|x"),
            QStringLiteral("2025-03-05|||2025-03-06"),
            QStringLiteral("|1,5|-|2025-3-5|"),
            QStringLiteral("2025-03-05|0x10|inf|  2025-03-06 |\u00e9"),
            QStringLiteral("2025-03-05|1E-7|-0|2025-03-06|"),
        };
        QString sql;
        QVariantList valores;
        for (int i = 0; i < filas.size(); ++i) {
            sql += (i ? QStringLiteral(" UNION ALL ") : QString()) + QStringLiteral("SELECT %1 AS n, ? AS cifras").arg(i);
            valores << filas[i];
        }
        Recordset rs;
        rs.abrir(sql + QStringLiteral(" ORDER BY 1"), valores);
        const QStringList nombres{QStringLiteral("f1"), QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("f2"),
                                  QStringLiteral("t")};
        FilaCifras fila(rs, nombres);
        QCOMPARE(fila.posicion(QStringLiteral("n")), 0);
        int leidas = 0;
        for (; !rs.eof(); rs.siguiente(), ++leidas) {
            fila.leer();
            QCOMPARE(a_entero(fila.campo(0)), leidas);
            const QStringList piezas = filas[leidas].split(QLatin1Char('|'));
            for (int k = 0; k < nombres.size(); ++k) {
                const int p = fila.posicion(nombres[k]);
                const QVariant v(k < piezas.size() ? piezas[k] : QString());
                const QByteArray donde = QStringLiteral("fila %1 texto %2").arg(leidas).arg(k).toUtf8();
                QVERIFY2(std::bit_cast<quint64>(fila.numero(p)) == std::bit_cast<quint64>(a_doble(v)), donde.constData());
                QVERIFY2(fila.fecha(p) == a_fecha(v), donde.constData());
                QVERIFY2(fila.texto(p) == a_texto(v), donde.constData());
                QVERIFY2(fila.campo(p) == v, donde.constData());
            }
        }
        QCOMPARE(leidas, int(filas.size()));
    }
};

MORVEL_TEST_DB(PruebaLibroComprasImportacion)
#include "prueba_libro_compras_importacion.moc"
