// Cost-centre types and centres, their account links and imports, monthly budgets and the
// budget-versus-actual figures and report.
#include "accounting/centros_costo.h"
#include "core/archivos_texto.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/morvel_test.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using namespace morvel;
using namespace morvel::prueba;

class PruebaCentrosCosto : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;
    QTemporaryDir dir_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }
    QString archivo(const QString& nombre, const QStringList& lineas) {
        const QString ruta = dir_.filePath(nombre);
        if (!escribir_archivo_texto(ruta, lineas)) qFatal("no se pudo escribir %s", qPrintable(ruta));
        return ruta;
    }
    QStringList codigos(const std::vector<CuentaCentro>& v) {
        QStringList r;
        for (const CuentaCentro& k : v) r << k.codigo;
        r.sort();
        return r;
    }
    // mano_obra, carga_fabril, materia_prima, gasto_op of a link as "MCPG" digits.
    QString banderas(int centro, const QString& cuenta) {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mano_obra, carga_fabril, materia_prima, gasto_op FROM ctroc_ctac WHERE id_cc = ? AND "
                                "id_cta_contable = ?"),
                 {centro, cuenta});
        if (rs.eof()) return QStringLiteral("-");
        return QString::number(rs.entero(QStringLiteral("mano_obra"))) + QString::number(rs.entero(QStringLiteral("carga_fabril"))) +
               QString::number(rs.entero(QStringLiteral("materia_prima"))) + QString::number(rs.entero(QStringLiteral("gasto_op")));
    }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        guion().reiniciar();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("trab_ppto_mes"), QStringLiteral("cc_ppto_mes"),
                QStringLiteral("ctroc_ctac"), QStringLiteral("rencompra"), QStringLiteral("enccompra"), QStringLiteral("centro_costo"),
                QStringLiteral("tipo_centro_costo")});
    }
    void cleanup() { guion().verificar(); }

    void tipos_y_centros() {
        Conexion& c = conexion();
        const int t = guardar_tipo_centro_costo(c, 0, QStringLiteral(" Producción "));
        QVERIFY(t > 0);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM tipo_centro_costo WHERE tcc_id = ?"), {t}), QStringLiteral(" Producción "));
        QCOMPARE(guardar_tipo_centro_costo(c, t, QStringLiteral("Fábrica")), t);
        QCOMPARE(listar_tipos_centro_costo(c).size(), size_t(1));
        // Code 0 on an empty table gives 1; then the highest + 1; a typed code is kept.
        QCOMPARE(guardar_centro_costo(c, 0, QStringLiteral("Uno"), t), 1);
        QCOMPARE(guardar_centro_costo(c, 7, QStringLiteral("Siete"), t), 7);
        QCOMPARE(guardar_centro_costo(c, 0, QStringLiteral("Ocho"), t), 8);
        // The code of a centre of this type renames it.
        QCOMPARE(guardar_centro_costo(c, 7, QStringLiteral("Siete bis"), t), 7);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM centro_costo")), 3);
        QString d;
        QVERIFY(leer_centro_costo(c, 7, d));
        QCOMPARE(d, QStringLiteral("Siete bis"));
        // The code of a centre of another type is refused by the key.
        const int t2 = guardar_tipo_centro_costo(c, 0, QStringLiteral("Otro"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_centro_costo(c, 7, QStringLiteral("Choque"), t2));
        QCOMPARE(listar_centros_costo(c, t).size(), size_t(3));
        // A type with centres, or a centre with links, cannot be deleted.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, eliminar_tipo_centro_costo(c, t));
        vincular_cuentas_centro(c, 1, {QStringLiteral("5101")}, ManoObra);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, eliminar_centro_costo(c, 1));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ctroc_ctac WHERE id_cc = 1")), 1);
        eliminar_centro_costo(c, 8);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM centro_costo WHERE cc_id = 8")), 0);
    }

    void vinculos_de_cuentas() {
        Conexion& c = conexion();
        const int t = guardar_tipo_centro_costo(c, 0, QStringLiteral("T"));
        guardar_centro_costo(c, 1, QStringLiteral("A"), t);
        guardar_centro_costo(c, 2, QStringLiteral("B"), t);
        // Only posting accounts are offered.
        QCOMPARE(codigos(cuentas_centro_costo(c, 1, false, 0)),
                 (QStringList{"1101", "110101", "2101", "3101", "3102", "4101", "5101", "5201", "5202", "5301"}));
        vincular_cuentas_centro(c, 1, {QStringLiteral("5201"), QStringLiteral("5202")}, GastosOperativos);
        vincular_cuentas_centro(c, 1, {QStringLiteral("5101")}, ManoObra);
        QCOMPARE(banderas(1, QStringLiteral("5201")), QStringLiteral("0001"));
        QCOMPARE(banderas(1, QStringLiteral("5101")), QStringLiteral("1000"));
        QVERIFY(!codigos(cuentas_centro_costo(c, 1, false, 0)).contains(QStringLiteral("5201")));
        QCOMPARE(codigos(cuentas_centro_costo(c, 1, true, 0)), (QStringList{"5101", "5201", "5202"}));
        QCOMPARE(codigos(cuentas_centro_costo(c, 1, true, GastosOperativos)), (QStringList{"5201", "5202"}));
        QVERIFY(cuentas_centro_costo(c, 1, true, CargaFabril).empty());
        // One failing link leaves none of the batch.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, vincular_cuentas_centro(c, 1, {QStringLiteral("5301"), QStringLiteral("5101")}, CargaFabril));
        QCOMPARE(banderas(1, QStringLiteral("5301")), QStringLiteral("-"));
        // A change of kind reaches the account's link in every centre.
        vincular_cuentas_centro(c, 2, {QStringLiteral("5201")}, MateriaPrima);
        cambiar_tipo_cuentas_centro(c, {QStringLiteral("5201")}, CargaFabril);
        QCOMPARE(banderas(1, QStringLiteral("5201")), QStringLiteral("0100"));
        QCOMPARE(banderas(2, QStringLiteral("5201")), QStringLiteral("0100"));
        desvincular_cuentas_centro(c, 1, {QStringLiteral("5202")});
        QCOMPARE(codigos(cuentas_centro_costo(c, 1, true, 0)), (QStringList{"5101", "5201"}));

        // Copy from another centre: an account the centre has keeps its kind.
        QCOMPARE(centros_con_cuentas(c, 1).size(), size_t(1));
        vincular_cuentas_centro(c, 2, {QStringLiteral("5202")}, MateriaPrima);
        QCOMPARE(copiar_cuentas_centro(c, 1, vinculos_centro(c, 2)), 1);
        QCOMPARE(banderas(1, QStringLiteral("5202")), QStringLiteral("0010"));
        QCOMPARE(banderas(1, QStringLiteral("5201")), QStringLiteral("0100"));
        // A link the database refuses is passed over and the rest are copied: an account no
        // longer in the chart, or a centre not saved yet (which then gets none).
        CuentaCentro ida;
        ida.codigo = QStringLiteral("9999");
        ida.mano_obra = 1;
        CuentaCentro buena;
        buena.codigo = QStringLiteral("5301");
        buena.gasto_op = 1;
        const struct {
            int centro;
            int copiados;
            const char* banderas_5301;
        } casos[] = {{1, 1, "0001"}, {0, 0, "-"}};
        for (const auto& k : casos) {
            QCOMPARE(copiar_cuentas_centro(c, k.centro, {ida, buena}), k.copiados);
            QCOMPARE(banderas(k.centro, QStringLiteral("5301")), QString::fromLatin1(k.banderas_5301));
            QCOMPARE(banderas(k.centro, QStringLiteral("9999")), QStringLiteral("-"));
        }
    }

    void importaciones_de_archivo() {
        Conexion& c = conexion();
        const int t = guardar_tipo_centro_costo(c, 0, QStringLiteral("T"));
        guardar_centro_costo(c, 3, QStringLiteral("C3"), t);
        guardar_centro_costo(c, 4, QStringLiteral("C4"), t);
        vincular_cuentas_centro(c, 4, {QStringLiteral("4101")}, ManoObra);
        vincular_cuentas_centro(c, 3, {QStringLiteral("4101")}, ManoObra);
        const QString bueno = archivo(QStringLiteral("ctas.txt"), {QStringLiteral("Código;Descripción;Tipo"), QStringLiteral("5101;MO;0"),
                                                                   QStringLiteral("5201;MP;1"), QStringLiteral("5202;CF;2"),
                                                                   QStringLiteral("5301;X; 1"), QStringLiteral("1101;Y;MP")});
        QCOMPARE(importar_cuentas_centro(c, 3, bueno, true), 5);
        QCOMPARE(banderas(3, QStringLiteral("5101")), QStringLiteral("1000"));
        QCOMPARE(banderas(3, QStringLiteral("5201")), QStringLiteral("0010"));
        QCOMPARE(banderas(3, QStringLiteral("5202")), QStringLiteral("0100"));
        // only "0" and "1" as written name labour and raw material: any other text is factory overhead
        QCOMPARE(banderas(3, QStringLiteral("5301")), QStringLiteral("0100"));
        QCOMPARE(banderas(3, QStringLiteral("1101")), QStringLiteral("0100"));
        QCOMPARE(banderas(3, QStringLiteral("4101")), QStringLiteral("-"));     // replaced
        QCOMPARE(banderas(4, QStringLiteral("4101")), QStringLiteral("1000"));  // other centres untouched
        // A short line, or a centre not saved yet, changes nothing.
        const QString corto = archivo(QStringLiteral("corto.txt"), {QStringLiteral("4101;V;0"), QStringLiteral("5101;MO")});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, importar_cuentas_centro(c, 3, corto, false));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ctroc_ctac WHERE id_cc = 3")), 5);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, importar_cuentas_centro(c, 0, bueno, true));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ctroc_ctac WHERE id_cc = 0")), 0);

        // The file of centres replaces every centre; with links present the deletion is refused.
        const QString centros = archivo(QStringLiteral("cc.txt"), {QStringLiteral("10;Diez;%1").arg(t), QStringLiteral("11;Once;%1").arg(t),
                                                                   QStringLiteral("-2;Menos dos;%1").arg(t)});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, importar_centros_costo(c, centros, false));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM centro_costo")), 2);
        vaciar({QStringLiteral("ctroc_ctac")});
        QCOMPARE(importar_centros_costo(c, centros, false), 3);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM centro_costo")), 3);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM centro_costo WHERE cc_id = 11")), QStringLiteral("Once"));
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM centro_costo WHERE cc_id = -2")), QStringLiteral("Menos dos"));
        // a code of 0 is refused, the table kept
        const QString cero = archivo(QStringLiteral("cc_0.txt"), {QStringLiteral("0;Cero;%1").arg(t)});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, importar_centros_costo(c, cero, false));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM centro_costo")), 3);
        // A title line read as data, or a blank line, fails and keeps the table.
        const QString titulo = archivo(QStringLiteral("cc_t.txt"), {QStringLiteral("Código;Descripción;Tipo"), QStringLiteral("12;Doce;%1").arg(t)});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, importar_centros_costo(c, titulo, false));
        const QString blanco = archivo(QStringLiteral("cc_b.txt"), {QStringLiteral("12;Doce;%1").arg(t), QString(),
                                                                    QStringLiteral("13;Trece;%1").arg(t)});
        QVERIFY_THROWS_EXCEPTION(ErrorBD, importar_centros_costo(c, blanco, false));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM centro_costo WHERE cc_id IN (10, 11)")), 2);
    }

    void presupuesto_mensual() {
        Conexion& c = conexion();
        const int t = guardar_tipo_centro_costo(c, 0, QStringLiteral("T"));
        guardar_centro_costo(c, 5, QStringLiteral("C5"), t);
        PresupuestoAnual p;
        for (int m = 0; m < 12; ++m) p.montos[size_t(m)] = 100 + m;
        p.total = 1200;
        guardar_presupuesto(c, kPresupuestoCentro, 5, 2024, p);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_ppto_mes WHERE tpm_par = 5")), 12);
        QCOMPARE(numero(QStringLiteral("SELECT tpm_mon FROM trab_ppto_mes WHERE tpm_fec = ?"), {QDate(2024, 2, 29)}), 101.0);
        p.montos[1] = 0;
        p.total = 1000;
        guardar_presupuesto(c, kPresupuestoCentro, 5, 2024, p);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_ppto_mes WHERE tpm_par = 5")), 12);
        const PresupuestoAnual l = leer_presupuesto(c, kPresupuestoCentro, 5, 2024);
        QCOMPARE(l.montos[0], 100.0);
        QCOMPARE(l.montos[1], 0.0);
        QCOMPARE(l.total, 1000.0);
        QCOMPARE(leer_presupuesto(c, kPresupuestoCentro, 5, 2023).total, 0.0);
        // The type budget goes to its own table; a line that does not exist leaves nothing.
        guardar_presupuesto(c, kPresupuestoTipo, t, 2024, p);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM cc_ppto_mes WHERE tpm_par = ?"), {t}), 12);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_presupuesto(c, kPresupuestoCentro, 0, 2024, p));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_ppto_mes WHERE tpm_par = 0")), 0);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_presupuesto(c, QStringLiteral("empresa"), 5, 2024, p));
        // Years offered: earlier years found, then the current one.
        guardar_presupuesto(c, kPresupuestoCentro, 5, 2019, p);
        const QStringList anios = periodos_presupuesto(c, kPresupuestoCentro);
        QCOMPARE(anios.last(), QString::number(hoy().year()));
        QVERIFY(anios.contains(QStringLiteral("2019")));
    }

    void ejecutado_en_ambos_modos() {
        Conexion& c = conexion();
        const int t = guardar_tipo_centro_costo(c, 0, QStringLiteral("Planta"));
        guardar_centro_costo(c, 1, QStringLiteral("Corte"), t);
        guardar_centro_costo(c, 2, QStringLiteral("Pintura"), t);
        vincular_cuentas_centro(c, 1, {QStringLiteral("5201")}, MateriaPrima);
        PresupuestoAnual p;
        p.montos[0] = 0;  // January without amount: the annual total counts
        p.montos[2] = 100;
        p.montos[3] = -5;
        p.total = 1200;
        guardar_presupuesto(c, kPresupuestoCentro, 1, 2024, p);
        QCOMPARE(monto_mes_partida(c, 2024, 1, 1), 1200.0);
        QCOMPARE(monto_mes_partida(c, 2024, 3, 1), 100.0);
        QCOMPARE(monto_mes_partida(c, 2024, 4, 1), 1200.0);
        QCOMPARE(monto_mes_partida(c, 2024, 3, 2), 0.0);

        // Journal: only lines on the centre and on its linked accounts count.
        const auto linea = [&](const QDate& f, const char* cuenta, double debe, double haber, int cc) {
            const int id = asentar(f, {{QString::fromLatin1(cuenta), debe, haber}, {"1101", haber, debe}});
            sql(QStringLiteral("UPDATE ren_asiento SET das_id_cc = ? WHERE das_id = ? AND das_cc_asi = ?"), {cc, id, QString::fromLatin1(cuenta)});
        };
        linea(QDate(2024, 1, 10), "5201", 50, 0, 1);
        linea(QDate(2024, 3, 10), "5201", 30, 0, 1);
        linea(QDate(2024, 3, 11), "5201", 0, 10, 1);   // a credit lowers it
        linea(QDate(2024, 3, 12), "5202", 99, 0, 1);   // account not linked
        linea(QDate(2024, 3, 13), "5201", 77, 0, 2);   // another centre
        QCOMPARE(monto_mes_ejecutado(c, 2024, 3, 1, Contable), 20.0);
        QCOMPARE(saldo_mes_ejecutado(c, 2024, 3, 1, Contable), 70.0);
        QCOMPARE(monto_mes_ejecutado(c, 2024, 2, 1, Contable), 0.0);

        // Purchases: by declaration date, quantity × price with the line's VAT.
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fecha_declaracion) VALUES "
                           "('FC', 'A1', 'P1', ?, ?), ('FC', 'A2', 'P1', ?, ?)"),
            {QDate(2023, 12, 28), QDate(2024, 1, 3), QDate(2024, 3, 2), QDate(2024, 3, 2)});
        sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, cantidad, precio, porc_iva, id_cc) VALUES "
                           "('FC', 'A1', 'P1', 2, 50, 16, 1), ('FC', 'A2', 'P1', 1, 10, 0, 1), ('FC', 'A2', 'P1', 1, 500, 0, 2)"));
        // a credit note lowers it, an annulled purchase counts nothing (both in March)
        sql(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo = 'XN'"));
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_nc) VALUES ('XN', 'Nota de crédito', -1)"));
        sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fecha_declaracion, status) VALUES "
                           "('XN', 'N1', 'P1', ?, ?, 'PROCESADO'), ('FC', 'A3', 'P1', ?, ?, 'ANULADO')"),
            {QDate(2024, 3, 5), QDate(2024, 3, 5), QDate(2024, 3, 6), QDate(2024, 3, 6)});
        sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, cantidad, precio, porc_iva, id_cc) VALUES "
                           "('XN', 'N1', 'P1', 1, 4, 0, 1), ('FC', 'A3', 'P1', 1, 300, 0, 1)"));
        sql(conexion().es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        QCOMPARE(monto_mes_ejecutado(c, 2024, 1, 1, Administrativo), 116.0);
        QCOMPARE(monto_mes_ejecutado(c, 2024, 3, 1, Administrativo), 6.0);
        QCOMPARE(saldo_mes_ejecutado(c, 2024, 3, 1, Administrativo), 122.0);

        const MontosPartida todos = calcular_montos_partida(c, 2024, 0, 1, Contable);
        QCOMPARE(todos.monto_partida, 1200.0);
        QCOMPARE(todos.montos_ejecutados[2], 20.0);
        QCOMPARE(todos.saldos_ejecutados[11], 70.0);
        const MontosPartida marzo = calcular_montos_partida(c, 2024, 3, 1, Administrativo);
        QCOMPARE(marzo.monto_partida, 100.0);
        QCOMPARE(marzo.montos_ejecutados[0], 6.0);
        QCOMPARE(marzo.saldos_ejecutados[0], 122.0);
        QCOMPARE(marzo.montos_ejecutados[1], 0.0);

        // The report: one block per type with centres; a month gives 12 columns, all months 34.
        guardar_tipo_centro_costo(c, 0, QStringLiteral("Vacío"));  // no centres: no block
        Hoja h;
        OpcionesPresupuestoCentros o;
        o.anio = 2024;
        o.mes = 3;
        o.modo = Contable;
        generar_reporte_presupuesto(c, h, o);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Presupuesto año 2024 mes Marzo"));
        QCOMPARE(h.columnas(), 12);
        QCOMPARE(h.texto(11, 6), QStringLiteral("Marzo"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("PARTIDA PRESUPUESTARIA"));
        QCOMPARE(h.texto(4, 8), QStringLiteral("1"));
        QCOMPARE(h.numero(9, 8), 100.0);
        QCOMPARE(h.numero(9, 9), 0.0);  // a centre without a budget row
        QCOMPARE(h.numero(11, 8), 20.0);
        QCOMPARE(h.numero(12, 8), 30.0);  // 100 budgeted − 70 executed since January
        QCOMPARE(h.texto(1, 8), QStringLiteral("Planta"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("TOTAL PLANTA"));
        QCOMPARE(h.formula(11, 10), QStringLiteral("=SUM(K8:K9)"));
        QCOMPARE(h.numero(11, 10), 20.0);
        QCOMPARE(h.filas(), 12);  // the total row and two blank rows close the block
        QVERIFY(h.bloqueada(11, 8));

        o.mes = 0;
        o.partida = 2;
        generar_reporte_presupuesto(c, h, o);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Presupuesto año 2024 mes Enero - Diciembre"));
        QCOMPARE(h.columnas(), 34);
        QCOMPARE(h.texto(33, 6), QStringLiteral("Diciembre"));
        QCOMPARE(h.texto(4, 8), QStringLiteral("2"));
        QCOMPARE(h.texto(4, 9), QString());  // only the chosen centre
        QCOMPARE(h.formula(34, 9), QStringLiteral("=SUM(AH8:AH8)"));
    }

    // What is executed of fractional amounts the float addition leaves off their decimals (0.1 +
    // 0.2 is 0.30000000000000004 as a double): the month's and the running figures, the report's
    // executed and balance cells, are the sums at the decimals the server hands them (the
    // journal's debit less credit at five, a purchase line with its VAT at nine) on both back
    // ends, in both modes; a sum that is 0 gives 0. A negative piece is a credit in the journal
    // and a credit note's line among the purchases.
    void ejecutado_fraccionario_data() {
        QTest::addColumn<QList<double>>("piezas");
        QTest::addColumn<double>("iva");
        QTest::addColumn<double>("contable");
        QTest::addColumn<double>("administrativo");
        QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << 0.0 << 0.3 << 0.3;
        QTest::newRow("0,1 + 0,1 al 16 %") << QList<double>{0.1, 0.1} << 16.0 << 0.2 << 0.232;
        // (at nine decimals the server's figure shows the last digit of the double sum)
        QTest::newRow("10000000,9 en partes") << QList<double>{10000000.2, 0.7} << 0.0 << 10000000.9 << 10000000.899999999;
        QTest::newRow("0,1 + 0,2 - 0,3") << QList<double>{0.1, 0.2, -0.3} << 16.0 << 0.0 << 0.0;
    }
    void ejecutado_fraccionario() {
        QFETCH(QList<double>, piezas);
        QFETCH(double, iva);
        QFETCH(double, contable);
        QFETCH(double, administrativo);
        Conexion& c = conexion();
        const int t = guardar_tipo_centro_costo(c, 0, QStringLiteral("Planta"));
        guardar_centro_costo(c, 1, QStringLiteral("Corte"), t);
        vincular_cuentas_centro(c, 1, {QStringLiteral("5201")}, MateriaPrima);
        PresupuestoAnual p;
        p.montos[2] = 100;
        guardar_presupuesto(c, kPresupuestoCentro, 1, 2024, p);
        sin_claves_foraneas();
        sql(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo = 'XN'"));
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_nc) VALUES ('XN', 'Nota de crédito', -1)"));
        for (qsizetype i = 0; i < piezas.size(); ++i) {
            const double x = piezas[i];
            const QDate dia(2024, 3, 10 + int(i));
            const int id = asentar(dia, {{QStringLiteral("5201"), std::max(x, 0.0), std::max(-x, 0.0)},
                                         {QStringLiteral("1101"), std::max(-x, 0.0), std::max(x, 0.0)}});
            sql(QStringLiteral("UPDATE ren_asiento SET das_id_cc = 1 WHERE das_id = ? AND das_cc_asi = '5201'"), {id});
            const QString tipo = x < 0 ? QStringLiteral("XN") : QStringLiteral("FC");
            const QString numero = QStringLiteral("F%1").arg(i);
            sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fecha_declaracion) VALUES (?, ?, 'P1', ?, ?)"),
                {tipo, numero, dia, dia});
            sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, cantidad, precio, porc_iva, id_cc) VALUES (?, ?, 'P1', 1, ?, ?, 1)"),
                {tipo, numero, std::abs(x), iva});
        }
        sql(conexion().es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        for (const auto& [modo, ejecutado] : {std::pair{int(Contable), contable}, std::pair{int(Administrativo), administrativo}}) {
            QCOMPARE(bits(monto_mes_ejecutado(c, 2024, 3, 1, modo)), bits(ejecutado));
            QCOMPARE(bits(saldo_mes_ejecutado(c, 2024, 3, 1, modo)), bits(ejecutado));
            const MontosPartida m = calcular_montos_partida(c, 2024, 3, 1, modo);
            QCOMPARE(bits(m.montos_ejecutados[0]), bits(ejecutado));
            QCOMPARE(bits(m.saldos_ejecutados[0]), bits(ejecutado));
            Hoja h;
            OpcionesPresupuestoCentros o;
            o.anio = 2024;
            o.mes = 3;
            o.modo = modo;
            generar_reporte_presupuesto(c, h, o);
            QCOMPARE(bits(h.numero(11, 8)), bits(ejecutado));
            QCOMPARE(bits(h.numero(12, 8)), bits(100 - ejecutado));
        }
    }

    // The report's blocks: the types by code, each with its centres by code and each centre with
    // its own budget row, whatever order they were written in; a type named Null, a type without
    // centres and a centre without a type left out; one type, one centre, a centre of another type.
    void reporte_por_tipo_y_centro() {
        Conexion& c = conexion();
        sql(QStringLiteral("INSERT INTO tipo_centro_costo (tcc_id, descripcion) VALUES (7, 'Zeta ñ'), (2, NULL), (5, 'Sin centros')"));
        sql(QStringLiteral("INSERT INTO centro_costo (cc_id, descripcion, tcc_id) VALUES (30, 'Treinta', 2), (4, '', 7), (12, 'Doce', 2), "
                           "(8, NULL, 7), (15, 'Sin tipo', NULL)"));
        // (month, centre, amount, total): a month without amount or below zero shows the total
        const struct {
            int mes, centro;
            double monto, total;
        } filas[] = {{1, 12, 0, 1200.5}, {3, 12, 0.1, 1200.5}, {1, 30, 0.3, 9}, {1, 8, -5, 7}, {3, 15, 50, 50}};
        for (const auto& f : filas)
            sql(QStringLiteral("INSERT INTO trab_ppto_mes (tpm_fec, tpm_par, tpm_mon, tpm_tot) VALUES (?, ?, ?, ?)"),
                {QDate(2024, f.mes, 1).addMonths(1).addDays(-1), f.centro, f.monto, f.total});
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fecha_declaracion) VALUES ('FC', 'A1', 'P1', ?, ?)"),
            {QDate(2024, 3, 2), QDate(2024, 3, 2)});
        sql(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, cantidad, precio, porc_iva, id_cc) VALUES "
                           "('FC', 'A1', 'P1', 1, 10, 0, 30), ('FC', 'A1', 'P1', 2, 0.25, 0, 4), ('FC', 'A1', 'P1', 1, 99, 0, 15)"));
        sql(c.es_sqlite() ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        // Each centre's row of the sheet as "type|centre|description|budget|executed|balance" (the
        // month's columns from `ejecutado`), and each block's total row.
        const auto cifra = [](double x) { return QString::number(x, 'g', QLocale::FloatingPointShortest); };
        const auto fila = [&](const QString& tipo, int centro, const QString& descripcion, double partida, double ejecutado, double saldo) {
            return QStringLiteral("%1|%2|%3|%4|%5|%6").arg(tipo).arg(centro).arg(descripcion, cifra(partida), cifra(ejecutado), cifra(saldo));
        };
        const auto filas_hoja = [&](const Hoja& h, int ejecutado) {
            QStringList r;
            for (int f = 8; f <= h.filas(); ++f)
                if (!h.texto(4, f).isEmpty() && h.texto(4, f) != QStringLiteral("PARTIDA PRESUPUESTARIA"))
                    r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                             .arg(h.texto(1, f), h.texto(4, f), h.texto(6, f), cifra(h.numero(9, f)), cifra(h.numero(ejecutado, f)),
                                  cifra(h.numero(ejecutado + 1, f)));
                else if (h.texto(1, f).startsWith(QStringLiteral("TOTAL")))
                    r << h.texto(1, f);
            return r;
        };
        const QString zeta = QStringLiteral("Zeta ñ"), total_zeta = QStringLiteral("TOTAL ZETA Ñ"), total_nulo = QStringLiteral("TOTAL ");
        Hoja h;
        OpcionesPresupuestoCentros o;
        o.anio = 2024;
        o.modo = Administrativo;
        generar_reporte_presupuesto(c, h, o);
        // the year: January's budget figures, March's purchases (columns 15 and 16)
        QCOMPARE(filas_hoja(h, 15), (QStringList{fila({}, 12, QStringLiteral("Doce"), 1200.5, 0, 1200.5),
                                                 fila({}, 30, QStringLiteral("Treinta"), 0.3, 10, 0.3 - 10), total_nulo, fila(zeta, 4, {}, 0, 0.5, -0.5),
                                                 fila({}, 8, {}, 7, 0, 7), total_zeta}));
        o.mes = 3;
        generar_reporte_presupuesto(c, h, o);
        QCOMPARE(filas_hoja(h, 11), (QStringList{fila({}, 12, QStringLiteral("Doce"), 0.1, 0, 0.1), fila({}, 30, QStringLiteral("Treinta"), 0, 10, -10),
                                                 total_nulo, fila(zeta, 4, {}, 0, 0.5, -0.5), fila({}, 8, {}, 0, 0, 0), total_zeta}));
        o.tipo = 7;
        generar_reporte_presupuesto(c, h, o);
        QCOMPARE(filas_hoja(h, 11), (QStringList{fila(zeta, 4, {}, 0, 0.5, -0.5), fila({}, 8, {}, 0, 0, 0), total_zeta}));
        o.partida = 8;
        generar_reporte_presupuesto(c, h, o);
        QCOMPARE(filas_hoja(h, 11), (QStringList{fila(zeta, 8, {}, 0, 0, 0), total_zeta}));
        // a centre of another type, a centre without a type: no block
        for (const int partida : {30, 15}) {
            o.partida = partida;
            generar_reporte_presupuesto(c, h, o);
            QCOMPARE(filas_hoja(h, 11), QStringList());
            o.tipo = 0;
        }
    }
};

MORVEL_TEST_DB(PruebaCentrosCosto)
#include "prueba_centros_costo.moc"
