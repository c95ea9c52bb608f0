// A sale and a purchase with lines at the general (16 %), the reduced (8 %) and the additional
// (31 %) rate, an exempt amount and a credit note of each, and an annulled sale: every sales and
// purchase book, their summaries, the consolidated IVA, the withholding summaries, the IVA
// withholding voucher and file show each part under its own rate and label, and add up to the
// documents' totals.

#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/libros_fiscales.h"
#include "taxes/archivo_retenciones_iva.h"
#include "taxes/comprobantes_retencion.h"
#include "taxes/consolidado_iva.h"
#include "taxes/frm_libro_compras_imp.h"
#include "taxes/libro_compras.h"
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_ventas.h"
#include "taxes/libro_ventas_terceros.h"
#include "taxes/libro_ventas_variantes.h"
#include "taxes/resumen_retenciones_iva.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/taxes/apoyo_libros.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 3, 1), kHasta(2024, 3, 31);

// The parts of the mixed documents: exempt 10; general 100 at 16 (16); reduced 50 at 8 (4);
// additional 20 at 31 (6,20); withheld at 75 %: 12 + 3 + 4,65. Their credit notes: general 10
// (1,60) and reduced 5 (0,40).
constexpr double kTotal = 206.2, kTotalNota = 17;

void venta(int numero, const char* tipo_doc, const char* status, double subtotal, double exento, double tiva,
           double biva_red, double tiva_red, double biva_adi, double tiva_adi, double total, bool retenida) {
    insertar(QStringLiteral("encventa"),
             {{"tipo_doc", tipo_doc}, {"numero", numero}, {"tipo", "J"}, {"codcli", "111"}, {"fecha_emision", QDate(2024, 3, 5)},
              {"num_fact", QString::number(numero)}, {"numcontrol", numero},
              {"subtotal", subtotal}, {"texcenta", exento}, {"tiva", tiva}, {"piva", 16.0}, {"total", total},
              {"biva_red", biva_red}, {"piva_red", biva_red != 0 ? 8.0 : 0.0}, {"tiva_red", tiva_red}, {"biva_adi", biva_adi},
              {"piva_adi", biva_adi != 0 ? 31.0 : 0.0}, {"tiva_adi", tiva_adi}, {"porc_ret_iva", retenida ? 75.0 : 0.0},
              {"porc_ret_islr", 0.0}, {"ret_iva", 71}, {"fecha_iva", retenida ? QVariant(QDate(2024, 3, 6)) : QVariant()},
              {"nro_comp_iva", retenida ? QStringLiteral("20240300000001") : QString()}, {"fecha_dec_iva", QDate(2024, 3, 6)},
              {"fecha_islr2", QDate(2024, 3, 5)}, {"var_iva", 0}, {"contado", 0}, {"inicial", 0}, {"status", status},
              {"descuento", 0.0}, {"factor", 1.0}, {"tipo_doca", numero == 2 ? "MF" : ""}, {"numeroa", numero == 2 ? 1 : 0},
              {"nro_maquina", "Z1"}, {"nro_fact_z", "7"}, {"dirigido", ""}, {"vendedor", 1}});
}

