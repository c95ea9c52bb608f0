// Fixed assets: the schedule dates, the save of an asset with its whole schedule, the posted
// guard on update and delete, the corrections of chosen instalments, the extra months, and the
// asset made from a payment commitment with and without its initial entry.
#include "assets/activos.h"
#include "core/db/recordset.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/morvel_test.h"

using namespace morvel;
using namespace morvel::prueba;

namespace {

QString fechas(const std::vector<QDate>& v) {
    QStringList r;
    for (const QDate& d : v) r << d.toString(QStringLiteral("yyyy-MM-dd"));
    return r.join(u' ');
}

// "date amount state" of each instalment of the asset, in date order.
QStringList cuotas(int grupo, const QString& codigo) {
    QStringList r;
    for (const CuotaDepreciacion& q : leer_cuotas(conexion(), grupo, codigo))
        r << QStringLiteral("%1 %2 %3").arg(q.fecha.toString(QStringLiteral("yyyy-MM-dd"))).arg(q.monto, 0, 'f', 5).arg(
                 q.nro_asi.isNull() ? QStringLiteral("-") : q.nro_asi.toString());
    return r;
}

ActivoFijo activo(const QString& codigo, double monto, int cantidad, const QDate& fecha, const QString& periodo = QStringLiteral("Mensual")) {
    ActivoFijo a;
    a.grupo = 1;
    a.codigo = codigo;
    a.descripcion = QStringLiteral("Camioneta");
    a.monto = monto;
    a.cantidad = cantidad;
    a.fecha = fecha;
    a.periodo = periodo;
    a.debe = QStringLiteral("5201");
    a.haber = QStringLiteral("1101");
    a.adquirido = fecha;
    return a;
}

void marcar(const QString& codigo, const QDate& fecha, const QVariant& asiento) {
    sql(QStringLiteral("UPDATE activo_fijo_dep SET nro_asi = ? WHERE afd_gaf = 1 AND afd_art = ? AND afd_fecha >= ? AND afd_fecha < ?"),
        {asiento, codigo, fecha, fecha.addDays(1)});
}

}  // namespace

class PruebaFechasCuotas : public QObject {
    Q_OBJECT
private slots:
    void calendario_data() {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<bool>("compromiso");
        QTest::addColumn<QString>("esperado");
        const QString m = QStringLiteral("Mensual");
        QTest::newRow("fin de enero, fines de mes") << QDate(2024, 1, 31) << 4 << m << false
                                                    << "2024-01-31 2024-02-29 2024-03-31 2024-04-30";
        QTest::newRow("dia 30, sin fin de mes") << QDate(2024, 1, 30) << 3 << m << false << "2024-01-30 2024-02-29 2024-03-29";
        QTest::newRow("31 de diciembre") << QDate(2023, 12, 31) << 4 << m << false << "2023-12-31 2024-01-31 2024-02-29 2024-03-29";
        QTest::newRow("quincenal") << QDate(2024, 3, 1) << 3 << QStringLiteral("Quincenal") << false << "2024-03-01 2024-03-15 2024-03-29";
        QTest::newRow("semanal") << QDate(2024, 2, 26) << 2 << QStringLiteral("Semanal") << false << "2024-02-26 2024-03-04";
        QTest::newRow("anual bisiesto") << QDate(2024, 2, 29) << 3 << QStringLiteral("Anual") << false
                                        << "2024-02-29 2025-02-28 2026-02-28";
        QTest::newRow("una cuota") << QDate(2024, 5, 31) << 1 << m << false << "2024-05-31";
        QTest::newRow("compromiso conserva el dia corto") << QDate(2023, 1, 31) << 4 << m << true
                                                          << "2023-01-31 2023-02-28 2023-03-28 2023-04-28";
    }
    void calendario() {
        QFETCH(QDate, inicio);
        QFETCH(int, cantidad);
        QFETCH(QString, periodo);
        QFETCH(bool, compromiso);
        QFETCH(QString, esperado);
        QCOMPARE(fechas(fechas_cuotas(inicio, cantidad, periodo, compromiso ? ReglaCuotas::Mensual : ReglaCuotas::Activo)), esperado);
    }

