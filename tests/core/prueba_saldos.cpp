// Advance, bank and ledger balances, stock at a date and the fiscal-book totals.
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/bancos.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/existencias.h"
#include "core/negocio/libros.h"
#include "core/traspaso.h"
#include "tests/core/apoyo_negocio.h"

#include <QComboBox>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// A movement header (enc_cxc income, enc_cxp egress) with one line per amount.
void movimiento(const QString& lado, int id, const QString& cuenta, const QDate& fecha, QVariantMap cabecera,
                const QList<QVariantMap>& lineas) {
    cabecera.insert({{"id_mov", id}, {"banco", cuenta}, {"fecha", fecha}, {"status", "PENDIENTE"}});
    if (!cabecera.contains(QStringLiteral("tipo_mov"))) cabecera.insert(QStringLiteral("tipo_mov"), QStringLiteral("DP"));
    insertar(QStringLiteral("enc_") + lado, cabecera);
    for (QVariantMap l : lineas) {
        l.insert(QStringLiteral("id_mov"), id);
        insertar(QStringLiteral("ren_") + lado, l);
    }
}

QVariantMap linea(double monto, QVariantMap otros = {}) {
    otros.insert(QStringLiteral("monto"), monto);
    return otros;
}

const QVariantMap kCliente{{"tipo", "V"}, {"codcli", "123"}};

}  // namespace