void compra(const char* tipo_doc, const char* numero, double subtotal, double exento, double tiva, double biva_red,
            double tiva_red, double biva_adi, double tiva_adi, double total, bool retenida) {
    insertar(QStringLiteral("enccompra"),
             {{"tipo_doc", tipo_doc}, {"numero", numero}, {"codprov", "P1"}, {"tipo", "J"}, {"codcli", "301"},
              {"fecha_emision", QDate(2024, 3, 6)}, {"fecha_declaracion", QDate(2024, 3, 6)},
              {"numcontrol", QStringLiteral("00-") + QLatin1String(numero)}, {"subtotal", subtotal}, {"total_excento", exento},
              {"tiva", tiva}, {"piva", 16.0}, {"total", total}, {"biva_red", biva_red}, {"piva_red", biva_red != 0 ? 8.0 : 0.0},
              {"tiva_red", tiva_red}, {"biva_adi", biva_adi}, {"piva_adi", biva_adi != 0 ? 31.0 : 0.0}, {"tiva_adi", tiva_adi},
              {"porc_ret_iva", retenida ? 75.0 : 0.0}, {"porc_ret_islr", 0.0}, {"ret_iva", 71},
              {"fecha_iva", retenida ? QVariant(QDate(2024, 3, 6)) : QVariant()},
              {"nro_comp_iva", retenida ? QStringLiteral("20240300000007") : QString()}, {"ncre", 0}, {"dpro", 0},
              {"cod_exped", ""}, {"cod_expor", ""}, {"factor", 1.0}, {"numeroa", retenida ? "" : "F-1"},
              {"status", "PROCESADO"}, {"fecha_islr2", QDate(2024, 3, 6)}, {"total_islr", 0.0}, {"total_islr2", 0.0},
              {"porc_ret_islr2", 0.0}, {"ret_stndo", 0.0}, {"ret_stndo2", 0.0}, {"dolar", 0.0}});
}

void renglon_compra(const char* numero, const char* letra, double precio, double porc) {
    sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, tipo_iva, cantidad, precio, porc_iva) "
                       "VALUES ('KF', ?, 'P1', NULL, ?, 1, ?, ?)"),
        {QString::fromLatin1(numero), QString::fromLatin1(letra), precio, porc});
}

// A book row: base, rate and IVA in three columns from `c`.
void parte(const Hoja& h, int f, int c, double base, double tasa, double iva) {
    QCOMPARE_MONTO(h.numero(c, f), base);
    QCOMPARE_MONTO(h.numero(c + 1, f), tasa);
    QCOMPARE_MONTO(h.numero(c + 2, f), iva);
}

}  // namespace

