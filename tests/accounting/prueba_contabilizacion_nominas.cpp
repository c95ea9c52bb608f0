// Automatic posting of payroll results: the rows of a month per worker, run and period start,
// the account of each concept line (worker's loan, advance, benefits and own accounts, the
// concept's liability or expense account), the net pay line, the stamps, the rollback of a run
// that meets a missing account, and the payroll switch of the posting form.
#include "accounting/contabilizacion.h"
#include "accounting/frm_asi_aut.h"
#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/core/filas_negocio.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QLineEdit>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QString kModulo = QStringLiteral("Nóminas");
const QDate kInicio(2024, 3, 1);
// Concept ids above those of the default concepts.
constexpr int kConcepto = 900;

void trabajador(int id, const char* nombre, const char* apellido, const QVariant& cxp) {
    insertar_fila(QStringLiteral("trabajador"),
                  {{"Id_trabajador", id}, {"Nombre", QString::fromLatin1(nombre)}, {"Apellido", QString::fromLatin1(apellido)},
                   {"Cedula", QString::number(id)}, {"vendedor", 0}, {"instalador", 0}, {"cobrador", 0}, {"zurdo", 0},
                   {"foto", QStringLiteral("")}, {"cc_cxp", cxp}, {"cc_pre", QStringLiteral("1301")},
                   {"cc_ant", QStringLiteral("1302")}, {"cc_pso", QStringLiteral("2202")}});
}

struct Concepto {
    int id;
    int tipo_nomina;
    const char* descripcion;
    int prioridad;
    bool prestamo = false;
    bool anticipo = false;
    bool aportes = false;
    int cta_adic = 0;
    QVariant pasivo;
    QVariant gasto;
    int ccg_asi = 0;
};

void concepto(const Concepto& k) {
    insertar_fila(QStringLiteral("trab_conceptos"),
                  {{"Id_tipo_nomina", k.tipo_nomina}, {"id_concepto", QString::fromLatin1(k.descripcion)},
                   {"descripcion", QString::fromLatin1(k.descripcion)}, {"tipo_movimiento", QStringLiteral("Total")},
                   {"valor_manual", 0}, {"sueldo_integral", 0}, {"recibo", 0}, {"prioridad", k.prioridad},
                   {"prestamo", k.prestamo ? -1 : 0}, {"prestaciones", 0}, {"vacaciones", 0}, {"id_concepto_nomina", kConcepto + k.id},
                   {"aportes", k.aportes ? -1 : 0}, {"cc_pasivo", k.pasivo}, {"cc_gasto", k.gasto}, {"anticipo", k.anticipo ? -1 : 0},
                   {"islr", 0}, {"cta_adic", k.cta_adic}, {"ccg_asi", k.ccg_asi}});
}

void resultado(int proceso, int trabajador, int concepto, double monto, int periodo = 3, const QDate& inicio = kInicio,
               const QDate& fin = {}) {
    insertar_fila(QStringLiteral("trab_nomina"), {{"id_proceso", proceso}, {"id_trabajador", trabajador}, {"id_concepto", kConcepto + concepto},
                                                   {"fecha_inicio", QDateTime(inicio, QTime(0, 0))}, {"monto", monto},
                                                   {"periodo", periodo}, {"anio", 2024},
                                                   {"fecha_fin", fin.isValid() ? QVariant(QDateTime(fin, QTime(0, 0))) : QVariant()}});
}

std::vector<FilaPendiente> listar(int mes, const QString& modulo = kModulo) {
    QStringList avisos;
    std::vector<FilaPendiente> f = listar_pendientes(conexion(), modulo, PeriodoContable{mes, 2024, false}, avisos);
    if (!avisos.isEmpty()) qWarning() << avisos;
    return f;
}

