#include "core/fechas.h"
#include "core/letras.h"
#include "core/numeros.h"
#include "tests/support/morvel_test.h"

#include <QDateEdit>
#include <QRandomGenerator>
#include <QTimer>

#include <cmath>
#include <vector>

using namespace morvel;

class PruebaLetras : public QObject {
    Q_OBJECT
private slots:
    void montos_data()
    {
        QTest::addColumn<double>("monto");
        QTest::addColumn<QString>("texto");
        auto fila = [](double m, const char* t) { QTest::newRow(t) << m << QString::fromLatin1(t); };
        fila(0, "CON 00/100");
        fila(0.5, "CON 50/100");
        fila(0.125, "CON 12/100");
        fila(0.375, "CON 38/100");
        fila(1, "UNO CON 00/100");
        fila(12.3, "DOCE CON 30/100");
        fila(16, "DIECISEIS CON 00/100");
        fila(21, "VEINTIUN CON 00/100");
        fila(31, "TREINTA Y UNO CON 00/100");
        fila(100, "CIEN CON 00/100");
        fila(101, "CIENTO UNO CON 00/100");
        fila(121, "CIENTO VEINTIUN CON 00/100");
        fila(1000, "UN MIL CON 00/100");
        fila(1100, "UN MIL CIEN CON 00/100");
        fila(21000, "VEINTIUN MIL CON 00/100");
        fila(31000, "TREINTA Y UN MIL CON 00/100");
        fila(100000, "CIEN MIL CON 00/100");
        fila(1000000, "UN MILLON CON 00/100");
        fila(1001000, "UN MILLON UN MIL CON 00/100");
        fila(2000000, "DOS MILLONES CON 00/100");
        fila(31000000, "TREINTA Y UN MILLONES CON 00/100");
        fila(101000000, "CIENTO UN MILLONES CON 00/100");
        fila(123456789.50,
             "CIENTO VEINTITRES MILLONES CUATROCIENTOS CINCUENTA Y SEIS MIL SETECIENTOS OCHENTA Y NUEVE CON 50/100");
        fila(999999999.99, "NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS "
                           "NOVENTA Y NUEVE CON 99/100");
        fila(2500000000.0, "DOS MIL QUINIENTOS MILLONES CON 00/100");
        fila(1234567890.12, "UN MIL DOSCIENTOS TREINTA Y CUATRO MILLONES QUINIENTOS SESENTA Y SIETE MIL "
                            "OCHOCIENTOS NOVENTA CON 12/100");
        // thousands of millions with no millions below them
        fila(1000000000.0, "UN MIL MILLONES CON 00/100");
        fila(2000500000.0, "DOS MIL MILLONES QUINIENTOS MIL CON 00/100");
        fila(31000000021.5, "TREINTA Y UN MIL MILLONES VEINTIUN CON 50/100");
    }
    void montos()
    {
        QFETCH(double, monto);
        QFETCH(QString, texto);
        QCOMPARE(monto_en_letras(monto), texto);
    }
    void devuelve_la_parte_deletreada()
    {
        double m = 1234567890.12;
        monto_en_letras(m);
        QCOMPARE(m, 234567890.12);
        double negativo = -5;
        QCOMPARE(monto_en_letras(negativo), QString());
    }
};
MORVEL_TEST(PruebaLetras)