class PruebaLibrosTasasMixtas : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("iva"), QStringLiteral("encventa"), QStringLiteral("enccompra"), QStringLiteral("rencompra"),
                QStringLiteral("factura_igtf"), QStringLiteral("ret_anuladas"), QStringLiteral("consolidado")});
        for (const auto& [letra, valor] : {std::pair{"A", 16.0}, std::pair{"B", 8.0}, std::pair{"C", 31.0}})
            insertar(QStringLiteral("iva"), {{"Tipoiva", letra}, {"fechad", QDate(2020, 1, 1)}, {"valor", valor}});
        for (const auto& [codigo, venta, nc] : {std::tuple{"MF", -1, 0}, std::tuple{"MC", -1, -1}, std::tuple{"KF", 0, 0},
                                                std::tuple{"KC", 0, -1}})
            insertar(QStringLiteral("tipo_doc"), {{"td_tipo", codigo}, {"td_desc", codigo}, {"td_venta", venta}, {"td_fiscal", -1},
                                                  {"td_inventario", 0}, {"td_nc", nc}, {"td_nd", 0}, {"td_automatico", 0},
                                                  {"td_pago", 0}, {"td_ne", 0}});
        insertar(QStringLiteral("ret_iva"), {{"ret_id", 71}, {"ret_descripcion", "Retención 75%"}, {"ret_porc", 75.0}});
        insertar(QStringLiteral("clientes"), {{"tipo", "J"}, {"codigo", "111"}, {"razonsocial", "Comercial Uno"}, {"nombre", "Comercial Uno"}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "P1"}, {"tipo", "J"}, {"codigo", "301"}, {"nombre", "Distribuidora Sur"}});
        venta(1, "MF", "PROCESADA", 170, 10, 26.2, 50, 4, 20, 6.2, kTotal, true);
        venta(2, "MC", "PROCESADA", 15, 0, 2, 5, 0.4, 0, 0, kTotalNota, false);
        venta(3, "MF", "ANULADO", 170, 10, 26.2, 50, 4, 20, 6.2, kTotal, false);
        compra("KF", "F-1", 180, 10, 26.2, 50, 4, 20, 6.2, kTotal, true);
        compra("KC", "N-1", 15, 0, 2, 5, 0.4, 0, 0, kTotalNota, false);
        renglon_compra("F-1", "A", 100, 16);
        renglon_compra("F-1", "B", 50, 8);
        renglon_compra("F-1", "C", 20, 31);
        renglon_compra("F-1", "E", 10, 0);
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The rate rows of the books' summaries are named by the letters of their rates.
    void renglones_del_resumen() {
        preparar_resumen_libro_ventas();
        QStringList etiquetas;
        for (const RenglonResumenLibro& r : resumen_libro_fiscal()) etiquetas << r.etiqueta;
        QCOMPARE(etiquetas, (QStringList{QStringLiteral("TOTAL VENTAS INTERNAS EXENTAS:"), kVentasAdicional, kVentasGeneral,
                                         kVentasReducida, QString()}));
        preparar_resumen_libro_compras_simple();
        etiquetas.clear();
        for (const RenglonResumenLibro& r : resumen_libro_fiscal()) etiquetas << r.etiqueta;
        QCOMPARE(etiquetas.mid(4), (QStringList{kComprasTasa31, kComprasGeneral, kComprasTasa8, QString()}));
    }

    // The legal sales book in both orders: the document's three parts on three rows, the credit
    // note's two lowering them, the annulled invoice at zero; the summary by rate; with the
    // purchases' summary below it.
    void libro_de_ventas() {
        for (const bool por_comprobante : {false, true}) {
            Hoja h;
            llenar_libro_ventas_periodo(h, kDesde, kHasta, por_comprobante);
            QCOMPARE(h.texto(5, 9), QStringLiteral("000001"));
            QCOMPARE_MONTO(h.numero(12, 9), kTotal);
            QCOMPARE_MONTO(h.numero(13, 9), 10);
            parte(h, 9, 14, 100, 16, 16);
            parte(h, 10, 14, 20, 31, 6.2);
            parte(h, 11, 14, 50, 8, 4);
            QCOMPARE(h.texto(5, 10), QString());  // the parts' rows carry no document
            QCOMPARE_MONTO(h.numero(12, 10), 0);
            if (!por_comprobante) {
                QCOMPARE_MONTO(h.numero(17, 9), 12);
                QCOMPARE_MONTO(h.numero(17, 10), 4.65);
                QCOMPARE_MONTO(h.numero(17, 11), 3);
            }
            QCOMPARE(h.texto(8, 12), QStringLiteral("000002"));
            parte(h, 12, 14, -10, 16, -1.6);
            parte(h, 13, 14, -5, 8, -0.4);
            for (int f = 14; f <= 16; ++f) QCOMPARE_MONTO(h.numero(14, f) + h.numero(16, f), 0);  // annulled
            const int totales = fila_de(h, 10, QStringLiteral("TOTALES:"));
            QVERIFY(totales > 0);
            QCOMPARE_MONTO(h.numero(12, totales), kTotal - kTotalNota);
            QCOMPARE_MONTO(h.numero(13, totales), 10);
            QCOMPARE_MONTO(h.numero(14, totales), 155);
            QCOMPARE_MONTO(h.numero(16, totales), 24.2);
            QCOMPARE_MONTO(h.numero(17, totales), 19.65);
            linea_resumen(h, 6, QStringLiteral("TOTAL VENTAS INTERNAS EXENTAS:"), 10, 0, 0);
            linea_resumen(h, 6, kVentasGeneral, 90, 14.4, 12);
            linea_resumen(h, 6, kVentasReducida, 45, 3.6, 3);
            linea_resumen(h, 6, kVentasAdicional, 20, 6.2, 4.65);
            linea_resumen(h, 6, QStringLiteral("TOTAL GENERAL"), 165, 24.2, 19.65);
            // the purchases' summary, each part under its rate as the purchase book counts it
            const int compras = fila_de(h, 4, QStringLiteral("TOTAL COMPRAS INTERNAS EXENTAS:"));
            QVERIFY(compras > 0);
            linea_resumen(h, 6, kComprasGeneral, 90, 14.4, 12, compras);
            linea_resumen(h, 6, kComprasTasa8, 45, 3.6, 3, compras);
            linea_resumen(h, 6, kComprasTasa31, 20, 6.2, 4.65, compras);
            linea_resumen(h, 6, QStringLiteral("TOTAL GENERAL"), 165, 24.2, 19.65, compras);
        }
    }

    // The national purchase book in both orders, its summary read back from its rows in both
    // layouts, and the sales' summary below it.
    void libro_de_compras() {
        OpcionesLibroCompras o;
        o.desde = kDesde;
        o.hasta = kHasta;
        {
            Hoja h;
            QCOMPARE(llenar_libro_compras(h, o), 2);
            parte(h, 10, 13, 100, 16, 16);
            parte(h, 11, 13, 20, 31, 6.2);
            parte(h, 12, 13, 50, 8, 4);
            QCOMPARE_MONTO(h.numero(20, 10), 12);
            QCOMPARE_MONTO(h.numero(20, 11), 4.65);
            QCOMPARE_MONTO(h.numero(20, 12), 3);
            parte(h, 13, 13, -10, 16, -1.6);
            parte(h, 14, 13, -5, 8, -0.4);
            QCOMPARE(h.texto(9, 15), QStringLiteral("TOTALES:"));
            QCOMPARE_MONTO(h.numero(11, 15), kTotal - kTotalNota);
            QCOMPARE_MONTO(h.numero(12, 15) + h.numero(13, 15), 165);
            QCOMPARE_MONTO(h.numero(15, 15), 24.2);
            for (const bool seniat : {false, true}) {
                Hoja r;
                llenar_libro_compras(r, o);
                seniat ? preparar_resumen_libro_compras_simple() : preparar_resumen_libro_compras();
                acumular_resumen_desde_grilla(r, seniat);
                agregar_resumen_libro_iva(r, 6, QStringLiteral("COMPRAS"));
                const int desde = 16;
                linea_resumen(r, 6, kComprasGeneral, 90, 14.4, 12, desde);
                linea_resumen(r, 6, kComprasTasa8, 45, 3.6, 3, desde);
                linea_resumen(r, 6, kComprasTasa31, 20, 6.2, 4.65, desde);
                linea_resumen(r, 6, QStringLiteral("TOTAL GENERAL"), 165, 24.2, 19.65, desde);
            }
            agregar_resumen_ventas_libro_compras(h, kDesde, kHasta, 0, false);
            linea_resumen(h, 6, kVentasGeneral, 90, 14.4, 12);
            linea_resumen(h, 6, kVentasReducida, 45, 3.6, 3);
            linea_resumen(h, 6, kVentasAdicional, 20, 6.2, 4.65);
        }
        {
            // By voucher: the documents, then the voucher's rows, one per rate of its lines, each
            // withholding on its own rate; the summary counts the parts once.
            Hoja h;
            llenar_libro_compras_por_comprobante(h, o);
            preparar_resumen_libro_compras();
            acumular_resumen_desde_grilla(h, false);
            agregar_resumen_libro_iva(h, 6, QStringLiteral("COMPRAS"));
            const int totales = fila_de(h, 9, QStringLiteral("TOTALES:"));
            QVERIFY(totales > 0);
            QCOMPARE_MONTO(h.numero(15, totales), 24.2);
            linea_resumen(h, 6, kComprasGeneral, 90, 14.4, 12, totales);
            linea_resumen(h, 6, kComprasTasa8, 45, 3.6, 3, totales);
            linea_resumen(h, 6, kComprasTasa31, 20, 6.2, 4.65, totales);
            linea_resumen(h, 6, QStringLiteral("TOTAL GENERAL"), 165, 24.2, 19.65, totales);
        }
    }

    // The formal-taxpayer and fiscal-machine books: a line per document and rate; the summary
    // blocks of the sales and of the purchases with their reduced and additional lines, totals
    // equal to the documents'.
    void libros_agrupados() {
        for (const bool maquina : {false, true}) {
            Hoja h;
            OpcionesLibroVentasAgrupado o;
            o.desde = kDesde;
            o.hasta = kHasta;
            o.resumido = false;
            o.compras = true;
            maquina ? llenar_libro_ventas_mf(h, o) : llenar_libro_ventas_cf(h, o);
            const int c = maquina ? 12 : 10;  // base, rate, IVA
            double base = 0, iva = 0;
            int con_tasa[3] = {0, 0, 0};
            const int totales = fila_de(h, c - 4, QStringLiteral("TOTALES:"));
            QVERIFY(totales > 9);
            for (int f = 9; f < totales; ++f) {
                base += h.numero(c, f);
                iva += h.numero(c + 2, f);
                const double t = h.numero(c + 1, f);
                if (t == 16 && h.numero(c, f) == 100) ++con_tasa[0];
                if (t == 8 && h.numero(c, f) == 50) ++con_tasa[1];
                if (t == 31 && h.numero(c, f) == 20) ++con_tasa[2];
            }
            QCOMPARE(con_tasa[0] * 100 + con_tasa[1] * 10 + con_tasa[2], 111);
            QCOMPARE_MONTO(base, 155);
            QCOMPARE_MONTO(iva, 24.2);
            QCOMPARE_MONTO(h.numero(c - 2, totales), kTotal - kTotalNota);
            linea_resumen(h, 5, QStringLiteral("Ventas interna afectadas solo por alicuota general 16 %"), 90, 14.4, 12);
            linea_resumen(h, 5, QStringLiteral("Ventas afectadas solo por alicuota reducida 8 %"), 45, 3.6, 3);
            linea_resumen(h, 5, QStringLiteral("Ventas interna afectadas por alicuota general mas alicuota adicional 31 %"), 20,
                          6.2, 4.65);
            linea_resumen(h, 5, QStringLiteral("TOTAL GENERAL"), 165, 24.2, 19.65);
            const int compras = fila_de(h, 3, QStringLiteral("TOTAL COMPRAS INTERNAS EXENTAS:"));
            QVERIFY(compras > 0);
            linea_resumen(h, 5, QStringLiteral("Compras interna afectadas solo por alicuota general 16 %"), 90, 14.4, 12, compras);
            linea_resumen(h, 5, QStringLiteral("Compras afectadas solo por alicuota reducida 8 %"), 45, 3.6, 3, compras);
            linea_resumen(h, 5, QStringLiteral("Compras interna afectadas por alicuota general mas alicuota adicional 31 %"), 20,
                          6.2, 4.65, compras);
            linea_resumen(h, 5, QStringLiteral("TOTAL GENERAL"), 165, 24.2, 19.65, compras);
        }
    }

    // The third-party book: its parts on rows of their own; the summary's own-sales lines by rate.
    void libro_de_terceros() {
        Hoja h;
        escribir_encabezado_libro_ventas_terceros(h);
        const ResultadoLibroTerceros r = listar_libro_ventas_terceros(h, kDesde, kHasta, QString());
        parte(h, 9, 13, 100, 16, 16);
        parte(h, 10, 13, 20, 31, 6.2);
        parte(h, 11, 13, 50, 8, 4);
        QCOMPARE_MONTO(r.totales.base_propia, 155);
        QCOMPARE_MONTO(r.totales.iva_propio, 24.2);
        const std::vector<LineaResumenTerceros> l =
            lineas_resumen_ventas_terceros(r.totales, QStringLiteral("VENTAS"), QStringLiteral("Ventas"), 16);
        const auto linea = [&](const QString& etiqueta, double base, double iva, double retenido) {
            for (const LineaResumenTerceros& x : l)
                if (x.etiqueta == etiqueta) {
                    QCOMPARE_MONTO(x.base, base);
                    QCOMPARE_MONTO(x.iva, iva);
                    QCOMPARE_MONTO(x.retenido, retenido);
                    return;
                }
            QFAIL(qPrintable(etiqueta));
        };
        // every rate of the own sales in their one line, as the book's own columns add them
        QCOMPARE(l.size(), size_t(5));
        linea(QStringLiteral("Ventas interna afectadas solo por alicuota general 16 %"), 155, 24.2, 19.65);
        linea(QStringLiteral("Ventas quelvora terceros "), 0, 0, 0);
        linea(QStringLiteral("TOTAL GENERAL"), 165, 24.2, 19.65);
        // the purchases' block of that book
        resumen_libro_ventas_terceros(h, l, QStringLiteral("VENTAS"), 6);
        const int desde = h.filas() + 1;
        SumasResumenLibro importaciones;
        const SumasResumenLibro compras = sumas_compras_libro_terceros(kDesde, kHasta, importaciones);
        escribir_resumen_libro_fiscal(h, QStringLiteral("COMPRAS"), QStringLiteral("Compras"), kDesde, 1, 6, kHasta, 0, compras,
                                      importaciones);
        linea_resumen(h, 6, QStringLiteral("Compras interna afectadas solo por alicuota general 16 %"), 90, 14.4, 12, desde);
        linea_resumen(h, 6, QStringLiteral("Compras afectadas solo por alicuota reducida 8 %"), 45, 3.6, 3, desde);
        linea_resumen(h, 6, QStringLiteral("Compras interna afectadas por alicuota general mas alicuota adicional 31 %"), 20, 6.2,
                      4.65, desde);
        linea_resumen(h, 6, QStringLiteral("TOTAL GENERAL"), 165, 24.2, 19.65, desde);
    }

    // The import purchase book lists the national purchase's parts on rows of their own.
    void libro_de_importaciones() {
        Hoja h;
        listar_libro_compras_imp(h, kDesde, kHasta, QString(), false);
        int partes = 0;
        double base = 0, iva = 0;
        for (int f = 10; f <= h.filas(); ++f) {
            if (h.texto(9, f) == QStringLiteral("TOTALES:")) break;
            base += h.numero(13, f);
            iva += h.numero(15, f);
            const double t = h.numero(14, f), b = h.numero(13, f);
            partes += (t == 16 && b == 100) + (t == 31 && b == 20) + (t == 8 && b == 50);
        }
        QCOMPARE(partes, 3);
        QCOMPARE_MONTO(base, 155);
        QCOMPARE_MONTO(iva, 24.2);
    }

    // The import book's sales block: the sales' part at the additional rate stays in their
    // general line (no line of its own); its withheld IVA is in the total.
    void resumen_de_ventas_del_libro_de_importaciones() {
        FrmLibroComprasImp f;
        f.DTPDesde->setDate(kDesde);
        f.DTPHasta->setDate(kHasta);
        f.chkVentas->setChecked(true);
        QTest::keyClick(&f, Qt::Key_F5);
        const Hoja& h = f.hoja();
        const int ventas = fila_de(h, 8, QStringLiteral("DÉBITO FISCAL"));
        QVERIFY(ventas > 0);
        linea_resumen(h, 6, QStringLiteral("Ventas interna afectadas solo por alicuota general 16 %"), 110, 20.6, 12, ventas);
        QCOMPARE(fila_de(h, 4, QStringLiteral("Ventas interna afectadas por alicuota general mas alicuota adicional 31 %"), ventas), 0);
        linea_resumen(h, 6, QStringLiteral("TOTAL GENERAL"), 165, 24.2, 19.65, ventas);
    }

    // The consolidated IVA and the IVA withheld by class.
    void consolidado_y_retenciones_por_clase() {
        const CifrasConsolidado c = calcular_cifras_consolidado(kDesde, kHasta, true);
        QCOMPARE_MONTO(c.g9, 10);
        QCOMPARE_MONTO(c.g11, 110);  // the additional part stays in line 3
        QCOMPARE_MONTO(c.i11, 20.6);
        QCOMPARE_MONTO(c.g13, 45);
        QCOMPARE_MONTO(c.i13, 3.6);
        QCOMPARE_MONTO(c.g24, 90);
        QCOMPARE_MONTO(c.i24, 14.4);
        QCOMPARE_MONTO(c.g25, 20);
        QCOMPARE_MONTO(c.i25, 6.2);
        QCOMPARE_MONTO(c.g26, 45);
        QCOMPARE_MONTO(c.i26, 3.6);
        for (const int libro : {1, 0}) {
            QCOMPARE_MONTO(total_iva_declaracion_mes(libro, kDesde, false, kHasta, QStringLiteral("A")), 12);
            QCOMPARE_MONTO(total_iva_declaracion_mes(libro, kDesde, false, kHasta, QStringLiteral("B")), 3);
            QCOMPARE_MONTO(total_iva_declaracion_mes(libro, kDesde, false, kHasta, QStringLiteral("C")), 4.65);
        }
        // the general part of every document as stored (the declaration's own count)
        QCOMPARE_MONTO(total_iva_declaracion_mes(1, kDesde, true, kHasta, QStringLiteral("A")), 16 + 1.6 + 16);
        QCOMPARE_MONTO(total_iva_declaracion_mes(1, kDesde, true, kHasta, QStringLiteral("B")), 4 + 0.4 + 4);
    }

    // The withholding summaries, the purchase's IVA voucher and the IVA withholding file: a row
    // per rate, the additional rate counted once.
    void retenciones() {
        Conexion& c = conexion();
        for (const bool compras : {false, true}) {
            FiltroResumenIva f;
            f.compras = compras;
            f.desde = kDesde;
            f.hasta = kHasta;
            const ResumenIva r = leer_resumen_retenciones_iva(c, f);
            QMap<double, double> por_tasa;
            for (const FilaResumenIva& x : r.filas) por_tasa[x.porc_iva] += x.retenido;
            QCOMPARE(por_tasa.keys(), (QList<double>{8, 16, 31}));
            QCOMPARE_MONTO(por_tasa[16], 12);
            QCOMPARE_MONTO(por_tasa[8], 3);
            QCOMPARE_MONTO(por_tasa[31], 4.65);
            QCOMPARE_MONTO(r.total, 19.65);
        }
        Hoja h;
        const ResultadoComprobante v = llenar_comprobante_iva(c, h, {QStringLiteral("P1"), QStringLiteral("20240300000007")});
        QCOMPARE(v.lineas, 3);
        parte(h, 22, 12, 100, 16, 16);
        parte(h, 23, 12, 20, 31, 6.2);
        parte(h, 24, 12, 50, 8, 4);
        QCOMPARE_MONTO(h.numero(11, 22), 10);
        QCOMPARE_MONTO(v.total_documentos, kTotal);
        QCOMPARE_MONTO(v.total_base, 170);
        QCOMPARE_MONTO(v.total_iva, 26.2);
        QCOMPARE_MONTO(v.total_retenido, 19.65);
        // what is owed: the total less the IVA withheld, the additional rate's counted once
        QCOMPARE_MONTO(v.total_a_pagar, kTotal - 19.65);

        QTemporaryDir dir;
        const ArchivoRetencionesIva a = escribir_archivo_retenciones_iva(c, kDesde, kHasta, dir.path(), QStringLiteral("J401234567"));
        QVERIFY2(a.correcto, qPrintable(a.error));
        QStringList tasas;
        double retenido = 0;
        for (const QString& l : a.lineas) {
            const QStringList campos = l.split(QLatin1Char('\t'));
            tasas << campos.value(14).trimmed();
            retenido += campos.value(10).trimmed().toDouble();
        }
        tasas.sort();
        QCOMPARE(tasas, (QStringList{QStringLiteral("16"), QStringLiteral("31"), QStringLiteral("8")}));
        QCOMPARE_MONTO(retenido, 19.65);
    }
};

MORVEL_TEST_DB(PruebaLibrosTasasMixtas)
#include "prueba_libros_tasas_mixtas.moc"
