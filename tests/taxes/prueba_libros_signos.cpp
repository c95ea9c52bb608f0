// The signs of the books and tax summaries: in one month an invoice whose amounts are stored
// negative (its lines net a return), a credit note stored positive and an annulled invoice, on the
// sales and on the purchases. Every book, summary and withholding report adds the invoice with
// its stored sign, the credit note against the sums and the annulled document as zero: base
// -100 - 50 = -150, IVA -16 - 8 = -24, withheld at 75 % -12 - 6 = -18, total -116 - 58 = -174.
// A purchase whose ISLR subtrahend is above its base × rate withholds a negative amount.

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "taxes/consolidado_iva.h"
#include "taxes/islr_retenido_compras.h"
#include "taxes/libro_compras.h"
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_ventas.h"
#include "taxes/libro_ventas_terceros.h"
#include "taxes/libro_ventas_variantes.h"
#include "taxes/resumen_islr.h"
#include "taxes/resumen_islr2.h"
#include "taxes/resumen_retenciones_iva.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/taxes/apoyo_libros.h"

#include <QTest>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 5, 1), kHasta(2024, 5, 31), kDia(2024, 5, 7);
constexpr double kBase = -150, kIva = -24, kRetenido = -18, kTotal = -174;

struct Documento {
    const char* tipo;
    int numero;
    const char* status;
    double subtotal, tiva, total;
};
// the negative invoice, the credit note, the annulled invoice
const Documento kVentas[] = {{"MF", 11, "PROCESADA", -100, -16, -116}, {"MC", 12, "PROCESADA", 50, 8, 58},
                             {"MF", 13, "ANULADO", 1000, 160, 1160}};
const Documento kCompras[] = {{"KF", 11, "PROCESADO", -100, -16, -116}, {"KC", 12, "PROCESADO", 50, 8, 58},
                              {"KF", 13, "ANULADO", 1000, 160, 1160}};

void venta(const Documento& d) {
    insertar(QStringLiteral("encventa"),
             {{"tipo_doc", d.tipo}, {"numero", d.numero}, {"tipo", "J"}, {"codcli", "111"}, {"fecha_emision", kDia},
              {"num_fact", QString::number(d.numero)}, {"numcontrol", d.numero}, {"subtotal", d.subtotal}, {"texcenta", 0.0},
              {"tiva", d.tiva}, {"piva", 16.0}, {"total", d.total}, {"biva_red", 0.0}, {"piva_red", 0.0}, {"tiva_red", 0.0},
              {"biva_adi", 0.0}, {"piva_adi", 0.0}, {"tiva_adi", 0.0}, {"porc_ret_iva", 75.0}, {"ret_iva", 71}, {"fecha_iva", kDia},
              {"nro_comp_iva", QStringLiteral("20240500000%1").arg(d.numero)}, {"fecha_dec_iva", kDia}, {"fecha_islr2", kDia},
              {"porc_ret_islr", 0.0}, {"total_islr", 0.0}, {"ret_stndo", 0.0}, {"var_iva", 0}, {"contado", 0}, {"inicial", 0},
              {"status", d.status}, {"descuento", 0.0}, {"factor", 1.0}, {"tipo_doca", "MF"}, {"numeroa", 1},
              {"nro_maquina", "Z1"}, {"nro_fact_z", "7"}, {"dirigido", ""}, {"vendedor", 1}});
}

// Every purchase withholds ISLR on a base of 100 at 1 % less 5, and the same as its second
// withholding: -4 each on the invoice.
void compra(const Documento& d) {
    const QString numero = QStringLiteral("P-%1").arg(d.numero);
    insertar(QStringLiteral("enccompra"),
             {{"tipo_doc", d.tipo}, {"numero", numero}, {"codprov", "P1"}, {"tipo", "J"}, {"codcli", "301"}, {"fecha_emision", kDia},
              {"fecha_declaracion", kDia}, {"numcontrol", numero}, {"subtotal", d.subtotal}, {"total_excento", 0.0},
              {"tiva", d.tiva}, {"piva", 16.0}, {"total", d.total}, {"biva_red", 0.0}, {"piva_red", 0.0}, {"tiva_red", 0.0},
              {"biva_adi", 0.0}, {"piva_adi", 0.0}, {"tiva_adi", 0.0}, {"descuento", 0.0}, {"porc_ret_iva", 75.0}, {"ret_iva", 71},
              {"fecha_iva", kDia}, {"nro_comp_iva", QStringLiteral("20240500001%1").arg(d.numero)}, {"ncre", 0}, {"dpro", 0},
              {"cod_exped", ""}, {"cod_expor", ""}, {"factor", 1.0}, {"numeroa", "P-1"}, {"status", d.status},
              {"ret_islr", 81}, {"fecha_islr", kDia}, {"total_islr", 100.0}, {"porc_ret_islr", 1.0}, {"ret_stndo", 5.0},
              {"nro_comp_islr", numero}, {"ret_islr2", 81}, {"fecha_islr2", kDia}, {"total_islr2", 100.0},
              {"porc_ret_islr2", 1.0}, {"ret_stndo2", 5.0}, {"nro_comp_islr2", numero}, {"dislr", 0}, {"dolar", 0.0}});
}

