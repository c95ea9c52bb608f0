// The formal-taxpayer and fiscal-machine sales books over a small month: three invoices of one
// day and machine (one annulled), a credit note stored with positive amounts, a fiscal delivery
// note, and a February invoice withheld in March; the lines in both views, the totals row, the
// sales summary with the IVA withheld per letter, and the forms' F5.

#include "core/hoja/hoja.h"
#include "core/negocio/declaracion_iva.h"
#include "core/rutinas/reportes.h"
#include "taxes/frm_libro_compras_imp.h"
#include "taxes/frm_libros_ventas_agrupados.h"
#include "taxes/libro_ventas_variantes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QTest>
#include <memory>
#include <stdexcept>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 3, 1), kHasta(2024, 3, 31);

struct Venta {
    const char* tipo_doc;
    int numero;
    const char* codcli;
    QDate emision;
    double subtotal, tiva, total, porc_ret_iva;
    QVariant fecha_iva;
    const char* status;
    const char* z;
    const char* z_impresora;  // the fiscal printer's Z counter in its reply, "" when not printed there
    const char* num_fact = nullptr;
};

void insertar_venta(const Venta& v) {
    const QString dirigido = *v.z_impresora ? QString(88, QLatin1Char('x')) + QLatin1String(v.z_impresora) : QStringLiteral("");
    insertar(QStringLiteral("encventa"),
             {{"tipo_doc", v.tipo_doc}, {"numero", v.numero}, {"tipo", v.codcli[0] == '1' ? "J" : "V"}, {"codcli", v.codcli},
              {"fecha_emision", v.emision},
              {"num_fact", v.num_fact ? QString::fromLatin1(v.num_fact) : QString::number(v.numero)},
              {"numcontrol", QString::number(v.numero)}, {"subtotal", v.subtotal}, {"texcenta", 0.0}, {"tiva", v.tiva},
              {"piva", 16.0}, {"total", v.total}, {"porc_ret_iva", v.porc_ret_iva}, {"porc_ret_islr", 0.0},
              {"fecha_iva", v.fecha_iva}, {"fecha_dec_iva", v.emision}, {"fecha_islr2", v.emision}, {"var_iva", 0},
              {"contado", 0}, {"inicial", 0}, {"biva_red", 0.0}, {"piva_red", 0.0}, {"tiva_red", 0.0}, {"descuento", 0.0},
              {"status", v.status}, {"nro_maquina", "Z1A"}, {"nro_fact_z", v.z}, {"dirigido", dirigido}, {"factor", 1.0}});
}

void tipo(const char* codigo, int nc, int ne) {
    insertar(QStringLiteral("tipo_doc"), {{"td_tipo", codigo}, {"td_desc", codigo}, {"td_venta", -1}, {"td_fiscal", -1},
                                          {"td_inventario", 0}, {"td_nc", nc}, {"td_nd", 0}, {"td_automatico", 0},
                                          {"td_pago", 0}, {"td_ne", ne}});
}

OpcionesLibroVentasAgrupado opciones(bool resumido, const QDate& desde = kDesde, const QDate& hasta = kHasta) {
    OpcionesLibroVentasAgrupado o;
    o.desde = desde;
    o.hasta = hasta;
    o.resumido = resumido;
    return o;
}

// The texts of the given columns of a row, joined by "|".
QString fila(const Hoja& h, int f, std::initializer_list<int> columnas) {
    QStringList t;
    for (int c : columnas) t << h.texto(c, f);
    return t.join(QLatin1Char('|'));
}

}  // namespace

