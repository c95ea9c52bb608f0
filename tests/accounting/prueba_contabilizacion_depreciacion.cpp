// Automatic posting of the depreciation instalments of fixed assets: the list of a month, the
// accounts taken from the asset or its group, a list ended by a value it cannot show, the cost
// centre, the stamps, the rollback of a run that meets a missing account, and the posting form.
#include "accounting/contabilizacion.h"
#include "accounting/frm_asi_aut.h"
#include "core/ui/estilo.h"
#include "core/ajustes_empresa.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/core/filas_negocio.h"
#include "tests/support/morvel_test.h"

#include <QScopeGuard>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QString kModulo = QStringLiteral("Depreciación");

void cuenta(const char* codigo, const char* descripcion) {
    sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, "
                       "aju_inf, depreciable) VALUES (?, ?, -1, 0, -1, 0, 0, 0, 0)"),
        {QString::fromLatin1(codigo), QString::fromLatin1(descripcion)});
}

void activo(int grupo, const char* codigo, const char* descripcion, const QVariant& debe, const QVariant& haber,
            const QVariant& centro) {
    insertar_fila(QStringLiteral("activo_fijo"),
                  {{"af_gaf", grupo}, {"af_art", QString::fromLatin1(codigo)}, {"af_des", QString::fromLatin1(descripcion)},
                   {"af_monto", 1000}, {"af_debe", debe}, {"af_haber", haber}, {"af_cc", centro}, {"foto", QStringLiteral("")},
                   {"af_adqui", QDateTime(QDate(2023, 1, 1), QTime(0, 0))}});
}

void cuota(int grupo, const char* codigo, const QDate& fecha, double monto, const QVariant& asiento = {}) {
    insertar_fila(QStringLiteral("activo_fijo_dep"), {{"afd_gaf", grupo}, {"afd_art", QString::fromLatin1(codigo)},
                                                       {"afd_fecha", QDateTime(fecha, QTime(0, 0))}, {"afd_monto", monto},
                                                       {"nro_asi", asiento}});
}

std::vector<FilaPendiente> listar(int mes) {
    QStringList avisos;
    std::vector<FilaPendiente> f = listar_pendientes(conexion(), kModulo, PeriodoContable{mes, 2024, false}, avisos);
    if (!avisos.isEmpty()) qWarning() << avisos;
    return f;
}

// "account debit/credit cost-centre" of each line of the entry, in the order written.
QStringList lineas(const QString& numero) {
    QStringList r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.das_cc_asi, r.das_debe, r.das_haber, r.das_id_cc FROM ren_asiento r "
                            "INNER JOIN enc_asiento e ON e.as_id = r.das_id WHERE e.as_numero = ? ORDER BY r.das_registro"),
             {numero});
    for (; !rs.eof(); rs.siguiente())
        r << QStringLiteral("%1 %2/%3 %4")
                 .arg(rs.texto(QStringLiteral("das_cc_asi")))
                 .arg(rs.doble(QStringLiteral("das_debe")), 0, 'f', 2)
                 .arg(rs.doble(QStringLiteral("das_haber")), 0, 'f', 2)
                 .arg(rs.nulo(QStringLiteral("das_id_cc")) ? QStringLiteral("-") : rs.texto(QStringLiteral("das_id_cc")));
    return r;
}

QString sello(int grupo, const char* codigo, const QDate& fecha) {
    return texto(QStringLiteral("SELECT nro_asi FROM activo_fijo_dep WHERE afd_gaf = ? AND afd_art = ? AND afd_fecha >= ? AND afd_fecha < ?"),
                 {grupo, QString::fromLatin1(codigo), fecha, fecha.addDays(1)});
}

}  // namespace

