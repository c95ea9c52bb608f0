// Documents whose IVA has a third decimal (0,768, 0,832, 0,576): every sales and purchase book
// shows each amount at two decimals, and its totals row and its summary by rate add the amounts
// as the lines show them, so that a reader who adds a column finds the figure under it (8,76 at
// 16 % and 1,35 at 8 %, not the 8,77 and 1,34 of the unrounded amounts). The withholding summaries
// add their rows the same way.

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/negocio/libros_fiscales.h"
#include "taxes/libro_compras.h"
#include "taxes/libro_compras_importacion.h"
#include "taxes/libro_ventas.h"
#include "taxes/libro_ventas_terceros.h"
#include "taxes/libro_ventas_variantes.h"
#include "taxes/resumen_islr.h"
#include "taxes/resumen_islr2.h"
#include "taxes/resumen_retenciones_iva.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/taxes/apoyo_libros.h"
#include "tests/support/guion_ui.h"

#include <QTest>
#include <cmath>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 3, 1), kHasta(2024, 3, 31);
const QDate kAbril(2024, 4, 1), kFinAbril(2024, 4, 30);

// The sales FV 4, 5 and 6 of one day and three purchases alike, withheld at 75 %. Their parts:
// 37,20 at 16 % (5,952) and 9,60 at 8 % (0,768); 5,20 at 16 % (0,832); 12,40 at 16 % (1,984) and
// 7,20 at 8 % (0,576). The lines show 5,95 + 0,83 + 1,98 = 8,76 at 16 % and 0,77 + 0,58 = 1,35 at
// 8 %; withheld 4,46 + 0,62 + 1,49 = 6,57 and 0,58 + 0,43 = 1,01.
struct Documento {
    int numero;
    double subtotal, tiva, biva_red, tiva_red, total;
};
const Documento kDocumentos[] = {{4, 46.8, 6.72, 9.6, 0.768, 53.52}, {5, 5.2, 0.832, 0, 0, 6.032}, {6, 19.6, 2.56, 7.2, 0.576, 22.16}};
constexpr double kIvaGeneral = 8.76, kIvaReducido = 1.35, kBaseGeneral = 54.8, kBaseReducida = 16.8;
constexpr double kRetenidoGeneral = 6.57, kRetenidoReducido = 1.01;

void venta(const Documento& d, const QDate& dia, double porc_ret_iva, double base_islr = 0) {
    insertar(QStringLiteral("encventa"),
             {{"tipo_doc", "MF"}, {"numero", d.numero}, {"tipo", "J"}, {"codcli", "111"}, {"fecha_emision", dia},
              {"num_fact", QString::number(d.numero)}, {"numcontrol", d.numero}, {"subtotal", d.subtotal}, {"texcenta", 0.0},
              {"tiva", d.tiva}, {"piva", 16.0}, {"total", d.total}, {"biva_red", d.biva_red},
              {"piva_red", d.biva_red != 0 ? 8.0 : 0.0}, {"tiva_red", d.tiva_red}, {"biva_adi", 0.0}, {"piva_adi", 0.0},
              {"tiva_adi", 0.0}, {"porc_ret_iva", porc_ret_iva}, {"ret_iva", 71}, {"fecha_iva", dia},
              {"nro_comp_iva", QStringLiteral("2024030000000%1").arg(d.numero)}, {"fecha_dec_iva", dia}, {"fecha_islr2", dia},
              {"porc_ret_islr", base_islr != 0 ? 2.0 : 0.0}, {"total_islr", base_islr}, {"ret_islr", 81}, {"fecha_islr", dia},
              {"ret_stndo", 0.0}, {"nro_comp_islr", QString::number(d.numero)}, {"var_iva", 0}, {"contado", 0}, {"inicial", 0},
              {"status", "PROCESADA"}, {"descuento", 0.0}, {"factor", 1.0}, {"tipo_doca", ""}, {"numeroa", 0},
              {"nro_maquina", "Z1"}, {"nro_fact_z", "7"}, {"dirigido", ""}, {"vendedor", 1}});
}