class PruebaLibrosVentasAgrupados : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        vaciar({QStringLiteral("iva"), QStringLiteral("encventa")});
        insertar(QStringLiteral("iva"), {{"Tipoiva", "A"}, {"fechad", QDate(2020, 1, 1)}, {"valor", 16.0}});
        tipo("MF", 0, 0);
        tipo("MC", -1, 0);
        tipo("ME", 0, -1);
        insertar(QStringLiteral("clientes"), {{"tipo", "J"}, {"codigo", "111"}, {"razonsocial", "Comercial Uno"}});
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "222"}, {"razonsocial", "Pedro Pérez"}});
        const QDate mar5(2024, 3, 5);
        const Venta ventas[] = {
            {"MF", 1, "111", mar5, 100, 16, 116, 75, mar5, "PROCESADA", "12", "0041"},
            {"MF", 2, "222", mar5, 200, 32, 232, 0, {}, "PROCESADA", "12", "0041"},
            // annulled, with a withholding: counts zero everywhere
            {"MF", 3, "222", mar5, 50, 8, 58, 75, mar5, "ANULADO", "12", "0041"},
            // credit note stored positive, withheld in full
            {"MC", 4, "111", QDate(2024, 3, 8), 10, 1.6, 11.6, 100, QDate(2024, 3, 8), "PROCESADA", "13", ""},
            // fiscal delivery note
            {"ME", 6, "111", QDate(2024, 3, 9), 20, 3.2, 23.2, 0, {}, "PROCESADA", "13", ""},
            // February invoice withheld in March
            {"MF", 5, "222", QDate(2024, 2, 20), 50, 8, 58, 100, QDate(2024, 3, 2), "PROCESADA", "10", ""},
            // April: an invoice number that is no whole number
            {"MF", 7, "222", QDate(2024, 4, 3), 10, 1.6, 11.6, 0, {}, "PROCESADA", "1", "", "A-7"},
        };
        for (const Venta& v : ventas) insertar_venta(v);
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void contribuyente_formal() {
        Hoja h;
        QCOMPARE(llenar_libro_ventas_cf(h, opciones(true)), 3);
        QCOMPARE(h.texto(3, 7), QStringLiteral("Nombre ó Razón Social"));
        QCOMPARE(h.texto(5, 6), QStringLiteral("Factura"));
        QCOMPARE(h.texto(1, 4), QStringLiteral("LIBRO DE VENTAS Desde el 01/03/2024 Al 31/03/2024"));
        // One summarised line per day, type, rate, Z and machine; the annulled invoice keeps its
        // number in the range but adds nothing, the credit note lowers.
        QCOMPARE(fila(h, 9, {1, 2, 3, 4, 5, 6, 7}),
                 QStringLiteral("1|05/03/2024|Resumen deVentas Diarias|N/A|1|3|01 -Reg"));
        QCOMPARE_MONTO(h.numero(8, 9), 348);
        QCOMPARE_MONTO(h.numero(10, 9), 300);
        QCOMPARE_MONTO(h.numero(11, 9), 16);
        QCOMPARE_MONTO(h.numero(12, 9), 48);
        QCOMPARE(h.numero(14, 9), 0.0);
        QCOMPARE(fila(h, 10, {2, 5, 6}), QStringLiteral("08/03/2024|4|4"));
        QCOMPARE_MONTO(h.numero(8, 10), -11.6);
        QCOMPARE_MONTO(h.numero(12, 10), -1.6);
        QCOMPARE_MONTO(h.numero(8, 11), 23.2);
        // The totals row: label in column 6, sums of H, I, J, L, M, N; none for the rate.
        QCOMPARE(h.texto(6, 12), QStringLiteral("TOTALES:"));
        QCOMPARE(h.formula(8, 12), QStringLiteral("=SUM(H9:H11)"));
        QCOMPARE(h.formula(14, 12), QStringLiteral("=SUM(N9:N11)"));
        QVERIFY(!h.es_formula(11, 12));
        QCOMPARE_MONTO(h.numero(8, 12), 359.6);
        // The sales summary (delivery-note types included here): the general line with the IVA
        // withheld at letter A, the credit note lowering it and the annulled invoice left out.
        QCOMPARE(h.texto(3, 17), QStringLiteral("Ventas interna afectadas solo por alicuota general 16 %"));
        QCOMPARE_MONTO(h.numero(5, 17), 310);
        QCOMPARE_MONTO(h.numero(7, 17), 49.6);
        QCOMPARE_MONTO(h.numero(9, 17), 18.4);
        QVERIFY(h.bloqueada(1, 9));

        // Detailed: one line per client; the annulled invoice joins its client's line.
        Hoja d;
        QCOMPARE(llenar_libro_ventas_cf(d, opciones(false)), 4);
        QCOMPARE(fila(d, 9, {3, 5, 6}), QStringLiteral("Comercial Uno|1|1"));
        QCOMPARE(fila(d, 10, {3, 5, 6}), QStringLiteral("Pedro Pérez|2|3"));
        QCOMPARE_MONTO(d.numero(8, 10), 232);
    }

    void maquina_fiscal() {
        Hoja h;
        QCOMPARE(llenar_libro_ventas_mf(h, opciones(true)), 4);
        QCOMPARE(h.texto(4, 7), QStringLiteral("Nombre o Razón Social"));
        // The earlier document withheld in the month first: its own Z, only the withholding.
        QCOMPARE(fila(h, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}),
                 QStringLiteral("1|20/02/2024|Z1A|Pedro Pérez|222|0010|5|5|01 -Reg"));
        QCOMPARE(h.numero(10, 9), 0.0);
        QCOMPARE(h.numero(14, 9), 0.0);
        QCOMPARE_MONTO(h.numero(16, 9), 8);
        // Summarised sales: the final consumer, the Z after the printer's counter.
        QCOMPARE(fila(h, 10, {2, 3, 4, 5, 6, 7, 8}), QStringLiteral("05/03/2024|Z1A|CONTRIBUYENTE FINAL|S/R|0042|1|3"));
        QCOMPARE_MONTO(h.numero(10, 10), 348);
        QCOMPARE_MONTO(h.numero(16, 10), 12);
        QCOMPARE(h.numero(15, 10), 0.0);
        // Not printed on the fiscal printer: Z "0001"; the credit note lowers, its withholding too.
        QCOMPARE(fila(h, 11, {6, 7}), QStringLiteral("0001|4"));
        QCOMPARE_MONTO(h.numero(10, 11), -11.6);
        QCOMPARE_MONTO(h.numero(16, 11), -1.6);
        QCOMPARE(h.texto(8, 13), QStringLiteral("TOTALES:"));
        QCOMPARE(h.formula(16, 13), QStringLiteral("=SUM(P9:P12)"));
        QCOMPARE_MONTO(h.numero(16, 13), 18.4);
        QCOMPARE_MONTO(h.numero(10, 13), 359.6);
        QVERIFY(!h.es_formula(13, 13));
        // The summary leaves delivery-note types out.
        QCOMPARE_MONTO(h.numero(5, 18), 290);
        QCOMPARE_MONTO(h.numero(9, 18), 18.4);

        // Detailed: one line per document, with its client and its own Z.
        Hoja d;
        QCOMPARE(llenar_libro_ventas_mf(d, opciones(false)), 6);
        QCOMPARE(fila(d, 10, {4, 5, 6, 7, 8}), QStringLiteral("Comercial Uno|111|0012|1|1"));
        QCOMPARE(fila(d, 12, {4, 7}), QStringLiteral("Pedro Pérez|3"));
        QCOMPARE(d.numero(10, 12), 0.0);
        QCOMPARE(d.numero(16, 12), 0.0);
    }

    void periodo_vacio_y_numero_invalido() {
        Hoja h;
        QCOMPARE(llenar_libro_ventas_cf(h, opciones(true, QDate(2024, 5, 1), QDate(2024, 5, 31))), 0);
        QCOMPARE(h.texto(6, 9), QStringLiteral("TOTALES:"));
        QCOMPARE(h.numero(8, 9), 0.0);
        Hoja m;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 llenar_libro_ventas_mf(m, opciones(false, QDate(2024, 4, 1), QDate(2024, 4, 30))));
    }

    void retenido_por_letra() {
        // As stored (other callers) and as the books count it.
        QCOMPARE_MONTO(total_iva_declaracion_mes(1, kDesde, false, kHasta, QStringLiteral("A")), 27.6);
        QCOMPARE_MONTO(total_retenido_libro_mes(1, kDesde, kHasta, QStringLiteral("A")), 18.4);
    }

    void formularios_f5() {
        FrmLibroVentasCF cf;
        QVERIFY(cf.ChkResumido->isChecked());
        QVERIFY(!cf.chkCompras->isChecked());
        cf.DTPDesde->setDate(kDesde);
        cf.DTPHasta->setDate(kHasta);
        QTest::keyClick(&cf, Qt::Key_F5);
        QCOMPARE(cf.hoja().texto(3, 9), QStringLiteral("Resumen deVentas Diarias"));
        QCOMPARE(cf.hoja().texto(6, 12), QStringLiteral("TOTALES:"));

        FrmLibroVentasMF mf;
        QCOMPARE(mf.hoja().texto(1, 4), QStringLiteral("LIBRO DE VENTAS "));
        mf.DTPDesde->setDate(kDesde);
        mf.DTPHasta->setDate(kHasta);
        mf.chkCompras->setChecked(true);
        QTest::keyClick(&mf, Qt::Key_F5);
        QCOMPARE(mf.hoja().texto(6, 10), QStringLiteral("0042"));
        // With the purchases summary: its block follows the sales block.
        bool compras = false;
        for (int f = 19; f <= mf.hoja().filas(); ++f)
            compras = compras || mf.hoja().texto(3, f) == QStringLiteral("TOTAL COMPRAS INTERNAS EXENTAS:");
        QVERIFY(compras);

        // Becoming active, each book sets the left and bottom margins and keeps the other two.
        for (QWidget* libro : {static_cast<QWidget*>(&cf), static_cast<QWidget*>(&mf)}) {
            margenes_impresion() = MargenesImpresion{10, 20, 30, 40};
            QEvent activa(QEvent::WindowActivate);
            QCoreApplication::sendEvent(libro, &activa);
            const MargenesImpresion& m = margenes_impresion();
            QCOMPARE(QList<long>({m.izquierdo, m.derecho, m.superior, m.inferior}), QList<long>({1000, 20, 30, 1000}));
        }
        margenes_impresion() = MargenesImpresion{};
    }

    // The purchases block's import line: the two sales books take the imports' IVA with their
    // additional IVA, counted once (an import's additional IVA is outside its tiva, that of lines
    // at the additional rate whose base was kept inside it); the import purchase book its tiva.
    void iva_de_las_importaciones_en_el_resumen_de_compras() {
        insertar(QStringLiteral("proveedor"), {{"codprov", "PI1"}, {"tipo", "J"}, {"codigo", "999"}, {"nombre", "Importador"}});
        const QDate mar(2024, 3, 12);
        const struct {
            const char* numero;
            double subtotal, tiva, biva_adi, tiva_adi;
        } importaciones[] = {{"I1", 1000, 160, 0, 150}, {"I2", 500, 155, 500, 75}};
        for (const auto& i : importaciones)
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", "MF"}, {"numero", i.numero}, {"codprov", "PI1"}, {"status", ""}, {"fecha_emision", mar},
                      {"fecha_declaracion", mar}, {"subtotal", i.subtotal}, {"total", i.subtotal + i.tiva + i.tiva_adi},
                      {"total_excento", 0}, {"tiva", i.tiva}, {"piva", 16}, {"piva_red", 0}, {"biva_red", 0}, {"tiva_red", 0},
                      {"piva_adi", 15}, {"biva_adi", i.biva_adi}, {"tiva_adi", i.tiva_adi}, {"descuento", 0}, {"ncre", 0},
                      {"dpro", 0}, {"numcontrol", i.numero}, {"nro_comp_iva", ""}, {"porc_ret_iva", 0},
                      {"cod_expor", QStringLiteral("DUA-") + QLatin1String(i.numero)}, {"fecha_islr2", mar}});
        const auto importacion = [](const Hoja& h, int etiqueta) {
            for (int f = 9; f <= h.filas(); ++f)
                if (h.texto(etiqueta, f) == QLatin1String("COMPRAS DE IMPORTACION"))
                    return std::pair{h.numero(etiqueta + 2, f), h.numero(etiqueta + 4, f)};
            return std::pair{-1.0, -1.0};
        };
        OpcionesLibroVentasAgrupado o = opciones(true);
        o.compras = true;
        Hoja cf, mf;
        llenar_libro_ventas_cf(cf, o);
        llenar_libro_ventas_mf(mf, o);
        FrmLibroComprasImp imp;
        imp.DTPDesde->setDate(kDesde);
        imp.DTPHasta->setDate(kHasta);
        QTest::keyClick(&imp, Qt::Key_F5);
        const struct {
            const char* libro;
            std::pair<double, double> linea;
            double iva;
        } casos[] = {{"formal", importacion(cf, 3), 160 + 150 + 155},
                     {"maquina", importacion(mf, 3), 160 + 150 + 155},
                     {"importacion", importacion(imp.hoja(), 4), 160 + 155}};
        for (const auto& c : casos) {
            QVERIFY2(igual(c.linea.first, 1500), c.libro);
            QVERIFY2(igual(c.linea.second, c.iva), c.libro);
        }
    }
};

MORVEL_TEST_DB(PruebaLibrosVentasAgrupados)
#include "prueba_libros_ventas_agrupados.moc"