// The amount a book row of the document shows in column `c`, found by its number in column `n`.
double de_la_fila(const Hoja& h, int n, const QString& numero, int c) {
    const int f = fila_de(h, n, numero, 9);
    return f > 0 ? h.numero(c, f) : std::nan("");
}

}  // namespace

class PruebaLibrosSignos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        empresa().formato_numero = QStringLiteral("###,###.00");
        sin_claves_foraneas();
        vaciar({QStringLiteral("iva"), QStringLiteral("encventa"), QStringLiteral("enccompra"), QStringLiteral("rencompra"),
                QStringLiteral("factura_igtf"), QStringLiteral("ret_anuladas"), QStringLiteral("consolidado")});
        insertar(QStringLiteral("iva"), {{"Tipoiva", "A"}, {"fechad", QDate(2020, 1, 1)}, {"valor", 16.0}});
        for (const auto& [codigo, venta, nc] : {std::tuple{"MF", -1, 0}, std::tuple{"MC", -1, -1}})
            insertar(QStringLiteral("tipo_doc"), {{"td_tipo", codigo}, {"td_desc", codigo}, {"td_venta", venta}, {"td_fiscal", -1},
                                                  {"td_inventario", 0}, {"td_nc", nc}, {"td_nd", 0}, {"td_automatico", 0},
                                                  {"td_pago", 0}, {"td_ne", 0}});
        insertar_tipos_kf_kc();
        insertar(QStringLiteral("ret_iva"), {{"ret_id", 71}, {"ret_descripcion", "Retención 75%"}, {"ret_porc", 75.0}});
        insertar(QStringLiteral("ret_islr"), {{"ret_id", 81}, {"ret_descripcion", "Honorarios"}});
        insertar(QStringLiteral("clientes"), {{"tipo", "J"}, {"codigo", "111"}, {"razonsocial", "Comercial Uno"}, {"nombre", "Comercial Uno"}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "P1"}, {"tipo", "J"}, {"codigo", "301"}, {"nombre", "Distribuidora Sur"}});
        for (const Documento& d : kVentas) venta(d);
        for (const Documento& d : kCompras) compra(d);
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The legal sales book in both orders, its summary, and the purchases' summary under it.
    void libro_de_ventas() {
        for (const bool por_comprobante : {false, true}) {
            Hoja h;
            llenar_libro_ventas_periodo(h, kDesde, kHasta, por_comprobante);
            const int totales = fila_de(h, 10, QStringLiteral("TOTALES:"));
            QVERIFY(totales > 9);
            QCOMPARE_CIFRA(h.numero(12, totales), kTotal);
            QCOMPARE_CIFRA(h.numero(14, totales), kBase);
            QCOMPARE_CIFRA(h.numero(16, totales), kIva);
            if (!por_comprobante) {
                QCOMPARE_CIFRA(h.numero(16, 9), -16.0);
                QCOMPARE_CIFRA(h.numero(17, totales), kRetenido);
                linea_resumen(h, 6, kVentasGeneral, kBase, kIva, kRetenido, totales);
            }
            linea_resumen(h, 6, kComprasGeneral, kBase, kIva, kRetenido, totales);
        }
    }

    // The national purchase book, its summary and its fiscal credits; the sales' summary under it.
    void libro_de_compras() {
        OpcionesLibroCompras o;
        o.desde = kDesde;
        o.hasta = kHasta;
        Hoja h;
        QCOMPARE(llenar_libro_compras(h, o), 3);
        const int totales = fila_de(h, 9, QStringLiteral("TOTALES:"));
        QVERIFY(totales > 10);
        QCOMPARE_CIFRA(h.numero(11, totales), kTotal);
        QCOMPARE_CIFRA(h.numero(13, totales), kBase);
        QCOMPARE_CIFRA(h.numero(15, totales), kIva);
        QCOMPARE_CIFRA(h.numero(20, totales), kRetenido);
        preparar_resumen_libro_compras();
        acumular_resumen_desde_grilla(h, false);
        agregar_resumen_libro_iva(h, 6, QStringLiteral("COMPRAS"));
        linea_resumen(h, 6, kComprasGeneral, kBase, kIva, kRetenido, totales);
        QCOMPARE_CIFRA(calcular_creditos_fiscales(kDesde, kHasta, 0).periodo, kIva);
        const int ventas = h.filas() + 1;
        agregar_resumen_ventas_libro_compras(h, kDesde, kHasta, 0, false);
        linea_resumen(h, 6, kVentasGeneral, kBase, kIva, kRetenido, ventas);
    }

    // The formal-taxpayer and fiscal-machine books: the lines and their totals.
    void libros_agrupados() {
        for (const bool maquina : {false, true}) {
            Hoja h;
            OpcionesLibroVentasAgrupado o;
            o.desde = kDesde;
            o.hasta = kHasta;
            maquina ? llenar_libro_ventas_mf(h, o) : llenar_libro_ventas_cf(h, o);
            const int c = maquina ? 12 : 10;  // base, rate, IVA
            const int totales = fila_de(h, c - 4, QStringLiteral("TOTALES:"));
            QVERIFY2(totales > 9, maquina ? "MF" : "CF");
            QCOMPARE_CIFRA(h.numero(c, totales), kBase);
            QCOMPARE_CIFRA(h.numero(c + 2, totales), kIva);
        }
    }

    // The third-party book and the import purchase book, with the summary sums of the latter.
    void libros_de_terceros_y_de_importaciones() {
        Hoja t;
        escribir_encabezado_libro_ventas_terceros(t);
        const ResultadoLibroTerceros r = listar_libro_ventas_terceros(t, kDesde, kHasta, QString());
        QCOMPARE_CIFRA(r.totales.iva_propio, kIva);
        QCOMPARE_CIFRA(t.numero(15, r.fila_totales), kIva);

        Hoja h;
        QCOMPARE(listar_libro_compras_imp(h, kDesde, kHasta, QString(), false), 3);
        QCOMPARE_CIFRA(de_la_fila(h, 5, QStringLiteral("P-11"), 15), -16.0);
        QCOMPARE_CIFRA(de_la_fila(h, 8, QStringLiteral("P-12"), 15), -8.0);
        const int totales = fila_de(h, 9, QStringLiteral("TOTALES:"));
        QVERIFY(totales > 10);
        QCOMPARE_CIFRA(h.numero(13, totales), kBase);
        QCOMPARE_CIFRA(h.numero(15, totales), kIva);
        const SumasResumenLibro n = sumas_compras_nacionales(kDesde, kHasta, true);
        QCOMPARE_CIFRA(n.total_base, kBase);
        QCOMPARE_CIFRA(n.total_iva, kIva);
        const SumasResumenLibro v = sumas_ventas_libro(kDesde, kHasta);
        QCOMPARE_CIFRA(v.total_base, kBase);
        QCOMPARE_CIFRA(v.total_iva, kIva);
        SumasResumenLibro importadas;
        QCOMPARE_CIFRA(sumas_compras_libro_terceros(kDesde, kHasta, importadas).total_iva, kIva);
        QCOMPARE_CIFRA(creditos_fiscales_compras(kDesde, kHasta).periodo, kIva);
    }

    // The consolidated IVA summary: the sales and the national purchases of the month.
    void consolidado() {
        const CifrasConsolidado c = calcular_cifras_consolidado(kDesde, kHasta, false);
        QCOMPARE_CIFRA(c.g11, kBase);
        QCOMPARE_CIFRA(c.i11, kIva);
        QCOMPARE_CIFRA(c.g24, kBase);
        QCOMPARE_CIFRA(c.i24, kIva);
    }

    // The withholding summaries: IVA withheld on the sales, ISLR on the purchases (first and
    // second withholding): the invoice's -4 stays negative, the credit note's -4 counts against
    // the sums as -|-4|, the annulled purchase counts zero.
    void resumenes_de_retenciones() {
        FiltroResumenIva f;
        f.desde = kDesde;
        f.hasta = kHasta;
        QCOMPARE_CIFRA(leer_resumen_retenciones_iva(conexion(), f).total, kRetenido);

        FiltroResumenIslr g;
        g.compras = true;
        g.desde = kDesde;
        g.hasta = kHasta;
        double total = 0, retenido = 0;
        for (const FilaResumenIslr& x : leer_resumen_islr(g).filas) {
            total += x.total;
            retenido += x.retenido;
        }
        QCOMPARE_CIFRA(total, kTotal * 2);  // first and second withholdings
        QCOMPARE_CIFRA(retenido, -16.0);
        double liquidado = 0;
        for (const LineaLiquidacionIslr& l : liquidar_retenciones_islr(g)) liquidado += l.monto;
        QCOMPARE_CIFRA(liquidado, -16.0);

        total = retenido = 0;
        for (const FilaIslrRetenido& x : leer_islr_retenido_compras(2024, 5, false)) {
            total += x.total;
            retenido += x.retenido;
        }
        QCOMPARE_CIFRA(total, 1102.0);  // each document's total as stored
        QCOMPARE_CIFRA(retenido, -8.0);

        FiltroResumenRetencion r;
        r.compras = true;
        r.desde = kDesde;
        r.hasta = kHasta;
        retenido = 0;
        for (const FilaResumenRetencion& x : filas_resumen_islr2(r)) retenido += x.retenido;
        QCOMPARE_CIFRA(retenido, -8.0);
    }
};

MORVEL_TEST_DB(PruebaLibrosSignos)
#include "prueba_libros_signos.moc"