void compra(const Documento& d) {
    const QString numero = QStringLiteral("P-%1").arg(d.numero);
    insertar(QStringLiteral("enccompra"),
             {{"tipo_doc", "KF"}, {"numero", numero}, {"codprov", "P1"}, {"tipo", "J"}, {"codcli", "301"},
              {"fecha_emision", QDate(2024, 3, 6)}, {"fecha_declaracion", QDate(2024, 3, 6)}, {"numcontrol", numero},
              {"subtotal", d.subtotal}, {"total_excento", 0.0}, {"tiva", d.tiva}, {"piva", 16.0}, {"total", d.total},
              {"biva_red", d.biva_red}, {"piva_red", d.biva_red != 0 ? 8.0 : 0.0}, {"tiva_red", d.tiva_red}, {"biva_adi", 0.0},
              {"piva_adi", 0.0}, {"tiva_adi", 0.0}, {"porc_ret_iva", 75.0}, {"porc_ret_islr", 0.0}, {"ret_iva", 71},
              {"fecha_iva", QDate(2024, 3, 6)}, {"nro_comp_iva", QStringLiteral("2024030000001%1").arg(d.numero)}, {"ncre", 0},
              {"dpro", 0}, {"cod_exped", ""}, {"cod_expor", ""}, {"factor", 1.0}, {"numeroa", ""}, {"status", "PROCESADO"},
              {"fecha_islr2", QDate(2024, 3, 6)}, {"total_islr", 0.0}, {"total_islr2", 0.0}, {"porc_ret_islr2", 0.0},
              {"ret_stndo", 0.0}, {"ret_stndo2", 0.0}, {"dolar", 0.0}});
}

// The sum of column `c` from row `desde` to the row above `hasta`, NaN when a cell does not hold
// the amount it shows.
double suma_columna(const Hoja& h, int c, int desde, int hasta) {
    double s = 0;
    for (int f = desde; f < hasta; ++f) {
        const double v = h.numero(c, f);
        if (!igual_exacto(v, monto_libro(v))) return std::nan("");
        s += v;
    }
    return s;
}

}  // namespace