class PruebaSaldos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "123"}});
        insertar(QStringLiteral("proveedor"), {{"codprov", "P1"}});
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES "
                           "('CJ', 'Caja', -1, 1), ('CJ2', 'Caja dos', -1, 1), ('B1', 'Banco', 0, 1)"));
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc"), QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp")});
        empresa().empresa_caja_ant.clear();
    }

    void anticipos_de_clientes() {
        // An advance of 900 (egress to the client) and applications of 300 and 200; an application
        // movement that pays one document twice with the same amount counts both lines; one linked
        // through id_rel does not count while no advances box is configured.
        movimiento(QStringLiteral("cxp"), 1, QStringLiteral("CJ"), QDate(2024, 3, 1), {{"tipo", "V"}, {"codcli", "123"}, {"tipo_mov", "AN"}, {"nro_mov", "55"}},
                   {linea(900)});
        movimiento(QStringLiteral("cxc"), 2, QStringLiteral("CJ"), QDate(2024, 3, 5), kCliente,
                   {linea(300, {{"tipo_doc", "FV"}, {"numero", 1}}), linea(200, {{"tipo_doc", "FV"}, {"numero", 2}})});
        movimiento(QStringLiteral("cxc"), 3, QStringLiteral("CJ"), QDate(2024, 3, 6), kCliente,
                   {linea(100, {{"tipo_doc", "FV"}, {"numero", 3}}), linea(100, {{"tipo_doc", "FV"}, {"numero", 3}})});
        QVariantMap enlazado = kCliente;
        enlazado.insert(QStringLiteral("id_rel"), 2);
        movimiento(QStringLiteral("cxc"), 4, QStringLiteral("CJ"), QDate(2024, 3, 7), enlazado, {linea(50, {{"tipo_doc", "FV"}, {"numero", 4}})});
        // a bank account is not a cash box: its movements never count
        movimiento(QStringLiteral("cxp"), 5, QStringLiteral("B1"), QDate(2024, 3, 1), kCliente, {linea(1000)});

        traspaso().anticipo_ultimo_movimiento.clear();
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("V 123")), 200);
        QCOMPARE(traspaso().anticipo_ultimo_movimiento, QStringLiteral("AN 55"));
        QCOMPARE(traspaso().anticipo_ultima_fecha, QStringLiteral("01/03/2024"));
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("V123")), 200);  // no blank in the key
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("V 123"), {}, QDate(2024, 3, 5)), 400);
        // every client at once, up to a cut-off, with the newest advance that the one-client call leaves
        insertar(QStringLiteral("clientes"), {{"tipo", "J"}, {"codigo", "9"}});
        movimiento(QStringLiteral("cxp"), 9, QStringLiteral("CJ"), QDate(2024, 3, 2), {{"tipo", "J"}, {"codcli", "9"}, {"tipo_mov", "AN"}, {"nro_mov", "77"}},
                   {linea(70)});
        movimiento(QStringLiteral("cxp"), 10, QStringLiteral("CJ"), QDate(2024, 3, 6), {{"tipo", "J"}, {"codcli", "9"}, {"tipo_mov", "AN"}, {"nro_mov", "78"}},
                   {linea(30)});
        QHash<QString, std::pair<QString, QString>> ultimos;
        QHash<QString, double> saldos = saldos_anticipos_clientes(QDate(2024, 3, 5), &ultimos);
        QCOMPARE_MONTO(saldos.value(clave_saldo_anticipos(QStringLiteral("V"), QStringLiteral("123"))), 400);
        QCOMPARE_MONTO(saldos.value(clave_saldo_anticipos(QStringLiteral("J"), QStringLiteral("9"))), 70);
        QCOMPARE(ultimos.value(clave_saldo_anticipos(QStringLiteral("V"), QStringLiteral("123"))),
                 (std::pair<QString, QString>{QStringLiteral("AN 55"), QStringLiteral("01/03/2024")}));
        QCOMPARE(ultimos.value(clave_saldo_anticipos(QStringLiteral("J"), QStringLiteral("9"))),
                 (std::pair<QString, QString>{QStringLiteral("AN 77"), QStringLiteral("02/03/2024")}));
        saldos = saldos_anticipos_clientes({}, &ultimos);
        QCOMPARE_MONTO(saldos.value(clave_saldo_anticipos(QStringLiteral("V"), QStringLiteral("123"))), 200);
        QCOMPARE_MONTO(saldos.value(clave_saldo_anticipos(QStringLiteral("J"), QStringLiteral("9"))), 100);
        QCOMPARE(ultimos.value(clave_saldo_anticipos(QStringLiteral("J"), QStringLiteral("9"))).first, QStringLiteral("AN 78"));
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("J 9")), 100);
        QVERIFY(saldos_anticipos_clientes(QDate(2024, 2, 28)).isEmpty());
        // a cut-off before the advance: 0, and the values of the earlier call stay
        traspaso().anticipo_ultimo_movimiento = QStringLiteral("X");
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("V 123"), {}, QDate(2024, 2, 28)), 0);
        QCOMPARE(traspaso().anticipo_ultimo_movimiento, QStringLiteral("X"));
        // applications beyond the advances give 0, not less
        movimiento(QStringLiteral("cxc"), 6, QStringLiteral("CJ"), QDate(2024, 3, 8), kCliente, {linea(5000, {{"tipo_doc", "FV"}, {"numero", 5}})});
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("V 123")), 0);
        // with an advances box, only its movements count (linked applications included)
        empresa().empresa_caja_ant = QStringLiteral("CJ2");
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("V 123")), 0);
        movimiento(QStringLiteral("cxp"), 7, QStringLiteral("CJ2"), QDate(2024, 3, 9), kCliente, {linea(80)});
        movimiento(QStringLiteral("cxc"), 8, QStringLiteral("CJ2"), QDate(2024, 3, 9), enlazado, {linea(30, {{"tipo_doc", "FV"}, {"numero", 6}})});
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("V 123")), 50);
    }

    void anticipos_en_moneda_diferidos_y_de_proveedores() {
        // In the reference currency: 365 at 36.5 counts 10, 40 without a rate counts 40; lines
        // not marked as advance lines are ignored. The cash desk's balance also requires the
        // movements to be marked as advances; the statement's does not, but leaves out received
        // lines whose movement is linked to another (id_rel).
        QVariantMap anticipo = kCliente;
        anticipo.insert(QStringLiteral("anticipo"), -1);
        QVariantMap diferido = anticipo;
        diferido.insert(QStringLiteral("diferido"), -1);
        movimiento(QStringLiteral("cxp"), 1, QStringLiteral("CJ"), QDate(2024, 3, 1), diferido,
                   {linea(365, {{"preferencial", 36.5}, {"rant", -1}}), linea(40, {{"rant", -1}}), linea(999)});
        movimiento(QStringLiteral("cxc"), 2, QStringLiteral("CJ2"), QDate(2024, 3, 2), anticipo,
                   {linea(73, {{"preferencial", 36.5}, {"rant", -1}, {"tipo_doc", "FV"}, {"numero", 1}})});
        movimiento(QStringLiteral("cxp"), 9, QStringLiteral("CJ"), QDate(2024, 3, 3), kCliente, {linea(100, {{"rant", -1}})});
        QVariantMap enlazado = kCliente;
        enlazado.insert(QStringLiteral("id_rel"), 2);
        movimiento(QStringLiteral("cxc"), 10, QStringLiteral("CJ"), QDate(2024, 3, 4), enlazado,
                   {linea(20, {{"rant", -1}, {"tipo_doc", "FV"}, {"numero", 2}})});
        // a bank account is not a cash box: the statement's balance never counts it
        movimiento(QStringLiteral("cxp"), 11, QStringLiteral("B1"), QDate(2024, 3, 5), kCliente, {linea(700, {{"rant", -1}})});
        traspaso().anticipo_ultimo_movimiento.clear();
        QCOMPARE_MONTO(saldo_anticipos_cliente_moneda(QStringLiteral("V 123")), 10 + 40 + 100 - 2);
        QCOMPARE(traspaso().anticipo_ultima_fecha, QStringLiteral("03/03/2024"));
        QCOMPARE_MONTO(saldo_anticipos_cliente_moneda(QStringLiteral("V 123"), {}, QDate(2024, 3, 1)), 50);
        QCOMPARE_MONTO(saldo_anticipos_cliente_referencia(QStringLiteral("V"), QStringLiteral("123")), 50 - 2);
        // With an advances box: the statement's balance is the unconverted one of that box only
        // when it is the account asked for; the cash desk's takes every line of the client's
        // movements in that box, converted, whatever their flags.
        empresa().empresa_caja_ant = QStringLiteral("CJ");
        QCOMPARE_MONTO(saldo_anticipos_cliente_moneda(QStringLiteral("V 123")), 10 + 40 + 100 - 2);
        QCOMPARE_MONTO(saldo_anticipos_cliente_moneda(QStringLiteral("V 123"), QStringLiteral("CJ")), 365 + 40 + 999 + 100 - 20);
        QCOMPARE_MONTO(saldo_anticipos_cliente_referencia(QStringLiteral("V"), QStringLiteral("123")), 10 + 40 + 999 + 100 - 20);
        empresa().empresa_caja_ant.clear();
        // deferred: only movements marked deferred, whatever their account
        QCOMPARE_MONTO(saldo_anticipos_cliente_diferidos(QStringLiteral("V 123")), 365 + 40 + 999);
        // a supplier: its advance (income) counts even migrated; an application linked through
        // id_rel counts too, both of its two equal lines
        movimiento(QStringLiteral("cxc"), 3, QStringLiteral("CJ"), QDate(2024, 3, 1), {{"codprov", "P1"}, {"mig", -1}}, {linea(500)});
        movimiento(QStringLiteral("cxp"), 4, QStringLiteral("CJ"), QDate(2024, 3, 3), {{"codprov", "P1"}, {"id_rel", 3}},
                   {linea(100, {{"tipo_doc", "FC"}, {"numero", "A-1"}, {"codprov", "P1"}}),
                    linea(100, {{"tipo_doc", "FC"}, {"numero", "A-1"}, {"codprov", "P1"}})});
        QCOMPARE_MONTO(saldo_anticipos_proveedor(QStringLiteral("P1")), 300);
    }

    void saldos_de_banco() {
        // Income of 1000 on 10 March reconciled on 5 April; a payment of 300 on 20 March not
        // reconciled; an annulled payment with its line at 0.
        movimiento(QStringLiteral("cxc"), 1, QStringLiteral("B1"), QDate(2024, 3, 10), {{"f_conciliacion", QDate(2024, 4, 5)}}, {linea(1000)});
        movimiento(QStringLiteral("cxp"), 2, QStringLiteral("B1"), QDate(2024, 3, 20), {}, {linea(300)});
        movimiento(QStringLiteral("cxp"), 3, QStringLiteral("B1"), QDate(2024, 3, 21), {{"status", "ANULADO"}}, {linea(0)});
        const QDate fin_marzo(2024, 3, 31);
        QCOMPARE_MONTO(saldo_banco_a_fecha(QStringLiteral("B1"), fin_marzo), 700);
        QCOMPARE_MONTO(saldo_banco_a_fecha(QStringLiteral("B1"), QDate(2024, 3, 19)), 1000);
        QCOMPARE_MONTO(transito_no_conciliado_banco(QStringLiteral("B1"), 1, fin_marzo), 1000);
        QCOMPARE_MONTO(transito_no_conciliado_banco(QStringLiteral("B1"), 0, fin_marzo), -300);
        QCOMPARE_MONTO(transito_no_conciliado_banco(QStringLiteral("B1"), 1, QDate(2024, 4, 5)), 0);
        QCOMPARE_MONTO(saldo_conciliado_banco(QStringLiteral("B1"), QDate(2024, 4, 4)), 0);
        QCOMPARE_MONTO(saldo_conciliado_banco(QStringLiteral("B1"), QDate(2024, 4, 5)), 1000);
        QCOMPARE_MONTO(neto_conciliado_banco_mes(QStringLiteral("B1"), QDate(2024, 3, 15)), 1000);
        QCOMPARE_MONTO(neto_conciliado_banco_mes(QStringLiteral("B1"), QDate(2024, 4, 15)), 0);
        QCOMPARE_MONTO(saldo_banco_a_fecha(QStringLiteral("CJ2"), fin_marzo), 0);

        vaciar({QStringLiteral("cuentas_bancarias_edo_cta")});
        insertar(QStringLiteral("cuentas_bancarias_edo_cta"), {{"banco", "B1"}, {"fecha", QDateTime(fin_marzo, QTime(0, 0))}, {"monto", 650}});
        traspaso().banco_cuenta = QStringLiteral("B1");
        QCOMPARE_MONTO(saldo_estado_cuenta_banco(fin_marzo), 650);
        QCOMPARE_MONTO(saldo_estado_cuenta_banco(QDate(2024, 3, 30)), 0);

        QComboBox nombres, ids;
        cargar_combos_bancos(&nombres, &ids, 1, true);
        QCOMPARE(nombres.itemText(0), QStringLiteral("(Todos)"));
        QCOMPARE(ids.itemText(0), QStringLiteral("0"));
        QCOMPARE(nombres.count(), ids.count());
        const int i = ids.findText(QStringLiteral("CJ2"));
        QVERIFY(i > 0);
        QCOMPARE(nombres.itemText(i), QStringLiteral("Caja dos"));
        QCOMPARE(nombres.currentIndex(), -1);  // nothing chosen
        QCOMPARE(ids.currentIndex(), -1);
        QCOMPARE(buscar_datos_cuenta_bancaria(QStringLiteral("B1"), true), QStringLiteral("1"));
        QCOMPARE(descripcion_cuenta_bancaria(QStringLiteral("NO")), QString());
    }

    void saldos_contables_y_centros_de_costo() {
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("plan_cuentas"),
                QStringLiteral("obras"), QStringLiteral("centro_costo")});
        for (const auto& [codigo, resultado] : {std::pair{"1.1", 0}, {"1.1.01", 0}, {"1.2", 0}, {"4.1", -1}, {"5.1", -1}})
            insertar(QStringLiteral("plan_cuentas"), {{"codigo", codigo}, {"descripcion", QStringLiteral("Cuenta %1").arg(QLatin1String(codigo))},
                                                      {"edo_resul", resultado}});
        // 10 January: sale 100; 31 January: 50 moved within 1.1; a closing entry; an expense of 99.6
        const struct { int id; QDate fecha; int cierre; QList<std::tuple<const char*, double, double>> lineas; } asientos[] = {
            {1, QDate(2024, 1, 10), 0, {{"1.1.01", 100, 0}, {"4.1", 0, 100}}},
            {2, QDate(2024, 1, 31), 0, {{"1.1", 50, 0}, {"1.1.01", 0, 50}}},
            {3, QDate(2024, 1, 31), -1, {{"4.1", 30, 0}, {"1.2", 0, 30}}},
            {4, QDate(2024, 2, 1), 0, {{"5.1", 99.6, 0}, {"1.2", 0, 99.6}}},
        };
        for (const auto& a : asientos) {
            insertar(QStringLiteral("enc_asiento"), {{"as_id", a.id}, {"as_fecha", a.fecha}, {"as_cierre", a.cierre}, {"as_reajuste", 0}});
            for (const auto& [cuenta, debe, haber] : a.lineas)
                insertar(QStringLiteral("ren_asiento"), {{"das_id", a.id}, {"das_cc_asi", cuenta}, {"das_debe", debe}, {"das_haber", haber}});
        }
        QCOMPARE_MONTO(saldo_anterior_cuenta(QStringLiteral("1.1"), QDate(2024, 1, 31)), 100);  // sub-accounts, not the day itself
        QCOMPARE_MONTO(saldo_anterior_cuenta(QStringLiteral("1.1"), QDate(2024, 2, 1)), 100);
        QCOMPARE_MONTO(saldo_cuenta_a_fecha(QStringLiteral("1.1.01"), QDate(2024, 1, 31)), 50);
        QCOMPARE_MONTO(saldo_cuenta_a_fecha(QStringLiteral("1.1"), QDate(2024, 1, 31)), 50);
        // Result: -100 + 99.6 = -0.4 gives exactly 0; with the closing entry (+30) 29.6; February / 2.
        QCOMPARE(resultado_ejercicio_periodo(QDate(2024, 1, 1), QDate(2024, 2, 29), false, false, 0, QStringLiteral("*1")), 0.0);
        QCOMPARE_MONTO(resultado_ejercicio_periodo(QDate(2024, 1, 1), QDate(2024, 2, 29), true, false, 0, QStringLiteral("*1")), 29.6);
        QCOMPARE_MONTO(resultado_ejercicio_periodo(QDate(2024, 2, 1), QDate(2024, 2, 29), false, false, 0, QStringLiteral("/2")), 49.8);
        // A line posted in other letters than the chart's code counts under it (as the chart's key
        // compares codes); a line without an account does not; a chart without income-statement
        // accounts gives no result.
        insertar(QStringLiteral("plan_cuentas"), {{"codigo", "4.A"}, {"descripcion", "Otros ingresos"}, {"edo_resul", -1}});
        insertar(QStringLiteral("enc_asiento"), {{"as_id", 5}, {"as_fecha", QDate(2024, 2, 10)}, {"as_cierre", 0}, {"as_reajuste", 0}});
        insertar(QStringLiteral("ren_asiento"), {{"das_id", 5}, {"das_cc_asi", "4.a"}, {"das_debe", 0}, {"das_haber", 7}});
        insertar(QStringLiteral("ren_asiento"), {{"das_id", 5}, {"das_cc_asi", QVariant()}, {"das_debe", 3}, {"das_haber", 0}});
        insertar(QStringLiteral("ren_asiento"), {{"das_id", 5}, {"das_cc_asi", "1.2"}, {"das_debe", 4}, {"das_haber", 0}});
        QCOMPARE_MONTO(resultado_ejercicio_periodo(QDate(2024, 2, 1), QDate(2024, 2, 29), false, false, 0, QStringLiteral("*1")), 92.6);
        conexion().ejecutar(QStringLiteral("UPDATE plan_cuentas SET edo_resul = 0"));
        QCOMPARE(resultado_ejercicio_periodo(QDate(2024, 1, 1), QDate(2024, 2, 29), true, false, 0, QStringLiteral("*1")), 0.0);
        conexion().ejecutar(QStringLiteral("UPDATE plan_cuentas SET edo_resul = -1 WHERE codigo LIKE '4%' OR codigo LIKE '5%'"));
        QVERIFY(existe_cuenta_contable(QStringLiteral("1.1")));
        QVERIFY(!existe_cuenta_contable(QStringLiteral("9")));
        QCOMPARE(buscar_descripcion_cuenta_contable(QStringLiteral("9")), QStringLiteral("NO ESPECIFICADA"));

        insertar(QStringLiteral("centro_costo"), {{"cc_id", 1}, {"descripcion", "ADMINISTRACION"}});
        insertar(QStringLiteral("obras"), {{"obr_id", 1}, {"obr_des", "OBRA B"}, {"obr_cc", 1}});
        insertar(QStringLiteral("obras"), {{"obr_id", 2}, {"obr_des", "OBRA A"}, {"obr_cc", 2}});
        QCOMPARE(buscar_descripcion_centro_costo(1), QStringLiteral("ADMINISTRACION"));
        QCOMPARE(buscar_descripcion_centro_costo(QVariant()), QString());
        QCOMPARE(buscar_id_centro_costo(QStringLiteral("ADMINISTRACION")), 1);
        QCOMPARE(buscar_id_obra(QStringLiteral("OBRA A")), 2);
        Hoja hoja;
        cargar_lista_obras_celda(2, 3, hoja, QStringLiteral("1"));
        QCOMPARE(hoja.lista(3, 2), QStringLiteral("\tOBRA B\t"));
        cargar_lista_obras_celda(2, 3, hoja, QStringLiteral("x"));
        QCOMPARE(hoja.lista(3, 2), QStringLiteral("\tOBRA A\tOBRA B\t"));
    }

    // The period's result and the balances of the counter account from fractional lines whose
    // float addition leaves the sum off its five decimals (0.1 + 0.2 is 0.30000000000000004 as a
    // double): each figure is the lines' sum at those decimals on both back ends, to the bit, and
    // one that cancels out is exactly 0.
    void resultado_de_lineas_fraccionarias_data() {
        QTest::addColumn<QList<double>>("debitos");  // on the expense account, then credits on income as negatives
        QTest::addColumn<QString>("factor");
        QTest::addColumn<double>("resultado");
        QTest::addColumn<double>("saldo");  // of the counter account 1.1
        QTest::newRow("1,1 + 2,2 de gastos") << QList<double>{1.1, 2.2} << QStringLiteral("*1") << 3.3 << -3.3;
        QTest::newRow("1,1 + 2,2 de ingresos") << QList<double>{-1.1, -2.2} << QStringLiteral("*1") << -3.3 << 3.3;
        // a result under half a unit is the period's result 0, the counter account's balance kept
        QTest::newRow("0,1 + 0,2: menos de media unidad") << QList<double>{0.1, 0.2} << QStringLiteral("*1") << 0.0 << -0.3;
        QTest::newRow("10000000,9 en partes") << QList<double>{3333333.3, 3333333.3, 3333334.3} << QStringLiteral("*1")
                                              << 10000000.9 << -10000000.9;
        QTest::newRow("1,1 + 2,2 a la mitad") << QList<double>{1.1, 2.2} << QStringLiteral("/2") << 1.65 << -3.3;
        QTest::newRow("se anulan") << QList<double>{0.1, 0.2, -0.3} << QStringLiteral("*1") << 0.0 << 0.0;
    }
    void resultado_de_lineas_fraccionarias() {
        QFETCH(QList<double>, debitos);
        QFETCH(QString, factor);
        QFETCH(double, resultado);
        QFETCH(double, saldo);
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("plan_cuentas")});
        for (const auto& [codigo, edo] : {std::pair{"1.1", 0}, {"4.1", -1}, {"5.1", -1}})
            insertar(QStringLiteral("plan_cuentas"), {{"codigo", codigo}, {"descripcion", codigo}, {"edo_resul", edo},
                                                      {"banco_caja", edo == 0 ? sesion().dialecto_verdadero : 0}});
        int id = 0;
        for (double x : debitos) {
            ++id;
            insertar(QStringLiteral("enc_asiento"), {{"as_id", id}, {"as_fecha", QDate(2024, 3, id)}, {"as_cierre", 0}, {"as_reajuste", 0}});
            const char* cuenta = x >= 0 ? "5.1" : "4.1";
            insertar(QStringLiteral("ren_asiento"), {{"das_id", id}, {"das_cc_asi", cuenta}, {"das_debe", x >= 0 ? x : 0.0}, {"das_haber", x < 0 ? -x : 0.0}});
            insertar(QStringLiteral("ren_asiento"), {{"das_id", id}, {"das_cc_asi", "1.1"}, {"das_debe", x < 0 ? -x : 0.0}, {"das_haber", x >= 0 ? x : 0.0}});
        }
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        QCOMPARE(bits(resultado_ejercicio_periodo(QDate(2024, 1, 1), QDate(2024, 12, 31), true, false, 0, factor)),
                 bits(resultado));
        const QDate fin(2024, 12, 31);
        QCOMPARE(bits(saldo_cuenta_a_fecha(QStringLiteral("1.1"), fin)), bits(saldo));
        QCOMPARE(bits(saldo_anterior_cuenta(QStringLiteral("1"), fin)), bits(saldo));
        QCOMPARE(bits(saldo_anterior_cuenta_moneda(QStringLiteral("1.1"), true, fin, true, 0, 0, QStringLiteral("*1"))), bits(saldo));
        const std::vector<TotalesCuentaPeriodo> t =
            totales_cuentas_periodo({QStringLiteral("1.1")}, QDate(2024, 1, 1), fin, true, 0, 0, QStringLiteral("*1"));
        QCOMPARE(bits(t.at(0).debe - t.at(0).haber), bits(saldo));
        QCOMPARE(bits(saldo_cuentas_banco_caja(fin, 1, QString(), 0)), bits(saldo));  // 1.1 is the bank account
    }

    void existencias_a_una_fecha() {
        vaciar({QStringLiteral("det_mov_inv"), QStringLiteral("enc_mov_inv"), QStringLiteral("ubicacion"),
                QStringLiteral("alm_art"), QStringLiteral("conversion")});
        insertar(QStringLiteral("alm_art"), {{"id_alm", 1}, {"tipo_alm", 0}});
        insertar(QStringLiteral("alm_art"), {{"id_alm", 2}, {"tipo_alm", 2}});
        insertar(QStringLiteral("ubicacion"), {{"id_ubicacion", 10}, {"id_almacen", 1}, {"descripcion", "Piso"}});
        insertar(QStringLiteral("ubicacion"), {{"id_ubicacion", 20}, {"id_almacen", 2}, {"descripcion", "Desecho"}});
        // (movement, warehouse, direction, date, confirmed, quantity, price, location)
        const std::tuple<int, int, int, QDate, int, double, double, QVariant> lineas[] = {
            {1, 1, 1, QDate(2024, 3, 1), -1, 1, 10, 10},
            {2, 1, 1, QDate(2024, 3, 3), -1, 99, 20, 10},
            {3, 1, -1, QDate(2024, 3, 5), -1, 5, 18, 10},
            {4, 1, -1, QDate(2024, 3, 5), 0, 2, 18, 10},     // not confirmed
            {5, 2, 1, QDate(2024, 3, 2), -1, 7, 1, 20},      // storage and waste warehouse
            {6, 1, 1, QDate(2024, 3, 2), -1, 3, 1, QVariant()},  // no location
        };
        for (const auto& [mov, alm, dir, fecha, conf, cant, precio, ubic] : lineas) {
            insertar(QStringLiteral("enc_mov_inv"), {{"mi_id", mov}, {"mi_cod_alm", alm}, {"mi_tipo_mov", dir}, {"mi_fecha", fecha},
                                                     {"mi_confirmado", conf}, {"mi_mov", 1}});
            insertar(QStringLiteral("det_mov_inv"), {{"mid_id_mov", mov}, {"mid_cod_alm", alm}, {"mid_tipo_mov", dir},
                                                     {"mid_cod_art", "A1"}, {"mid_cantidad", cant}, {"mid_precio", precio},
                                                     {"mid_id_ubicacion", ubic}});
        }
        QCOMPARE_MONTO(calcular_saldo_articulo_fecha(QStringLiteral("A1"), QDate(2024, 3, 5), QStringLiteral("<"), 0), 100);
        QCOMPARE_MONTO(calcular_saldo_articulo_fecha(QStringLiteral("A1"), QDate(2024, 3, 5), QStringLiteral("<="), 0), 95);
        QCOMPARE_MONTO(calcular_saldo_articulo_fecha(QStringLiteral("A1"), QDate(2024, 3, 5), QStringLiteral("<="), 2), 0);
        QCOMPARE(calcular_saldo_articulo_fecha(QStringLiteral("A1"), QDate(), QStringLiteral("<="), 0), 0.0);
        QCOMPARE_MONTO(calcular_saldo_articulo_fecha(QStringLiteral("A1"), QDate(2024, 3, 31), QStringLiteral("<="), 0,
                                                     QStringLiteral("and a.mi_id <> ?"), {2}),
                       -4);
        QCOMPARE_MONTO(sumar_movimientos_articulo_tipo(QStringLiteral("A1"), QString(), -1), -5);
        QCOMPARE_MONTO(sumar_movimientos_articulo_tipo(QStringLiteral("A1"), QStringLiteral("and b.mi_fecha >= ?"), 1, {QDate(2024, 3, 2)}), 99);
        double promedio = 0, total = 0;
        calcular_promedio_valor_movimientos_articulo(QStringLiteral("A1"), QString(), 1, promedio, total);
        QCOMPARE_MONTO(promedio, 15);  // the plain average of 10 and 20
        QCOMPARE_MONTO(total, 1990);
        calcular_promedio_valor_movimientos_articulo(QStringLiteral("A1"), QString(), -1, promedio, total);
        QCOMPARE_MONTO(promedio, 18);
        QCOMPARE_MONTO(total, -90);
        QCOMPARE(costo_promedio_articulo(QStringLiteral("NO EXISTE")), 0.0);

        insertar(QStringLiteral("conversion"), {{"cod_art", "A1"}, {"cod_uni", 1}, {"cod_adi", 2}, {"monto", 12}, {"operacion", "Multiplica"}});
        insertar(QStringLiteral("conversion"), {{"cod_art", "A1"}, {"cod_uni", 1}, {"cod_adi", 3}, {"monto", 12}, {"operacion", "Divide"}});
        insertar(QStringLiteral("conversion"), {{"cod_art", "A1"}, {"cod_uni", 1}, {"cod_adi", 4}, {"monto", 12}, {"operacion", "multiplica"}});
        traspaso().articulo_codigo = QStringLiteral("A1");
        traspaso().conversion_unidad = 1;
        // factor 12: "Multiplica" 2 -> 24, "Divide" 24 -> 2; lower case or no row: unchanged
        const std::pair<int, double> casos[] = {{2, 2}, {3, 24}, {4, 7}, {9, 7}};
        const double esperados[] = {24, 2, 7, 7};
        for (int i = 0; i < 4; ++i) {
            cargar_conversion_unidad(casos[i].first);
            QCOMPARE_MONTO(convertir_cantidad_unidad(casos[i].second), esperados[i]);
        }
    }

    void libros_fiscales() {
        vaciar({QStringLiteral("renventa"), QStringLiteral("encventa"), QStringLiteral("rencompra"), QStringLiteral("enccompra"),
                QStringLiteral("imp_mun")});
        insertar(QStringLiteral("proveedor"), {{"codprov", "P2"}});
        // Sales of March: taxable 800 and exempt 200 (fiscal); a delivery note and a budget do not count.
        const std::tuple<const char*, int, double, double> ventas[] = {
            {"FV", 1, 800, 0}, {"FV", 2, 0, 200}, {"NE", 3, 1000, 0}, {"PS", 4, 1000, 0}};
        for (const auto& [tipo, n, sub, exento] : ventas)
            insertar(QStringLiteral("encventa"), {{"tipo_doc", tipo}, {"numero", n}, {"tipo", "V"}, {"codcli", "123"},
                                                  {"fecha_emision", QDate(2024, 3, 10)}, {"subtotal", sub}, {"texcenta", exento}});
        QCOMPARE_MONTO(factor_prorrateo_ventas(QDate(2024, 3, 1), QDate(2024, 3, 31)), 0.8);
        QCOMPARE(factor_prorrateo_ventas(QDate(2024, 4, 1), QDate(2024, 4, 30)), 1.0);
        // A credit note lowers the sales whatever sign it was stored with; an annulled invoice
        // counts nothing: (800 - 100) / (800 - 100 + 200).
        insertar(QStringLiteral("encventa"), {{"tipo_doc", "NC"}, {"numero", 5}, {"tipo", "V"}, {"codcli", "123"},
                                              {"fecha_emision", QDate(2024, 3, 12)}, {"subtotal", 100}, {"texcenta", 0}});
        insertar(QStringLiteral("encventa"), {{"tipo_doc", "FV"}, {"numero", 6}, {"tipo", "V"}, {"codcli", "123"},
                                              {"fecha_emision", QDate(2024, 3, 12)}, {"subtotal", 5000}, {"texcenta", 0},
                                              {"status", "ANULADO"}});
        QCOMPARE_MONTO(factor_prorrateo_ventas(QDate(2024, 3, 1), QDate(2024, 3, 31)), 700.0 / 900.0);

        // Purchases: declared on the last day (counted) and the day after; not subject (ncre); an
        // import; a supplier without a row.
        const std::tuple<const char*, const char*, QDate, int, const char*, double> compras[] = {
            {"C1", "P1", QDate(2024, 3, 31), 0, "", 16},
            {"C2", "P1", QDate(2024, 4, 1), 0, "", 32},
            {"C3", "P1", QDate(2024, 3, 15), -1, "", 8},
            {"C4", "P2", QDate(2024, 3, 15), 0, "DUA-1", 4},
            {"C5", "NINGUNO", QDate(2024, 3, 15), 0, "", 64},
        };
        for (const auto& [numero, prov, fecha, ncre, expor, iva] : compras)
            insertar(QStringLiteral("enccompra"), {{"tipo_doc", "FC"}, {"numero", numero}, {"codprov", prov}, {"fecha_declaracion", fecha},
                                                   {"subtotal", iva * 10}, {"total_excento", 5}, {"tiva", iva}, {"tiva_red", 1},
                                                   {"biva_red", 2}, {"ncre", ncre}, {"cod_expor", expor}, {"nro_comp_iva", ""}});
        QCOMPARE(existen_comprobantes_iva(), quint8(0));
        sql(QStringLiteral("UPDATE enccompra SET nro_comp_iva = '20240300000001' WHERE numero = 'C1'"));
        QCOMPARE(existen_comprobantes_iva(), quint8(1));
        const QDate d1(2024, 3, 1), d2(2024, 3, 31);
        QCOMPARE_MONTO(total_libro_compras_periodo(QStringLiteral("SUM(a.tiva)"), QString(), d1, d2), 28);
        QCOMPARE_MONTO(total_libro_compras_periodo(QStringLiteral("SUM(a.tiva)"), QStringLiteral("and a.ncre = ?"), d1, d2, {-1}), 8);
        QCOMPARE_MONTO(total_libro_compras_por_concepto(d1, d2, 0), 75);  // C3: 80 - 5
        // C3's IVA is its stored IVA, which already holds its reduced-rate part
        QCOMPARE_MONTO(total_libro_compras_por_concepto(d1, d2, 1), 8);
        QCOMPARE_MONTO(total_libro_compras_por_concepto(d1, d2, 2), 8);
        QCOMPARE_MONTO(total_libro_compras_por_concepto(d1, d2, 3), 2);
        QCOMPARE_MONTO(total_libro_compras_por_concepto(d1, d2, 5), 5);  // C4 only
        // A not-subject credit note stored with positive amounts lowers the totals; an annulled
        // purchase adds nothing.
        insertar(QStringLiteral("enccompra"), {{"tipo_doc", "DC"}, {"numero", "N1"}, {"codprov", "P1"}, {"fecha_declaracion", d1},
                                               {"subtotal", 30}, {"total_excento", 5}, {"tiva", 3}, {"tiva_red", 0}, {"biva_red", 0},
                                               {"ncre", -1}, {"cod_expor", ""}, {"nro_comp_iva", ""}});
        insertar(QStringLiteral("enccompra"), {{"tipo_doc", "FC"}, {"numero", "C6"}, {"codprov", "P1"}, {"fecha_declaracion", d1},
                                               {"subtotal", 900}, {"total_excento", 0}, {"tiva", 90}, {"tiva_red", 0}, {"biva_red", 0},
                                               {"ncre", -1}, {"cod_expor", ""}, {"nro_comp_iva", ""}, {"status", "ANULADO"}});
        QCOMPARE_MONTO(total_libro_compras_por_concepto(d1, d2, 0), 50);  // 75 - (30 - 5)
        QCOMPARE_MONTO(total_libro_compras_por_concepto(d1, d2, 1), 5);   // 8 - 3

        insertar(QStringLiteral("imp_mun"), {{"imp_td", "FV"}, {"imp_nro", 1}, {"imp_base", 1000}, {"imp_porc", 2}, {"imp_stndo", 5},
                                             {"imp_fecha", QDate(2024, 3, 10)}, {"imp_lae", -1}, {"imp_nro_comp", "1"}});
        insertar(QStringLiteral("imp_mun"), {{"imp_td", "FV"}, {"imp_nro", 2}, {"imp_base", 1000}, {"imp_porc", 2}, {"imp_stndo", 0},
                                             {"imp_fecha", QDate(2024, 3, 10)}, {"imp_lae", 0}, {"imp_nro_comp", "2"}});
        insertar(QStringLiteral("imp_mun"), {{"imp_td", "FC"}, {"imp_nro_fc", "C1"}, {"imp_codprov", "P1"}, {"imp_base", 1000},
                                             {"imp_porc", 2}, {"imp_stndo", 0}, {"imp_fecha", QDate(2024, 3, 10)}, {"imp_lae", -1},
                                             {"imp_nro_comp", "3"}});
        QCOMPARE_MONTO(total_impuesto_municipal_actividad(d1, d2), 15);
        // fractional taxes summed at the server's decimals, as each document's own look-up: 15.3 on
        // both back ends (SQLite's plain additions give 15.299999999999999)
        for (int i = 1; i <= 2; ++i)
            insertar(QStringLiteral("imp_mun"), {{"imp_td", "FV"}, {"imp_nro", 2 + i}, {"imp_base", 10 * i}, {"imp_porc", 1},
                                                 {"imp_stndo", 0}, {"imp_fecha", QDate(2024, 3, 11)}, {"imp_lae", -1},
                                                 {"imp_nro_comp", QString::number(3 + i)}});
        QCOMPARE(QString::number(total_impuesto_municipal_actividad(d1, d2), 'g', 17), QString::number(15.3, 'g', 17));
    }
};

MORVEL_TEST_DB(PruebaSaldos)
#include "prueba_saldos.moc"
