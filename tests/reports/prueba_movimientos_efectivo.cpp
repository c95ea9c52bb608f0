// The cash-movement report in its four variants over one set of cash-flow lines, movements and
// journal entries: an ordinary line with a summary account linked together with one below it,
// two lines of transfers in and one of transfers out, a concept, a cash box, the opening and
// closing balances; and the form's stored option.
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/formularios.h"
#include "reports/contabilidad/frm_fde.h"
#include "reports/contabilidad/movimientos_efectivo.h"
#include "reports/registro_reportes.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void ingreso(int id, const QString& banco, const QDate& fecha, double monto, const QString& cuenta, const QString& banco_egr = {}) {
    sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto, banco_egr) "
                       "VALUES (?, 'V', '1', ?, ?, 'Cliente', 'DP', ?, 'ACTIVO', 'Cobro', ?)"),
        {id, banco, fecha, QString::number(id), banco_egr});
    sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, cc_mov, monto, descripcion) VALUES (?, 'FV', ?, ?, ?, 'x')"),
        {id, id, cuenta, monto});
}

void egreso(int id, const QString& banco, const QDate& fecha, double monto, const QString& cuenta, const QString& banco_ing = {}) {
    sql(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto, banco_ing) "
                       "VALUES (?, 'P1', ?, ?, 'Proveedor', 'CH', ?, 'ACTIVO', 'Pago', ?)"),
        {id, banco, fecha, QString::number(id), banco_ing});
    sql(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, cc_mov, monto, descripcion) VALUES (?, 'FC', ?, 'P1', ?, ?, 'x')"),
        {id, QString::number(id), cuenta, monto});
}

// The rows from row 6: a title as "[texto]", an amount row as "texto=monto" (column 4, or 6 for
// totals and the balance block; column 3 labels the balance rows).
QStringList filas(const Hoja& h) {
    QStringList r;
    for (int f = 6; f <= h.filas(); ++f) {
        const QString t2 = h.texto(2, f), t3 = h.texto(3, f);
        if (!h.texto(4, f).isEmpty()) r << t2 + QLatin1Char('=') + QString::number(h.numero(4, f));
        else if (!h.texto(6, f).isEmpty()) r << (t2.isEmpty() ? t3 : t2) + QLatin1Char('=') + QString::number(h.numero(6, f));
        else if (!t2.isEmpty()) r << QLatin1Char('[') + t2 + QLatin1Char(']');
    }
    return r;
}

OpcionesEfectivo opciones(bool administrativo, bool resumido, bool conceptos = false) {
    OpcionesEfectivo o;
    o.desde = QDate(2025, 3, 1);
    o.hasta = QDate(2025, 3, 31);
    o.administrativo = administrativo;
    o.resumido = resumido;
    o.conceptos = conceptos;
    o.simbolo = QStringLiteral("Bs");
    return o;
}

}  // namespace

