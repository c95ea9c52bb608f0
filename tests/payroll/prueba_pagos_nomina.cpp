// Paying payroll runs: the review list per worker and per account (with each worker's and each
// line's accounts and cost centres), the batch payment over a table of cases (payment form,
// numbering, cash box, surcharges, IGTF start), the marking of the paid lines in both modes, a
// failing IGTF write, the cheque sequence, one worker's payment through the voucher form, the
// withholding totals of a filter, the concept sums, and a run paid in the batch payment form.
#include "core/numeros.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/nomina.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "finance/frm_ing_egr.h"
#include "finance/registro_bancos.h"
#include "payroll/frm_pago_nomina.h"
#include "payroll/frm_pagos_comprobante.h"
#include "payroll/pagos_nomina.h"
#include "payroll/registro_nomina.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QGroupBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

#include <cmath>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2024, 3, 1);
const QDate kHasta(2024, 3, 15);
const QDate kPago(2024, 3, 20);

int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

void trabajador(int id, const char* nombre, const char* apellido, const char* tipo_cb)
{
    insertar(QStringLiteral("trabajador"),
             {{"Id_trabajador", id}, {"Nombre", QString::fromUtf8(nombre)}, {"Apellido", QString::fromUtf8(apellido)},
              {"Cedula", QString::number(id * 1000)}, {"vendedor", 0}, {"instalador", 0}, {"cobrador", 0}, {"zurdo", 0},
              {"foto", QStringLiteral("")}, {"tipotrabajador", 1}, {"tipo_cb", QString::fromLatin1(tipo_cb)}, {"id_banco", 5},
              {"cc_pre", QStringLiteral("1.3.01")}, {"dpto", 93}});
}

void concepto(int id, const char* descripcion, const char* tipo, const char* movimiento, int prioridad, bool aportes,
              bool prestamo, const QVariant& pasivo, bool integral)
{
    insertar(QStringLiteral("trab_conceptos"),
             {{"Id_tipo_nomina", 7}, {"id_concepto", QString::fromUtf8(descripcion)}, {"descripcion", QString::fromUtf8(descripcion)},
              {"tipo_concepto", QString::fromUtf8(tipo)}, {"tipo_movimiento", QString::fromLatin1(movimiento)}, {"valor_manual", 0},
              {"sueldo_integral", integral ? -1 : 0}, {"recibo", 0}, {"prioridad", prioridad}, {"prestamo", prestamo ? -1 : 0},
              {"prestaciones", 0}, {"vacaciones", 0}, {"id_concepto_nomina", id}, {"aportes", aportes ? -1 : 0},
              {"cc_pasivo", pasivo}, {"anticipo", 0}, {"islr", 0}});
}

void linea(int trabajador, int concepto, double monto, const QDate& desde = kDesde, const QDate& hasta = kHasta)
{
    insertar(QStringLiteral("trab_nomina"),
             {{"id_proceso", 7}, {"id_nomina", 1}, {"id_trabajador", trabajador}, {"id_concepto", concepto},
              {"fecha_inicio", QDateTime(desde, QTime(0, 0))}, {"fecha_fin", QDateTime(hasta, QTime(0, 0))}, {"monto", monto},
              {"periodo", desde.month()}, {"anio", desde.year()}, {"dpto", 93}});
}

// The run of the fixture, workers with a "CA"/"CC" account at bank 5.
SeleccionNomina corrida()
{
    SeleccionNomina s;
    s.proceso = 7;
    s.modo = 1;
    s.desde = kDesde;
    s.hasta = kHasta;
    s.modalidad = QStringLiteral("TR");
    s.banco = 5;
    return s;
}

std::vector<RenglonPago> marcadas(std::vector<RenglonPago> r)
{
    for (RenglonPago& f : r)
        f.marcado = true;
    return r;
}

PagoLote pago(const QString& forma, const QString& cuenta)
{
    PagoLote p;
    p.cuenta = cuenta;
    p.forma = forma;
    p.fecha = kPago;
    p.numero = QStringLiteral("77");
    p.codigo_benef = QStringLiteral("1");
    p.nombre_benef = QStringLiteral("NOMINA");
    p.proceso_texto = QStringLiteral("Quincenal");
    p.nomina_texto = QStringLiteral("EMPLEADOS");
    p.total = 2680;
    p.hoy = QDate(2024, 3, 21);
    return p;
}

int sin_pagar() { return contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE fecha_pago IS NULL")); }

// Makes the IGTF lines fail on this back end.
void falla_igtf(bool si)
{
    if (!si) {
        sql(QStringLiteral("DROP TRIGGER IF EXISTS t_falla_igtf"));
        return;
    }
    if (conexion().es_sqlite())
        sql(QStringLiteral("CREATE TRIGGER t_falla_igtf BEFORE INSERT ON ren_cxp WHEN NEW.descripcion LIKE 'Impuesto%' "
                           "BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END"));
    else
        sql(QStringLiteral("CREATE TRIGGER t_falla_igtf BEFORE INSERT ON ren_cxp FOR EACH ROW BEGIN IF NEW.descripcion LIKE "
                           "'Impuesto%' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla de prueba'; END IF; END"));
}

void permitir(const QString& menu)
{
    sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = ?"), {menu});
    insertar(QStringLiteral("permisologia"), {{"men_id", menu}, {"tipo", "V"}, {"codigo", "000000000"}, {"lectura", 0},
                                              {"incluir", -1}, {"modificar", -1}, {"eliminar", -1}});
}

}  // namespace