class PruebaFechas : public QObject {
    Q_OBJECT
private slots:
    void rango_de_fechas()
    {
        fijar_reloj(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        std::optional<QDate> d = QDate(2024, 1, 15), h = QDate(2024, 1, 20);
        ajustar_rango_fechas(d, h, 2);
        QCOMPARE(*d, QDate(2023, 12, 1));
        QCOMPARE(*h, QDate(2023, 12, 31));
        d = QDate(2024, 1, 31);
        ajustar_rango_fechas(d, h, 3);
        QCOMPARE(*d, QDate(2024, 2, 1));
        QCOMPARE(*h, QDate(2024, 2, 29));
        ajustar_rango_fechas(d, h, 1);
        QCOMPARE(*d, QDate(2026, 12, 17));
        QCOMPARE(*h, QDate(2026, 12, 17));
        std::optional<QDate> nd, nh;
        ajustar_rango_fechas(nd, nh, 4);
        QCOMPARE(*nd, QDate(2026, 12, 17));
        QCOMPARE(*nh, QDate(2026, 12, 17));
        QDateEdit a, b;
        a.setDate(QDate(2024, 3, 10));
        b.setDate(QDate(2024, 3, 10));
        ajustar_rango_fechas(&a, &b, 2);
        QCOMPARE(a.date(), QDate(2024, 2, 1));
        QCOMPARE(b.date(), QDate(2024, 2, 29));
        fijar_reloj(std::nullopt);
    }
    void tiempos_y_edades()
    {
        QCOMPARE(tiempo_servicio_texto(QDate(2020, 1, 31), QDate(2024, 3, 15)),
                 QStringLiteral("Años 04 Meses 01 Dias 15 Trabajados "));
        QCOMPARE(tiempo_servicio_texto(QDate(2023, 5, 20), QDate(2024, 5, 19)),
                 QStringLiteral("Años 00 Meses 11 Dias 30 Trabajados "));
        QCOMPARE(tiempo_servicio_texto(QDate(2023, 5, 20), QDate(2023, 5, 20)),
                 QStringLiteral("Años 00 Meses 00 Dias 00 Trabajados "));
        QCOMPARE(calcular_anios_cumplidos(QDate(1990, 5, 20), QDate(2024, 5, 19)), QStringLiteral("33"));
        QCOMPARE(calcular_anios_cumplidos(QDate(1990, 5, 20), QDate(2024, 5, 20)), QStringLiteral("34"));
        QCOMPARE(total_intereses_prestamo(12, 12, 1000), 66.19);
        QCOMPARE(total_intereses_prestamo(0, 12, 1000), 0.0);
        QCOMPARE(total_intereses_prestamo(12, 0, 1000), 0.0);
    }
    void nombres_fijos()
    {
        QCOMPARE(nombre_dia_semana(1), QStringLiteral("Domingo"));
        QCOMPARE(nombre_dia_semana(4), QStringLiteral("Miercoles"));
        QCOMPARE(nombre_dia_semana(0), QString());
        QCOMPARE(nombre_mes(9), QStringLiteral("Septiembre"));
        QCOMPARE(nombre_mes(13), QString());
        QCOMPARE(nombre_frecuencia_mantenimiento(3), QStringLiteral("Trimeste"));
        QCOMPARE(nombre_categoria_agenda(0), QStringLiteral("Ninguna"));
        QCOMPARE(nombre_repeticion_agenda(4), QStringLiteral("Mes"));
        QCOMPARE(obtener_nombre_tipo_agenda(2), QStringLiteral("Cita"));
        QCOMPARE(obtener_nombre_tipo_agenda(7), QStringLiteral("Tarea"));
    }
    void textos()
    {
        QCOMPARE(quitar_nombre_repetido(QStringLiteral("PEREZ JUAN (PEREZ JUAN)")), QStringLiteral("PEREZ JUAN"));
        QCOMPARE(quitar_nombre_repetido(QStringLiteral("PEREZ JUAN (GOMEZ ANA)")),
                 QStringLiteral("PEREZ JUAN (GOMEZ ANA)"));
        QCOMPARE(quitar_nombre_repetido(QStringLiteral("PEREZ")), QStringLiteral("PEREZ"));
        QCOMPARE(ultima_posicion_texto(QStringLiteral("ABCABC"), QStringLiteral("bc")), 5.0);
        QCOMPARE(ultima_posicion_texto(QStringLiteral("AAAA"), QStringLiteral("aa")), 3.0);
        QCOMPARE(ultima_posicion_texto(QStringLiteral("ABCABC"), QStringLiteral("x")), 0.0);
    }
    void espera_mientras_ocupado()
    {
        // the control stays busy until a timer of the event loop ends its work
        bool ocupado = true;
        QTimer::singleShot(30, [&] { ocupado = false; });
        esperar_navegador([&] { return ocupado; });
        QVERIFY(!ocupado);
    }
};
MORVEL_TEST(PruebaFechas)

class PruebaNumeros : public QObject {
    Q_OBJECT
private slots:
    void a_numero_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<double>("numero");
        QTest::newRow("nulo") << QVariant() << 0.0;
        QTest::newRow("punto") << QVariant(QStringLiteral("12.5")) << 12.5;
        QTest::newRow("regional") << QVariant(QStringLiteral("1.234,56")) << 1234.56;
        QTest::newRow("prefijo") << QVariant(QStringLiteral("12abc")) << 12.0;
        QTest::newRow("letras") << QVariant(QStringLiteral("abc")) << 0.0;
        QTest::newRow("vacio") << QVariant(QString()) << 0.0;
        QTest::newRow("blancos") << QVariant(QStringLiteral(" 1 2.5")) << 12.5;
        QTest::newRow("doble") << QVariant(3.25) << 3.25;
        QTest::newRow("negativo") << QVariant(QStringLiteral("-7,5")) << -7.5;
    }
    void a_numero()
    {
        QFETCH(QVariant, valor);
        QFETCH(double, numero);
        QCOMPARE(morvel::a_numero(valor), numero);
    }
    void coma_no_numerica_advierte()
    {
        prueba::guion().esperar_mensaje();
        QCOMPARE(morvel::a_numero(QStringLiteral("1,2x,3")), 0.0);
        prueba::guion().verificar();
    }
    void redondeos()
    {
        QCOMPARE(redondear(0.125, 2), 0.12);
        QCOMPARE(redondear(0.375, 2), 0.38);
        QCOMPARE(redondear(2.5, 0), 2.0);
        QCOMPARE(redondear(3.5, 0), 4.0);
        QCOMPARE(redondear(-0.125, 2), -0.12);
        QCOMPARE(redondear(1.005, 2), 1.0);
        QCOMPARE(redondear_lejos_de_cero(0.125, 2), 0.13);
        QCOMPARE(redondear_lejos_de_cero(2.675, 2), 2.68);
        QCOMPARE(redondear_lejos_de_cero(-2.5, 0), -3.0);
    }
    // A figure as a five-decimal column keeps it: the fraction rounded alone, halves to even, so
    // that a large whole part or a half that the scaled value hides rounds as the server does.
    // Compared as texts of every digit (to the bit, the sign of zero too).
    void como_columna_de_cinco_decimales_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<double>("guardado");
        QTest::newRow("diez entre tres") << 10.0 / 3 << 3.33333;
        QTest::newRow("mitad exacta al par") << 2.675 << 2.675;
        QTest::newRow("mitad aparente hacia arriba") << 1.000005 << 1.00001;
        QTest::newRow("negativa") << -1.000005 << -1.0;
        QTest::newRow("parte entera grande") << 175648108.059165 << 175648108.05917;
        QTest::newRow("parte entera grande hacia abajo") << 436154607.171695 << 436154607.17169;
        QTest::newRow("mitad escondida al escalar") << 99999.000015 << 99999.00001;
        QTest::newRow("mitad escondida hacia arriba") << 1000.000025 << 1000.00003;
        QTest::newRow("negativa casi cero") << -0.000001 << 0.0;
        QTest::newRow("límite de la columna") << 9999999999.99999 << 9999999999.99999;
    }
    void como_columna_de_cinco_decimales()
    {
        QFETCH(double, valor);
        QFETCH(double, guardado);
        QCOMPARE(QString::number(como_columna(valor, 5), 'g', 17), QString::number(guardado, 'g', 17));
        // what is already as the column holds it stays so
        QCOMPARE(QString::number(como_columna(guardado, 5), 'g', 17), QString::number(guardado, 'g', 17));
    }
    // Large amounts: from 10^14 units of the last decimal the 15-digit decimal is a whole number
    // of units, so no value there is a half; below that, halves keep their rule. Compared to the
    // last bit (QCOMPARE on doubles would let a unit pass at this size).
    void redondeo_de_montos_grandes()
    {
        const struct {
            double valor;
            int decimales;
            bool a_par;
            double esperado;
        } casos[] = {
            // whole numbers of units, once taken for halves
            {12345678901234.5, 2, false, 12345678901234.5},
            {-12345678901234.5, 2, false, -12345678901234.5},
            {9999999999999.99, 2, false, 9999999999999.99},
            {499999999999000.0, 0, false, 499999999999000.0},
            {500000000000000.0, 0, false, 500000000000000.0},
            {499999999999001.0, 0, true, 499999999999001.0},
            {1234567890123451.0, 0, false, 1234567890123450.0},
            {499999999.999001, 6, false, 499999999.999001},
            // a scaled decimal just below its whole number, once kept a unit lower to the even digit
            {4999999999999.99, 2, true, 4999999999999.99},
            {4999694824326.49, 2, true, 4999694824326.49},
            {4999694824514.01, 2, false, 4999694824514.01},
            {4999694824.27657, 5, true, 4999694824.27657},
            // below the change: as before
            {499999999998999.0, 0, false, 499999999998999.0},
            {499999999999002.0, 0, true, 499999999999002.0},
            {2499999999999.99, 2, true, 2499999999999.99},
            {99999999999999.5, 0, false, 100000000000000.0},
            {99999999999999.5, 0, true, 100000000000000.0},
            {12345678901.125, 2, true, 12345678901.12},
            {12345678901.125, 2, false, 12345678901.13},
            {123456789.0123455, 6, false, 123456789.012345},
            {1e20, 2, false, 1e20},
        };
        for (const auto& k : casos) {
            const double r = k.a_par ? redondear(k.valor, k.decimales) : redondear_lejos_de_cero(k.valor, k.decimales);
            QCOMPARE(QString::number(r, 'g', 17), QString::number(k.esperado, 'g', 17));
        }
        QCOMPARE(formatear_numero(12345678901234.5, QStringLiteral("#,##0.00")), QStringLiteral("12.345.678.901.234,50"));
        QCOMPARE(formatear_numero(-499999999999000.0, QStringLiteral("#,##0")), QStringLiteral("-499.999.999.999.000"));
        QCOMPARE(formatear_decimales(4999999999999.99), QStringLiteral("4.999.999.999.999,99"));
    }
    void mascaras()
    {
        QCOMPARE(formatear_numero(1234.565, QStringLiteral("###,###.00")), QStringLiteral("1.234,57"));
        QCOMPARE(formatear_numero(0.5, QStringLiteral("###,###.00")), QStringLiteral(",50"));
        QCOMPARE(formatear_numero(0.5, QStringLiteral("#,##0.00")), QStringLiteral("0,50"));
        QCOMPARE(formatear_numero(7, QStringLiteral("00")), QStringLiteral("07"));
        // Document numbers under masks of zeros: whole numbers padded, longer ones whole, the
        // sign before the zeros, a fraction rounded away from zero first.
        const struct {
            double valor;
            const char* mascara;
            const char* texto;
        } ceros[] = {{0, "000000", "000000"},      {-0.0, "000000", "000000"},    {123, "000000", "000123"},
                     {1234567, "000000", "1234567"}, {-45, "000000", "-000045"},   {99999999999999, "0", "99999999999999"},
                     {12.5, "000000", "000013"},    {-12.5, "0000", "-0013"}};
        for (const auto& k : ceros)
            QCOMPARE(formatear_numero(k.valor, QString::fromLatin1(k.mascara)), QString::fromLatin1(k.texto));
        QCOMPARE(formatear_numero(-1234567.891, QStringLiteral("#,##0.000")), QStringLiteral("-1.234.567,891"));
        // Amounts rounded away from zero at the mask's decimals: a negative that rounds to zero
        // shows no sign, halves of the 15-digit decimal go up, optional decimals drop their zeros,
        // and amounts too large to be read off the rounded digits are printed whole.
        const struct {
            double valor;
            const char* mascara;
            const char* texto;
        } montos[] = {{-0.004, "#,##0.00", "0,00"},
                      {-0.005, "#,##0.00", "-0,01"},
                      {9999999999999.99, "#,##0.00", "9.999.999.999.999,99"},
                      {1e20, "#,##0.00", "100.000.000.000.000.000.000,00"},
                      {2.5, "#,##0", "3"},
                      {1.005, "0.00", "1,01"},
                      {0.125, "#.##", ",13"},
                      {1e-7, "#,##0.00##", "0,00"},
                      {1234.5, "#,##0.00##", "1.234,50"},
                      {-999.9999, "#,##0.000", "-1.000,000"},
                      {0.1 + 0.2, "#,##0.0000000000", "0,3000000000"}};
        for (const auto& k : montos)
            QCOMPARE(formatear_numero(k.valor, QString::fromLatin1(k.mascara)), QString::fromLatin1(k.texto));
        QCOMPARE(formatear_decimales(1234.5), QStringLiteral("1.234,50"));
    }
    // An amount made a number again through its mask: the value a_numero reads of the mask's
    // text, to the bit, under masks with and without a leading zero, optional decimals (whose text
    // may lose its comma), no decimals, and for signs, halves, large and tiny values.
    void numero_en_mascara_como_su_texto()
    {
        QRandomGenerator g(20261221);
        std::vector<double> valores{0, -0.0, 0.5, -0.5, -0.004, -0.005, 1.005, 2.675, 1234.565, -1234567.891, 9999999999999.99,
                                    12345678901234.5, 1e20, -1e20, 1e-7, 0.1 + 0.2, 81.2 + 1 / 3.0, 1000};
        for (int i = 0; i < 3000; ++i) {
            double v = std::ldexp(g.generateDouble(), int(g.bounded(50)) - 10);
            if (i % 3 == 0) v = std::round(v * 200) / 200;
            if (i % 2 == 0) v = -v;
            valores.push_back(v);
        }
        for (const char* m : {"###,###.00", "#,##0.00", "0.00", "#,##0", "#.##", "#,##0.00##", "00", "###,###.##"})
            for (const double v : valores) {
                const QString mascara = QString::fromLatin1(m);
                const double esperado = morvel::a_numero(formatear_numero(v, mascara));
                QCOMPARE(QString::number(numero_en_mascara(v, mascara), 'g', 17), QString::number(esperado, 'g', 17));
                QCOMPARE(std::signbit(numero_en_mascara(v, mascara)), std::signbit(esperado));
            }
    }
    // Amounts with their decimals: points every three digits of the whole part from the right,
    // the sign of a value that stays below zero once rounded, a carry that adds a group.
    void decimales_agrupados()
    {
        const struct {
            double valor;
            int decimales;
            const char* texto;
        } casos[] = {{0, 2, "0,00"},           {999.999, 2, "1.000,00"},         {100, 2, "100,00"},
                     {123456, 2, "123.456,00"}, {-1234567.891, 2, "-1.234.567,89"}, {1234.5, 0, "1.235"},
                     {-0.004, 2, "0,00"},       {12.3456, 3, "12,346"},           {-999.5, 0, "-1.000"},
                     {1e21, 2, "1.000.000.000.000.000.000.000,00"}};
        for (const auto& k : casos)
            QCOMPARE(formatear_decimales(k.valor, k.decimales), QString::fromLatin1(k.texto));
    }
    // The fixed digits of an amount, and those without trailing zeros, as Qt writes them: nines
    // carried to the front, no decimals, exact halves (left to Qt), values about to gain a digit.
    void cifras_como_qt()
    {
        QRandomGenerator g(20261220);
        std::vector<double> valores{0, 0.5, 9.5, 9.6, 99.96, 999.9999996, 0.0000005, 0.0078125, 1e15 - 0.5, 123456789.125, 1e22};
        for (int i = 0; i < 60000; ++i) {
            double v = std::ldexp(g.generateDouble(), int(g.bounded(60)) - 20);
            if (i % 3 == 0) v = std::round(v * 128) / 128;
            if (i % 5 == 0) v = std::nextafter(v, 1e300);
            valores.push_back(v);
        }
        for (const double v : valores)
            for (int d = 0; d <= 10; ++d) {
                char b[400];
                int n = 0;
                if (cifras_fijas(v, d, b, int(sizeof b), n))
                    QCOMPARE(QString::fromLatin1(b, n), QString::number(v, 'f', d));
                QString t = QString::number(-v, 'f', d);
                while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
                QCOMPARE(cifras_sin_ceros(-v, d), t == QLatin1String("-0") ? QStringLiteral("0") : t);
            }
    }
};
MORVEL_TEST(PruebaNumeros)

#include "prueba_letras_fechas.moc"