class PruebaMovimientosEfectivo : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        registrar_formularios_reportes();
        sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, aju_inf, "
                           "depreciable) VALUES ('51', 'GASTOS', 0, -1, 0, 0, 0, 0, 0)"));
        sql(QStringLiteral("UPDATE plan_cuentas SET banco_caja = ? WHERE codigo = '1101'"), {sesion().dialecto_verdadero});
        sql(QStringLiteral("INSERT INTO flujo_efectivo (fe_id, fe_descripcion, fe_monto_inverso, fe_transf) VALUES (1, 'Ventas', 0, 0), "
                           "(2, 'Transferencias', 0, 1), (3, 'Otras Transferencias', 0, 1), (4, 'Egresos', 0, 2)"));
        sql(QStringLiteral("UPDATE plan_cuentas SET id_fe = 1 WHERE codigo IN ('4101', '51', '5101')"));
        sql(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (7, 'Servicios', 8)"));
        sql(QStringLiteral("UPDATE plan_cuentas SET dpto = 7 WHERE codigo = '5201'"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, cc_banco) VALUES ('B1', 'Banco Uno', 0, '1101'), "
                           "('B2', 'Banco Dos', 0, '110101'), ('C1', 'Caja', 1, '1101')"));
        ingreso(1, QStringLiteral("B1"), QDate(2025, 2, 1), 500, QStringLiteral("4101"));
        ingreso(2, QStringLiteral("B1"), QDate(2025, 3, 5), 100, QStringLiteral("4101"));
        ingreso(3, QStringLiteral("B1"), QDate(2025, 3, 6), 40, QStringLiteral("5101"));
        ingreso(4, QStringLiteral("C1"), QDate(2025, 3, 7), 999, QStringLiteral("5201"));
        ingreso(5, QStringLiteral("B2"), QDate(2025, 3, 9), 70, QStringLiteral("1101"), QStringLiteral("B1"));
        egreso(1, QStringLiteral("B1"), QDate(2025, 3, 8), 25, QStringLiteral("5201"));
        egreso(2, QStringLiteral("B1"), QDate(2025, 3, 9), 70, QStringLiteral("110101"), QStringLiteral("B2"));
        asentar(QDate(2025, 2, 1), {{QStringLiteral("1101"), 500, 0}, {QStringLiteral("4101"), 0, 500}});
        asentar(QDate(2025, 3, 5), {{QStringLiteral("1101"), 100, 0}, {QStringLiteral("4101"), 0, 100}});
        asentar(QDate(2025, 3, 6), {{QStringLiteral("1101"), 40, 0}, {QStringLiteral("5101"), 0, 40}});
    }
    void cleanupTestCase() { empresa_.reset(); }

    void variantes_data() {
        QTest::addColumn<bool>("administrativo");
        QTest::addColumn<bool>("resumido");
        QTest::addColumn<bool>("conceptos");
        QTest::addColumn<QStringList>("esperadas");
        const QString inicial = QStringLiteral("SALDO INICIAL (BANCOS Y CAJAS) Bs:=");
        const QString final_ = QStringLiteral("SALDO FINAL (BANCOS Y CAJAS) Bs:=");
        const QStringList bloque{QStringLiteral("Ventas Bs="), QStringLiteral("Transferencias Bs="),
                                 QStringLiteral("Otras Transferencias Bs="), QStringLiteral("Egresos Bs=")};
        auto con_bloque = [&](QStringList lineas, double saldo, const QList<double>& totales) {
            lineas << inicial + QStringLiteral("500");
            double s = 500;
            for (int i = 0; i < 4; ++i) {
                lineas << bloque[i] + QString::number(totales[i]);
                s += totales[i];
            }
            lineas << final_ + QString::number(saldo);
            Q_ASSERT(s == saldo);
            return lineas;
        };
        // From the movements: a summary account and the account below it both count; each
        // line of transfers in lists the uncovered receipts (so they count twice); the cash box
        // and covered accounts are left out of them.
        QTest::newRow("administrativo resumido")
            << true << true << false
            << con_bloque({"[Ventas]", "4101 - Ventas=100", "51 - GASTOS=40", "5101 - Mano de obra=40", "Ventas=180", "[Transferencias]",
                           "1101 - Caja=70", "Transferencias=70", "[Otras Transferencias]", "1101 - Caja=70", "Otras Transferencias=70",
                           "[Egresos]", "110101 - Caja Chica=-70", "5201 - Costo uno=-25", "Egresos=-95"},
                          725, {180, 70, 70, -95});
        QTest::newRow("administrativo por conceptos")
            << true << true << true
            << con_bloque({"[Ventas]", "4101 - Ventas=100", "51 - GASTOS=40", "5101 - Mano de obra=40", "Ventas=180", "[Transferencias]",
                           " - SIN CONCEPTOS=70", "Transferencias=70", "[Otras Transferencias]", " - SIN CONCEPTOS=70",
                           "Otras Transferencias=70", "[Egresos]", " - SIN CONCEPTOS=-70", " - Servicios=-25", "Egresos=-95"},
                          725, {180, 70, 70, -95});
        // Detailed: the movement accounts under each linked account, so one under a linked
        // summary account and linked itself is listed under both.
        QTest::newRow("administrativo detallado")
            << true << false << false
            << con_bloque({"[Ventas]", "4101 - Ventas=100", "5101 - Mano de obra=40", "5101 - Mano de obra=40", "Ventas=180",
                           "[Transferencias]", "1101 - Caja=70", "Transferencias=70", "[Otras Transferencias]", "1101 - Caja=70",
                           "Otras Transferencias=70", "[Egresos]", "110101 - Caja Chica=-70", "5201 - Costo uno=-25", "Egresos=-95"},
                          725, {180, 70, 70, -95});
        QTest::newRow("detallado por conceptos")
            << true << false << true
            << con_bloque({"[Ventas]", "4101 - Ventas=100", "5101 - Mano de obra=40", "5101 - Mano de obra=40", "Ventas=180",
                           "[Transferencias]", "[SIN CONCEPTOS]", "1101 - Caja=70", "SIN CONCEPTOS=70", "Transferencias=70",
                           "[Otras Transferencias]", "[SIN CONCEPTOS]", "1101 - Caja=70", "SIN CONCEPTOS=70", "Otras Transferencias=70",
                           "[Egresos]", "[SIN CONCEPTOS]", "110101 - Caja Chica=-70", "SIN CONCEPTOS=-70", "[Servicios]",
                           "5201 - Costo uno=-25", "Servicios=-25", "Egresos=-95"},
                          725, {180, 70, 70, -95});
        // From the journal: the transfers of every line read from the bank movements.
        QTest::newRow("diario resumido")
            << false << true << false
            << con_bloque({"[Ventas]", "4101 - Ventas=100", "51 - GASTOS=40", "5101 - Mano de obra=40", "Ventas=180", "[Transferencias]",
                           " - Transferencias Ingresos=70", "Transferencias=70", "[Otras Transferencias]", " - Transferencias Ingresos=70",
                           "Otras Transferencias=70", "[Egresos]", " - Transferencias Egresos=-70", "Egresos=-70"},
                          750, {180, 70, 70, -70});
        QTest::newRow("diario detallado")
            << false << false << false
            << con_bloque({"[Ventas]", "4101 - Ventas=100", "5101 - Mano de obra=40", "5101 - Mano de obra=40", "Ventas=180",
                           "[Transferencias]", "1101 - Transferencia - Caja=70", "Transferencias=70", "[Otras Transferencias]",
                           "1101 - Transferencia - Caja=70", "Otras Transferencias=70", "[Egresos]", "110101 - Transferencia - Caja Chica=-70",
                           "Egresos=-70"},
                          750, {180, 70, 70, -70});
    }
    void variantes() {
        QFETCH(bool, administrativo);
        QFETCH(bool, resumido);
        QFETCH(bool, conceptos);
        QFETCH(QStringList, esperadas);
        Hoja h;
        generar_movimientos_efectivo(conexion(), h, opciones(administrativo, resumido, conceptos), {});
        QCOMPARE(filas(h), esperadas);
        QVERIFY(h.texto(1, 4).startsWith(QStringLiteral("Movimientos de Efectivo Desde el 01/03/2025 Al 31/03/2025")));
    }

    // One bank account: its own movements only; the cash box counts when chosen.
    void una_cuenta() {
        OpcionesEfectivo o = opciones(true, true);
        o.banco = QStringLiteral("C1");
        Hoja h;
        const QList<TotalLineaEfectivo> t = generar_movimientos_efectivo(conexion(), h, o, {});
        QCOMPARE(t.size(), 4);
        QCOMPARE(t[0].monto, 0.0);
        QCOMPARE(t[1].monto, 999.0);
        QCOMPARE(total_transferencia(conexion(), o.desde, o.hasta, QStringLiteral("B2"), 1, 0), 70.0);
        QCOMPARE(total_transferencia(conexion(), o.desde, o.hasta, QStringLiteral("B1"), 2, 0), -70.0);
        QCOMPARE(primera_fecha_movimiento(conexion(), QStringLiteral("B2"), QDate(2025, 12, 1)), QDate(2025, 3, 9));
        QCOMPARE(primera_fecha_movimiento(conexion(), QStringLiteral("XX"), QDate(2025, 12, 1)), QDate(2025, 12, 1));
        // With movements in both tables the given date is no candidate, even when earlier.
        QCOMPARE(primera_fecha_movimiento(conexion(), QStringLiteral("B1"), QDate(2000, 1, 1)), QDate(2025, 2, 1));
        QCOMPARE(primera_fecha_movimiento(conexion(), QStringLiteral("B2"), QDate(2000, 1, 1)), QDate(2000, 1, 1));
    }

    // An account's net is income minus egress (credits minus debits from the journal) as it
    // stands: below half a cent it still has its row; lines that net out have none.
    void neto_de_una_cuenta() {
        ingreso(20, QStringLiteral("B1"), QDate(2025, 5, 10), 100.004, QStringLiteral("4101"));
        egreso(20, QStringLiteral("B1"), QDate(2025, 5, 11), 100, QStringLiteral("4101"));
        ingreso(21, QStringLiteral("B1"), QDate(2025, 5, 12), 0.1, QStringLiteral("5101"));
        ingreso(22, QStringLiteral("B1"), QDate(2025, 5, 12), 0.2, QStringLiteral("5101"));
        egreso(21, QStringLiteral("B1"), QDate(2025, 5, 13), 0.3, QStringLiteral("5101"));
        asentar(QDate(2025, 5, 10), {{QStringLiteral("4101"), 100, 0}, {QStringLiteral("4101"), 0, 100.004}, {QStringLiteral("1101"), 0.004, 0}});
        asentar(QDate(2025, 5, 12), {{QStringLiteral("5101"), 0.1, 0}, {QStringLiteral("5101"), 0.2, 0}, {QStringLiteral("5101"), 0, 0.3}});
        const QDate desde(2025, 5, 1), hasta(2025, 5, 31);
        QCOMPARE(debe_haber_admin(conexion(), QStringLiteral("4101"), true, desde, hasta, QStringLiteral("B1"), 0, 0), 0.004);
        QCOMPARE(debe_haber_admin(conexion(), QStringLiteral("5101"), true, desde, hasta, QStringLiteral("B1"), 0, 0), 0.0);
        for (const bool administrativo : {true, false}) {
            OpcionesEfectivo o = opciones(administrativo, true);
            o.desde = desde;
            o.hasta = hasta;
            Hoja h;
            generar_movimientos_efectivo(conexion(), h, o, {});
            const QStringList r = filas(h);
            QVERIFY2(r.contains(QStringLiteral("4101 - Ventas=0.004")), qPrintable(r.join(QLatin1Char('|'))));
            QVERIFY(!r.join(QLatin1Char('|')).contains(QStringLiteral("Mano de obra")));
            QVERIFY(!r.join(QLatin1Char('|')).contains(QStringLiteral("GASTOS")));
        }
    }

    // A group of uncovered movements whose amounts are all Null writes nothing: no account row,
    // no concept title, nothing added to its line.
    void grupo_sin_montos() {
        sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto) "
                           "VALUES (30, 'V', '1', 'B1', ?, 'Cliente', 'DP', '30', 'ACTIVO', 'Cobro')"),
            {QDate(2025, 7, 3)});
        sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, cc_mov, monto, descripcion) VALUES (30, 'FV', 30, '5201', NULL, 'x')"));
        for (const bool resumido : {true, false})
            for (const bool conceptos : {false, true}) {
                OpcionesEfectivo o = opciones(true, resumido, conceptos);
                o.desde = QDate(2025, 7, 1);
                o.hasta = QDate(2025, 7, 31);
                Hoja h;
                const QList<TotalLineaEfectivo> t = generar_movimientos_efectivo(conexion(), h, o, {});
                const QString r = filas(h).join(QLatin1Char('|'));
                QVERIFY2(r.contains(QStringLiteral("[Transferencias]|Transferencias=0|")), qPrintable(r));
                QVERIFY2(!r.contains(QStringLiteral("Servicios")) && !r.contains(QStringLiteral("Costo uno")), qPrintable(r));
                QCOMPARE(t.value(1).monto, 0.0);
            }
    }

    // The window names its labels, keeps "Administrativo" between openings; F5 does nothing, the
    // toolbar builds.
    void ventana() {
        auto* f = qobject_cast<FrmFde*>(formulario(QStringLiteral("FrmFde")));
        QVERIFY(f);
        QVERIFY(f->chkAdmin->isChecked());
        QVERIFY(f->chkResumido->isChecked());
        QCOMPARE(f->lblProcesar->objectName(), QStringLiteral("lblProcesando"));
        const auto rotulo = [f](const char* nombre) {
            auto* l = f->findChild<QLabel*>(QString::fromLatin1(nombre));
            return l ? l->text() : QStringLiteral("(ninguna)");
        };
        QCOMPARE(rotulo("Label1"), QStringLiteral("Desde"));
        QCOMPARE(rotulo("Label2"), QStringLiteral("Hasta"));
        QCOMPARE(f->cmbCB->count(), 1 + int(numero(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias"))));
        f->chkAdmin->click();
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->DTPHasta->setDate(QDate(2025, 3, 31));
        QTest::keyRelease(f, Qt::Key_F5);
        QVERIFY(f->hoja().texto(2, 7).isEmpty());
        f->VerReporte();
        QCOMPARE(f->hoja().texto(2, 7), QStringLiteral("4101 - Ventas"));
        QVERIFY(f->hoja().bloqueada(2, 7));
        delete f;
        f = qobject_cast<FrmFde*>(formulario(QStringLiteral("FrmFde")));
        QVERIFY(!f->chkAdmin->isChecked());
        f->chkAdmin->click();
        delete f;
    }
};

MORVEL_TEST_DB(PruebaMovimientosEfectivo)
#include "prueba_movimientos_efectivo.moc"
