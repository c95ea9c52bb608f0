// The chart of accounts: saving, recoding, levels, the grouped tree's parents and the file import.
#include "accounting/mayor_contable.h"
#include "accounting/plan_cuentas.h"
#include "core/hoja/hoja.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QFile>

using namespace morvel;
using namespace morvel::prueba;

namespace {

QString archivo(const QByteArray& contenido) {
    const QString ruta = carpeta_temporal() + QStringLiteral("/plan.txt");
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(contenido);
    return ruta;
}

}  // namespace

class PruebaPlanCuentas : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

private slots:
    void initTestCase() { empresa_ = std::make_unique<EmpresaIniciada>(); }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("ctroc_ctac"), QStringLiteral("plan_cuentas")});
        cargar_plan_prueba();
    }
    void cleanup() { guion().verificar(); }

    void guardar_recodificar_y_niveles() {
        Conexion& c = conexion();
        CuentaContable k;
        k.codigo = QStringLiteral("110102");
        k.descripcion = QStringLiteral("caja EN dolares");
        k.movimiento = true;
        k.haber = -1;
        QVERIFY(guardar_cuenta_contable(c, k));  // a new code inserts
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM plan_cuentas WHERE codigo = '110102'")), QStringLiteral("Caja En Dolares"));
        QVERIFY(contar(QStringLiteral("SELECT haber FROM plan_cuentas WHERE codigo = '110102'")) != 0);
        k.descripcion = QStringLiteral("Caja divisas");
        k.haber = 0;
        QVERIFY(!guardar_cuenta_contable(c, k));  // an existing one is changed in place
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = '110102'")), 1);
        QCOMPARE(niveles_cuenta(c), (QList<int>{1, 2, 4, 6}));

        // Recoding 11 carries the accounts below it and the journal lines; 2101 is not touched.
        asentar(QDate(2024, 1, 5), {{"110101", 10, 0}, {"2101", 0, 10}});
        sql(QStringLiteral("UPDATE empresa SET cc_resul = '1101'"));
        QCOMPARE(cambiar_codigo_cuenta(c, QStringLiteral("11"), QStringLiteral("12")), 4);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo IN ('12', '1201', '120101', '120102')")), 4);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_cc_asi = '120101'")), 1);
        QCOMPARE(texto(QStringLiteral("SELECT cc_resul FROM empresa")), QStringLiteral("1101"));
        // A code that exists refuses the whole change.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, cambiar_codigo_cuenta(c, QStringLiteral("1201"), QStringLiteral("2101")));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo LIKE '1201%'")), 3);
        // Deleting an account with lines moves them to the replacement first.
        eliminar_cuenta_contable(c, QStringLiteral("120101"), QStringLiteral("1201"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento WHERE das_cc_asi = '1201'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = '120101'")), 0);
        // Without a replacement the database refuses it.
        QVERIFY_THROWS_EXCEPTION(ErrorBD, eliminar_cuenta_contable(c, QStringLiteral("1201"), QString()));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = '1201'")), 1);
    }

    void padres_del_arbol() {
        const QStringList codigos{QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("110"), QStringLiteral("1101"),
                                  QStringLiteral("2")};
        QCOMPARE(padre_cuenta_agrupada(QStringLiteral("1101"), codigos), QStringLiteral("110"));
        QCOMPARE(padre_cuenta_agrupada(QStringLiteral("110"), codigos), QStringLiteral("11"));
        QCOMPARE(padre_cuenta_agrupada(QStringLiteral("210"), codigos), QStringLiteral("2"));
        QCOMPARE(padre_cuenta_agrupada(QStringLiteral("3"), codigos), QString());
        QCOMPARE(padre_cuenta_agrupada(QStringLiteral("31"), codigos), QString());
    }

    void piezas_de_reportes() {
        QComboBox combo;
        QCOMPARE(llenar_combo_niveles_cuenta(conexion(), &combo), (QList<int>{1, 2, 4, 6}));
        QCOMPARE(combo.count(), 5);
        QCOMPARE(combo.itemText(3).right(10).trimmed(), QStringLiteral("4"));
        vaciar({QStringLiteral("plan_cuentas")});
        QCOMPARE(llenar_combo_niveles_cuenta(conexion(), &combo), QList<int>{});
        QCOMPARE(combo.count(), 1);

        const QList<SaldoMayor> cuentas{{QStringLiteral("1101"), 10, 5, 1}, {QStringLiteral("1102"), 1, 2, 3}, {QStringLiteral("2101"), 100, 0, 0}};
        const SaldoMayor t = totalizar_cuenta_en_arreglo_saldos(cuentas, QStringLiteral("11 "));
        QCOMPARE(t.anterior, 11.0);
        QCOMPARE(t.debe, 7.0);
        QCOMPARE(t.haber, 4.0);

        const QList<MontoCuenta> filas{{QStringLiteral("1101"), 10}, {QStringLiteral("1101"), 5}, {QStringLiteral("110201"), 1}};
        QCOMPARE(sumar_cuenta_en_movimientos_periodo(QStringLiteral("1101"), true, filas, QStringLiteral("*1")), 15.0);
        QCOMPARE(sumar_cuenta_en_movimientos_periodo(QStringLiteral("11"), false, filas, QStringLiteral("/2")), 8.0);
        QCOMPARE(sumar_cuenta_en_movimientos_acumulados(QStringLiteral("9"), false, filas, QStringLiteral("*1")), 0.0);

        Hoja h;
        h.set_columnas(8);
        escribir_fila_mayor(h, 2, true, 2, false, -0.001, 10, 4);
        QCOMPARE(h.numero(3, 3), 0.001);
        QCOMPARE(h.numero(6, 3), 6.001);
        QVERIFY(h.estilo(4, 3).negrita);
        QCOMPARE(h.estilo(7, 3).arriba.estilo, EstiloBorde::Fino);
        // the line in the light 3-D colour, not the white of the highlight
        QCOMPARE(h.estilo(7, 3).arriba.color, QPalette().color(QPalette::Midlight));
        QVERIFY(h.estilo(7, 3).arriba.color != QPalette().color(QPalette::Light));
        QCOMPARE(h.estilo(8, 3).arriba.estilo, EstiloBorde::Ninguno);
    }

    void importar_archivo() {
        Conexion& c = conexion();
        // A code given twice in the file: the second line updates the account the first one
        // created, and the last line wins.
        const ResultadoImportacionPlan doble = importar_plan_archivo(
            c, archivo("1 1 0 2;Caja Uno;-1;0;-1;-1\r\n1102; Caja dos ;0;-1;0;0\r\n"), false, false);
        QVERIFY2(doble.ok, qPrintable(doble.error));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = '1102'")), 1);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM plan_cuentas WHERE codigo = '1102'")), QStringLiteral("Caja dos"));
        QCOMPARE(contar(QStringLiteral("SELECT movimiento FROM plan_cuentas WHERE codigo = '1102'")), 0);
        QVERIFY(contar(QStringLiteral("SELECT edo_resul FROM plan_cuentas WHERE codigo = '1102'")) != 0);
        // Titles, blanks in codes, skipped lines, an update of an account and the nature.
        const QString ruta = archivo("Codigo;Descripcion;Mov;Res;Bal;Debe\r\n"
                                     " 11 01 ;  Caja principal ;-1;0;-1;-1\r\n"
                                     ";vacia;0;0;0;0\r\n"
                                     "0;cero;0;0;0;0\r\n"
                                     "7101; Nueva ;-1;-1;0;0\r\n");
        const ResultadoImportacionPlan r = importar_plan_archivo(c, ruta, false, true);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.cuentas, 2);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM plan_cuentas WHERE codigo = '1101'")), QStringLiteral("Caja principal"));
        QCOMPARE(contar(QStringLiteral("SELECT haber FROM plan_cuentas WHERE codigo = '1101'")), 0);  // debit nature
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM plan_cuentas WHERE codigo = '7101'")), QStringLiteral(" Nueva "));
        QVERIFY(contar(QStringLiteral("SELECT haber FROM plan_cuentas WHERE codigo = '7101'")) != 0);  // credit nature
        QVERIFY(contar(QStringLiteral("SELECT edo_resul FROM plan_cuentas WHERE codigo = '7101'")) != 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = '0' OR codigo = ''")), 0);

        // A line with five fields or a flag that is no number rolls the whole import back.
        const int antes = contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas"));
        for (const QByteArray& malo : {QByteArray("8101;Otra;-1;0;-1;0\r\n8102;Corta;-1;0;-1\r\n"),
                                       QByteArray("8101;Otra;-1;0;-1;0\r\n8102;Letra;si;0;-1;0\r\n")}) {
            const ResultadoImportacionPlan m = importar_plan_archivo(c, archivo(malo), true, false);
            QVERIFY(!m.ok);
            QVERIFY2(m.error.contains(QStringLiteral("2")), qPrintable(m.error));
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas")), antes);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = '8101'")), 0);
        }
    }
};

MORVEL_TEST_DB(PruebaPlanCuentas)
#include "prueba_plan_cuentas.moc"