class PruebaLibrosCifrasVistas : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        empresa().formato_numero = QStringLiteral("###,###.00");
        sin_claves_foraneas();
        vaciar({QStringLiteral("iva"), QStringLiteral("encventa"), QStringLiteral("enccompra"), QStringLiteral("rencompra"),
                QStringLiteral("factura_igtf"), QStringLiteral("ret_anuladas"), QStringLiteral("consolidado")});
        for (const auto& [letra, valor] : {std::pair{"A", 16.0}, std::pair{"B", 8.0}})
            insertar(QStringLiteral("iva"), {{"Tipoiva", letra}, {"fechad", QDate(2020, 1, 1)}, {"valor", valor}});
        for (const auto& [codigo, venta] : {std::pair{"MF", -1}, std::pair{"KF", 0}})
            insertar(QStringLiteral("tipo_doc"), {{"td_tipo", codigo}, {"td_desc", codigo}, {"td_venta", venta}, {"td_fiscal", -1},
                                                  {"td_inventario", 0}, {"td_nc", 0}, {"td_nd", 0}, {"td_automatico", 0},
                                                  {"td_pago", 0}, {"td_ne", 0}});
        insertar(QStringLiteral("ret_iva"), {{"ret_id", 71}, {"ret_descripcion", "Retención 75%"}, {"ret_porc", 75.0}});
        insertar(QStringLiteral("ret_islr"), {{"ret_id", 81}, {"ret_descripcion", "Honorarios"}});
        insertar(QStringLiteral("clientes"), {{"tipo", "J"}, {"codigo", "111"}, {"razonsocial", "Comercial Uno"}, {"nombre", "Comercial Uno"}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "P1"}, {"tipo", "J"}, {"codigo", "301"}, {"nombre", "Distribuidora Sur"}});
        for (const Documento& d : kDocumentos) {
            venta(d, QDate(2024, 3, 5), 75);
            compra(d);
        }
        // April: three sales of 0,10 withheld whole, IVA 0,016 each, and an ISLR base of 0,80 at 2 %
        // (0,016 withheld each): each row shows 0,02.
        for (int n = 7; n <= 9; ++n) venta({n, 0.1, 0.016, 0, 0, 0.116}, QDate(2024, 4, 2), 100, 0.8);
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    // The legal sales book in both orders: each part's IVA at two decimals on its line; the totals
    // row and the summary add those; and the purchases' summary below it.
    void libro_de_ventas() {
        for (const bool por_comprobante : {false, true}) {
            Hoja h;
            llenar_libro_ventas_periodo(h, kDesde, kHasta, por_comprobante);
            const int totales = fila_de(h, 10, QStringLiteral("TOTALES:"));
            QVERIFY(totales > 9);
            QCOMPARE_CIFRA(suma_columna(h, 16, 9, totales), kIvaGeneral + kIvaReducido);
            QCOMPARE_CIFRA(h.numero(16, totales), kIvaGeneral + kIvaReducido);
            QCOMPARE_CIFRA(h.numero(14, totales), kBaseGeneral + kBaseReducida);
            QCOMPARE_CIFRA(h.numero(12, totales), 53.52 + 6.03 + 22.16);
            if (!por_comprobante) {
                QCOMPARE_CIFRA(h.numero(16, 9), 5.95);
                QCOMPARE_CIFRA(h.numero(16, 10), 0.77);
                QCOMPARE_CIFRA(h.numero(17, 9), 4.46);
                QCOMPARE_CIFRA(suma_columna(h, 17, 9, totales), kRetenidoGeneral + kRetenidoReducido);
                QCOMPARE_CIFRA(h.numero(17, totales), kRetenidoGeneral + kRetenidoReducido);
            }
            const double retenido_general = por_comprobante ? 0 : kRetenidoGeneral;
            const double retenido_reducido = por_comprobante ? 0 : kRetenidoReducido;
            if (!por_comprobante) {
                linea_resumen(h, 6, kVentasGeneral, kBaseGeneral, kIvaGeneral, retenido_general, totales);
                linea_resumen(h, 6, kVentasReducida, kBaseReducida, kIvaReducido, retenido_reducido, totales);
                linea_resumen(h, 6, QStringLiteral("TOTAL GENERAL"), kBaseGeneral + kBaseReducida, kIvaGeneral + kIvaReducido,
                              kRetenidoGeneral + kRetenidoReducido, totales);
            } else {
                const int f = fila_de(h, 4, kVentasGeneral, totales);
                QVERIFY(f > 0);
                QCOMPARE_CIFRA(h.numero(8, f), kIvaGeneral);
                QCOMPARE_CIFRA(h.numero(8, fila_de(h, 4, kVentasReducida, totales)), kIvaReducido);
            }
            // the purchases' summary under it, as the purchase book's lines show them
            linea_resumen(h, 6, kComprasGeneral, kBaseGeneral, kIvaGeneral, kRetenidoGeneral, totales);
            linea_resumen(h, 6, kComprasTasa8, kBaseReducida, kIvaReducido, kRetenidoReducido, totales);
        }
    }

    // The national purchase book: its totals row and its summary, read back from its lines in
    // both layouts; the sales' summary below it.
    void libro_de_compras() {
        OpcionesLibroCompras o;
        o.desde = kDesde;
        o.hasta = kHasta;
        for (const bool seniat : {false, true}) {
            Hoja h;
            QCOMPARE(llenar_libro_compras(h, o), 3);
            const int totales = fila_de(h, 9, QStringLiteral("TOTALES:"));
            QVERIFY(totales > 10);
            QCOMPARE_CIFRA(suma_columna(h, 15, 10, totales), kIvaGeneral + kIvaReducido);
            QCOMPARE_CIFRA(h.numero(15, totales), kIvaGeneral + kIvaReducido);
            QCOMPARE_CIFRA(h.numero(20, totales), kRetenidoGeneral + kRetenidoReducido);
            seniat ? preparar_resumen_libro_compras_simple() : preparar_resumen_libro_compras();
            acumular_resumen_desde_grilla(h, seniat);
            agregar_resumen_libro_iva(h, 6, QStringLiteral("COMPRAS"));
            linea_resumen(h, 6, kComprasGeneral, kBaseGeneral, kIvaGeneral, kRetenidoGeneral, totales);
            linea_resumen(h, 6, kComprasTasa8, kBaseReducida, kIvaReducido, kRetenidoReducido, totales);
            linea_resumen(h, 6, QStringLiteral("TOTAL GENERAL"), kBaseGeneral + kBaseReducida, kIvaGeneral + kIvaReducido,
                          kRetenidoGeneral + kRetenidoReducido, totales);
            if (!seniat) continue;
            const int ventas = h.filas() + 1;
            agregar_resumen_ventas_libro_compras(h, kDesde, kHasta, 0, false);
            linea_resumen(h, 6, kVentasGeneral, kBaseGeneral, kIvaGeneral, kRetenidoGeneral, ventas);
            linea_resumen(h, 6, kVentasReducida, kBaseReducida, kIvaReducido, kRetenidoReducido, ventas);
        }
    }

    // The formal-taxpayer and fiscal-machine books, line by line or a line per day and rate: the
    // lines, the totals row and the summary blocks of the sales and of the purchases agree.
    void libros_agrupados() {
        for (const bool maquina : {false, true})
            for (const bool resumido : {false, true}) {
                Hoja h;
                OpcionesLibroVentasAgrupado o;
                o.desde = kDesde;
                o.hasta = kHasta;
                o.resumido = resumido;
                o.compras = true;
                maquina ? llenar_libro_ventas_mf(h, o) : llenar_libro_ventas_cf(h, o);
                const QString caso = QStringLiteral("%1 %2").arg(maquina ? "MF" : "CF", resumido ? "resumido" : "detallado");
                const int c = maquina ? 12 : 10;  // base, rate, IVA
                const int totales = fila_de(h, c - 4, QStringLiteral("TOTALES:"));
                QVERIFY2(totales > 9, qPrintable(caso));
                double general = 0, reducido = 0;
                for (int f = 9; f < totales; ++f) (h.numero(c + 1, f) == 8 ? reducido : general) += h.numero(c + 2, f);
                QCOMPARE_CIFRA(general, kIvaGeneral);
                QCOMPARE_CIFRA(reducido, kIvaReducido);
                QCOMPARE_CIFRA(suma_columna(h, c + 2, 9, totales), kIvaGeneral + kIvaReducido);
                QCOMPARE_CIFRA(h.numero(c + 2, totales), kIvaGeneral + kIvaReducido);
                const int f = fila_de(h, 3, QStringLiteral("Ventas interna afectadas solo por alicuota general 16 %"), totales);
                QVERIFY2(f > 0, qPrintable(caso));
                QCOMPARE_CIFRA(h.numero(5, f), kBaseGeneral);
                QCOMPARE_CIFRA(h.numero(7, f), kIvaGeneral);
                const int r = fila_de(h, 3, QStringLiteral("Ventas afectadas solo por alicuota reducida 8 %"), totales);
                QCOMPARE_CIFRA(h.numero(7, r), kIvaReducido);
                const int compras = fila_de(h, 3, QStringLiteral("TOTAL COMPRAS INTERNAS EXENTAS:"), totales);
                QVERIFY2(compras > 0, qPrintable(caso));
                const int g = fila_de(h, 3, QStringLiteral("Compras interna afectadas solo por alicuota general 16 %"), compras);
                QCOMPARE_CIFRA(h.numero(7, g), kIvaGeneral);
                QCOMPARE_CIFRA(h.numero(7, fila_de(h, 3, QStringLiteral("Compras afectadas solo por alicuota reducida 8 %"), compras)),
                               kIvaReducido);
            }
    }

    // The third-party book: its lines, totals and the own sales' summary line.
    void libro_de_terceros() {
        Hoja h;
        escribir_encabezado_libro_ventas_terceros(h);
        const ResultadoLibroTerceros r = listar_libro_ventas_terceros(h, kDesde, kHasta, QString());
        QCOMPARE_CIFRA(suma_columna(h, 15, 9, r.fila_totales), kIvaGeneral + kIvaReducido);
        QCOMPARE_CIFRA(r.totales.iva_propio, kIvaGeneral + kIvaReducido);
        QCOMPARE_CIFRA(suma_columna(h, 19, 9, r.fila_totales), kRetenidoGeneral + kRetenidoReducido);
        const std::vector<LineaResumenTerceros> l =
            lineas_resumen_ventas_terceros(r.totales, QStringLiteral("VENTAS"), QStringLiteral("Ventas"), 16);
        const auto linea = [&](const QString& etiqueta, double iva, double retenido) {
            for (const LineaResumenTerceros& x : l)
                if (x.etiqueta == etiqueta) {
                    QCOMPARE_CIFRA(x.iva, iva);
                    QCOMPARE_CIFRA(x.retenido, retenido);
                    return;
                }
            QFAIL(qPrintable(etiqueta));
        };
        // the reduced part stays inside the own sales' line
        linea(QStringLiteral("Ventas interna afectadas solo por alicuota general 16 %"), kIvaGeneral + kIvaReducido,
              kRetenidoGeneral + kRetenidoReducido);
        QCOMPARE(l.size(), size_t(5));
        linea(QStringLiteral("TOTAL GENERAL"), kIvaGeneral + kIvaReducido, kRetenidoGeneral + kRetenidoReducido);
    }

    // The import purchase book: its lines and totals, and the purchases' summary block under it.
    void libro_de_importaciones() {
        Hoja h;
        listar_libro_compras_imp(h, kDesde, kHasta, QString(), false);
        const int totales = fila_de(h, 9, QStringLiteral("TOTALES:"));
        QVERIFY(totales > 10);
        QCOMPARE_CIFRA(suma_columna(h, 15, 10, totales), kIvaGeneral + kIvaReducido);
        QCOMPARE_CIFRA(h.numero(15, totales), kIvaGeneral + kIvaReducido);
        const int desde = h.filas() + 1;
        escribir_resumen_libro_fiscal(h, QStringLiteral("COMPRAS"), QStringLiteral("Compras"), kDesde, 0, 6, kHasta, 0,
                                      sumas_compras_nacionales(kDesde, kHasta, true), sumas_compras_importacion(kDesde, kHasta));
        const int f = fila_de(h, 4, QStringLiteral("Compras afectadas solo por alicuota reducida 8 %"), desde);
        QVERIFY(f > 0);
        QCOMPARE_CIFRA(h.numero(6, f), kBaseReducida);
        QCOMPARE_CIFRA(h.numero(8, f), kIvaReducido);
    }

    // The withholding summaries: April's three rows of 0,016 withheld show 0,02 each, and the
    // total is 0,06 (not the 0,05 of the amounts before rounding).
    void resumenes_de_retenciones() {
        FiltroResumenIva f;
        f.desde = kAbril;
        f.hasta = kFinAbril;
        const ResumenIva iva = leer_resumen_retenciones_iva(conexion(), f);
        QCOMPARE(iva.filas.size(), size_t(3));
        QCOMPARE_CIFRA(iva.total, 0.06);
        FiltroResumenIslr g;
        g.desde = kAbril;
        g.hasta = kFinAbril;
        const ResumenIslr islr = leer_resumen_islr(g);
        QCOMPARE(islr.filas.size(), size_t(3));
        QCOMPARE_CIFRA(islr.total_retenido, 0.06);
        QCOMPARE_CIFRA(islr.total_base, 2.4);
        // the second withholding's and the municipal summary's totals row
        std::vector<FilaResumenRetencion> filas(3);
        for (FilaResumenRetencion& x : filas) x.base = 0.8, x.retenido = 0.016;
        Hoja h;
        escribir_encabezado_resumen_retencion(h, false);
        const int t = escribir_resumen_retencion(h, filas);
        QCOMPARE(h.texto(8, 7), QStringLiteral(",80"));
        QCOMPARE(h.texto(9, 7), QStringLiteral(",02"));
        QCOMPARE(h.texto(9, t), QStringLiteral(",06"));
    }
};

MORVEL_TEST_DB(PruebaLibrosCifrasVistas)
#include "prueba_libros_cifras_vistas.moc"
