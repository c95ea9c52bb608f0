// The journal writer and its numbering, the release of posted documents, the balance queries
// and the closing entries.
#include "accounting/cierres_contables.h"
#include "accounting/diario.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/sellos_asiento.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

class PruebaDiario : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        guion().reiniciar();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("cta_prod")});
        sql(QStringLiteral("UPDATE empresa SET cc_resul = '3101', cc_deficit = '3102', cc_mo = '', cc_cf = ''"));
    }
    void cleanup() { guion().verificar(); }

    void numeracion_por_fecha() {
        Conexion& c = conexion();
        QCOMPARE(ultimo_id_asiento(c), 0);
        QCOMPARE(ultimo_numero_asiento_dia(c, QDate(2024, 1, 31)), 0);
        // Outside a transaction nothing may be numbered.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, numerar_asiento(c, QDate(2024, 1, 31)));
        struct Caso {
            QDate fecha;
            int id;
            QString numero;
        };
        const Caso casos[] = {
            {QDate(2024, 1, 31), 1, QStringLiteral("20240131-0001")},  // empty journal
            {QDate(2024, 1, 31), 2, QStringLiteral("20240131-0002")},  // same day
            {QDate(2024, 2, 29), 3, QStringLiteral("20240229-0001")},  // another day
            {QDate(2024, 3, 31), 4, QStringLiteral("20240331-0001")},  // same day of another month
            {QDate(2025, 1, 31), 5, QStringLiteral("20250131-0001")},  // same day and month of another year
            {QDate(2024, 1, 31), 6, QStringLiteral("20240131-0003")},  // back to the first day
        };
        for (const Caso& k : casos) {
            const int id = asentar(k.fecha, {{"1101", 10, 0}, {"4101", 0, 10}});
            QCOMPARE(id, k.id);
            QCOMPARE(texto(QStringLiteral("SELECT as_numero FROM enc_asiento WHERE as_id = ?"), {id}), k.numero);
        }
        QCOMPARE(formatear_numero_asiento(QDate(2024, 3, 5), 12345), QStringLiteral("20240305-12345"));
    }

    void numeracion_entre_estaciones() {
        // A second workstation cannot take numbers while the first one's entry is not committed.
        if (!conexion().es_mysql()) QSKIP("el bloqueo de SQLite toma la base entera al iniciar la transacción");
        Conexion& a = conexion();
        Conexion b;
        b.abrir_mysql(a.parametros_mysql());
        b.ejecutar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        a.iniciar_transaccion();
        const NumeroAsiento na = numerar_asiento(a, QDate(2024, 1, 31));
        insertar_encabezado_asiento(a, na.id, na.numero, QStringLiteral("A"), QDate(2024, 1, 31), QStringLiteral("Contabilidad"), na.dia);
        b.iniciar_transaccion();
        bool esperando = false;
        try {
            numerar_asiento(b, QDate(2024, 1, 31));
        } catch (const ErrorBD& e) {
            esperando = e.conflicto();
        }
        b.deshacer_todo();
        QVERIFY(esperando);
        a.confirmar();
        b.iniciar_transaccion();
        const NumeroAsiento nb = numerar_asiento(b, QDate(2024, 1, 31));
        b.deshacer_todo();
        QCOMPARE(na.id, 1);
        QCOMPARE(nb.id, 2);
        QCOMPARE(nb.numero, QStringLiteral("20240131-0002"));
    }

    void renglon_con_nulos_y_vacios() {
        Conexion& c = conexion();
        unidad_de_trabajo(c, [&] {
            insertar_encabezado_asiento(c, 7, QStringLiteral("20240105-0001"), QStringLiteral("Venta"), QDate(2024, 1, 5),
                                        QStringLiteral("Ventas"), 1);
            RenglonAsiento r;
            r.cuenta = QStringLiteral("1101");
            r.debe = 12.34567;
            r.id_asiento = 7;
            r.fecha = QDate(2024, 1, 5);
            insertar_renglon_asiento(c, r);  // Null optional columns
            r.cc_banco = QStringLiteral("");
            r.id_cc = 3;
            r.id_trab = 4;
            r.id_ben = 5;
            r.id_obr = 6;
            r.tipo = QStringLiteral("V");
            r.codigo = QStringLiteral("123");
            r.debe = 0;
            r.haber = 12.34567;
            insertar_renglon_asiento(c, r);
        });
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM ren_asiento ORDER BY das_registro"), {}, true);
        QVERIFY(rs.campo(QStringLiteral("das_id_cc")).isNull());
        QVERIFY(rs.campo(QStringLiteral("das_id_trab")).isNull());
        QVERIFY(rs.campo(QStringLiteral("das_cc_banco")).isNull());
        QVERIFY(rs.campo(QStringLiteral("das_id_ben")).isNull());
        QCOMPARE(rs.entero(QStringLiteral("das_id_obr")), 0);
        QCOMPARE(rs.campo(QStringLiteral("das_tipo")).toString(), QString());
        QVERIFY(!rs.campo(QStringLiteral("das_tipo")).isNull());
        QCOMPARE(rs.doble(QStringLiteral("das_debe")), 12.34567);
        QCOMPARE(rs.fecha(QStringLiteral("das_fecha")), QDate(2024, 1, 5));
        rs.siguiente();
        QVERIFY(!rs.campo(QStringLiteral("das_cc_banco")).isNull());
        QCOMPARE(rs.texto(QStringLiteral("das_cc_banco")), QString());
        QCOMPARE(rs.entero(QStringLiteral("das_id_cc")), 3);
        QCOMPARE(rs.entero(QStringLiteral("das_id_trab")), 4);
        QCOMPARE(rs.entero(QStringLiteral("das_id_ben")), 5);
        QCOMPARE(rs.entero(QStringLiteral("das_id_obr")), 6);
        QCOMPARE(rs.texto(QStringLiteral("das_codigo")), QStringLiteral("123"));
        QCOMPARE(texto(QStringLiteral("SELECT as_modulo FROM enc_asiento WHERE as_id = 7")), QStringLiteral("Ventas"));
        QCOMPARE(contar(QStringLiteral("SELECT as_cierre FROM enc_asiento WHERE as_id = 7")), 0);
    }

    void fallo_no_deja_nada() {
        // The second line names an account that is not in the chart: nothing of the entry stays.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, asentar(QDate(2024, 5, 1), {{"1101", 10, 0}, {"9999", 0, 10}}));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 0);
        // An entry without lines is its header alone, numbered as any other.
        Conexion& c = conexion();
        EncabezadoAsiento e;
        e.fecha = QDate(2024, 5, 1);
        const NumeroAsiento n = unidad_de_trabajo(c, [&] { return escribir_asiento(c, e, {}); });
        QCOMPARE(n.numero, QStringLiteral("20240501-0001"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 0);
    }

    void consultas_de_saldos() {
        asentar(QDate(2024, 1, 10), {{"1101", 100, 0}, {"4101", 0, 100}});
        asentar(QDate(2024, 1, 20), {{"110101", 50.004, 0}, {"4101", 0, 50.004}});
        asentar(QDate(2024, 2, 1), {{"1101", 0, 30}, {"5101", 30, 0}});
        const int cierre = asentar(QDate(2024, 2, 2), {{"1101", 7, 0}, {"4101", 0, 7}}, QStringLiteral("Contabilidad"), true);
        const int reajuste = asentar(QDate(2024, 2, 3), {{"1101", 5, 0}, {"4101", 0, 5}}, QStringLiteral("Contabilidad"), false, true);
        const QString uno = QStringLiteral("*1");
        // Exact and by prefix, before a date (the day itself is out).
        QCOMPARE_MONTO(saldo_anterior_cuenta_moneda(QStringLiteral("1101"), true, QDate(2024, 2, 1), true, 1, 0, uno), 100);
        QCOMPARE_MONTO(saldo_anterior_cuenta_moneda(QStringLiteral(" 11 "), false, QDate(2024, 2, 1), true, 1, 0, uno), 150.004);
        QCOMPARE_MONTO(saldo_anterior_cuenta_moneda(QStringLiteral("11"), true, QDate(2024, 2, 1), true, 1, 0, uno), 0);
        // Closing and readjustment flags.
        QCOMPARE_MONTO(saldo_anterior_cuenta_moneda(QStringLiteral("1"), false, QDate(2024, 3, 1), true, 1, 0, uno), 132.004);
        QCOMPARE_MONTO(saldo_anterior_cuenta_moneda(QStringLiteral("1"), false, QDate(2024, 3, 1), false, 1, 0, uno), 125.004);
        QCOMPARE_MONTO(saldo_anterior_cuenta_moneda(QStringLiteral("1"), false, QDate(2024, 3, 1), false, 0, 0, uno), 120.004);
        // Period totals, both ends included; a fixed term halves them.
        QCOMPARE_MONTO(total_debe_cuenta_periodo(QStringLiteral("11"), false, QDate(2024, 1, 20), QDate(2024, 2, 2), true, 0, {}, 0, uno), 57.004);
        QCOMPARE_MONTO(total_haber_cuenta_periodo(QStringLiteral("1101"), true, QDate(2024, 2, 1), QDate(2024, 2, 1), false, 0, {}, 0, uno), 30);
        QCOMPARE_MONTO(total_haber_cuenta_periodo(QStringLiteral("1101"), true, QDate(2024, 2, 1), QDate(2024, 2, 1), false, 0, {}, 0,
                                                  QStringLiteral("/2")), 15);
        // Tiny balances read as exactly 0, others keep their decimals.
        QCOMPARE(saldo_anterior_cuenta_moneda(QStringLiteral("4101"), true, QDate(2024, 1, 21), true, 1, 0, QStringLiteral("*0.00002")), 0.0);
        // Stored currency rows: only entries with a row for the currency count, converted.
        sql(QStringLiteral("INSERT INTO multimonedas (id, modulo, id_mov, mm_con, mm_fac, mm_valor) VALUES "
                           "('a', 'Contabilidad', 1, 2, 'Divide', 10), ('b', 'Contabilidad', 3, 2, 'Multiplica', 2), "
                           "('c', 'Ventas', 2, 2, 'Multiplica', 2)"));
        QCOMPARE_MONTO(saldo_anterior_cuenta_moneda(QStringLiteral("1101"), true, QDate(2024, 3, 1), true, 1, 2, uno), 10 - 60);
        // Per-account query: msi rolls up, mdebe / mhaber exact; closing entries always count.
        ConsultaContable q = armar_sql_saldos_cuentas(QDate(2024, 2, 1), QDate(2024, 2, 29), 0, 1, uno, 0);
        q.sql += QStringLiteral(" WHERE p.codigo IN ('11', '1101', '4101') GROUP BY p.codigo, p.descripcion, p.movimiento ORDER BY p.codigo");
        Recordset rs;
        rs.abrir(q.sql, q.valores, true);
        QCOMPARE(rs.cantidad_filas(), 3);
        QCOMPARE_MONTO(rs.doble(QStringLiteral("msi")), 150.004);
        QVERIFY(rs.campo(QStringLiteral("mdebe")).isNull());
        rs.siguiente();
        QCOMPARE_MONTO(rs.doble(QStringLiteral("msi")), 150.004);
        QCOMPARE_MONTO(rs.doble(QStringLiteral("mdebe")), 7);
        QCOMPARE_MONTO(rs.doble(QStringLiteral("mhaber")), 30);
        // Lines of the period, with the closing entry left out on demand.
        ConsultaContable m = armar_sql_movimientos_cuentas(QDate(2024, 2, 1), QDate(2024, 2, 3), false, 1, {}, 0, QStringLiteral("*2"));
        m.sql += QStringLiteral(" ORDER BY r.das_registro");
        Recordset lm;
        lm.abrir(m.sql, m.valores, true);
        QCOMPARE(lm.cantidad_filas(), 4);
        QCOMPARE_MONTO(lm.doble(QStringLiteral("ms_i")), -60);
        // Existence and dates.
        QVERIFY(cuenta_tiene_asientos(QStringLiteral("11")));
        QVERIFY(!cuenta_tiene_asientos(QStringLiteral("2101")));
        QVERIFY(existe_codigo_plan_cuentas(QStringLiteral("1101")));
        QVERIFY(!existe_codigo_plan_cuentas(QStringLiteral(" 1101")));
        QCOMPARE(fecha_ultimo_asiento().date(), QDate(2024, 2, 3));
        QCOMPARE(fecha_primer_asiento().date(), QDate(2024, 1, 10));
        Q_UNUSED(cierre);
        Q_UNUSED(reajuste);
    }

    // The chart's balances over fractional lines whose float addition leaves the sum off their five
    // decimals (0.1 + 0.2 is 0.30000000000000004; lines that cancel leave 5.6e-17): the balance
    // before (rolled up to the parent), the period's debits and credits, and those figures under a
    // multiplying and a dividing term are the sum at the decimals the server hands them on both
    // back ends, to the bit.
    void saldos_del_plan_de_lineas_fraccionarias_data() {
        QTest::addColumn<QList<double>>("montos");
        QTest::addColumn<double>("suma");
        QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << 0.3;
        QTest::newRow("se anulan") << QList<double>{0.1, 0.2, -0.3} << 0.0;
        QTest::newRow("10000000,9 en partes") << QList<double>{3333333.3, 3333333.3, 3333334.3} << 10000000.9;
    }
    void saldos_del_plan_de_lineas_fraccionarias() {
        QFETCH(QList<double>, montos);
        QFETCH(double, suma);
        for (double m : montos) {
            // a negative figure as a credit to the account, so each line keeps its sign in the sum
            asentar(QDate(2024, 1, 15), {{"1101", m > 0 ? m : 0, m > 0 ? 0 : -m}, {"5101", m > 0 ? 0 : -m, m > 0 ? m : 0}});
            asentar(QDate(2024, 2, 15), {{"1101", m > 0 ? m : 0, m > 0 ? 0 : -m}, {"5101", m > 0 ? 0 : -m, m > 0 ? m : 0}});
        }
        double debe = 0;
        for (double m : montos) debe += m > 0 ? m : 0;
        debe = redondear(debe, 5);
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        for (const auto& [factor, termino] : {std::pair{QStringLiteral("*1"), 1.0}, {QStringLiteral("*2"), 2.0}, {QStringLiteral("/4"), 0.25}}) {
            ConsultaContable q = armar_sql_saldos_cuentas(QDate(2024, 2, 1), QDate(2024, 2, 29), 0, 1, factor, 0);
            q.sql += QStringLiteral(" WHERE p.codigo IN ('11', '1101') ORDER BY p.codigo");
            Recordset rs;
            rs.abrir(q.sql, q.valores);
            QVERIFY(!rs.eof());
            QCOMPARE(rs.texto(QStringLiteral("codigo")).trimmed(), QStringLiteral("11"));
            QCOMPARE(bits(rs.doble(QStringLiteral("msi"))), bits(suma * termino));
            rs.siguiente();
            QVERIFY(!rs.eof());
            QCOMPARE(bits(rs.doble(QStringLiteral("msi"))), bits(suma * termino));
            QCOMPARE(bits(rs.doble(QStringLiteral("mdebe")) - rs.doble(QStringLiteral("mhaber"))), bits(suma * termino));
            QCOMPARE(bits(rs.doble(QStringLiteral("mdebe"))), bits(debe * termino));
        }
    }

    void totales_de_varias_cuentas_como_cada_una() {
        // Amounts that do not add up exactly in binary, spread over several entries and days,
        // a closing and a readjustment entry, entries with and without a stored currency row.
        vaciar({QStringLiteral("multimonedas")});
        std::vector<int> ids;
        for (int i = 0; i < 12; ++i) {
            const double m = 0.1 * (i + 1) + 1e-5 * i;
            ids.push_back(asentar(QDate(2024, 2, 1 + i), {{"1101", m, 0}, {"110101", 0.3, 0}, {"4101", 0, m + 0.3}}));
            asentar(QDate(2024, 2, 1 + i), {{"4101", 0.7, 0}, {"1101", 0, 0.7 / 3}, {"5101", 0, 0.7 - 0.7 / 3}});
        }
        asentar(QDate(2024, 1, 31), {{"1101", 99, 0}, {"4101", 0, 99}});
        const int cierre = asentar(QDate(2024, 2, 20), {{"1101", 7.1, 0}, {"4101", 0, 7.1}}, QStringLiteral("Contabilidad"), true);
        asentar(QDate(2024, 2, 21), {{"1101", 5.3, 0}, {"5101", 0, 5.3}}, QStringLiteral("Contabilidad"), false, true);
        sql(QStringLiteral("INSERT INTO multimonedas (id, modulo, id_mov, mm_con, mm_fac, mm_valor) VALUES "
                           "('t1', 'Contabilidad', ?, 2, 'Divide', 3), ('t2', 'Contabilidad', ?, 2, 'Multiplica', 1.7), "
                           "('t3', 'Contabilidad', ?, 2, 'Divide', 7), ('t4', 'Ventas', ?, 2, 'Multiplica', 2)"),
            {ids[0], ids[3], cierre, ids[1]});
        // Repeated, padded and unknown codes, and one with no line in the period.
        const QStringList cuentas = {QStringLiteral("1101"), QStringLiteral(" 4101 "), QStringLiteral("110101"), QStringLiteral("11"),
                                     QStringLiteral("1101"), QStringLiteral("3101"), QString(), QStringLiteral("5101")};
        struct Caso {
            bool cierre;
            int reajuste;
            int moneda;
            const char* factor;
        };
        // Plain codes are read in one grouped pass, the others one part per code.
        const QStringList simples = {QStringLiteral("1101"), QStringLiteral("4101"), QStringLiteral("110101"), QStringLiteral("11"),
                                     QStringLiteral("3101"), QStringLiteral("5101")};
        const QStringList no_ascii = {QStringLiteral("1101"), QStringLiteral("41ñ"), QStringLiteral("5101")};
        for (const QStringList& lista : {cuentas, simples, no_ascii})
        for (const Caso& k : {Caso{true, 0, 0, "*1"}, Caso{false, 0, 0, "*1"}, Caso{true, 1, 0, "*1"}, Caso{false, 1, 0, "/3"},
                              Caso{true, 0, 0, "* 1.5"}, Caso{true, 1, 2, "*1"}, Caso{false, 0, 2, "*1"}}) {
            const QString factor = QString::fromLatin1(k.factor);
            const std::vector<TotalesCuentaPeriodo> t =
                totales_cuentas_periodo(lista, QDate(2024, 2, 1), QDate(2024, 2, 29), k.cierre, k.reajuste, k.moneda, factor);
            QCOMPARE(t.size(), size_t(lista.size()));
            for (int i = 0; i < lista.size(); ++i) {
                const double debe = total_debe_cuenta_periodo(lista[i], true, QDate(2024, 2, 1), QDate(2024, 2, 29), k.cierre, k.reajuste,
                                                              {}, k.moneda, factor);
                const double haber = total_haber_cuenta_periodo(lista[i], true, QDate(2024, 2, 1), QDate(2024, 2, 29), k.cierre,
                                                                k.reajuste, {}, k.moneda, factor);
                const QByteArray donde = (lista[i] + QLatin1Char(' ') + factor).toUtf8();
                QVERIFY2(t[size_t(i)].debe == debe, donde.constData());
                QVERIFY2(t[size_t(i)].haber == haber, donde.constData());
            }
        }
        // The figures themselves, not only their agreement: the padded code is trimmed, the
        // readjustment entry counts only when asked.
        const std::vector<TotalesCuentaPeriodo> t =
            totales_cuentas_periodo(cuentas, QDate(2024, 2, 1), QDate(2024, 2, 29), false, 0, 0, QStringLiteral("*1"));
        QCOMPARE_MONTO(t[0].debe, 7.80066);
        QCOMPARE_MONTO(t[0].haber, 2.8);
        QCOMPARE_MONTO(t[1].debe, 8.4);
        QCOMPARE_MONTO(t[4].debe, t[0].debe);
        QCOMPARE(t[3].debe, 0.0);
        QCOMPARE(t[6].haber, 0.0);
        QCOMPARE_MONTO(t[7].haber, 5.6);
        QCOMPARE_MONTO(totales_cuentas_periodo(cuentas, QDate(2024, 2, 1), QDate(2024, 2, 29), false, 1, 0, QStringLiteral("*1"))[7].haber,
                       5.6 + 5.3);
    }

    // A year of fractional amounts whose balances the float addition leaves off their decimals (0.1
    // + 0.2 is 0.30000000000000004 as a double): the closing writes each account's balance and the
    // result at the lines' five decimals on both back ends.
    void cierre_de_saldos_fraccionarios_data() {
        QTest::addColumn<QList<double>>("ingresos");
        QTest::addColumn<QList<double>>("gastos");
        QTest::addColumn<double>("ventas");
        QTest::addColumn<double>("costos");
        QTest::addColumn<double>("utilidad");
        QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << QList<double>{0.1} << 0.3 << 0.1 << 0.2;
        QTest::newRow("10000000,9 en partes") << QList<double>{10000000.2, 0.7} << QList<double>{0.1, 0.2} << 10000000.9 << 0.3
                                              << 10000000.6;
    }
    void cierre_de_saldos_fraccionarios() {
        QFETCH(QList<double>, ingresos);
        QFETCH(QList<double>, gastos);
        QFETCH(double, ventas);
        QFETCH(double, costos);
        QFETCH(double, utilidad);
        for (double x : ingresos) asentar(QDate(2024, 3, 1), {{"1101", x, 0}, {"4101", 0, x}});
        for (double x : gastos) asentar(QDate(2024, 4, 1), {{"5101", x, 0}, {"1101", 0, x}});
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        QVERIFY(generar_cierre_ejercicio(conexion(), QDate(2024, 1, 1), QDate(2024, 12, 31)));
        const int id = contar(QStringLiteral("SELECT MAX(as_id) FROM enc_asiento"));
        QStringList lineas;
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT das_cc_asi, das_debe, das_haber FROM ren_asiento WHERE das_id = ? ORDER BY das_registro"),
                 {id});
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        for (; !rs.eof(); rs.siguiente())
            lineas << rs.texto(QStringLiteral("das_cc_asi")) + u' ' + bits(rs.doble(QStringLiteral("das_debe"))) + u' ' +
                          bits(rs.doble(QStringLiteral("das_haber")));
        QCOMPARE(lineas, QStringList({QStringLiteral("4101 ") + bits(ventas) + QStringLiteral(" 0"),
                                      QStringLiteral("5101 0 ") + bits(costos), QStringLiteral("3101 0 ") + bits(utilidad)}));
    }

    void cierre_de_ejercicio() {
        asentar(QDate(2024, 3, 1), {{"1101", 1000, 0}, {"4101", 0, 1000}});
        asentar(QDate(2024, 4, 1), {{"5101", 600, 0}, {"1101", 0, 600}});
        asentar(QDate(2023, 12, 31), {{"5101", 999, 0}, {"1101", 0, 999}});  // outside the year
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        QVERIFY(generar_cierre_ejercicio(conexion(), QDate(2024, 1, 1), QDate(2024, 12, 31)));
        const int id = contar(QStringLiteral("SELECT MAX(as_id) FROM enc_asiento"));
        QCOMPARE(texto(QStringLiteral("SELECT as_numero FROM enc_asiento WHERE as_id = ?"), {id}), QStringLiteral("20241231-0001"));
        QVERIFY(contar(QStringLiteral("SELECT as_cierre FROM enc_asiento WHERE as_id = ?"), {id}) != 0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT das_debe FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '4101'"), {id}), 1000);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT das_haber FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '5101'"), {id}), 600);
        // a closing names no party: the party columns keep their Null defaults
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ? AND (das_tipo IS NOT NULL OR "
                                       "das_codigo IS NOT NULL OR das_codprov IS NOT NULL)"),
                        {id}),
                 0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT das_haber FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '3101'"), {id}), 400);
        QVERIFY(valor(QStringLiteral("SELECT das_fecha FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '3101'"), {id}).isNull());
        QCOMPARE(texto(QStringLiteral("SELECT das_descripcion FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '4101'"), {id}),
                 QStringLiteral("CIERRE DE CUENTA Ventas"));
        {
            // Every line once, in the order written: the result accounts by code, the result line last.
            QStringList lineas;
            Recordset rs;
            rs.abrir(conexion(), QStringLiteral("SELECT das_cc_asi, das_documento, das_debe, das_haber FROM ren_asiento WHERE das_id = ? "
                                                "ORDER BY das_registro"),
                     {id});
            for (; !rs.eof(); rs.siguiente())
                lineas << QStringLiteral("%1 %2 %3 %4")
                              .arg(rs.texto(QStringLiteral("das_cc_asi")), rs.texto(QStringLiteral("das_documento")))
                              .arg(rs.doble(QStringLiteral("das_debe")))
                              .arg(rs.doble(QStringLiteral("das_haber")));
            QCOMPARE(lineas, QStringList({QStringLiteral("4101 CIERRE 1000 0"), QStringLiteral("5101 CIERRE 0 600"),
                                          QStringLiteral("3101 CIERRE 0 400")}));
        }
        // A second closing of the same last day is refused and writes nothing.
        guion().esperar_mensaje(QStringLiteral("Ya existe un cierre de este período"));
        QVERIFY(!generar_cierre_ejercicio(conexion(), QDate(2024, 1, 1), QDate(2024, 12, 31)));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 4);
        // A deficit year goes to cc_deficit as a debit.
        guion().esperar_mensaje(QStringLiteral("Proceso Completado"));
        QVERIFY(generar_cierre_ejercicio(conexion(), QDate(2023, 1, 1), QDate(2023, 12, 31)));
        const int id2 = contar(QStringLiteral("SELECT MAX(as_id) FROM enc_asiento"));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT das_debe FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '3102'"), {id2}), 999);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ?"), {id2}), 2);
        // Without a profit account nothing is posted.
        sql(QStringLiteral("UPDATE empresa SET cc_resul = NULL"));
        guion().esperar_mensaje(QStringLiteral("No se ha especificado la cuenta de Utilidad"));
        QVERIFY(!generar_cierre_ejercicio(conexion(), QDate(2022, 1, 1), QDate(2022, 12, 31)));
    }

    void cierre_de_produccion() {
        // Without main accounts nothing is written.
        QVERIFY(!generar_cierre_mes_produccion(conexion(), QDate(2024, 6, 1), QDate(2024, 6, 30)));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        sql(QStringLiteral("UPDATE empresa SET cc_mo = '5101', cc_cf = '5301'"));
        sql(QStringLiteral("INSERT INTO cta_prod (cta_prin, cta_mov) VALUES ('5101', '52'), ('5101', '51')"));
        asentar(QDate(2024, 6, 5), {{"5201", 300, 0}, {"5202", 200, 0}, {"5101", 11, 0}, {"1101", 0, 511}});
        asentar(QDate(2024, 6, 6), {{"5202", 0, 150}, {"1101", 150, 0}});
        asentar(QDate(2024, 7, 1), {{"5201", 1000, 0}, {"1101", 0, 1000}});  // next month
        QVERIFY(generar_cierre_mes_produccion(conexion(), QDate(2024, 6, 1), QDate(2024, 6, 30)));
        const int id = contar(QStringLiteral("SELECT MAX(as_id) FROM enc_asiento"));
        QCOMPARE(contar(QStringLiteral("SELECT as_cierre FROM enc_asiento WHERE as_id = ?"), {id}), 0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT das_haber FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '5201'"), {id}), 300);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT das_haber FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '5202'"), {id}), 50);
        // cc_mo itself is not moved; it takes the total; cc_cf gets a line of 0.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '5101'"), {id}), 1);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT das_debe FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '5101'"), {id}), 350);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT das_debe + das_haber FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '5301'"), {id}), 0);
        QCOMPARE(texto(QStringLiteral("SELECT das_descripcion FROM ren_asiento WHERE das_id = ? AND das_cc_asi = '5201'"), {id}),
                 QStringLiteral("CIERRE DE CUENTA PRODUCCIONCosto uno"));
        // a closing names no party: the party columns keep their Null defaults
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_id = ? AND (das_tipo IS NOT NULL OR "
                                       "das_codigo IS NOT NULL OR das_codprov IS NOT NULL)"),
                        {id}),
                 0);
    }

    void eliminar_libera_documentos() {
        sin_claves_foraneas();
        const int venta = asentar(QDate(2024, 8, 1), {{"1101", 10, 0}, {"4101", 0, 10}}, QStringLiteral("Ventas"));
        const QString n = texto(QStringLiteral("SELECT as_numero FROM enc_asiento WHERE as_id = ?"), {venta});
        sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, nro_asi, nro_asi_iva) VALUES ('FV', 1, ?, ?)"), {n, n});
        sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, nro_asi) VALUES (1, ?), (2, 'otro')"), {n});
        sql(QStringLiteral("INSERT INTO enc_cxp (id_mov, nro_asi) VALUES (1, ?)"), {n});
        QVERIFY(eliminar_asiento_diario(conexion(), venta));
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM encventa")).isNull());
        QVERIFY(valor(QStringLiteral("SELECT nro_asi_iva FROM encventa")).isNull());
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = 1")), kContadoVentas);
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxc WHERE id_mov = 2")), QStringLiteral("otro"));
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxp WHERE id_mov = 1")), kContadoVentas);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 0);
        // The released payment no longer counts as posted.
        QString mov = QStringLiteral("1");
        QVERIFY(!tiene_asiento_contable_documento(QString(), mov, 3, QString(), false, QDate()));
        QVERIFY(!eliminar_asiento_diario(conexion(), venta));

        // A bank expense releases every IGTF charge of its payment and deletes each charge's entry.
        vaciar({QStringLiteral("enc_cxp")});
        const int egreso = asentar(QDate(2024, 8, 2), {{"2101", 10, 0}, {"1101", 0, 10}}, QStringLiteral("Bancos Egresos"));
        const int igtf = asentar(QDate(2024, 8, 2), {{"5101", 0.3, 0}, {"1101", 0, 0.3}}, QStringLiteral("Bancos Egresos"));
        const int igtf2 = asentar(QDate(2024, 8, 3), {{"5101", 0.1, 0}, {"1101", 0, 0.1}}, QStringLiteral("Bancos Egresos"));
        const auto numero_de = [&](int id) { return texto(QStringLiteral("SELECT as_numero FROM enc_asiento WHERE as_id = ?"), {id}); };
        const QString ne = numero_de(egreso);
        sql(QStringLiteral("INSERT INTO enc_cxp (id_mov, tipo_mov, id_igtf, nro_asi) VALUES (10, 'CH', 0, ?), (11, 'TF', 10, ?), "
                           "(12, 'TF', 10, ?)"),
            {ne, numero_de(igtf), numero_de(igtf2)});
        // a closing entry after the charge's date does not keep the charge's entry
        const int cierre = asentar(QDate(2024, 12, 31), {{"4101", 1, 0}, {"3101", 0, 1}}, QStringLiteral("Contabilidad"));
        sql(QStringLiteral("UPDATE enc_asiento SET as_cierre = -1 WHERE as_id = ?"), {cierre});
        mov = QStringLiteral("10");
        QVERIFY(tiene_asiento_contable_documento(QString(), mov, 4, QString(), false, QDate()));
        QVERIFY(eliminar_asiento_diario(conexion(), egreso));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT as_id FROM enc_asiento")), cierre);
        QVERIFY(eliminar_asiento_diario(conexion(), cierre));
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM enc_cxp WHERE id_mov = 11")).isNull());
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM enc_cxp WHERE id_mov = 12")).isNull());
        QVERIFY(valor(QStringLiteral("SELECT nro_asi FROM enc_cxp WHERE id_mov = 10")).isNull());
        // the journal browser's release takes the first posted charge of each payment only
        {
            const int e2 = asentar(QDate(2024, 8, 5), {{"2101", 10, 0}, {"1101", 0, 10}}, QStringLiteral("Bancos Egresos"));
            const int i1 = asentar(QDate(2024, 8, 5), {{"5101", 0.3, 0}, {"1101", 0, 0.3}}, QStringLiteral("Bancos Egresos"));
            const int i2 = asentar(QDate(2024, 8, 6), {{"5101", 0.1, 0}, {"1101", 0, 0.1}}, QStringLiteral("Bancos Egresos"));
            const QString segundo = numero_de(i2);
            sql(QStringLiteral("INSERT INTO enc_cxp (id_mov, tipo_mov, id_igtf, nro_asi) VALUES (20, 'CH', 0, ?), (21, 'TF', 20, ?), "
                               "(22, 'TF', 20, ?)"),
                {numero_de(e2), numero_de(i1), segundo});
            unidad_de_trabajo(conexion(), [&] { eliminar_asientos_igtf_pago(conexion(), numero_de(e2)); });
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento WHERE as_id IN (?, ?)"), {i1, i2}), 1);
            QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM enc_cxp WHERE id_mov = 22")), segundo);
            vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento")});
        }
        vaciar({QStringLiteral("enc_cxp"), QStringLiteral("enc_cxc"), QStringLiteral("encventa")});
        sql(conexion().es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
    }
};

MORVEL_TEST_DB(PruebaDiario)
#include "prueba_diario.moc"
