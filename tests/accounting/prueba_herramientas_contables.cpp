// Fiscal years, the price index and the inflation-adjustment rows, cash-flow groups and concepts,
// the lines of an account and their move, and the party data of a journal line.
#include "accounting/detalle_cuenta.h"
#include "accounting/ejercicios.h"
#include "accounting/grupos_cuentas.h"
#include "core/hoja/hoja.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/morvel_test.h"

#include <algorithm>

using namespace morvel;
using namespace morvel::prueba;

class PruebaHerramientasContables : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }
    static QStringList codigos(const std::vector<CuentaGrupo>& v) {
        QStringList r;
        for (const CuentaGrupo& k : v) r << k.codigo;
        return r;
    }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        guion().reiniciar();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("ejer_economico"), QStringLiteral("ipc"),
                QStringLiteral("trab_auditoria")});
        sql(QStringLiteral("UPDATE plan_cuentas SET id_fe = NULL, dpto = 0, aju_inf = 0, depreciable = 0"));
        vaciar({QStringLiteral("flujo_efectivo")});
    }
    void cleanup() { guion().verificar(); }

    void ejercicios_economicos() {
        Conexion& c = conexion();
        EjercicioEconomico e;
        e.descripcion = QStringLiteral("ejercicio 2024");
        e.inicio = QDate(2024, 12, 31);  // stored as given, even reversed
        e.fin = QDate(2024, 1, 1);
        e.activo = true;
        const int id = guardar_ejercicio(c, e, QStringLiteral("Ejercicio Económico"));
        QCOMPARE(texto(QStringLiteral("SELECT ejer_descrip FROM ejer_economico WHERE ejer_id = ?"), {id}), QStringLiteral("EJERCICIO 2024"));
        QCOMPARE(contar(QStringLiteral("SELECT ejer_activo FROM ejer_economico WHERE ejer_id = ?"), {id}), -1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Registró Ejercicio Económico ejercicio 2024")}),
                 1);
        e.id = id;
        e.activo = false;
        guardar_ejercicio(c, e, QStringLiteral("Ejercicio Económico"));
        const auto lista = listar_ejercicios(c);
        QCOMPARE(lista.size(), size_t(1));
        QVERIFY(!lista[0].activo);
        QCOMPARE(lista[0].inicio, QDate(2024, 12, 31));
        // A failed save writes no audit row.
        const EjercicioEconomico largo{0, QString(101, u'x'), {}, {}, false};
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_ejercicio(c, largo, QStringLiteral("Ejercicio Económico")));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), 2);
        // A year no row has: nothing changes, and the save is audited as any other.
        e.id = 999;
        guardar_ejercicio(c, e, QStringLiteral("Ejercicio Económico"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ejer_economico")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó%'")), 2);
    }

    void indice_de_precios_y_ajuste() {
        Conexion& c = conexion();
        crear_periodo_ipc(c, 2023);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ipc WHERE ipc_periodo = 2023 AND ipc_valor = 0")), 12);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, crear_periodo_ipc(c, 2023));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ipc")), 12);
        crear_periodo_ipc(c, 2024);
        QCOMPARE(periodos_ipc(c).size(), 2);
        guardar_valores_ipc(c, 2023, {{3, 50.5}, {12, 80}});
        guardar_valores_ipc(c, 2024, {{6, 120}, {7, 0}});
        QCOMPARE(valores_ipc(c, 2023)[2].toDouble(), 50.5);
        QCOMPARE(valor_ipc(c, 2023, 12).toDouble(), 80.0);
        QVERIFY(!valor_ipc(c, 2030, 1).isValid());
        sql(QStringLiteral("DELETE FROM ipc WHERE ipc_periodo = 2024 AND ipc_mes = 12"));
        guardar_valores_ipc(c, 2024, {{1, 5}, {12, 7}});  // a missing row changes nothing
        QCOMPARE(valor_ipc(c, 2024, 1).toDouble(), 5.0);

        // Inflation adjustment: indices from the price index, historic cost from the journal.
        sql(QStringLiteral("UPDATE plan_cuentas SET aju_inf = ?, depreciable = ? WHERE codigo = '1101'"),
            {int(sesion().dialecto_verdadero), int(sesion().dialecto_verdadero)});
        sql(QStringLiteral("UPDATE plan_cuentas SET aju_inf = ? WHERE codigo = '2101'"), {int(sesion().dialecto_verdadero)});
        sql(QStringLiteral("UPDATE plan_cuentas SET depreciable = ? WHERE codigo = '5101'"), {int(sesion().dialecto_verdadero)});
        asentar(QDate(2023, 3, 15), {{"1101", 1000, 0}, {"4101", 0, 1000}});
        asentar(QDate(2024, 2, 1), {{"1101", 500, 0}, {"4101", 0, 500}});
        asentar(QDate(2025, 1, 1), {{"1101", 700, 0}, {"4101", 0, 700}});  // after the year
        const auto dep = filas_ajuste_inflacion(c, true, 2024);
        QCOMPARE(dep.size(), size_t(1));
        QCOMPARE(dep[0].descripcion, QStringLiteral("Caja"));
        QCOMPARE(dep[0].adquisicion, QDate(2023, 3, 15));
        QCOMPARE(dep[0].ipc_final.toDouble(), 120.0);  // the last month of 2024 with a value
        QCOMPARE(dep[0].ipc_adquisicion.toDouble(), 50.5);
        QCOMPARE(dep[0].costo_historico.toDouble(), 1500.0);
        QVERIFY(!dep[0].depreciacion_historica.isValid());
        const auto nodep = filas_ajuste_inflacion(c, false, 2024);
        QCOMPARE(nodep.size(), size_t(1));  // 2101; 5101 is not marked for adjustment
        QVERIFY(!nodep[0].ipc_adquisicion.isValid());  // no journal line: left to the user
        QVERIFY(!nodep[0].costo_historico.isValid());

        Hoja h;
        inicializar_reporte_ajuste(h, true);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Ajuste por Inflación Activo Fijo Depreciable"));
        detalle_reporte_ajuste(h, dep[0]);
        detalle_reporte_ajuste(h, nodep[0]);
        sub_totales_ajuste(h);
        QCOMPARE(h.filas(), 10);
        QCOMPARE(h.formula(5, 8), QStringLiteral("=C8/D8"));
        QCOMPARE(h.formula(6, 10), QStringLiteral("=SUM(F8:F9)"));
        QVERIFY(qAbs(h.numero(7, 8) - 1500.0 * 120 / 50.5) < 0.001);
        QVERIFY(!h.bloqueada(4, 9));  // inputs stay open for the user
        QVERIFY(h.bloqueada(5, 9));
        h.escribir_numero(4, 9, 60);
        h.escribir_numero(3, 9, 120);
        h.escribir_numero(6, 9, 10);
        QCOMPARE(h.numero(7, 9), 20.0);
        QVERIFY(qAbs(h.numero(7, 10) - (1500.0 * 120 / 50.5 + 20)) < 0.001);
    }

    // The historic cost of fractional amounts whose sum the float addition leaves off their
    // decimals (0.1 + 0.2 is 0.30000000000000004 as a double), in the adjustment's rows and its
    // sheet, is the sum at the lines' five decimals on both back ends; a sum that is 0 gives 0.
    void costo_historico_fraccionario_data() {
        QTest::addColumn<QList<double>>("lineas");
        QTest::addColumn<double>("costo");
        QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << 0.3;
        QTest::newRow("10000000,9 en partes") << QList<double>{10000000.2, 0.7} << 10000000.9;
        QTest::newRow("0,1 + 0,2 - 0,3") << QList<double>{0.1, 0.2, -0.3} << 0.0;
    }
    void costo_historico_fraccionario() {
        QFETCH(QList<double>, lineas);
        QFETCH(double, costo);
        Conexion& c = conexion();
        sql(QStringLiteral("UPDATE plan_cuentas SET aju_inf = ?, depreciable = ? WHERE codigo = '1101'"),
            {int(sesion().dialecto_verdadero), int(sesion().dialecto_verdadero)});
        for (double x : lineas)
            asentar(QDate(2024, 3, 15), {{"1101", std::max(x, 0.0), std::max(-x, 0.0)}, {"4101", std::max(-x, 0.0), std::max(x, 0.0)}});
        const auto filas = filas_ajuste_inflacion(c, true, 2024);
        QCOMPARE(filas.size(), size_t(1));
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        QCOMPARE(bits(filas[0].costo_historico.toDouble()), bits(costo));
        Hoja h;
        inicializar_reporte_ajuste(h, true);
        detalle_reporte_ajuste(h, filas[0]);
        QCOMPARE(bits(h.numero(6, h.filas())), bits(costo));
    }

    void grupos_de_flujo_y_conceptos() {
        Conexion& c = conexion();
        const int g1 = crear_grupo_flujo(c, QStringLiteral("Operación"));
        const int g2 = crear_grupo_flujo(c, QStringLiteral("Operación"));  // names may repeat
        QCOMPARE(listar_grupos_flujo(c).size(), size_t(2));
        asignar_cuentas_grupo_flujo(c, g1, {QStringLiteral("1101"), QStringLiteral("110101")}, QStringLiteral("Movimiento de Efectivo"),
                                    QStringLiteral("Operación"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Registró Movimiento de Efectivo Operación %'")), 2);
        std::vector<CuentaGrupo> disp, asig;
        cuentas_grupo_flujo(c, g1, disp, asig);
        QCOMPARE(codigos(asig), (QStringList{"1101", "110101"}));
        QCOMPARE(asig[0].texto, QStringLiteral("    1101 Caja"));  // a posting account is indented by its code's length
        cuentas_grupo_flujo(c, g2, disp, asig);
        QVERIFY(asig.empty());
        QVERIFY(!codigos(disp).contains(QStringLiteral("1101")));  // another group's accounts show in neither list
        QVERIFY(codigos(disp).contains(QStringLiteral("1")));
        // One failing assignment leaves none of the batch.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, asignar_cuentas_grupo_flujo(c, 9999, {QStringLiteral("4101")}, QStringLiteral("X"), QStringLiteral("Y")));
        QVERIFY(valor(QStringLiteral("SELECT id_fe FROM plan_cuentas WHERE codigo = '4101'")).isNull());
        guardar_ajustes_grupo_flujo(c, g1, 2, 1);
        QCOMPARE(monto_inverso(c, g1), 2);
        QCOMPARE(transferencia(c, g1), 1);
        QCOMPARE(monto_inverso(c, 9999), 0);
        quitar_cuentas_grupo_flujo(c, {QStringLiteral("110101")}, QStringLiteral("Movimiento de Efectivo"), QStringLiteral("Operación"));
        QVERIFY(valor(QStringLiteral("SELECT id_fe FROM plan_cuentas WHERE codigo = '110101'")).isNull());
        eliminar_grupo_flujo(c, g1, QStringLiteral("Movimiento de Efectivo"), QStringLiteral("Operación"));
        QVERIFY(valor(QStringLiteral("SELECT id_fe FROM plan_cuentas WHERE codigo = '1101'")).isNull());
        QCOMPARE(listar_grupos_flujo(c).size(), size_t(1));

        // Concepts: classification rows of code 8; taking out stores 0.
        vaciar({QStringLiteral("clasificacion")});
        sql(QStringLiteral("INSERT INTO clasificacion (cla_des, cla_cod) VALUES ('Nómina', 8), ('Ajeno', 1), ('Alquiler', 8)"));
        const auto conceptos = listar_conceptos(c);
        QCOMPARE(conceptos.size(), size_t(2));
        QCOMPARE(conceptos[0].nombre, QStringLiteral("Alquiler"));
        asignar_cuentas_concepto(c, conceptos[0].id, {QStringLiteral("5101")}, QStringLiteral("Conceptos"), QStringLiteral("Alquiler"));
        cuentas_concepto(c, conceptos[0].id, disp, asig);
        QCOMPARE(codigos(asig), QStringList{"5101"});
        cuentas_concepto(c, conceptos[1].id, disp, asig);
        QVERIFY(asig.empty());
        QVERIFY(!codigos(disp).contains(QStringLiteral("5101")));
        quitar_cuentas_concepto(c, {QStringLiteral("5101")}, QStringLiteral("Conceptos"), QStringLiteral("Alquiler"));
        QCOMPARE(contar(QStringLiteral("SELECT dpto FROM plan_cuentas WHERE codigo = '5101'")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = 'Desincorporó Conceptos Alquiler 5101'")), 1);
    }

    void lineas_de_una_cuenta() {
        Conexion& c = conexion();
        const int venta = asentar(QDate(2024, 5, 1), {{"1101", 10, 0}, {"4101", 0, 10}}, QStringLiteral("Ventas"));
        asentar(QDate(2023, 5, 1), {{"1101", 20, 0}, {"4101", 0, 20}});
        asentar(QDate(2024, 6, 1), {{"110101", 5, 0}, {"4101", 0, 5}});  // a sub-account is not listed
        const QString nv = texto(QStringLiteral("SELECT as_numero FROM enc_asiento WHERE as_id = ?"), {venta});
        sin_claves_foraneas();
        vaciar({QStringLiteral("encventa")});
        sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, codcli, nro_asi) VALUES ('FV', 12, 'C9', ?)"), {nv});
        auto lineas = movimientos_cuenta(c, QStringLiteral("1101"), 0);
        QCOMPARE(lineas.size(), size_t(2));
        QCOMPARE(lineas[0].fecha, QDate(2024, 5, 1));  // latest first
        QCOMPARE(lineas[0].documento, QStringLiteral("FV 12"));
        QCOMPARE(lineas[0].tercero, QStringLiteral("C9"));
        QCOMPARE(lineas[1].documento, QStringLiteral("N/A"));
        QCOMPARE(movimientos_cuenta(c, QStringLiteral("1101"), 2023).size(), size_t(1));
        // The move: one unit; an account not in the chart moves nothing.
        sql(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        const std::vector<qlonglong> registros{lineas[0].registro, lineas[1].registro};
        QVERIFY_THROWS_EXCEPTION(ErrorBD, mover_renglones_cuenta(c, registros, QStringLiteral("9999")));
        QCOMPARE(movimientos_cuenta(c, QStringLiteral("1101"), 0).size(), size_t(2));
        QCOMPARE(mover_renglones_cuenta(c, registros, QStringLiteral("2101")), 2);
        QVERIFY(movimientos_cuenta(c, QStringLiteral("1101"), 0).empty());
        QCOMPARE(movimientos_cuenta(c, QStringLiteral("2101"), 0).size(), size_t(2));

        // The party data of a line: only those columns change.
        sin_claves_foraneas();
        DatosRenglon d;
        QVERIFY(leer_datos_renglon(c, lineas[0].registro, d));
        d.codprov = QStringLiteral("P1 ");
        d.tipo = QStringLiteral("C");
        d.codigo = QStringLiteral("C9");
        d.id_trab = 3;
        d.documento = QStringLiteral("DOC");
        d.cc_banco = QStringLiteral("0102");
        guardar_datos_renglon(c, lineas[0].registro, d);
        DatosRenglon l;
        QVERIFY(leer_datos_renglon(c, lineas[0].registro, l));
        QCOMPARE(l.codprov, QStringLiteral("P1 "));
        QCOMPARE(l.id_trab.toInt(), 3);
        QVERIFY(l.id_ben.isNull());
        QCOMPARE(l.documento, QStringLiteral("DOC"));
        QCOMPARE(numero(QStringLiteral("SELECT das_debe FROM ren_asiento WHERE das_registro = ?"), {lineas[0].registro}), 10.0);
        QVERIFY(!leer_datos_renglon(c, 999999, l));
    }
};

MORVEL_TEST_DB(PruebaHerramientasContables)
#include "prueba_herramientas_contables.moc"
