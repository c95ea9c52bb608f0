// The figures of a purchase document without a database: the totals boxes over a table of
// cases (letters, the decree's lowered rate, customs charges, additional IVA), the ISLR
// withholding with its minimum and subtrahend, and the customs share and last cost of a line.
#include "purchases/documento_compra.h"
#include "tests/support/morvel_test.h"

#include <stdexcept>

using namespace morvel;

namespace {

RenglonCompra linea(double cantidad, double precio, const char* letra, double tasa) {
    RenglonCompra r;
    r.codart = QStringLiteral("A1");
    r.cantidad = cantidad;
    r.precio = precio;
    r.tipo_iva = QString::fromLatin1(letra);
    r.porc_iva = tasa;
    return r;
}

CargoAduana cargo(double monto, const char* letra) {
    CargoAduana c;
    c.servicio = 1;
    c.monto = monto;
    c.tipo_iva = QString::fromLatin1(letra);
    return c;
}

}  // namespace

class PruebaReglasCompra : public QObject {
    Q_OBJECT
private slots:
    void totales_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("exento");
        QTest::addColumn<double>("iva");
        QTest::addColumn<double>("adicional");
        QTest::addColumn<double>("total");
        QTest::newRow("una línea A") << 0 << 1000.0 << 0.0 << 160.0 << 0.0 << 1160.0;
        QTest::newRow("decreto, subtotal previo 1.000") << 1 << 1000.0 << 0.0 << 130.0 << 0.0 << 1160.0;
        QTest::newRow("decreto, subtotal previo 2.500.000") << 2 << 1000.0 << 0.0 << 110.0 << 0.0 << 1160.0;
        QTest::newRow("cargos gravado y exento") << 3 << 1150.0 << 50.0 << 176.0 << 0.0 << 1326.0;
        QTest::newRow("IVA adicional 2%") << 4 << 1000.0 << 200.0 << 128.0 << 16.0 << 1144.0;
        QTest::newRow("sin líneas") << 5 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void totales() {
        QFETCH(int, caso);
        std::vector<RenglonCompra> r{linea(10, 100, "A", 16)};
        std::vector<CargoAduana> c;
        EntradaTotalesCompra en;
        en.tasa_a_emision = en.tasa_general_declaracion = 16;
        switch (caso) {
        case 1: en.modalidad = 1, en.subtotal_previo_numero = true, en.subtotal_previo = 1000; break;
        case 2: en.modalidad = 1, en.subtotal_previo_numero = true, en.subtotal_previo = 2500000; break;
        case 3: c = {cargo(100, "A"), cargo(50, "E")}; break;
        case 4:
            r = {linea(8, 100, "A", 16), linea(2, 100, "E", 0)};
            en.porc_iva_adicional = 2;
            break;
        case 5: r.clear(); break;
        default: break;
        }
        const TotalesCompra t = calcular_totales_compra(r, c, en);
        QTEST(t.subtotal, "subtotal");
        QTEST(t.exento, "exento");
        QTEST(t.iva, "iva");
        QTEST(t.iva_adicional, "adicional");
        QTEST(t.total, "total");
    }

    void iva_retenido_e_igtf() {
        EntradaTotalesCompra en;
        en.tasa_a_emision = en.tasa_general_declaracion = 16;
        en.porc_ret_iva = 75;
        en.igtf = 12.5;
        const TotalesCompra t = calcular_totales_compra({linea(1, 100.05, "A", 16)}, {}, en);
        QCOMPARE(t.iva_retenido, 12.01);  // 16.008 × 75% = 12.006
        // the withholding is worked on the IVA as its box shows it: 0,005 shows 0,01
        en.porc_ret_iva = 100;
        QCOMPARE(calcular_totales_compra({linea(1, 0.03125, "A", 16)}, {}, en).iva_retenido, 0.01);
        QCOMPARE(t.total_igtf, t.total + 12.5);
        QVERIFY(!validar_iva({linea(1, 10, "E", 0)}));
        QVERIFY(validar_iva({linea(1, 10, "E", 0), linea(1, 10, "A", 16)}));
        QCOMPARE(tasa_modalidad(16, 1, 2000000), 13.0);
        QCOMPARE(tasa_modalidad(16, 1, -2000000.01), 11.0);
        QCOMPARE(tasa_modalidad(16, 2, 5000000), 16.0);
    }

    void retencion_islr() {
        // 2% with a minimum of 5,000 and a subtrahend of 100
        RetencionIslr r = calcular_retencion_islr(10000, 2, 5000, 100, false);
        QCOMPARE(r.monto, 200.0);
        QCOMPARE(r.neto, 100.0);
        r = calcular_retencion_islr(5000, 2, 5000, 100, false);
        QCOMPARE(r.base, 0.0);
        QCOMPARE(r.porcentaje, 0.0);
        QCOMPARE(r.monto, 0.0);
        r = calcular_retencion_islr(-10000, 2, 5000, 100, false);
        QCOMPARE(r.monto, -200.0);
        QCOMPARE(r.neto, -300.0);
        // the second withholding compares the base itself: a negative base withholds nothing
        // and keeps the percentage
        r = calcular_retencion_islr(-10000, 2, 5000, 100, true);
        QCOMPARE(r.monto, 0.0);
        QCOMPARE(r.base, 0.0);
        QCOMPARE(r.porcentaje, 2.0);
    }

    void aduana_y_ultimo_costo() {
        // customs charges of 100 (taxed) on lines worth 1,000: a line of 250 takes 25
        QCOMPARE(cuota_aduana_renglon(250, 1100, 100, 0), 25.0);
        QCOMPARE(cuota_aduana_renglon(250, 1000, 0, 0), 0.0);
        QCOMPARE(costo_ultimo_renglon(10, 1100, 0, 100, 0), 11.0);
        QCOMPARE(costo_ultimo_renglon(10, 1000, 0, 0, 0), 10.0);
        // lines worth 0 with only exempt charges cannot share them
        QVERIFY_THROWS_EXCEPTION(std::domain_error, cuota_aduana_renglon(0, 50, 0, 50));
    }
};

MORVEL_TEST(PruebaReglasCompra)
#include "prueba_reglas_compra.moc"