    void meses_adicionales() {
        // Day 31 of November runs on to 1 December; later months keep day 1.
        QCOMPARE(fechas(fechas_meses_adicionales(2024, 11, 12, 31)), QStringLiteral("2024-12-01 2025-01-01"));
        QCOMPARE(fechas(fechas_meses_adicionales(2025, 1, 3, 31)), QStringLiteral("2025-01-31 2025-02-28 2025-03-28"));
        QVERIFY(fechas_meses_adicionales(2025, 5, 4, 1).empty());
        // a first month of 0 is December of the year before, as the date the three numbers make
        QCOMPARE(fechas(fechas_meses_adicionales(2025, 0, 1, 31)), QStringLiteral("2024-12-31 2025-01-31"));
    }
};

class PruebaActivosFijos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        sql(QStringLiteral("INSERT INTO grupo_activo_fijo (act_Des, act_debe, act_haber) VALUES ('VEHICULOS', '5201', '1101')"));
        QCOMPARE(contar(QStringLiteral("SELECT act_id FROM grupo_activo_fijo")), 1);
        guion().reiniciar();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() { vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("activo_fijo_dep"), QStringLiteral("activo_fijo")}); }
    void cleanup() { guion().verificar(); }

    void guardar_nuevo_y_reemplazar_calendario() {
        QCOMPARE(proponer_codigo_activo(), QStringLiteral("0000001"));
        QCOMPARE(guardar_activo_fijo(conexion(), activo(QStringLiteral("0000099"), 1000, 3, QDate(2024, 1, 31)), true),
                 ResultadoGuardarActivo::Guardado);
        QCOMPARE(cuotas(1, QStringLiteral("0000099")),
                 (QStringList{"2024-01-31 333.33333 -", "2024-02-29 333.33333 -", "2024-03-31 333.33333 -"}));
        QCOMPARE(proponer_codigo_activo(), QStringLiteral("0000100"));
        // An update with only pending instalments replaces the whole schedule.
        QCOMPARE(guardar_activo_fijo(conexion(), activo(QStringLiteral("0000099"), 600, 2, QDate(2024, 6, 1), QStringLiteral("Anual")), false),
                 ResultadoGuardarActivo::Guardado);
        QCOMPARE(cuotas(1, QStringLiteral("0000099")), (QStringList{"2024-06-01 300.00000 -", "2025-06-01 300.00000 -"}));
        QCOMPARE(texto(QStringLiteral("SELECT af_periodo FROM activo_fijo WHERE af_art = '0000099'")), QStringLiteral("Anual"));
    }

    void cantidad_cero_y_codigo_repetido_no_escriben() {
        // 0 fails the division and writes nothing; a negative count saves the asset without
        // a schedule
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_activo_fijo(conexion(), activo(QStringLiteral("A1"), 1000, 0, QDate(2024, 1, 1)), true));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo")), 0);
        QCOMPARE(guardar_activo_fijo(conexion(), activo(QStringLiteral("N1"), 1000, -3, QDate(2024, 1, 1)), true),
                 ResultadoGuardarActivo::Guardado);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo WHERE af_art = 'N1' AND af_cantidad = -3")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo_dep")), 0);
        sql(QStringLiteral("DELETE FROM activo_fijo WHERE af_art = 'N1'"));
        guardar_activo_fijo(conexion(), activo(QStringLiteral("A1"), 100, 2, QDate(2024, 1, 1)), true);
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_activo_fijo(conexion(), activo(QStringLiteral("A1"), 900, 9, QDate(2024, 1, 1)), true));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo_dep")), 2);
    }

    // A posted or marked instalment stops the update (only a picture would be stored); the delete
    // takes the asset with every instalment, posted ones included.
    void guardia_de_contabilizados() {
        for (const QVariant& estado : {QVariant(QStringLiteral("20240131-0001")), QVariant(kNoContabilizar)}) {
            vaciar({QStringLiteral("activo_fijo_dep"), QStringLiteral("activo_fijo")});
            guardar_activo_fijo(conexion(), activo(QStringLiteral("A1"), 300, 3, QDate(2024, 1, 31)), true);
            marcar(QStringLiteral("A1"), QDate(2024, 1, 31), estado);
            QCOMPARE(guardar_activo_fijo(conexion(), activo(QStringLiteral("A1"), 900, 9, QDate(2024, 1, 31)), false),
                     ResultadoGuardarActivo::Contabilizado);
            QCOMPARE(cuotas(1, QStringLiteral("A1")).size(), 3);
            QCOMPARE(numero(QStringLiteral("SELECT af_monto FROM activo_fijo WHERE af_art = 'A1'")), 300.0);
            guardar_activo_fijo(conexion(), activo(QStringLiteral("A2"), 200, 2, QDate(2024, 1, 31)), true);
            eliminar_activo_fijo(conexion(), 1, QStringLiteral("A1"));
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo WHERE af_art = 'A1'")), 0);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo_dep WHERE afd_art = 'A1'")), 0);
            QCOMPARE(cuotas(1, QStringLiteral("A2")).size(), 2);  // another asset keeps its schedule
        }
    }

    void correcciones_de_cuotas() {
        const QString a = QStringLiteral("A1");
        guardar_activo_fijo(conexion(), activo(a, 400, 4, QDate(2024, 1, 31)), true);
        const QDate ene(2024, 1, 31), feb(2024, 2, 29), mar(2024, 3, 31), abr(2024, 4, 30);
        marcar(a, ene, QStringLiteral("20240131-0001"));
        // A posted one among those chosen refuses the whole marking: nothing changes.
        QVERIFY_THROWS_EXCEPTION(ErrorActivo, marcar_no_contabilizar(conexion(), 1, a, {feb, ene}));
        QCOMPARE(cuotas(1, a), (QStringList{"2024-01-31 100.00000 20240131-0001", "2024-02-29 100.00000 -", "2024-03-31 100.00000 -",
                                            "2024-04-30 100.00000 -"}));
        marcar_no_contabilizar(conexion(), 1, a, {feb, mar});
        QCOMPARE(texto(QStringLiteral("SELECT nro_asi FROM activo_fijo_dep WHERE afd_art = ? AND afd_fecha >= ? AND afd_fecha < ?"),
                       {a, mar, mar.addDays(1)}),
                 kNoContabilizar);
        // Only marked ones can be made available again.
        QVERIFY_THROWS_EXCEPTION(ErrorActivo, marcar_disponibles(conexion(), 1, a, {feb, abr}));
        marcar_disponibles(conexion(), 1, a, {feb});
        modificar_monto_cuotas(conexion(), 1, a, {feb, abr}, 150);
        eliminar_cuotas(conexion(), 1, a, {mar});  // a marked instalment may go
        QCOMPARE(cuotas(1, a), (QStringList{"2024-01-31 100.00000 20240131-0001", "2024-02-29 150.00000 -", "2024-04-30 150.00000 -"}));
        eliminar_cuotas(conexion(), 1, a, {ene, abr});  // and a posted one too
        QCOMPARE(cuotas(1, a), (QStringList{"2024-02-29 150.00000 -"}));
    }

    void meses_adicionales_todo_o_nada() {
        const QString a = QStringLiteral("A1");
        guardar_activo_fijo(conexion(), activo(a, 1000, 4, QDate(2024, 10, 31)), true);  // Oct 2024 .. Jan 2025
        // Day 31 of February runs on to 3 March; April keeps day 3.
        QCOMPARE(agregar_meses_adicionales(conexion(), 1, a, 2025, 2, 3, 31, 250), 2);  // 3 March, 3 April
        QCOMPARE(cuotas(1, a).mid(4), (QStringList{"2025-03-03 250.00000 -", "2025-04-03 250.00000 -"}));
        // A month whose date is already in the schedule rolls every inserted month back.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, agregar_meses_adicionales(conexion(), 1, a, 2025, 4, 6, 3, 250));
        QCOMPARE(cuotas(1, a).size(), 6);
    }

    void activo_desde_compromiso_data() {
        QTest::addColumn<bool>("con_asiento");
        QTest::newRow("con asiento inicial") << true;
        QTest::newRow("sin asiento") << false;
    }
    void activo_desde_compromiso() {
        QFETCH(bool, con_asiento);
        sql(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, foto, af_adqui) VALUES (1, '0000041', 'Previo', '', '2024-01-01')"));
        GeneracionActivo g;
        g.grupo = 1;
        g.codigo = QStringLiteral("(Nuevo)");
        g.descripcion = QStringLiteral("Poliza");
        g.precio = 1000;
        g.gasto = 200;
        g.total = 1200;
        g.fecha = QDate(2023, 1, 31);
        g.meses = 3;
        g.debe = QStringLiteral("5201");
        g.haber = QStringLiteral("1101");
        g.asiento_inicial = con_asiento;
        g.fecha_asiento = QDate(2023, 1, 15);
        const ActivoGenerado r = generar_activo_fijo(conexion(), g);
        QCOMPARE(r.codigo, QStringLiteral("0000042"));
        QCOMPARE(cuotas(1, r.codigo), (QStringList{"2023-01-31 400.00000 -", "2023-02-28 400.00000 -", "2023-03-28 400.00000 -"}));
        QCOMPARE(texto(QStringLiteral("SELECT af_periodo FROM activo_fijo WHERE af_art = ?"), {r.codigo}), QStringLiteral("Mensual"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), con_asiento ? 1 : 0);
        if (con_asiento) {
            QCOMPARE(r.asiento_numero, QStringLiteral("20230115-0001"));
            QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento")), QStringLiteral("ASIENTO INICIAL POLIZAS 1 / 2023"));
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT das_cc_asi, das_debe, das_haber FROM ren_asiento ORDER BY das_registro"));
            QStringList lineas;
            for (; !rs.eof(); rs.siguiente())
                lineas << QStringLiteral("%1 %2/%3").arg(rs.texto(QStringLiteral("das_cc_asi"))).arg(rs.doble(QStringLiteral("das_debe"))).arg(
                              rs.doble(QStringLiteral("das_haber")));
            QCOMPARE(lineas, (QStringList{"1101 1000/0", "1101 200/0", "5201 0/1200"}));
        }
    }

    // With the initial entry asked for and every amount 0 the entry is its header alone.
    void asiento_inicial_sin_montos() {
        GeneracionActivo g;
        g.grupo = 1;
        g.codigo = QStringLiteral("X0");
        g.descripcion = QStringLiteral("Sin monto");
        g.fecha = QDate(2024, 3, 1);
        g.meses = 2;
        g.debe = QStringLiteral("5201");
        g.haber = QStringLiteral("1101");
        g.asiento_inicial = true;
        g.fecha_asiento = QDate(2024, 3, 4);
        const ActivoGenerado r = generar_activo_fijo(conexion(), g);
        QVERIFY(r.asiento_id != 0);
        QCOMPARE(r.asiento_numero, QStringLiteral("20240304-0001"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 0);
        QCOMPARE(cuotas(1, r.codigo), (QStringList{"2024-03-01 0.00000 -", "2024-04-01 0.00000 -"}));
    }

    // A month count not above 0, or a failure in the months, leaves neither entry nor asset.
    void generacion_fallida_no_deja_nada() {
        GeneracionActivo g;
        g.grupo = 1;
        g.codigo = QStringLiteral("X1");
        g.total = 100;
        g.fecha = QDate(2024, 1, 1);
        g.debe = QStringLiteral("5201");
        g.haber = QStringLiteral("1101");
        g.asiento_inicial = true;
        g.fecha_asiento = QDate(2024, 1, 1);
        g.meses = 0;
        QVERIFY_THROWS_EXCEPTION(ErrorActivo, generar_activo_fijo(conexion(), g));
        g.meses = 2;
        g.haber = QStringLiteral("9999");  // not in the chart: the entry's line fails
        g.precio = 100;
        QVERIFY_THROWS_EXCEPTION(ErrorBD, generar_activo_fijo(conexion(), g));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo")), 0);
    }
};

MORVEL_TEST(PruebaFechasCuotas)
MORVEL_TEST_DB(PruebaActivosFijos)
#include "prueba_activos.moc"