class PruebaPagosNomina : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase()
    {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        registrar_formularios_bancos();
        registrar_formularios_nomina();
        sql(QStringLiteral("INSERT INTO bancos (id_banco, descripcion) VALUES (5, 'Banco Cinco')"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco, monto_tr, porc_tc, porc_td, "
                           "porc_islr, min_ob, min_bs, porc_ob, cc_banco) VALUES "
                           "('B1', 'Banco Uno', 0, 1, 0, 0, 0, 0, 10000, 50, 0.3, '1.1.02.01'), "
                           "('CJ', 'Caja', -1, NULL, 0, 0, 0, 0, 0, 0, 0, '1.1.01.01')"));
        sql(QStringLiteral("UPDATE empresa SET cc_tr = '6.1.09', cc_igtf = '6.1.10'"));
        sql(QStringLiteral("INSERT INTO beneficiarios (benef_id, benef_descrip) VALUES (1, 'NOMINA')"));
        sql(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des, dpt_cc) VALUES (93, 'NOMINA', NULL)"));
        sql(QStringLiteral("UPDATE trab_tipo_empleado SET id_cc = 7 WHERE id_tipo_e = 1"));
        insertar(QStringLiteral("trab_tipo_nomina"), {{"id_tipo_nomina", 7}, {"descripcion", QStringLiteral("Quincenal")},
                                                      {"prestamo", 0}, {"vacacion", 0}, {"prestacion", 0}});
        concepto(901, "SUELDO", "Asignación", "Total", 1, false, false, QStringLiteral("2.1.01"), true);
        concepto(902, "SSO", "Deducción", "Total", 2, false, false, QStringLiteral("2.1.02"), true);
        concepto(903, "APORTE SSO", "Asignación", "Total", 3, true, false, QStringLiteral("2.1.03"), false);
        concepto(904, "PRESTAMO", "Deducción", "Total", 4, false, true, QStringLiteral(""), false);
        concepto(905, "DIAS", "Asignación", "Cantidad", 5, false, false, QStringLiteral("2.1.01"), false);
        trabajador(1, "Ana", "Sol", "CA");
        trabajador(2, "Bea", "Luz", "CC");
        trabajador(3, "Ciro", "Mar", "CA");
        trabajador(4, "Dan", "Paz", "EF");
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init()
    {
        AjustesEmpresa& e = empresa();
        e = AjustesEmpresa{};
        e.empresa_porc_igtf = 2;
        traspaso() = Traspaso{};
        vaciar({QStringLiteral("trab_nomina"), QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp")});
        sql(QStringLiteral("UPDATE cy_correlativos SET compegr = '0000000041'"));
        for (int t = 1; t <= 3; ++t) {
            linea(t, 901, 1000);
            linea(t, 902, -40);
            linea(t, 903, 80);
            linea(t, 905, 15);
        }
        linea(1, 904, -200);
        linea(4, 901, 500);
    }
    void cleanup() { guion().verificar(); }

    void lista_detalle_y_resumen()
    {
        Conexion& c = conexion();
        const std::vector<RenglonPago> d = listar_detalle_nomina(c, corrida());
        QStringList filas;
        for (const RenglonPago& f : d)
            filas << QStringLiteral("%1 %2/%3 %4 %5 cc%6").arg(f.codigo, f.nombre, f.concepto).arg(f.monto).arg(f.cuenta, f.id_cc);
        // by surname: Luz, Mar, Sol; the worker of another modality is left out; the cost centre
        // of the employee type, since the department has none
        QCOMPARE(filas, (QStringList{QStringLiteral("2 Luz Bea/SUELDO 1000 2.1.01 cc7"), QStringLiteral("2 Luz Bea/SSO -40 2.1.02 cc7"),
                                     QStringLiteral("3 Mar Ciro/SUELDO 1000 2.1.01 cc7"), QStringLiteral("3 Mar Ciro/SSO -40 2.1.02 cc7"),
                                     QStringLiteral("1 Sol Ana/SUELDO 1000 2.1.01 cc7"), QStringLiteral("1 Sol Ana/SSO -40 2.1.02 cc7"),
                                     QStringLiteral("1 Sol Ana/PRESTAMO -200 1.3.01 cc7")}));
        QCOMPARE_MONTO(total_nomina_pendiente(corrida()), 2680);
        SeleccionNomina todos = corrida();
        todos.modalidad = QStringLiteral("(Todos)");
        todos.banco = 0;
        QCOMPARE(listar_detalle_nomina(c, todos).size(), std::size_t(8));
        QCOMPARE_MONTO(total_nomina_pendiente(todos), 3180);
        // the department's own cost centre goes first
        sql(QStringLiteral("UPDATE dpto SET dpt_cc = '12' WHERE dpt_id = 93"));
        QCOMPARE(listar_detalle_nomina(c, corrida()).front().id_cc, QStringLiteral("12"));
        sql(QStringLiteral("UPDATE dpto SET dpt_cc = NULL WHERE dpt_id = 93"));
        // a range covering two periods lists both, while the total counts the exact period only
        linea(1, 901, 1000, QDate(2024, 3, 16), QDate(2024, 3, 31));
        SeleccionNomina mes = corrida();
        mes.hasta = QDate(2024, 3, 31);
        QCOMPARE(listar_detalle_nomina(c, mes).size(), std::size_t(8));
        QCOMPARE(total_nomina_pendiente(mes), 0.0);
        // no payroll type chosen: nothing
        SeleccionNomina ninguno = corrida();
        ninguno.proceso = -1;
        QVERIFY(listar_detalle_nomina(c, ninguno).empty());

        // per account: the salaries, then the deductions, then the worker's loan
        QStringList resumen;
        double total = 0;
        for (const RenglonPago& f : listar_resumen_nomina(c, corrida())) {
            resumen << QStringLiteral("%1 %2 %3 %4").arg(f.codigo, f.nombre).arg(f.monto).arg(f.id_row);
            total += f.monto;
        }
        QCOMPARE(resumen, (QStringList{QStringLiteral("2.1.01 SUELDO 3000 0"), QStringLiteral("2.1.02 SSO -120 0"),
                                       QStringLiteral("1.3.01 PRESTAMO -200 0")}));
        QCOMPARE_MONTO(total, 2680);
    }

    // Lines of one worker whose concepts share a priority come by period, amount and entry in
    // the list, by entry in one worker's voucher, on both back ends and the same from one run to
    // the next (the payments write their lines in these orders).
    void empates_de_prioridad()
    {
        concepto(907, "BONO B", "Asignación", "Total", 1, false, false, QStringLiteral("2.1.01"), false);
        concepto(906, "BONO A", "Asignación", "Total", 1, false, false, QStringLiteral("2.1.01"), false);
        concepto(908, "BONO C", "Asignación", "Total", 1, false, false, QStringLiteral("2.1.01"), false);
        linea(2, 907, 30);
        linea(2, 906, 20);
        linea(2, 908, 20);
        linea(3, 908, 1000);
        linea(3, 906, 20);
        linea(3, 907, 30);
        linea(3, 906, 20, QDate(2024, 3, 2));
        QStringList filas;
        for (const RenglonPago& f : listar_detalle_nomina(conexion(), corrida()))
            if (f.codigo != QLatin1String("1")) filas << QStringLiteral("%1 %2 %3").arg(f.codigo, f.concepto).arg(f.monto);
        // one worker's voucher of the run's period: its lines of one priority by entry
        std::vector<PeriodoNomina> periodo;
        for (const PeriodoNomina& p : listar_nominas_trabajador(conexion(), 3))
            if (p.desde == kDesde) periodo.push_back(p);
        QCOMPARE(periodo.size(), std::size_t(1));
        QStringList voucher;
        for (const LineaVoucher& l : lineas_pago_trabajador(conexion(), 3, periodo))
            voucher << QStringLiteral("%1 %2").arg(l.descripcion).arg(l.monto);
        sql(QStringLiteral("DELETE FROM trab_conceptos WHERE id_concepto_nomina IN (906, 907, 908)"));
        QCOMPARE(filas, (QStringList{"2 BONO A 20", "2 BONO C 20", "2 BONO B 30", "2 SUELDO 1000", "2 SSO -40", "3 BONO A 20", "3 BONO B 30",
                                     "3 SUELDO 1000", "3 BONO C 1000", "3 BONO A 20", "3 SSO -40"}));
        QCOMPARE(voucher, (QStringList{"SUELDO 1000", "BONO C 1000", "BONO A 20", "BONO B 30", "BONO A 20", "SSO -40"}));
    }

    // The account and cost centre of each detail row are its worker's and its line's: the loan
    // account of each worker, each worker's additional account for the same concept (none when
    // the ledger has no such account), the department's cost centre of a line before the
    // employee type's of its worker; the amounts to the bit.
    void detalle_cuentas_y_centros_de_cada_trabajador()
    {
        Conexion& c = conexion();
        // (the fixture's rows come back as they were, also when a check fails)
        const auto restaurar = qScopeGuard([] {
            sql(QStringLiteral("UPDATE trabajador SET cc_pre = '1.3.01' WHERE Id_trabajador = 2"));
            sql(QStringLiteral("UPDATE trabajador SET tipotrabajador = 1 WHERE Id_trabajador = 3"));
            sql(QStringLiteral("DELETE FROM dpto WHERE dpt_id = 94"));
            sql(QStringLiteral("DELETE FROM trab_cta"));
            sql(QStringLiteral("DELETE FROM cta_adicional"));
            sql(QStringLiteral("DELETE FROM trab_conceptos WHERE id_concepto_nomina = 906"));
        });
        concepto(906, "BONO", "Asignación", "Total", 6, false, false, QStringLiteral(""), false);
        sql(QStringLiteral("UPDATE trab_conceptos SET cta_adic = 1 WHERE id_concepto_nomina = 906"));
        sql(QStringLiteral("INSERT INTO cta_adicional (cta_id, cta_des) VALUES (1, 'EXTRA')"));
        sql(QStringLiteral("INSERT INTO trab_cta (trc_trab, trc_cta, trc_cble) VALUES (1, 1, '2.1.50'), (2, 1, '2.1.60'), "
                           "(3, 1, '9.9.99.99')"));
        for (const char* cuenta : {"2.1.50", "2.1.60"})
            if (contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = ?"), {QString::fromLatin1(cuenta)}) == 0)
                insertar(QStringLiteral("plan_cuentas"), {{"codigo", QString::fromLatin1(cuenta)}, {"descripcion", QStringLiteral("EXTRA")}});
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = '9.9.99.99'")), 0);
        sql(QStringLiteral("UPDATE trabajador SET cc_pre = '1.3.02' WHERE Id_trabajador = 2"));
        sql(QStringLiteral("UPDATE trabajador SET tipotrabajador = 2 WHERE Id_trabajador = 3"));  // a type without cost centre
        sql(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des, dpt_cc) VALUES (94, 'VENTAS', ' 15 ')"));
        linea(1, 906, 0.1);
        linea(2, 906, 1234.567);
        linea(3, 906, -2.675);
        linea(2, 904, -33.333);
        sql(QStringLiteral("UPDATE trab_nomina SET dpto = 94 WHERE id_trabajador = 1 AND id_concepto = 902"));
        QStringList filas;
        std::vector<double> montos;
        for (const RenglonPago& f : listar_detalle_nomina(c, corrida())) {
            filas << QStringLiteral("%1 %2/%3 %4 cc%5").arg(f.codigo, f.nombre, f.concepto, f.cuenta, f.id_cc);
            montos.push_back(f.monto);
        }
        QCOMPARE(filas, (QStringList{QStringLiteral("2 Luz Bea/SUELDO 2.1.01 cc7"), QStringLiteral("2 Luz Bea/SSO 2.1.02 cc7"),
                                     QStringLiteral("2 Luz Bea/PRESTAMO 1.3.02 cc7"), QStringLiteral("2 Luz Bea/BONO 2.1.60 cc7"),
                                     QStringLiteral("3 Mar Ciro/SUELDO 2.1.01 cc"), QStringLiteral("3 Mar Ciro/SSO 2.1.02 cc"),
                                     QStringLiteral("3 Mar Ciro/BONO  cc"), QStringLiteral("1 Sol Ana/SUELDO 2.1.01 cc7"),
                                     QStringLiteral("1 Sol Ana/SSO 2.1.02 cc15"), QStringLiteral("1 Sol Ana/PRESTAMO 1.3.01 cc7"),
                                     QStringLiteral("1 Sol Ana/BONO 2.1.50 cc7")}));
        QCOMPARE(montos, (std::vector<double>{1000, -40, -33.333, 1234.567, 1000, -40, -2.675, 1000, -40, -200, 0.1}));
    }

    // Per account with every kind of row: the positive sums of the concepts' own accounts and of
    // the workers' additional accounts, the positive loans, then the negative sums of own and
    // additional accounts, then the negative loans.
    void resumen_con_cuentas_adicionales_y_prestamos()
    {
        Conexion& c = conexion();
        concepto(906, "BONO", "Asignación", "Total", 6, false, false, QStringLiteral(""), false);
        concepto(907, "DESCUENTO", "Deducción", "Total", 7, false, false, QStringLiteral(""), false);
        sql(QStringLiteral("UPDATE trab_conceptos SET cta_adic = 1 WHERE id_concepto_nomina IN (906, 907)"));
        sql(QStringLiteral("INSERT INTO cta_adicional (cta_id, cta_des) VALUES (1, 'EXTRA')"));
        sql(QStringLiteral("INSERT INTO trab_cta (trc_trab, trc_cta, trc_cble) VALUES (1, 1, '2.1.50'), (2, 1, '2.1.50'), (3, 1, '2.1.60')"));
        for (const char* cuenta : {"2.1.50", "2.1.60"})
            if (contar(QStringLiteral("SELECT COUNT(*) FROM plan_cuentas WHERE codigo = ?"), {QString::fromLatin1(cuenta)}) == 0)
                insertar(QStringLiteral("plan_cuentas"), {{"codigo", QString::fromLatin1(cuenta)}, {"descripcion", QStringLiteral("EXTRA")}});
        for (int t = 1; t <= 3; ++t) {
            linea(t, 906, 10.25 * t);
            linea(t, 907, -3.5 * t);
        }
        linea(2, 904, 300);
        QStringList resumen;
        for (const RenglonPago& f : listar_resumen_nomina(c, corrida()))
            resumen << QStringLiteral("%1 %2 %3").arg(f.codigo, f.nombre).arg(f.monto);
        QCOMPARE(resumen, (QStringList{QStringLiteral("2.1.01 SUELDO 3000"), QStringLiteral("2.1.50 BONO 30.75"),
                                       QStringLiteral("2.1.60 BONO 30.75"), QStringLiteral("1.3.01 PRESTAMO 300"),
                                       QStringLiteral("2.1.02 SSO -120"), QStringLiteral("2.1.50 DESCUENTO -10.5"),
                                       QStringLiteral("2.1.60 DESCUENTO -10.5"), QStringLiteral("1.3.01 PRESTAMO -200")}));
        // an interest concept with its own liability account is one liability sum, not a loan sum too
        concepto(908, "INTERES", "Asignación", "Total", 8, false, false, QStringLiteral("2.1.70"), false);
        sql(QStringLiteral("UPDATE trab_conceptos SET interes = -1 WHERE id_concepto_nomina = 908"));
        linea(1, 908, 12);
        linea(2, 908, 8);
        resumen.clear();
        for (const RenglonPago& f : listar_resumen_nomina(c, corrida()))
            if (f.nombre == QLatin1String("INTERES"))
                resumen << QStringLiteral("%1 %2").arg(f.codigo).arg(f.monto);
        QCOMPARE(resumen, QStringList{QStringLiteral("2.1.70 20")});
        sql(QStringLiteral("DELETE FROM trab_conceptos WHERE id_concepto_nomina = 908"));
        sql(QStringLiteral("DELETE FROM trab_cta"));
        sql(QStringLiteral("DELETE FROM cta_adicional"));
        sql(QStringLiteral("DELETE FROM trab_conceptos WHERE id_concepto_nomina IN (906, 907)"));
    }

    void pago_en_lote_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("cuenta");
        QTest::addColumn<bool>("por_cuenta");
        QTest::addColumn<bool>("recargo");
        QTest::addColumn<QString>("nro");
        QTest::addColumn<double>("total");
        QTest::addColumn<QDate>("inicio_igtf");
        QTest::addColumn<QString>("comprobante");
        QTest::addColumn<QString>("nro_mov");
        QTest::addColumn<QList<double>>("comisiones");
        QTest::addColumn<int>("igtf");
        const QDate sin;
        QTest::newRow("depósito sin número") << "DP" << "B1" << false << false << "" << 2680.0 << sin << "" << "21032024"
                                             << QList<double>{} << 1;
        QTest::newRow("efectivo de caja") << "EF" << "CJ" << false << true << "5" << 2680.0 << sin << "" << "5" << QList<double>{} << 0;
        QTest::newRow("cheque con el contador") << "CH" << "B1" << false << false << "9" << 2680.0 << sin << "0000000042" << "9"
                                                << QList<double>{} << 1;
        QTest::newRow("numeración por cuenta") << "DP" << "B1" << true << false << "9" << 2680.0 << sin << "0000000001" << "9"
                                               << QList<double>{} << 1;
        QTest::newRow("transferencia bajo el umbral") << "TR" << "B1" << false << true << "9" << 8000.0 << sin << "" << "9"
                                                      << QList<double>{24} << 1;
        QTest::newRow("transferencia de alto valor") << "TR" << "B1" << false << true << "9" << 12000.0 << sin << "" << "9"
                                                     << QList<double>{36, 50} << 1;
        QTest::newRow("transferencia sin recargo") << "TR" << "B1" << false << false << "9" << 8000.0 << sin << "" << "9"
                                                   << QList<double>{} << 1;
        QTest::newRow("IGTF desde después") << "DP" << "B1" << false << false << "9" << 2680.0 << QDate(2024, 4, 1) << "" << "9"
                                            << QList<double>{} << 0;
    }
    void pago_en_lote()
    {
        QFETCH(QString, forma);
        QFETCH(QString, cuenta);
        QFETCH(bool, por_cuenta);
        QFETCH(bool, recargo);
        QFETCH(QString, nro);
        QFETCH(double, total);
        QFETCH(QDate, inicio_igtf);
        QFETCH(QString, comprobante);
        QFETCH(QString, nro_mov);
        QFETCH(QList<double>, comisiones);
        QFETCH(int, igtf);
        empresa().empresa_correlativo = por_cuenta ? -1 : 0;
        empresa().empresa_fecha_igtf = inicio_igtf;
        Conexion& c = conexion();
        std::vector<RenglonPago> filas = marcadas(listar_detalle_nomina(c, corrida()));
        filas[1].marcado = false;  // Bea's deduction stays unpaid
        PagoLote p = pago(forma, cuenta);
        p.numero = nro;
        p.recargo = recargo;
        p.total = total;
        p.generar_igtf = true;
        const QString usuario = std::exchange(sesion().usuario_nombre, QStringLiteral("CAJERO"));
        const int id = pagar_nomina_lote(c, corrida(), filas, p);
        sesion().usuario_nombre = usuario;
        // the payment's own columns: no user of the session
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov = ? AND usuario = 'CAJERO'"), {id}), 0);

        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxp WHERE id_mov = ?"), {id}),
                 QStringLiteral("PAGO NÓMINA/QUINCENAL/EMPLEADOS DIA 20/03/2024"));
        QCOMPARE(texto(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {id}), comprobante);
        QCOMPARE(texto(QStringLiteral("SELECT nro_mov FROM enc_cxp WHERE id_mov = ?"), {id}), nro_mov);
        QCOMPARE(contar(QStringLiteral("SELECT recargo FROM enc_cxp WHERE id_mov = ?"), {id}), recargo ? -1 : 0);
        QCOMPARE(contar(QStringLiteral("SELECT tipo_benef FROM enc_cxp WHERE id_mov = ?"), {id}), 3);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ?"), {id}), 6);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {id}), 2720);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM ren_cxp WHERE id_mov = ? AND id_trab = 1 AND monto < -100"), {id}),
                 QStringLiteral("Sol Ana/PRESTAMO"));
        QCOMPARE(contar(QStringLiteral("SELECT id_cc FROM ren_cxp WHERE id_mov = ? AND id_trab = 2"), {id}), 7);
        // only the checked rows' lines are paid: Bea's deduction, contributions, quantities and Dan stay
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_mov = ?"), {id}), 6);
        QCOMPARE(sin_pagar(), 14 - 6);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_mov = ? AND fecha_pago >= ? AND fecha_pago < ?"),
                        {id, kPago, kPago.addDays(1)}),
                 6);

        QList<double> nd;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.monto FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov WHERE e.tipo_mov = 'ND' "
                                "ORDER BY r.monto"));
        for (; !rs.eof(); rs.siguiente())
            nd << std::round(rs.doble(QStringLiteral("monto")) * 100) / 100;
        QCOMPARE(nd, comisiones);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?"), {id}), igtf);
        if (igtf)
            QCOMPARE_MONTO(numero(QStringLiteral("SELECT r.monto FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                                 "WHERE e.tipo_mov = 'TF'")),
                           total * 0.02);
        if (forma == QLatin1String("CH") && !por_cuenta)
            QCOMPARE(texto(QStringLiteral("SELECT compegr FROM cy_correlativos")), QStringLiteral("42"));
    }

    // A high-value transfer out of an account without a bank: no debit note, the payment saved,
    // and each commission's warning once the payment is committed.
    void transferencia_desde_una_cuenta_sin_banco()
    {
        Conexion& c = conexion();
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco, monto_tr, porc_tc, porc_td, "
                           "porc_islr, min_ob, min_bs, porc_ob, cc_banco) VALUES "
                           "('SB', 'Sin banco', 0, NULL, 0, 0, 0, 0, 10000, 50, 0.3, '1.1.02.09')"));
        PagoLote p = pago(QStringLiteral("TR"), QStringLiteral("SB"));
        p.recargo = true;
        p.total = 12000;
        QList<bool> en_transaccion;
        QList<int> guardados;
        for (int i = 0; i < 2; ++i)
            guion().esperar_mensaje(QStringLiteral("Uso no válido de Null")).al_mostrarse([&] {
                en_transaccion << c.en_transaccion();
                guardados << contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE banco = 'SB' AND tipo_mov = 'TR'"));
            });
        pagar_nomina_lote(c, corrida(), marcadas(listar_detalle_nomina(c, corrida())), p);
        guion().verificar();
        sql(QStringLiteral("DELETE FROM cuentas_bancarias WHERE codigo = 'SB'"));
        QCOMPARE(en_transaccion, (QList<bool>{false, false}));
        QCOMPARE(guardados, (QList<int>{1, 1}));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'ND'")), 0);
    }

    // A line paid by another workstation after the list was read: the payment is refused whole.
    void lineas_pagadas_entretanto()
    {
        Conexion& c = conexion();
        const std::vector<RenglonPago> filas = marcadas(listar_detalle_nomina(c, corrida()));
        int pagada = 0;
        for (const RenglonPago& f : filas)
            if (f.id_row > 0)
                pagada = f.id_row;
        QVERIFY(pagada > 0);
        sql(QStringLiteral("UPDATE trab_nomina SET id_mov = 999, fecha_pago = ? WHERE Id_principal = ?"),
            {QDateTime(kPago, QTime(0, 0)), pagada});
        bool rechazado = false;
        try {
            pagar_nomina_lote(c, corrida(), filas, pago(QStringLiteral("DP"), QStringLiteral("B1")));
        } catch (const ErrorBD& e) {
            rechazado = e.mensaje().startsWith(QStringLiteral("Hay renglones de la nómina que ya fueron pagados"));
        }
        QVERIFY(rechazado);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxp")), 0);
        QCOMPARE(sin_pagar(), 13);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_mov = 999")), 1);

        // the same for one worker's voucher: a line of his periods paid meanwhile
        const std::vector<PeriodoNomina> periodos = listar_nominas_trabajador(c, 1);
        QVERIFY(!periodos.empty());
        const int pendientes = pendientes_trabajador(c, 1, periodos);
        QVERIFY(pendientes > 1);
        sql(QStringLiteral("UPDATE trab_nomina SET id_mov = 999, fecha_pago = ? WHERE id_trabajador = 1 AND id_concepto = 905"),
            {QDateTime(kPago, QTime(0, 0))});
        rechazado = false;
        try {
            marcar_pago_trabajador(c, 1, periodos, 1000, kPago, pendientes);
        } catch (const ErrorBD&) {
            rechazado = true;
        }
        QVERIFY(rechazado);
        // a period paid before the lines were gathered: its voucher marks nothing and is no refusal
        sql(QStringLiteral("UPDATE trab_nomina SET id_mov = 999, fecha_pago = ? WHERE id_trabajador = 1"),
            {QDateTime(kPago, QTime(0, 0))});
        QCOMPARE(pendientes_trabajador(c, 1, periodos), 0);
        QVERIFY(lineas_pago_trabajador(c, 1, periodos).empty());
        marcar_pago_trabajador(c, 1, periodos, 1000, kPago, 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_mov = 1000")), 0);
    }

    void resumen_paga_toda_la_corrida()
    {
        Conexion& c = conexion();
        // a line paid before keeps its movement
        sql(QStringLiteral("UPDATE trab_nomina SET id_mov = 999, fecha_pago = ? WHERE id_trabajador = 3 AND id_concepto = 903"),
            {QDateTime(QDate(2024, 3, 2), QTime(0, 0))});
        std::vector<RenglonPago> filas = marcadas(listar_resumen_nomina(c, corrida()));
        PagoLote p = pago(QStringLiteral("DP"), QStringLiteral("B1"));
        p.resumen = true;
        // detail rows are not paid as a summary
        QVERIFY(!validar_pago_lote(marcadas(listar_detalle_nomina(c, corrida())), p).isEmpty());

        // the checks choose the payment lines; the run is marked whatever they are
        filas[2].marcado = false;
        QVERIFY(validar_pago_lote(filas, p).isEmpty());
        const int id = pagar_nomina_lote(c, corrida(), filas, p);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ? AND id_trab = 0"), {id}), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ?"), {id}), 2);
        // every unpaid line of the three workers, contributions and quantities too; not Dan's
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_mov = ?"), {id}), 12);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_mov = 999")), 1);
        QCOMPARE(sin_pagar(), 1);
    }

    // A failing IGTF movement is left out with its description; the payment, its lines and the
    // commissions are saved.
    void un_igtf_que_falla_deja_el_pago()
    {
        Conexion& c = conexion();
        const std::vector<RenglonPago> filas = marcadas(listar_detalle_nomina(c, corrida()));
        PagoLote p = pago(QStringLiteral("TR"), QStringLiteral("B1"));
        p.recargo = true;
        p.generar_igtf = true;
        falla_igtf(true);
        guion().esperar_mensaje(QStringLiteral("falla de prueba"));
        const int id = pagar_nomina_lote(c, corrida(), filas, p);
        falla_igtf(false);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov = ? AND tipo_mov = 'TR'"), {id}), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF'")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE descripcion LIKE 'Impuesto%'")), 0);
        QVERIFY(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'ND'")) > 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_mov = ?"), {id}), 14 - sin_pagar());
        QVERIFY(sin_pagar() < 14);
    }

    void secuencia_de_cheques()
    {
        Conexion& c = conexion();
        std::vector<RenglonPago> filas = marcadas(listar_detalle_nomina(c, corrida()));
        filas[1].marcado = false;  // Bea stays in the sequence through her first row; this one is paid with her
        QCOMPARE(trabajadores_secuencia(filas), (std::vector<int>{2, 3, 1}));
        const QString usuario = std::exchange(sesion().usuario_nombre, QStringLiteral("CAJERO"));
        const std::vector<int> ids = pagar_secuencia_cheques(c, corrida(), filas, QStringLiteral("B1"), kPago, 120);
        sesion().usuario_nombre = usuario;
        QCOMPARE(ids.size(), std::size_t(3));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE usuario = 'CAJERO'")), 0);
        QStringList cheques;
        for (int id : ids)
            cheques << texto(QStringLiteral("SELECT nro_mov FROM enc_cxp WHERE id_mov = ?"), {id});
        QCOMPARE(cheques, (QStringList{QStringLiteral("00000120"), QStringLiteral("00000121"), QStringLiteral("00000122")}));
        QCOMPARE(texto(QStringLiteral("SELECT beneficiario FROM enc_cxp WHERE id_mov = ?"), {ids[0]}), QStringLiteral("Bea Luz"));
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxp WHERE id_mov = ?"), {ids[0]}),
                 QStringLiteral("PAGO NÓMINA TRABAJADOR Bea Luz DIA 20/03/2024"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ?"), {ids[0]}), 2);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM ren_cxp WHERE id_mov = ? AND monto > 0"), {ids[0]}),
                 QStringLiteral("Luz Bea/SUELDO/ Desde01/03/2024 Hasta 15/03/2024"));
        QCOMPARE(texto(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {ids[2]}), QStringLiteral("0000000044"));
        // each worker's run lines with his own cheque, contributions and quantities too
        for (int i = 0; i < 3; ++i)
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_mov = ?"), {ids[i]}), i == 2 ? 5 : 4);
        QCOMPARE(sin_pagar(), 1);
        // the same workers paid again: refused whole, their lines are paid already
        bool ya_pagados = false;
        try {
            pagar_secuencia_cheques(c, corrida(), filas, QStringLiteral("B1"), kPago, 130);
        } catch (const ErrorBD& e) {
            ya_pagados = e.mensaje().startsWith(QStringLiteral("Hay renglones de la nómina que ya fueron pagados"));
        }
        QVERIFY(ya_pagados);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 3);
        // the lines open again: the numbers are the sequence's, whatever cheques the account wrote
        sql(QStringLiteral("UPDATE trab_nomina SET fecha_pago = NULL"));
        const std::vector<int> otra = pagar_secuencia_cheques(c, corrida(), filas, QStringLiteral("B1"), kPago, 118);
        QCOMPARE(otra.size(), std::size_t(3));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'CH' AND nro_mov = '00000120'")), 2);

        // a listed worker whose employee type is no longer the run's gets his cheque, and his
        // run lines stay unpaid
        sql(QStringLiteral("UPDATE trab_nomina SET id_mov = NULL, fecha_pago = NULL"));
        sql(QStringLiteral("UPDATE trabajador SET tipotrabajador = 2 WHERE Id_trabajador = 3"));
        const std::vector<int> otros = pagar_secuencia_cheques(c, corrida(), filas, QStringLiteral("B1"), kPago, 200);
        sql(QStringLiteral("UPDATE trabajador SET tipotrabajador = 1 WHERE Id_trabajador = 3"));
        QCOMPARE(otros.size(), std::size_t(3));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ?"), {otros[1]}), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_trabajador = 3 AND fecha_pago IS NULL")), 4);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_mov = ?"), {otros[2]}), 5);
    }

    // A cheque payment without a number takes the day as its number, again on the same day; a
    // typed number is written as typed, also a second time.
    void cheques_del_lote_sin_numero()
    {
        Conexion& c = conexion();
        const std::vector<RenglonPago> todas = listar_detalle_nomina(c, corrida());
        auto de = [&](const QString& trabajador) {
            std::vector<RenglonPago> r = todas;
            for (RenglonPago& f : r)
                f.marcado = f.codigo == trabajador;
            return r;
        };
        PagoLote p = pago(QStringLiteral("CH"), QStringLiteral("B1"));
        p.numero.clear();
        const int a = pagar_nomina_lote(c, corrida(), de(QStringLiteral("2")), p);
        const int b = pagar_nomina_lote(c, corrida(), de(QStringLiteral("3")), p);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'CH' AND nro_mov = '21032024' AND id_mov IN (?, ?)"),
                        {a, b}),
                 2);
        sql(QStringLiteral("INSERT INTO cb_nro_cheques (id_cb, numero, usado) VALUES ('B1', 55, 0)"));
        p.numero = QStringLiteral("55");
        pagar_nomina_lote(c, corrida(), de(QStringLiteral("1")), p);
        // the account's cheque book is not this payment's
        QCOMPARE(contar(QStringLiteral("SELECT usado FROM cb_nro_cheques WHERE id_cb = 'B1' AND numero = 55")), 0);
        sql(QStringLiteral("UPDATE trab_nomina SET id_mov = NULL, fecha_pago = NULL WHERE id_trabajador = 1"));
        pagar_nomina_lote(c, corrida(), de(QStringLiteral("1")), p);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'CH' AND nro_mov = '55'")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'CH'")), 4);
        sql(QStringLiteral("DELETE FROM cb_nro_cheques"));
    }

    // The voucher's amounts are rounded to the mask's decimals with halves to the even digit.
    void montos_del_comprobante_redondeados_a_par()
    {
        sql(QStringLiteral("UPDATE trab_nomina SET monto = 100.125 WHERE id_trabajador = 2 AND id_concepto = 901"));
        sql(QStringLiteral("UPDATE trab_nomina SET monto = -0.625 WHERE id_trabajador = 2 AND id_concepto = 902"));
        Conexion& c = conexion();
        QStringList lineas;
        for (const LineaVoucher& l : lineas_pago_trabajador(c, 2, listar_nominas_trabajador(c, 2)))
            lineas << QStringLiteral("%1 %2").arg(l.descripcion).arg(l.monto);
        QCOMPARE(lineas, (QStringList{QStringLiteral("SUELDO 100.12"), QStringLiteral("SSO -0.62")}));
    }

    void pago_individual_con_su_comprobante()
    {
        Conexion& c = conexion();
        empresa().empresa_porc_igtf = 0;
        const std::vector<PeriodoNomina> periodos = listar_nominas_trabajador(c, 1);
        QCOMPARE(periodos.size(), std::size_t(1));
        QStringList lineas;
        for (const LineaVoucher& l : lineas_pago_trabajador(c, 1, periodos))
            lineas << QStringLiteral("%1 %2 %3").arg(l.cuenta, l.descripcion).arg(l.monto);
        QCOMPARE(lineas, (QStringList{QStringLiteral("2.1.01 SUELDO 1000"), QStringLiteral("2.1.02 SSO -40"),
                                      QStringLiteral("1.3.01 PRESTAMO -200")}));

        permitir(QStringLiteral("02.005.002"));
        permitir(QStringLiteral("02.001"));
        auto pagar = [&](bool guardar) {
            menu_codigo_actual() = QStringLiteral("02.005.002");
            auto* f = qobject_cast<FrmPagoEmp*>(formulario(QStringLiteral("FrmPagoEmp")));
            f->txtCodigo->setText(QStringLiteral("1"));
            f->buscar();
            QCOMPARE(f->txtNombre->text(), QStringLiteral("Ana Sol"));
            QCOMPARE(f->Lista_enc->topLevelItemCount(), 1);
            f->Lista_enc->topLevelItem(0)->setCheckState(0, Qt::Checked);
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma procesar el pago?"));
            guion().responder_modal(
                [guardar](QDialog& d) {
                    auto& frm = static_cast<FrmIngEgr&>(d);
                    if (!guardar)
                        return int(QDialog::Rejected);
                    frm.chkDTPFecha->setChecked(true);
                    frm.DTPFecha->setDate(QDate::currentDate());
                    frm.cmbBancoE->setCurrentIndex(frm.cmbBancoEID->findText(QStringLiteral("B1")));
                    frm.cmbFp->setCurrentText(QStringLiteral("DP"));
                    frm.txtNroDepCh->setText(QStringLiteral("55"));
                    frm.guardar_comprobante();
                    return d.result();
                },
                QStringLiteral("FrmIngEgr"));
            if (guardar)
                guion()
                    .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma el egreso del banco"))
                    .responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de egreso?"));
            f->pagar();
            // closed without saving, the period stays ticked; a saved voucher lists them again, none ticked
            QCOMPARE(f->Lista_enc->topLevelItem(0)->checkState(0), guardar ? Qt::Unchecked : Qt::Checked);
            delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
            delete f;
        };
        // a voucher closed without saving marks nothing
        pagar(false);
        QCOMPARE(sin_pagar(), 14);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0);

        pagar(true);
        const int id = contexto_menu().banco_movimiento;
        QVERIFY(id > 0);
        QCOMPARE(contar(QStringLiteral("SELECT id_trabajador FROM enc_cxp WHERE id_mov = ?"), {id}), 1);
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxp WHERE id_mov = ?"), {id}), QStringLiteral("PAGO DE NÓMINAS INDIVIDUAL"));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {id}), 760);
        // every unpaid line of the period, the contribution and quantity lines too
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE id_mov = ? AND id_trabajador = 1"), {id}), 5);
        QCOMPARE(sin_pagar(), 9);
    }

    void retenciones_por_cuenta()
    {
        Conexion& c = conexion();
        std::vector<int> ids;
        QVERIFY(!leer_filtro_conceptos(QString(), ids));
        QVERIFY(!leer_filtro_conceptos(QStringLiteral("902,1 OR 1=1"), ids));
        QVERIFY(leer_filtro_conceptos(QStringLiteral("902,903"), ids));
        linea(2, 902, -10, QDate(2024, 3, 16), QDate(2024, 4, 2));  // starts in the range: counts
        linea(2, 902, -99, QDate(2024, 2, 25), QDate(2024, 3, 10));  // starts before: does not
        QStringList r;
        for (const TotalRetencion& t : listar_retenciones_nomina(c, ids, QDate(2024, 3, 1), QDate(2024, 3, 31)))
            r << QStringLiteral("%1 %2 %3").arg(t.cuenta, t.descripcion).arg(t.monto);
        QCOMPARE(r, (QStringList{QStringLiteral("2.1.02 SSO Desde 01/03/2024 Al 31/03/2024 130"),
                                 QStringLiteral("2.1.03 APORTE SSO Desde 01/03/2024 Al 31/03/2024 240")}));

        const int filtro = guardar_filtro_nomina(c, 0, QStringLiteral("Seguro social"), ids);
        QCOMPARE(texto(QStringLiteral("SELECT tf_filtro FROM trab_filtros WHERE tf_id = ?"), {filtro}), QStringLiteral("902,903"));
        QCOMPARE(guardar_filtro_nomina(c, filtro, QStringLiteral("SSO"), {903}), filtro);
        QCOMPARE(texto(QStringLiteral("SELECT tf_filtro FROM trab_filtros WHERE tf_id = ?"), {filtro}), QStringLiteral("903"));
        sql(QStringLiteral("DELETE FROM trab_filtros"));
    }

    void formularios_de_filtros_y_retenciones()
    {
        auto* f = qobject_cast<FrmFiltros*>(formulario(QStringLiteral("FrmFiltros")));
        QVERIFY(f);
        // while browsing, "Guardar" stores a new empty filter
        f->cmdAdd->click();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_filtros WHERE tf_descrip = '' AND tf_filtro = ''")), 1);
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        sql(QStringLiteral("DELETE FROM trab_filtros"));
        f->editar(f->Lista->topLevelItem(0));
        // the program's own setting of the payroll type reads nothing; the user's choice reads
        // the concepts, and choosing the same type again reads them afresh
        f->cmbProcesos->setCurrentIndex(f->cmbProcesos->findText(QStringLiteral("Quincenal")));
        QCOMPARE(f->ListaCd->topLevelItemCount(), 0);
        elegir_en_lista(f->cmbProcesos, f->cmbProcesos->currentIndex());
        QCOMPARE(f->ListaCd->topLevelItemCount(), 5);
        f->ListaCd->topLevelItem(0)->setCheckState(0, Qt::Checked);
        elegir_en_lista(f->cmbProcesos, f->cmbProcesos->currentIndex());
        QCOMPARE(f->ListaCd->topLevelItem(0)->checkState(0), Qt::Unchecked);
        for (int i = 0; i < f->ListaCd->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = f->ListaCd->topLevelItem(i);
            if (it->text(1) == QLatin1String("902") || it->text(1) == QLatin1String("903"))
                it->setCheckState(0, Qt::Checked);
        }
        f->cmdAgr->click();
        f->cmdAgr->click();  // an assigned concept is not added twice
        QCOMPARE(f->ListaCA->topLevelItemCount(), 2);
        f->txtDescrip->setText(QStringLiteral("Seguro social"));
        f->cmdAdd->click();
        QCOMPARE(texto(QStringLiteral("SELECT tf_filtro FROM trab_filtros")), QStringLiteral("902,903"));
        // a stored list with a piece that is no number: the type mismatch, the concepts before it stay
        sql(QStringLiteral("INSERT INTO trab_filtros (tf_descrip, tf_filtro) VALUES ('Roto', '902,x,903')"));
        f->cargar_filtros();
        guion().esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        f->editar(f->Lista->topLevelItem(2));
        QCOMPARE(f->ListaCA->topLevelItemCount(), 1);
        QCOMPARE(f->ListaCA->topLevelItem(0)->text(1), QStringLiteral("902"));
        sql(QStringLiteral("DELETE FROM trab_filtros WHERE tf_descrip = 'Roto'"));
        sql(QStringLiteral("INSERT INTO trab_filtros (tf_descrip, tf_filtro) VALUES ('Vacío', '')"));
        delete f;

        auto* r = qobject_cast<FrmRetNomina*>(formulario(QStringLiteral("FrmRetNomina")));
        QVERIFY(r);
        guion().esperar_mensaje(QStringLiteral("Debe especificar un filtro para continuar"));
        r->ver();
        r->cmbFiltros->setCurrentIndex(1);
        r->DTPDesde->setDate(QDate(2024, 3, 1));
        r->DTPHasta->setDate(QDate(2024, 3, 31));
        r->ver();
        QCOMPARE(r->Lista->topLevelItemCount(), 2);
        QCOMPARE(r->txtTotal->text(), QStringLiteral("360,00"));
        // each total as a plain regional number, no thousands separator
        QCOMPARE(r->Lista->topLevelItem(1)->text(2), QStringLiteral("240"));
        permitir(QStringLiteral("02.005.003"));
        menu_codigo_actual() = QStringLiteral("02.005.003");
        int lineas = -1;
        guion().responder_modal(
            [&lineas](QDialog& d) {
                lineas = static_cast<FrmIngEgr&>(d).Lista->topLevelItemCount();
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmIngEgr"));
        r->pagar();
        QCOMPARE(lineas, 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0);
        delete formulario_si_cargado(QStringLiteral("FrmIngEgr"));
        // a filter without concepts: the listing empties the list and the shared lines, then fails
        r->ver();
        QCOMPARE(r->Lista->topLevelItemCount(), 2);
        r->cmbFiltros->setCurrentIndex(r->cmbFiltros->findText(QStringLiteral("Vacío"), Qt::MatchStartsWith));
        guion().esperar_mensaje(QStringLiteral("El filtro no tiene conceptos"));
        r->ver();
        QCOMPARE(r->Lista->topLevelItemCount(), 0);
        QCOMPARE(contexto_menu().retenciones_documento.size(), 1);  // only the closing marker
        QCOMPARE(r->txtTotal->text(), QStringLiteral("360,00"));
        delete r;
        sql(QStringLiteral("DELETE FROM trab_filtros"));
    }

    // "Eliminar" of the filters has no action: no box, and the filter being edited stays.
    void eliminar_filtro_no_actua()
    {
        guardar_filtro_nomina(conexion(), 0, QStringLiteral("Seguro social"), {902});
        FrmFiltros f;
        f.cmdEliminar->click();
        f.editar(f.Lista->topLevelItem(1));
        QCOMPARE(f.txtDescrip->text(), QStringLiteral("Seguro social"));
        f.cmdEliminar->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_filtros")), 1);
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        sql(QStringLiteral("DELETE FROM trab_filtros"));
    }

    void sumas_de_conceptos_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<int>("por_mes");
        QTest::addColumn<double>("suma");
        QTest::newRow("salario integral, todos los tipos") << 1 << 0 << QDate(2024, 3, 1) << QDate(2024, 3, 31) << 0 << 960.0;
        QTest::newRow("asignaciones del tipo") << 0 << 7 << QDate(2024, 3, 1) << QDate(2024, 3, 31) << 0 << 1080.0;
        QTest::newRow("asignaciones del tipo 0") << 0 << 0 << QDate(2024, 3, 1) << QDate(2024, 3, 31) << 0 << 0.0;
        QTest::newRow("por mes") << 1 << 7 << QDate(2024, 3, 15) << QDate(2000, 1, 1) << 1 << 1460.0;
        QTest::newRow("período fuera del rango") << 1 << 0 << QDate(2024, 3, 2) << QDate(2024, 3, 31) << 0 << 0.0;
    }
    void sumas_de_conceptos()
    {
        QFETCH(int, modo);
        QFETCH(int, tipo);
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(int, por_mes);
        QFETCH(double, suma);
        linea(1, 901, 500, QDate(2024, 3, 16), QDate(2024, 4, 2));  // March by its month, not within the range
        QCOMPARE_MONTO(sumar_conceptos_nomina_trabajador(1, quint8(modo), short(tipo), desde, hasta, QStringLiteral("trab_nomina"),
                                                         quint8(por_mes)),
                       suma);
    }

    // Fractional payroll lines whose float addition leaves the sum off the amounts' five decimals
    // (960 + 0.1 + 0.2 is 960.3000000000001 as a double): the concepts' sum and the withholdings'
    // totals are the lines' sum at those decimals on both back ends, to the bit; lines that cancel
    // add exactly nothing.
    void sumas_de_montos_fraccionarios_data()
    {
        QTest::addColumn<QList<double>>("montos");
        QTest::addColumn<double>("suma");
        QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << 0.3;
        QTest::newRow("se anulan") << QList<double>{0.1, 0.2, -0.3} << 0.0;
        QTest::newRow("10000000,9 en partes") << QList<double>{3333333.3, 3333333.3, 3333334.3} << 10000000.9;
    }
    void sumas_de_montos_fraccionarios()
    {
        QFETCH(QList<double>, montos);
        QFETCH(double, suma);
        const auto integral = [] {
            return sumar_conceptos_nomina_trabajador(1, 1, 0, QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("trab_nomina"), 0);
        };
        std::vector<int> ids;
        QVERIFY(leer_filtro_conceptos(QStringLiteral("902"), ids));
        const auto retenido = [&] {
            const std::vector<TotalRetencion> r = listar_retenciones_nomina(conexion(), ids, QDate(2024, 3, 1), QDate(2024, 3, 31));
            return r.empty() ? 0.0 : r.front().monto;
        };
        const double antes = integral(), retenido_antes = retenido();
        for (double m : montos) {
            linea(1, 901, m);
            linea(2, 902, -m);
        }
        const auto bits = [](double x) { return QString::number(x, 'g', 17); };
        QCOMPARE(bits(integral()), bits(redondear(antes + suma, 5)));
        QCOMPARE(bits(retenido()), bits(redondear(retenido_antes + suma, 5)));
    }

    void formulario_paga_una_corrida()
    {
        // a read-only user lists the run but cannot pay it
        permitir(QStringLiteral("02.005.001"));
        sql(QStringLiteral("UPDATE permisologia SET lectura = -1 WHERE men_id = '02.005.001'"));
        menu_codigo_actual() = QStringLiteral("02.005.001");
        // an unpaid period listed under "(Todos)" at load
        insertar(QStringLiteral("trab_nomina"),
                 {{"id_proceso", 0}, {"id_nomina", 1}, {"id_trabajador", 1}, {"id_concepto", 901},
                  {"fecha_inicio", QDateTime(QDate(2024, 2, 1), QTime(0, 0))}, {"fecha_fin", QDateTime(QDate(2024, 2, 15), QTime(0, 0))},
                  {"monto", 1}, {"periodo", 2}, {"anio", 2024}, {"dpto", 93}});
        auto* f = qobject_cast<FrmPagoNomina*>(formulario(QStringLiteral("FrmPagoNomina")));
        QVERIFY(f);
        // the period is today's until a payroll type or a period is chosen
        QCOMPARE(f->cmbProCan->count(), 1);
        QCOMPARE(f->DTPDesde->date(), hoy());
        QCOMPARE(f->DTPHasta->date(), hoy());
        sql(QStringLiteral("DELETE FROM trab_nomina WHERE id_proceso = 0"));
        // a payroll type lists its pending periods, none chosen, the dates unchanged; the chosen
        // period gives its dates
        elegir_en_lista(f->cmbProceso, f->cmbProceso->findText(QStringLiteral("Quincenal")));
        QCOMPARE(f->cmbProCan->count(), 1);
        QCOMPARE(f->cmbProCan->currentIndex(), -1);
        QCOMPARE(f->DTPHasta->date(), hoy());
        elegir_en_lista(f->cmbProCan, 0);
        QCOMPARE(f->DTPDesde->date(), kDesde);
        QCOMPARE(f->DTPHasta->date(), kHasta);
        // choosing the same period again after editing the dates copies it again
        f->DTPDesde->setDate(hoy());
        f->DTPHasta->setDate(hoy());
        elegir_en_lista(f->cmbProCan, 0);
        QCOMPARE(f->DTPDesde->date(), kDesde);
        QCOMPARE(f->DTPHasta->date(), kHasta);
        // the program's own refill of the payroll types loads no periods
        f->cmbProCan->clear();
        f->cmbProceso->setCurrentIndex(0);
        QCOMPARE(f->cmbProCan->count(), 0);
        elegir_en_lista(f->cmbProceso, f->cmbProceso->findText(QStringLiteral("Quincenal")));
        QCOMPARE(f->cmbProCan->count(), 1);
        f->cmbCBT->setCurrentText(QStringLiteral("TR"));
        f->ChkTodos->setChecked(true);
        f->ver();
        QCOMPARE(f->Lista->topLevelItemCount(), 7);
        QCOMPARE(f->txtTotal->text(), QStringLiteral("2.680,00"));
        // changing the mode empties the list
        f->ChkResumen->setChecked(true);
        QCOMPARE(f->Lista->topLevelItemCount(), 0);
        f->ver();
        QCOMPARE(f->Lista->topLevelItemCount(), 3);
        QCOMPARE(f->Lista->topLevelItem(0)->text(2), QStringLiteral("Quincenal"));  // the employee type is "(Todos)"

        guion().esperar_mensaje(QStringLiteral("No posee los suficientes permisos"));
        f->procesar();
        permitir(QStringLiteral("02.005.001"));
        guion().esperar_mensaje(QStringLiteral("Debe Seleccionar una forma de pago"));
        f->procesar();
        // "Secuencia" follows the user's choice of the payment form
        const auto elegir_forma = [f](const QString& forma) {
            const int i = f->cmbFp->findText(forma);
            f->cmbFp->setCurrentIndex(i);
            emit f->cmbFp->activated(i);
        };
        QVERIFY(!f->cmdSec->isEnabled());
        elegir_forma(QStringLiteral("DP"));
        QVERIFY(!f->cmdSec->isEnabled());
        elegir_forma(QStringLiteral("CH"));
        QVERIFY(f->cmdSec->isEnabled());
        f->cmbidcb->setCurrentIndex(f->cmbidcb->findText(QStringLiteral("Banco Uno"), Qt::MatchStartsWith));
        QVERIFY(f->cmbidcb->currentIndex() >= 0);
        f->dtpFecha->setDate(QDate::currentDate());
        f->txtcodBenef->setText(QStringLiteral("1"));
        f->txtDescBenef->setText(QStringLiteral("NOMINA"));
        // the IGTF question comes before the payment, which writes the IGTF movement with it
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Generar IGTF al movimiento?"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        f->procesar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE beneficiario = 'NOMINA' AND tipo_mov = 'CH'")), 1);
        // the program's own clearing of the payment form leaves "Secuencia" as it was
        QCOMPARE(f->cmbFp->currentIndex(), -1);
        QVERIFY(f->cmdSec->isEnabled());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF'")), 1);
        QCOMPARE(sin_pagar(), 1);  // Dan, of another modality
        QCOMPARE(f->Lista->topLevelItemCount(), 0);
        QCOMPARE(f->cmbProCan->count(), 1);  // Dan's line keeps the period pending
        QCOMPARE(f->cmbProCan->currentIndex(), -1);
        QCOMPARE(f->DTPDesde->date(), kDesde);  // the paid period's dates stay
        delete f;
    }

    // "Secuencia" pays the run of the last "Ver", whatever is chosen since; summary rows and a
    // cancelled number box stop it with their messages.
    void secuencia_desde_el_formulario()
    {
        permitir(QStringLiteral("02.005.001"));
        auto* f = qobject_cast<FrmPagoNomina*>(formulario(QStringLiteral("FrmPagoNomina")));
        QVERIFY(f);
        elegir_en_lista(f->cmbProceso, f->cmbProceso->findText(QStringLiteral("Quincenal")));
        elegir_en_lista(f->cmbProCan, 0);
        f->ChkTodos->setChecked(true);
        f->cmbidcb->setCurrentIndex(f->cmbidcb->findText(QStringLiteral("Banco Uno"), Qt::MatchStartsWith));
        f->dtpFecha->setDate(kPago);
        // summary rows name no worker: no cheque to write
        f->ChkResumen->setChecked(true);
        f->ver();
        QVERIFY(f->Lista->topLevelItemCount() > 0);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos un trabajador"));
        f->secuencia();
        f->ChkResumen->setChecked(false);
        f->ver();
        QCOMPARE(f->Lista->topLevelItemCount(), 8);
        // choices changed after "Ver" do not change the run paid
        f->DTPDesde->setDate(kDesde.addDays(1));
        f->cmbNomina->setCurrentIndex(f->cmbNomina->count() - 1);
        guion()
            .responder_entrada(std::nullopt, QStringLiteral("Especifique el nro de cheque inicial"))
            .esperar_mensaje(QStringLiteral("No coinciden los tipos"));
        f->secuencia();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0);
        guion()
            .responder_entrada(QStringLiteral("300"), QStringLiteral("Especifique el nro de cheque inicial"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("desde 300 hasta 303"))
            .esperar_mensaje(QStringLiteral("Proceso Completado"));
        f->secuencia();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'CH'")), 4);
        QCOMPARE(sin_pagar(), 0);
        QCOMPARE(texto(QStringLiteral("SELECT MIN(descripcion) FROM ren_cxp WHERE descripcion LIKE 'Luz Bea/SUELDO%'")),
                 QStringLiteral("Luz Bea/SUELDO/ Desde01/03/2024 Hasta 15/03/2024"));
        delete f;
    }
};

MORVEL_TEST_DB(PruebaPagosNomina)
#include "prueba_pagos_nomina.moc"
