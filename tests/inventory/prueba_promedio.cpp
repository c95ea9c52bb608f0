// The moving average shared by the stock engine, the cost history and the warehouse verification.
#include "inventory/existencia_fecha.h"
#include "tests/support/morvel_test.h"

using namespace morvel;

Q_DECLARE_METATYPE(morvel::ExistenciaNegativa)

class PruebaPromedioMovil : public QObject {
    Q_OBJECT
private slots:
    void promedio_data() {
        QTest::addColumn<double>("anterior");
        QTest::addColumn<double>("existencia");
        QTest::addColumn<double>("cantidad");
        QTest::addColumn<double>("precio");
        QTest::addColumn<ExistenciaNegativa>("regla");
        QTest::addColumn<double>("esperado");
        const auto cero = ExistenciaNegativa::ComoCero;
        QTest::newRow("20 a 2 y 10 a 5") << 2.0 << 20.0 << 10.0 << 5.0 << cero << 3.0;
        QTest::newRow("existencia negativa cuenta como cero") << 2.0 << -4.0 << 10.0 << 5.0 << cero << 5.0;
        QTest::newRow("cantidad negativa cuenta por su valor absoluto") << 2.0 << 20.0 << -10.0 << 5.0 << cero << 3.0;
        QTest::newRow("cantidad cero deja el promedio") << 2.0 << 10.0 << 0.0 << 99.0 << cero << 2.0;
        QTest::newRow("sin existencia ni cantidad") << 0.0 << 0.0 << 0.0 << 12.0 << cero << 0.0;
        QTest::newRow("empresa del grupo 5 a 9 y 10 a 12") << 9.0 << 5.0 << 10.0 << 12.0 << cero << 11.0;
        // The cost history counts a negative stock.
        QTest::newRow("historial: -3 a 10 y 5 a 12") << 10.0 << -3.0 << 5.0 << 12.0 << ExistenciaNegativa::Cuenta << 15.0;
        QTest::newRow("historial: queda en cero o menos") << 10.0 << -7.0 << 5.0 << 12.0 << ExistenciaNegativa::Cuenta << 12.0;
        // The warehouse verification with negatives counted divides by 1.
        QTest::newRow("verificación: -5 a 8 y 2 a 10") << 8.0 << -5.0 << 2.0 << 10.0 << ExistenciaNegativa::CuentaDivisorUno << -20.0;
    }
    void promedio() {
        QFETCH(double, anterior);
        QFETCH(double, existencia);
        QFETCH(double, cantidad);
        QFETCH(double, precio);
        QFETCH(ExistenciaNegativa, regla);
        QFETCH(double, esperado);
        QCOMPARE(promedio_movil(anterior, existencia, cantidad, precio, regla), esperado);
    }
};

MORVEL_TEST(PruebaPromedioMovil)
#include "prueba_promedio.moc"
