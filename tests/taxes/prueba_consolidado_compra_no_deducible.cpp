// The purchase lines of the consolidated IVA summary for purchases saved by the purchase save:
// a non-deductible invoice with general and reduced-rate lines leaves the taxed lines once, its
// whole IVA (reduced rate included) moving to the non-subject line or, with the option ticked,
// to the adjustment line; a deductible invoice keeps its figures in the taxed lines.
#include "core/negocio/libros.h"
#include "purchases/guardar_compra.h"
#include "taxes/consolidado_iva.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/purchases/apoyo_compras.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <memory>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// A1 at 16 % and B1 at the reduced 8 %.
void guardar(const char* numero, double general, double reducida, bool no_deducible) {
    DocumentoCompra doc = compra(QStringLiteral("FC"), QString::fromLatin1(numero),
                                 {renglon_compra(QStringLiteral("A1"), 1, general, QStringLiteral("A")),
                                  renglon_compra(QStringLiteral("B1"), 1, reducida, QStringLiteral("B"))});
    doc.e.ncre = no_deducible;
    OpcionesGuardarCompra op;
    op.tasa_iva_general_apertura = 16;
    const ResultadoGuardarCompra r = guardar_compra(doc, op);
    QVERIFY2(r.guardado, qPrintable(r.mensaje));
}

}  // namespace

class PruebaConsolidadoCompraNoDeducible : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaPrueba> empresa_;

private slots:
    void init() {
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        preparar_compras();
        guion().reiniciar();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    void iva_reducido_sale_una_sola_vez() {
        guardar("N-1", 1000, 500, true);   // IVA 160 + 40
        guardar("D-1", 200, 100, false);   // IVA 32 + 8
        QCOMPARE(filas_compras(QStringLiteral("SELECT numero, subtotal, tiva, biva_red, piva_red, tiva_red, ncre <> 0 "
                                              "FROM enccompra ORDER BY numero")),
                 (QStringList{"D-1|300|40|100|8|8|0", "N-1|1500|200|500|8|40|1"}));

        const QDate desde(kDiaCompra.year(), kDiaCompra.month(), 1), hasta = desde.addMonths(1).addDays(-1);
        const CifrasConsolidado c = calcular_cifras_consolidado(desde, hasta, false);
        QCOMPARE_MONTO(c.g20, 1700);  // line 10: the non-deductible base 1,500 and its IVA 200
        QCOMPARE_MONTO(c.g24, 200);   // line 14: only the deductible invoice
        QCOMPARE_MONTO(c.i24, 32);
        QCOMPARE_MONTO(c.g26, 100);   // line 16
        QCOMPARE_MONTO(c.i26, 8);
        QCOMPARE_MONTO(c.i34, 0);

        const CifrasConsolidado ns = calcular_cifras_consolidado(desde, hasta, true);
        QCOMPARE_MONTO(ns.g20, 0);
        QCOMPARE_MONTO(ns.g24, 1200);
        QCOMPARE_MONTO(ns.i24, 192);
        QCOMPARE_MONTO(ns.g26, 600);
        QCOMPARE_MONTO(ns.i26, 48);
        QCOMPARE_MONTO(ns.i34, -200);  // line 24 takes back the non-deductible IVA once

        // the books' totals of the non-deductible purchases: the stored IVA already holds the
        // reduced-rate part, which is not added again
        QCOMPARE_MONTO(total_libro_compras_por_concepto(desde, hasta, 0), 1500);
        QCOMPARE_MONTO(total_libro_compras_por_concepto(desde, hasta, 1), 200);
        QCOMPARE_MONTO(total_libro_compras_por_concepto(desde, hasta, 2), 200);
        QCOMPARE_MONTO(total_libro_compras_por_concepto(desde, hasta, 4), 40);
    }
};

MORVEL_TEST_DB(PruebaConsolidadoCompraNoDeducible)
#include "prueba_consolidado_compra_no_deducible.moc"