// "account debit/credit worker cost-centre" of each line of the entry, in the order written.
QStringList lineas(const QString& numero) {
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.das_cc_asi, r.das_debe, r.das_haber, r.das_id_trab, r.das_id_cc FROM ren_asiento r "
                            "INNER JOIN enc_asiento e ON e.as_id = r.das_id WHERE e.as_numero = ? ORDER BY r.das_registro"),
             {numero});
    for (; !rs.eof(); rs.siguiente())
        r << QStringLiteral("%1 %2/%3 %4%5")
                 .arg(rs.texto(QStringLiteral("das_cc_asi")))
                 .arg(rs.doble(QStringLiteral("das_debe")), 0, 'f', 2)
                 .arg(rs.doble(QStringLiteral("das_haber")), 0, 'f', 2)
                 .arg(rs.texto(QStringLiteral("das_id_trab")))
                 .arg(rs.nulo(QStringLiteral("das_id_cc")) ? QString() : QStringLiteral(" cc") + rs.texto(QStringLiteral("das_id_cc")));
    return r;
}

}  // namespace

class PruebaContabilizacionNominas : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

private slots:
    void initTestCase() {
        try {
            preparar();
        } catch (const ErrorBD& e) {
            QFAIL(qPrintable(e.mensaje() + QLatin1Char(' ') + e.sql()));
        }
    }
private:
    void preparar() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                           "aju_inf, depreciable) VALUES ('2202', 'Prestaciones sociales', -1, 0, -1, 0, 0, 0, 0)"));
        sin_claves_foraneas();
        // The worker accounts, cta_adic and trab_cta come with the company; this column only with the payroll program.
        sql(QStringLiteral("ALTER TABLE trab_conceptos ADD ccg_asi int(10)"));
        sql(QStringLiteral("INSERT INTO dpto (dpt_id, dpt_des, dpt_cc) VALUES (903, 'PRODUCCION', 12)"));
        sql(QStringLiteral("INSERT INTO trab_cta (trc_trab, trc_cta, trc_cble) VALUES (51, 3, '5301')"));

        trabajador(51, "Eva", "Sol", QStringLiteral("2201"));
        sql(QStringLiteral("UPDATE trabajador SET dpto = 903 WHERE Id_trabajador = 51"));
        insertar_fila(QStringLiteral("trab_tipo_nomina"), {{"id_tipo_nomina", 7}, {"descripcion", QStringLiteral("Mensual")},
                                                           {"prestamo", 0}, {"vacacion", 0}, {"prestacion", 0}, {"tickets", 0}});
        insertar_fila(QStringLiteral("trab_tipo_nomina"), {{"id_tipo_nomina", 8}, {"descripcion", QStringLiteral("Prestaciones")},
                                                           {"prestamo", 0}, {"vacacion", 0}, {"prestacion", -1}, {"tickets", 0}});
        const QVariant nada;
        concepto({1, 7, "SUELDO", 1, false, false, false, 0, nada, QStringLiteral("5101")});
        concepto({2, 7, "BONO", 2, false, false, false, 3, QStringLiteral("2101"), QStringLiteral("5101")});
        concepto({3, 7, "SSO", 3, false, false, false, 0, QStringLiteral("2101"), QStringLiteral("5101")});
        concepto({4, 7, "PRESTAMO", 4, true, false, false, 0, QStringLiteral("2101"), QStringLiteral("5101")});
        concepto({5, 7, "ANTICIPO", 5, false, true, false, 0, QStringLiteral("2101"), QStringLiteral("5101")});
        concepto({6, 8, "GARANTIA", 6, false, false, false, 0, QStringLiteral("2101"), QStringLiteral("5101")});
        concepto({7, 7, "APORTE SSO", 7, false, false, true, 0, QStringLiteral("2101"), QStringLiteral("5101")});
        concepto({8, 7, "SIN CUENTA", 8, false, false, false, 0, QStringLiteral(""), nada});
        // Contributions: liability on the worker's benefits account, expense on the worker's
        // account of kind 3; and one without an expense account.
        concepto({9, 7, "APORTE FAOV", 9, false, false, true, 0, nada, QStringLiteral(" "), 3});
        concepto({10, 7, "APORTE SIN GASTO", 10, false, false, true, 0, QStringLiteral("2101"), nada});
        guion().reiniciar();
    }