class PruebaContabilizacionDepreciacion : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    int contar(const QString& s, const QVariantList& v = {}) { return valor(s, v).toInt(); }

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        for (auto [c, d] : {std::pair{"5401", "Gasto depreciacion"}, {"1201", "Depreciacion acumulada"},
                            {"5402", "Gasto depreciacion grupo"}, {"1202", "Depreciacion acumulada grupo"}})
            cuenta(c, d);
        sin_claves_foraneas();
        insertar_fila(QStringLiteral("grupo_activo_fijo"), {{"act_id", 1}, {"act_Des", QStringLiteral("VEHICULOS")},
                                                            {"act_debe", QStringLiteral("5402")}, {"act_haber", QStringLiteral("1202")}});
        insertar_fila(QStringLiteral("grupo_activo_fijo"), {{"act_id", 2}, {"act_Des", QStringLiteral("SIN CUENTAS")},
                                                            {"act_debe", QStringLiteral("")}, {"act_haber", QStringLiteral("")}});
        insertar_fila(QStringLiteral("grupo_activo_fijo"), {{"act_id", 3}, {"act_Des", QStringLiteral("CUENTAS NULAS")},
                                                            {"act_debe", QVariant()}, {"act_haber", QVariant()}});
        activo(1, "0012", "Camioneta", QStringLiteral("5401"), QStringLiteral("1201"), 7);
        activo(1, "0013", "Moto", QVariant(), QStringLiteral(""), 0);  // the group's accounts; cost centre 0
        activo(1, "0014", "Grua", QStringLiteral("9999"), QStringLiteral("1201"), QVariant());
        activo(2, "0020", "Escritorio", QVariant(), QVariant(), QVariant());
        activo(3, "0030", "Silla", QVariant(), QVariant(), QVariant());
        activo(9, "0090", "Sin grupo", QStringLiteral("5401"), QStringLiteral("1201"), QVariant());
        insertar_fila(QStringLiteral("activo_fijo"),
                      {{"af_gaf", 1}, {"af_art", QStringLiteral("0031")}, {"af_des", QVariant()}, {"af_monto", 1000},
                       {"af_debe", QStringLiteral("5401")}, {"af_haber", QStringLiteral("1201")}, {"foto", QStringLiteral("")},
                       {"af_adqui", QDateTime(QDate(2023, 1, 1), QTime(0, 0))}});
        guion().reiniciar();
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init() {
        vaciar({QStringLiteral("ren_asiento"), QStringLiteral("enc_asiento"), QStringLiteral("activo_fijo_dep")});
    }
    void cleanup() { guion().verificar(); }

    void lista_y_vouchers_del_mes() {
        cuota(1, "0012", QDate(2024, 3, 15), 100.25);
        cuota(1, "0012", QDate(2024, 3, 31), 100.25);  // a second instalment of the month: its own entry
        cuota(1, "0013", QDate(2024, 3, 31), 50);
        cuota(1, "0012", QDate(2024, 4, 30), 100.25);          // another month
        cuota(1, "0013", QDate(2024, 3, 10), 50, QStringLiteral("X"));  // posted already

        const std::vector<FilaPendiente> filas = listar(3);
        QCOMPARE(filas.size(), std::size_t(3));
        QCOMPARE(filas[0].columnas.mid(0, 11),
                 (QStringList{QStringLiteral("AF"), QStringLiteral("0012"), QStringLiteral("Camioneta"), QStringLiteral("15/03/2024"),
                              QStringLiteral("Depreciación"), formatear_numero(100.25, empresa().formato_numero), QStringLiteral("5401"),
                              QStringLiteral("1201"), QStringLiteral("1"), QStringLiteral("0012"), QStringLiteral("7")}));
        // Without accounts of its own (Null debit, empty credit) the asset shows its group's.
        QCOMPARE(filas[2].columna(1), QStringLiteral("0013"));
        QCOMPARE(filas[2].columna(6), QStringLiteral("5402"));
        QCOMPARE(filas[2].columna(7), QStringLiteral("1202"));
        QCOMPARE(filas[2].columna(10), QStringLiteral("0"));
        QVERIFY(listar(0).empty());

        const ResultadoContabilizacion r = contabilizar_depreciacion_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QVERIFY(r.ok());
        QCOMPARE(r.numeros.size(), 3);
        QCOMPARE(lineas(r.numeros[0]), (QStringList{QStringLiteral("5401 100.25/0.00 7"), QStringLiteral("1201 0.00/100.25 -")}));
        QCOMPARE(lineas(r.numeros[2]), (QStringList{QStringLiteral("5402 50.00/0.00 0"), QStringLiteral("1202 0.00/50.00 -")}));
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento WHERE as_numero = ?"), {r.numeros[0]}),
                 QStringLiteral("REG. DEPRECIACIÓN AF 0012 DE Camioneta"));
        QCOMPARE(texto(QStringLiteral("SELECT as_modulo FROM enc_asiento WHERE as_numero = ?"), {r.numeros[0]}), kModulo);
        QCOMPARE(texto(QStringLiteral("SELECT das_descripcion FROM ren_asiento WHERE das_debe > 0 AND das_cc_asi = '5402'")),
                 QStringLiteral("DEPRECIACIÓN DE ACTIVO FIJO MOTO"));
        QCOMPARE(texto(QStringLiteral("SELECT das_documento FROM ren_asiento WHERE das_cc_asi = '5402'")), QStringLiteral("AF 0013"));
        // Each entry stamps its own instalment only.
        QCOMPARE(sello(1, "0012", QDate(2024, 3, 15)), r.numeros[0]);
        QCOMPARE(sello(1, "0012", QDate(2024, 3, 31)), r.numeros[1]);
        QCOMPARE(sello(1, "0013", QDate(2024, 3, 31)), r.numeros[2]);
        QVERIFY(sello(1, "0012", QDate(2024, 4, 30)).isEmpty());
        QCOMPARE(texto(QStringLiteral("SELECT as_fecha FROM enc_asiento WHERE as_numero = ?"), {r.numeros[1]}).left(10),
                 QStringLiteral("2024-03-31"));
        QVERIFY(listar(3).empty());

        // A stale list posts nothing twice: it is refused.
        const ResultadoContabilizacion otra = contabilizar_depreciacion_mes(conexion(), filas, PeriodoContable{3, 2024, false});
        QCOMPARE(otra.fallos.size(), std::size_t(1));
        QCOMPARE(otra.numeros.size(), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 3);
    }

    // An instalment is posted as its row shows it: an amount, account, description or cost centre
    // changed after the list was made changes nothing of the entry.
    void cuota_como_la_muestra_la_fila() {
        cuota(1, "0012", QDate(2024, 5, 31), 100.25);
        const std::vector<FilaPendiente> filas = listar(5);
        QCOMPARE(filas.size(), std::size_t(1));
        const auto deshacer = qScopeGuard([] {
            sql(QStringLiteral("UPDATE activo_fijo SET af_debe = '5401', af_des = 'Camioneta', af_cc = 7 WHERE af_art = '0012'"));
        });
        sql(QStringLiteral("UPDATE activo_fijo SET af_debe = '5402', af_des = 'Otro', af_cc = 9 WHERE af_art = '0012'"));
        sql(QStringLiteral("UPDATE activo_fijo_dep SET afd_monto = 200"));
        const ResultadoContabilizacion r = contabilizar_depreciacion_mes(conexion(), filas, PeriodoContable{5, 2024, false});
        QVERIFY2(r.ok(), r.ok() ? "" : qPrintable(r.fallos[0].mensaje));
        QCOMPARE(lineas(r.numeros[0]), (QStringList{QStringLiteral("5401 100.25/0.00 7"), QStringLiteral("1201 0.00/100.25 -")}));
        QCOMPARE(texto(QStringLiteral("SELECT as_descripcion FROM enc_asiento")), QStringLiteral("REG. DEPRECIACIÓN AF 0012 DE Camioneta"));
        QCOMPARE(sello(1, "0012", QDate(2024, 5, 31)), r.numeros[0]);
    }

    // The instalment is posted as the list shows it in the company's amount mask (halves away
    // from zero), with the mask's decimals: two, three or four.
    void monto_con_los_decimales_de_la_mascara_data() {
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<double>("monto");
        QTest::addColumn<double>("asentado");
        QTest::newRow("dos decimales") << QStringLiteral("###,###.00") << 10.0625 << 10.06;
        QTest::newRow("medio centavo") << QStringLiteral("###,###.00") << 10.125 << 10.13;
        QTest::newRow("tres decimales") << QStringLiteral("###,###.000") << 10.0625 << 10.063;
        QTest::newRow("cuatro decimales") << QStringLiteral("###,###.0000") << 10.0625 << 10.0625;
    }
    void monto_con_los_decimales_de_la_mascara() {
        QFETCH(QString, mascara);
        QFETCH(double, monto);
        QFETCH(double, asentado);
        const QString antes = empresa().formato_numero;
        empresa().formato_numero = mascara;
        cuota(1, "0012", QDate(2024, 7, 31), monto);
        const std::vector<FilaPendiente> filas = listar(7);
        const ResultadoContabilizacion r = contabilizar_depreciacion_mes(conexion(), filas, PeriodoContable{7, 2024, false});
        empresa().formato_numero = antes;
        QVERIFY(r.ok());
        QCOMPARE(numero(QStringLiteral("SELECT SUM(das_debe) FROM ren_asiento")), asentado);
        QCOMPARE(numero(QStringLiteral("SELECT SUM(das_haber) FROM ren_asiento")), asentado);
    }

    void cuenta_faltante_deshace_la_corrida() {
        // The asset of the second row names an account outside the chart; the one of the third
        // row has none, nor has its group.
        QFETCH(QString, activo_malo);
        QFETCH(int, grupo_malo);
        QFETCH(QString, descripcion);
        cuota(1, "0012", QDate(2024, 5, 2), 80);
        cuota(grupo_malo, activo_malo.toLatin1().constData(), QDate(2024, 5, 20), 30);
        cuota(1, "0013", QDate(2024, 5, 25), 20);
        const std::vector<FilaPendiente> filas = listar(5);
        QCOMPARE(filas.size(), std::size_t(3));
        const ResultadoContabilizacion r = contabilizar_depreciacion_mes(conexion(), filas, PeriodoContable{5, 2024, false});
        QCOMPARE(r.fallos.size(), std::size_t(1));
        QCOMPARE(r.fallos[0].mensaje, QStringLiteral("Falta la cuenta contable para el Activo ") + descripcion +
                                          QStringLiteral("\r\nchequee en menú compras => Activo Fijos"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM ren_asiento")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM activo_fijo_dep WHERE nro_asi IS NOT NULL")), 0);
        QCOMPARE(listar(5).size(), std::size_t(3));
    }
    void cuenta_faltante_deshace_la_corrida_data() {
        QTest::addColumn<QString>("activo_malo");
        QTest::addColumn<int>("grupo_malo");
        QTest::addColumn<QString>("descripcion");
        QTest::newRow("fuera del plan") << QStringLiteral("0014") << 1 << QStringLiteral("Grua");
        QTest::newRow("sin cuentas") << QStringLiteral("0020") << 2 << QStringLiteral("Escritorio");
    }

    // An instalment whose asset has no group row is not listed; one that has no text for its
    // description or for an account (Null in the asset and in its group) ends the list with the
    // error, and the rows before it stay.
    void lista_termina_en_un_valor_nulo_data() {
        QTest::addColumn<QString>("activo_malo");
        QTest::addColumn<int>("grupo_malo");
        QTest::newRow("cuentas nulas") << QStringLiteral("0030") << 3;
        QTest::newRow("sin descripcion") << QStringLiteral("0031") << 1;
    }
    void lista_termina_en_un_valor_nulo() {
        QFETCH(QString, activo_malo);
        QFETCH(int, grupo_malo);
        cuota(1, "0012", QDate(2024, 9, 2), 10);
        cuota(9, "0090", QDate(2024, 9, 3), 10);
        cuota(grupo_malo, activo_malo.toLatin1().constData(), QDate(2024, 9, 4), 10);
        cuota(1, "0013", QDate(2024, 9, 5), 10);
        QStringList avisos;
        const std::vector<FilaPendiente> filas = listar_pendientes(conexion(), kModulo, PeriodoContable{9, 2024, false}, avisos);
        QCOMPARE(filas.size(), std::size_t(1));
        QCOMPARE(filas[0].columna(1), QStringLiteral("0012"));
        QCOMPARE(avisos, QStringList{QStringLiteral("Uso no válido de Null")});
    }

    void formulario_lista_y_procesa_depreciacion() {
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = '01.004' AND tipo = 'V' AND codigo = '000000000'"));
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                           "VALUES ('01.004', 'V', '000000000', 0, -1, -1, -1)"));
        cuota(1, "0012", QDate(2024, 6, 30), 100);
        cuota(1, "0014", QDate(2024, 6, 30), 40);
        FrmAsiAut f;
        f.cmbModulo->setCurrentIndex(7);
        QCOMPARE(f.cmbModulo->currentText(), kModulo);
        f.cmbMov->setCurrentIndex(6);
        f.txtAnio->setText(QStringLiteral("2024"));
        traspaso().cantidad_marcados = 99;
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QVERIFY(f.Lista->isColumnHidden(6));
        QCOMPARE(traspaso().cantidad_marcados, 99);  // the depreciation list leaves the shared counter alone
        f.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        f.cmdProcesar->click();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        QVERIFY(!sello(1, "0012", QDate(2024, 6, 30)).isEmpty());
        QCOMPARE(f.Lista->topLevelItemCount(), 1);  // listed again

        f.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        guion().esperar_mensaje(QStringLiteral("Falta la cuenta contable para el Activo Grua"));
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);
        // The depreciation run shows no progress and marks no row of its failure.
        QCOMPARE(f.lblNroMov->text(), QString());

        // Its rows carry icon 1; a month with nothing pending posts nothing and says nothing.
        QCOMPARE(f.Lista->topLevelItem(0)->icon(0).pixmap(16).toImage(), imagen_cv(1).pixmap(16).toImage());
        f.cmbMov->setCurrentIndex(7);
        f.VerReporte();
        QCOMPARE(f.Lista->topLevelItemCount(), 0);
        f.cmdProcesar->click();
        guion().verificar();
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM enc_asiento")), 1);

        // The bank list shows the account column at its own width; the sales list hides it again.
        f.cmbModulo->setCurrentIndex(4);
        f.VerReporte();
        QVERIFY(!f.Lista->isColumnHidden(6));
        QCOMPARE(f.Lista->columnWidth(6), 3000 / 15);
        f.cmbModulo->setCurrentIndex(2);
        f.VerReporte();
        QVERIFY(f.Lista->isColumnHidden(6));
    }
};

MORVEL_TEST_DB(PruebaContabilizacionDepreciacion)
#include "prueba_contabilizacion_depreciacion.moc"