private slots:
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("trab_nomina")});
        sql(QStringLiteral("DELETE FROM trabajador WHERE Id_trabajador <> 51"));
    }
    void cleanup() { guion().verificar(); }

    void lista_y_voucher_de_un_trabajador() {
        for (auto [k, monto] : {std::pair{1, 1000.0}, {2, 200.0}, {3, -40.0}, {4, -100.0}, {5, -60.0}, {6, 500.0}, {7, 90.0}, {8, 0.0}})
            resultado(14, 51, k, monto);
        resultado(15, 51, 1, 1000, 4, QDate(2024, 4, 1));  // another month

        const std::vector<FilaPendiente> filas = listar(3);
        QCOMPARE(filas.size(), std::size_t(1));
        // The listed net leaves out the contribution and the benefits payroll.
        QCOMPARE(filas[0].columnas.mid(0, 8),
                 (QStringList{QStringLiteral("PN"), QStringLiteral("14"), QStringLiteral("Eva Sol / Pago de Nómina 01/03/2024"),
                              QStringLiteral("01/03/2024"), kModulo, formatear_numero(1000, empresa().formato_numero),
                              QStringLiteral("2201"), QStringLiteral("51")}));
        QVERIFY(listar(0).empty());

        const ResultadoContabilizacion r = contabilizar_nominas_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(r.numeros.size(), 1);
        // Earnings debited, deductions credited, in priority order; loan and advance on the
        // worker's accounts, the worker's own account of kind 3, the benefits payroll's line on
        // the benefits account; the listed net pay, which leaves that line out, on the payable
        // account (the entry is written with its difference).
        QCOMPARE(lineas(r.numeros[0]),
                 (QStringList{QStringLiteral("5101 1000.00/0.00 51"), QStringLiteral("5301 200.00/0.00 51"),
                              QStringLiteral("2101 0.00/40.00 51"), QStringLiteral("1301 0.00/100.00 51"),
                              QStringLiteral("1302 0.00/60.00 51"), QStringLiteral("2202 500.00/0.00 51"),
                              QStringLiteral("2201 0.00/1000.00 51")}));
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento WHERE as_numero = ?"), {r.numeros[0]}),
                 QStringLiteral("REG. NÓMINA PN 14 DE Eva Sol / Pago de Nómina 01/03/2024"));
        QCOMPARE(texto(QStringLiteral("SELECT as_modulo FROM enc_asiento WHERE as_numero = ?"), {r.numeros[0]}), kModulo);
        QCOMPARE(texto(QStringLiteral("SELECT MIN(das_descripcion) FROM ren_asiento")),
                 QStringLiteral("NÓMINAS EVA SOL / PAGO DE NÓMINA 01/03/2024"));
        QCOMPARE(texto(QStringLiteral("SELECT MAX(das_documento) FROM ren_asiento")), QStringLiteral("PN 14"));
        QVERIFY(r.numeros[0].startsWith(QStringLiteral("20240301-")));
        // The posted lines carry the entry; the contribution (for its own module), the zero line
        // and the other month do not.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE nro_asi = ?"), {r.numeros[0]}), 6);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE nro_asi IS NULL AND id_concepto IN (907, 908)")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE nro_asi IS NULL AND id_proceso = 15")), 1);
        QVERIFY(listar(3).empty());

        // A stale list posts nothing twice: it is refused.
        const ResultadoContabilizacion otra = contabilizar_nominas_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QCOMPARE(otra.fallos.size(), std::size_t(1));
        QVERIFY(otra.numeros.isEmpty());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
    }

    // The loan, advance and benefits flags are on at the dialect's true value only: stored as 1,
    // the line goes to the concept's liability account instead of the worker's account.
    void banderas_en_uno_no_son_verdaderas() {
        QFETCH(QString, cambio);
        QFETCH(QString, deshacer);
        QFETCH(int, linea);
        for (auto [k, monto] : {std::pair{1, 1000.0}, {4, -100.0}, {5, -60.0}, {6, 500.0}}) resultado(14, 51, k, monto);
        sql(cambio);
        struct Deshacer {
            QString s;
            ~Deshacer() { sql(s); }
        } d{deshacer};
        const std::vector<FilaPendiente> filas = listar(3);
        QCOMPARE(filas.size(), std::size_t(1));
        const ResultadoContabilizacion r = contabilizar_nominas_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QVERIFY(r.ok());
        QStringList esperadas{QStringLiteral("5101 1000.00/0.00 51"), QStringLiteral("1301 0.00/100.00 51"),
                              QStringLiteral("1302 0.00/60.00 51"), QStringLiteral("2202 500.00/0.00 51")};
        esperadas[linea].replace(0, 4, QStringLiteral("2101"));
        esperadas << QStringLiteral("2201 0.00/840.00 51");
        QCOMPARE(lineas(r.numeros[0]), esperadas);
    }
    void banderas_en_uno_no_son_verdaderas_data() {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("deshacer");
        QTest::addColumn<int>("linea");
        QTest::newRow("prestamo") << QStringLiteral("UPDATE trab_conceptos SET prestamo = 1 WHERE prestamo = -1")
                                  << QStringLiteral("UPDATE trab_conceptos SET prestamo = -1 WHERE prestamo = 1") << 1;
        QTest::newRow("anticipo") << QStringLiteral("UPDATE trab_conceptos SET anticipo = 1 WHERE anticipo = -1")
                                  << QStringLiteral("UPDATE trab_conceptos SET anticipo = -1 WHERE anticipo = 1") << 2;
        QTest::newRow("prestacion") << QStringLiteral("UPDATE trab_tipo_nomina SET prestacion = 1 WHERE prestacion = -1")
                                    << QStringLiteral("UPDATE trab_tipo_nomina SET prestacion = -1 WHERE prestacion = 1") << 3;
    }

    // The entry's texts and the payable account are the row's; its concept lines are read as
    // they are stored when it is posted.
    void textos_y_cuenta_por_pagar_de_la_fila() {
        resultado(14, 51, 1, 1000);
        const std::vector<FilaPendiente> filas = listar(3);
        QCOMPARE(filas.size(), std::size_t(1));
        const auto deshacer = qScopeGuard([] {
            sql(QStringLiteral("UPDATE trabajador SET Nombre = 'Eva', cc_cxp = '2201' WHERE Id_trabajador = 51"));
        });
        sql(QStringLiteral("UPDATE trabajador SET Nombre = 'Ana', cc_cxp = '2299' WHERE Id_trabajador = 51"));
        sql(QStringLiteral("UPDATE trab_nomina SET monto = 1100"));
        const ResultadoContabilizacion r = contabilizar_nominas_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(lineas(r.numeros[0]), (QStringList{QStringLiteral("5101 1100.00/0.00 51"), QStringLiteral("2201 0.00/1000.00 51")}));
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento")),
                 QStringLiteral("REG. NÓMINA PN 14 DE Eva Sol / Pago de Nómina 01/03/2024"));
        QCOMPARE(texto(QStringLiteral("SELECT MAX(das_descripcion) FROM ren_asiento")),
                 QStringLiteral("NÓMINAS EVA SOL / PAGO DE NÓMINA 01/03/2024"));
    }

    void cuenta_faltante_deshace_la_corrida() {
        QFETCH(QVariant, cxp);
        QFETCH(int, concepto_malo);
        QFETCH(QString, mensaje);
        trabajador(52, "Luis", "Zea", cxp);
        resultado(20, 51, 1, 800);
        resultado(20, 52, 1, 700);
        resultado(20, 52, concepto_malo, -50);
        const std::vector<FilaPendiente> filas = listar(3);
        QCOMPARE(filas.size(), std::size_t(2));
        QCOMPARE(filas[1].columna(7), QStringLiteral("52"));
        const ResultadoContabilizacion r = contabilizar_nominas_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QCOMPARE(r.fallos.size(), std::size_t(1));
        QCOMPARE(r.fallos[0].mensaje, mensaje);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE nro_asi IS NOT NULL")), 0);
    }
    void cuenta_faltante_deshace_la_corrida_data() {
        QTest::addColumn<QVariant>("cxp");
        QTest::addColumn<int>("concepto_malo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("trabajador sin cuenta por pagar")
            << QVariant() << 3
            << QStringLiteral("Falta Cuenta contable de cuentas por pagar del trabajador Luis Zea verifique en la ficha del trabajador");
        QTest::newRow("concepto sin cuenta")
            << QVariant(QStringLiteral("2201")) << 8
            << QStringLiteral("Falta Cuenta contable del Concepto de Nómina SIN CUENTA por favor verifique configuración");
        // Kind 3 names no account of this worker.
        QTest::newRow("cuenta del trabajador que no tiene")
            << QVariant(QStringLiteral("2201")) << 2
            << QStringLiteral("Falta Cuenta contable del Concepto de Nómina BONO por favor verifique configuración");
    }

    void aportes_del_mes() {
        const QString aportes = QStringLiteral("Conceptos Especiales");
        trabajador(52, "Luis", "Zea", QStringLiteral("2201"));  // no department: no cost centre
        resultado(40, 51, 7, 90, 2, QDate(2024, 2, 16), QDate(2024, 3, 15));  // ends in March: dated its end
        resultado(40, 51, 9, -30, 3, kInicio, QDate(2024, 3, 31));            // starts in March: dated its start
        resultado(40, 52, 7, 25, 3, QDate(2024, 3, 16), QDate(2024, 3, 31));
        resultado(41, 51, 7, 70, 2, QDate(2024, 2, 1), QDate(2024, 4, 30));   // spans the month: not listed
        resultado(40, 51, 1, 1000);                                            // not a contribution
        resultado(40, 52, 10, 15, 3, QDate(2024, 3, 20), QDate(2024, 3, 31));  // no expense account

        std::vector<FilaPendiente> filas = listar(3, aportes);
        QCOMPARE(filas.size(), std::size_t(4));
        QCOMPARE(filas[0].columna(2), QStringLiteral("APORTE SSO/Eva Sol"));
        QCOMPARE(filas[0].columna(3), QStringLiteral("15/03/2024"));
        QCOMPARE(filas[1].columna(3), QStringLiteral("01/03/2024"));
        QCOMPARE((QStringList{filas[1].columna(12), filas[1].columna(13), filas[1].columna(14)}),
                 (QStringList{QStringLiteral("2202"), QStringLiteral("5301"), QStringLiteral("12")}));
        QCOMPARE(filas[2].columna(14), QStringLiteral("Null"));
        QVERIFY(filas[3].columna(13).isEmpty());

        // The row without an expense account rolls the whole run back.
        ResultadoContabilizacion r = contabilizar_conceptos_especiales_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QCOMPARE(r.fallos.size(), std::size_t(1));
        QCOMPARE(r.fallos[0].mensaje, QStringLiteral("Falta la cuenta contable para los conceptos especiales APORTE SIN GASTO/Luis Zea\r\n"
                                                     "chequee en el Galdrevo en menú Procesos => Conceptos \r\nverifique la cuenta "));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE nro_asi IS NOT NULL")), 0);

        filas.pop_back();
        r = contabilizar_conceptos_especiales_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QVERIFY(r.ok());
        QCOMPARE(r.numeros.size(), 3);
        QCOMPARE(lineas(r.numeros[0]), (QStringList{QStringLiteral("5101 90.00/0.00 51 cc12"), QStringLiteral("2101 0.00/90.00 51")}));
        QCOMPARE(lineas(r.numeros[1]), (QStringList{QStringLiteral("5301 30.00/0.00 51 cc12"), QStringLiteral("2202 0.00/30.00 51")}));
        QCOMPARE(lineas(r.numeros[2]), (QStringList{QStringLiteral("5101 25.00/0.00 52"), QStringLiteral("2101 0.00/25.00 52")}));
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento WHERE as_numero = ?"), {r.numeros[0]}),
                 QStringLiteral("ASIENTO DIARIO DE APORTES DEL DIA 15/03/2024"));
        QCOMPARE(texto(QStringLiteral("SELECT as_modulo FROM enc_asiento WHERE as_numero = ?"), {r.numeros[0]}), aportes);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_nomina WHERE nro_asi IS NOT NULL")), 3);
        QCOMPARE(listar(3, aportes).size(), std::size_t(1));
        // A contribution flag is on at the dialect's true value only: one stored as 1 is not listed.
        sql(QStringLiteral("UPDATE trab_conceptos SET aportes = 1 WHERE aportes = -1"));
        QVERIFY(listar(3, aportes).empty());
        sql(QStringLiteral("UPDATE trab_conceptos SET aportes = -1 WHERE aportes = 1"));
        // The payroll of the month leaves the contributions out.
        QCOMPARE(listar(3).size(), std::size_t(1));
        QCOMPARE(listar(3)[0].columna(5), formatear_numero(1000, empresa().formato_numero));
    }

    // A contribution is posted as its row shows it: a line, concept or worker changed after the
    // list was made changes nothing of the entry.
    void aporte_como_lo_muestra_la_fila() {
        resultado(40, 51, 7, 90, 3, QDate(2024, 3, 16), QDate(2024, 3, 31));
        const std::vector<FilaPendiente> filas = listar(3, QStringLiteral("Conceptos Especiales"));
        QCOMPARE(filas.size(), std::size_t(1));
        const auto deshacer = qScopeGuard([] {
            sql(QStringLiteral("UPDATE trab_conceptos SET cc_gasto = '5101', cc_pasivo = '2101' WHERE id_concepto_nomina = ?"), {kConcepto + 7});
            sql(QStringLiteral("UPDATE trabajador SET Nombre = 'Eva' WHERE Id_trabajador = 51"));
        });
        sql(QStringLiteral("UPDATE trab_nomina SET monto = 95, fecha_inicio = ?"), {QDateTime(QDate(2024, 3, 20), QTime(0, 0))});
        sql(QStringLiteral("UPDATE trab_conceptos SET cc_gasto = '5301', cc_pasivo = '2202' WHERE id_concepto_nomina = ?"), {kConcepto + 7});
        sql(QStringLiteral("UPDATE trabajador SET Nombre = 'Ana' WHERE Id_trabajador = 51"));
        const ResultadoContabilizacion r = contabilizar_conceptos_especiales_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(r.numeros, QStringList{QStringLiteral("20240316-0001")});
        QCOMPARE(lineas(r.numeros[0]), (QStringList{QStringLiteral("5101 90.00/0.00 51 cc12"), QStringLiteral("2101 0.00/90.00 51")}));
        QCOMPARE(texto(QStringLiteral("SELECT MAX(das_descripcion) FROM ren_asiento")), QStringLiteral("APORTE SSO/Eva Sol"));
    }

    // A worker's account that cannot be read leaves its position of the contribution's row
    // empty: the row is listed without a warning, and fails when it is posted.
    void cuenta_del_trabajador_ilegible_en_la_lista() {
        resultado(40, 51, 9, -30, 3, kInicio, QDate(2024, 3, 31));
        resultado(40, 51, 7, 90, 3, kInicio, QDate(2024, 3, 31));
        crear_lectura_fallida(conexion(), QStringLiteral("trab_cta"), QStringLiteral("1 = 1"));
        struct Restaurar {
            ~Restaurar() {
                sql(QStringLiteral("DROP VIEW trab_cta"));
                sql(conexion().es_sqlite() ? QStringLiteral("ALTER TABLE trab_cta_filas RENAME TO trab_cta")
                                           : QStringLiteral("RENAME TABLE trab_cta_filas TO trab_cta"));
            }
        } restaurar;
        QStringList avisos;
        const std::vector<FilaPendiente> filas =
            listar_pendientes(conexion(), QStringLiteral("Conceptos Especiales"), PeriodoContable{3, 2024, false}, avisos);
        QCOMPARE(avisos, QStringList());
        QStringList cuentas;
        for (const FilaPendiente& f : filas) cuentas << f.columna(2) + QLatin1Char('|') + f.columna(12) + QLatin1Char('|') + f.columna(13);
        QCOMPARE(cuentas, (QStringList{QStringLiteral("APORTE FAOV/Eva Sol|2202|"), QStringLiteral("APORTE SSO/Eva Sol|2101|5101")}));
    }

    // The double-click of a contribution asks its new amount: an answer that is no number (an
    // empty one, Cancel) changes nothing; a number is stored and the row is listed with it; a line
    // posted meanwhile keeps its amount. No right is asked and no audit row is written.
    void formulario_cambia_el_monto_de_un_aporte() {
        resultado(50, 51, 7, 90, 3, kInicio, QDate(2024, 3, 31));
        const int id = valor(QStringLiteral("SELECT MAX(Id_principal) FROM trab_nomina")).toInt();
        // a user whose rights for the menu are read-only changes the amount as well
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = '01.004' AND tipo = 'V' AND codigo = '000000000'"));
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                           "VALUES ('01.004', 'V', '000000000', -1, 0, 0, 0)"));
        auto monto = [&] { return numero(QStringLiteral("SELECT monto FROM trab_nomina WHERE Id_principal = ?"), {id}); };
        FrmAsiAut f;
        f.cmbModulo->setCurrentIndex(6);
        QCOMPARE(f.cmbModulo->currentText(), QStringLiteral("Conceptos Especiales"));
        f.cmbMov->setCurrentIndex(3);
        f.txtAnio->setText(QStringLiteral("2024"));
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        const int consultas = contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria"));

        for (const std::optional<QString>& respuesta : {std::optional<QString>(QStringLiteral("abc")), std::optional<QString>(QString()),
                                                       std::optional<QString>()}) {
            guion().responder_entrada(respuesta).esperar_mensaje(QStringLiteral("no es un número"));
            emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(0), 1);
            guion().verificar();
        }
        QCOMPARE(monto(), 90.0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), consultas);  // not listed again
        guion().responder_entrada(QStringLiteral("120,5"));
        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(0), 1);
        QCOMPARE(monto(), 120.5);
        QCOMPARE(f.Lista->topLevelItem(0)->text(5), formatear_numero(120.5, empresa().formato_numero));
        // the listing after it is the only row written
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria")), consultas + 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Modificó%'")), 0);

        // A row posted meanwhile (a stale list) keeps its amount.
        sql(QStringLiteral("UPDATE trab_nomina SET nro_asi = 'X' WHERE Id_principal = ?"), {id});
        guion().responder_entrada(QStringLiteral("50")).esperar_mensaje(QStringLiteral("ya está contabilizado"));
        emit f.Lista->itemDoubleClicked(f.Lista->topLevelItem(0), 1);
        QCOMPARE(monto(), 120.5);
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
    }

    void formulario_sigue_el_interruptor_de_nomina() {
        resultado(30, 51, 1, 900);
        FrmAsiAut f;
        f.cmbModulo->setCurrentIndex(9);
        QCOMPARE(f.cmbModulo->currentText(), kModulo);
        f.cmbMov->setCurrentIndex(3);
        f.txtAnio->setText(QStringLiteral("2024"));
        empresa().empresa_nomina = 0;
        guion().esperar_mensaje(QStringLiteral("Opción no disponible"));
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        empresa().empresa_nomina = -1;
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(f.Lista->topLevelItem(0)->text(2), QStringLiteral("Eva Sol / Pago de Nómina 01/03/2024"));
    }
};

MORVEL_TEST_DB(PruebaContabilizacionNominas)
#include "prueba_contabilizacion_nominas.moc"
