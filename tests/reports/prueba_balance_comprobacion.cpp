// The trial balance: levels, summary accounts, the code range compared as text, accounts with
// no figures, the closing and readjustment options, the fixed value and the stored rates; the
// window's keys, its export behind the supervisor key and its printout as a PDF file.
#include "config/servicio_monedas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/hoja/hoja_impresion.h"
#include "core/rutinas/reportes.h"
#include "core/ui/formularios.h"
#include "reports/contabilidad/balance_comprobacion.h"
#include "reports/contabilidad/filtros_contables.h"
#include "reports/contabilidad/frm_balance_comp.h"
#include "reports/registro_reportes.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

namespace {

OpcionesBalance opciones() {
    OpcionesBalance o;
    o.desde = QDate(2025, 3, 1);
    o.hasta = QDate(2025, 3, 31);
    o.conversion.simbolo = QStringLiteral("Bs");
    return o;
}

// The codes listed from row 7, the totals row left out.
QStringList codigos(const Hoja& h) {
    QStringList r;
    for (int f = 7; f < h.filas(); ++f) r << h.texto(2, f).trimmed().section(QLatin1Char(' '), 0, 0);
    return r;
}

int fila_de(const Hoja& h, const QString& codigo) {
    for (int f = 7; f < h.filas(); ++f)
        if (h.texto(2, f).trimmed().section(QLatin1Char(' '), 0, 0) == codigo) return f;
    return 0;
}

QList<double> cifras(const Hoja& h, int fila) {
    QList<double> r;
    for (int col = 3; col <= 7; ++col) r << h.numero(col, fila);
    return r;
}

}  // namespace

class PruebaBalanceComprobacion : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        registrar_formularios_reportes();
        asentar(QDate(2025, 2, 1), {{QStringLiteral("1101"), 200, 0}, {QStringLiteral("4101"), 0, 200}});
        const int marzo = asentar(QDate(2025, 3, 10), {{QStringLiteral("1101"), 100, 0}, {QStringLiteral("4101"), 0, 100}});
        asentar(QDate(2025, 3, 11), {{QStringLiteral("110101"), 30, 0}, {QStringLiteral("1101"), 0, 30}});
        asentar(QDate(2025, 3, 12), {{QStringLiteral("3101"), 50, 0}, {QStringLiteral("1101"), 0, 50}}, QStringLiteral("Contabilidad"), true);
        asentar(QDate(2025, 3, 13), {{QStringLiteral("5101"), 7, 0}, {QStringLiteral("2101"), 0, 7}}, QStringLiteral("Contabilidad"), false,
                true);
        asentar(QDate(2025, 4, 2), {{QStringLiteral("1101"), 999, 0}, {QStringLiteral("4101"), 0, 999}});
        sql(QStringLiteral("INSERT INTO multimonedas (id, modulo, id_mov, mm_con, mm_fac, mm_valor) VALUES ('a', 'Contabilidad', ?, 2, "
                           "'Divide', 10)"),
            {marzo});
    }
    void cleanupTestCase() { empresa_.reset(); }

    // Every level: summary accounts cover the codes below them, movement accounts their own
    // lines; only the one-character account adds to the totals; accounts without figures are
    // left out; closing entries count while the box is ticked.
    void todos_los_niveles() {
        Hoja h;
        const TotalesBalance t = generar_balance_comprobacion(conexion(), h, opciones());
        QCOMPARE(codigos(h), (QStringList{"1", "11", "1101", "110101", "3101", "4101"}));
        QCOMPARE(h.texto(2, 7), QStringLiteral("  1 ACTIVO"));
        QCOMPARE(h.texto(3, 6), QStringLiteral("Saldo InicialBs"));
        QCOMPARE(h.texto(7, 6), QStringLiteral("Saldo Final Bs"));
        QCOMPARE(cifras(h, 7), (QList<double>{200, 130, 80, 50, 250}));
        QCOMPARE(cifras(h, fila_de(h, "1101")), (QList<double>{200, 100, 80, 20, 220}));
        QCOMPARE(cifras(h, fila_de(h, "4101")), (QList<double>{-200, 0, 100, -100, -300}));
        QVERIFY(h.estilo(2, 7).negrita);
        QVERIFY(!h.estilo(2, 8).negrita);
        QCOMPARE(h.estilo(2, 8).color_fondo, QColor(220, 220, 220));
        QCOMPARE(h.estilo(2, fila_de(h, "110101")).color_fondo, QColor(255, 255, 255));
        QCOMPARE(cifras(h, h.filas()), (QList<double>{200, 130, 80, 50, 250}));
        QCOMPARE(t.final, 250.0);
        QVERIFY(h.estilo(3, h.filas()).negrita);

        OpcionesBalance o = opciones();
        o.cierre = false;
        o.ceros = true;
        generar_balance_comprobacion(conexion(), h, o);
        QCOMPARE(cifras(h, 7), (QList<double>{200, 130, 30, 100, 300}));
        QCOMPARE(codigos(h).size(), 12);  // every account of the chart
        QCOMPARE(cifras(h, fila_de(h, "3102")), (QList<double>{0, 0, 0, 0, 0}));
    }

    // A level, the summary accounts and the code range: which rows are listed and what adds up.
    void niveles_y_rango_data() {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("resumen");
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QStringList>("listadas");
        QTest::addColumn<QList<double>>("totales");
        QTest::newRow("nivel 2") << 2 << false << QString() << QString() << QStringList{"11"} << QList<double>{200, 130, 80, 50, 250};
        QTest::newRow("nivel 4 con reajuste")
            << 4 << false << QString() << QString() << QStringList{"1101", "2101", "3101", "4101", "5101"}
            << QList<double>{0, 157, 187, -30, -30};
        QTest::newRow("principales con nivel") << 6 << true << QString() << QString() << QStringList{"1", "11"}
                                               << QList<double>{400, 260, 160, 100, 500};
        QTest::newRow("principales sin nivel") << 0 << true << QString() << QString() << QStringList{"1", "11"}
                                               << QList<double>{200, 130, 80, 50, 250};
        QTest::newRow("rango como texto") << 0 << false << QStringLiteral("1") << QStringLiteral("2")
                                          << QStringList{"1", "11", "1101", "110101"} << QList<double>{200, 130, 80, 50, 250};
        QTest::newRow("solo desde") << 0 << false << QStringLiteral("4") << QString() << QStringList{"4101"}
                                    << QList<double>{0, 0, 0, 0, 0};
    }
    void niveles_y_rango() {
        QFETCH(int, nivel);
        QFETCH(bool, resumen);
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QStringList, listadas);
        QFETCH(QList<double>, totales);
        OpcionesBalance o = opciones();
        o.longitud_nivel = nivel;
        o.resumen = resumen;
        o.reajuste = nivel == 4;
        o.cuenta_desde = desde;
        o.cuenta_hasta = hasta;
        Hoja h;
        generar_balance_comprobacion(conexion(), h, o);
        QCOMPARE(codigos(h), listadas);
        QCOMPARE(cifras(h, h.filas()), totales);
    }

    // A fixed value multiplies every figure; stored rates convert each entry by its own rate and
    // leave out the entries without one.
    void monedas() {
        OpcionesBalance o = opciones();
        o.conversion.modo = ConversionContable::Modo::Valor;
        o.conversion.valor = 2;
        Hoja h;
        generar_balance_comprobacion(conexion(), h, o);
        QCOMPARE(cifras(h, 7), (QList<double>{400, 260, 160, 100, 500}));
        o.conversion.modo = ConversionContable::Modo::Tasas;
        o.conversion.moneda = 2;
        generar_balance_comprobacion(conexion(), h, o);
        QCOMPARE(codigos(h), (QStringList{"1", "11", "1101", "4101"}));
        QCOMPARE(cifras(h, 7), (QList<double>{0, 10, 0, 10, 10}));
    }

    // The window: the currency box, the value typed with a comma, F5 builds and locks the sheet
    // and writes the audit row, F6 prints with the form's margins, F7 exports behind the
    // supervisor key; the printout goes to a PDF file.
    void ventana() {
        auto* f = qobject_cast<FrmBalanceComp*>(formulario(QStringLiteral("FrmBalanceComp")));
        QVERIFY(f);
        QVERIFY(f->chkCierre->isChecked());
        QCOMPARE(f->DTPDesde->date().day(), 1);
        QCOMPARE(f->txtNivel->count(), 5);  // "0" and the lengths 1, 2, 4 and 6
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->DTPHasta->setDate(QDate(2025, 3, 31));
        f->txtValor->setText(QStringLiteral("36,5"));
        f->txtNivel->setCurrentIndex(2);
        QTest::keyRelease(f->txtValor, Qt::Key_F5);
        QCOMPARE(f->txtValor->text(), QStringLiteral("36.5"));
        QCOMPARE(codigos(f->hoja()), QStringList{"11"});
        QCOMPARE(f->hoja().numero(7, 7), 250.0);  // no currency chosen: the value does not apply
        QVERIFY(f->hoja().bloqueada(2, 7));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ? AND ta_modulo = 'Contabilidad'"),
                        {QStringLiteral("Consultó Balance de Comprobación  de periodo 01/03/2025 31/03/2025")}),
                 1.0);

        MargenesImpresion al_imprimir{0, 0, 0, 0};
        QList<QWidget*> exportados;
        fijar_acciones_reporte([&](QWidget*) { al_imprimir = margenes_impresion(); }, [&](QWidget* w) { exportados << w; });
        QTest::keyRelease(f->fpReporte, Qt::Key_F6);
        QCOMPARE(al_imprimir.inferior, 1000L);
        QCOMPARE(al_imprimir.izquierdo, 100L);
        fijar_acciones_reporte({}, {});

        sql(QStringLiteral("UPDATE empresa SET excel = -1"));
        servicios_exportacion().nombre_por_clave = [](const QString& clave) {
            return clave == QLatin1String("1234") ? QStringLiteral("Supervisor Uno") : QString();
        };
        QTemporaryDir dir;
        guion().responder_clave(QStringLiteral("9999")).esperar_mensaje(QStringLiteral("CLAVE NO VÁLIDA"));
        QTest::keyRelease(f->fpReporte, Qt::Key_F7);
        guion().verificar();
        QVERIFY(QDir(dir.path()).isEmpty());
        guion().responder_clave(QStringLiteral("1234")).responder_directorio(dir.path()).esperar_mensaje(QStringLiteral("Documento generado en"));
        QTest::keyRelease(f->fpReporte, Qt::Key_F7);
        guion().verificar();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
        servicios_exportacion() = {};
        sql(QStringLiteral("UPDATE empresa SET excel = 0"));

        const QString pdf = dir.filePath(QStringLiteral("balance.pdf"));
        QVERIFY(ImpresionHoja(f->hoja()).exportar_pdf(pdf));
        QFile archivo(pdf);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        QVERIFY(archivo.read(4) == "%PDF");
        delete f;
    }

    // The value beside the currency: the trial balance and the statements leave a value that
    // does not count (0 or below) to each entry's stored rate, the journal converts nothing on a
    // negative one, and only the statements divide by a value given without a currency.
    void valor_y_moneda() {
        MonedaEnUso usd;
        usd.mm_con = 2;
        usd.mon_des = QStringLiteral("Dólar");
        usd.mm_fac = QStringLiteral("Multiplica");
        usd.sim_mm = QStringLiteral("USD");
        usd.valor = 40;
        const QList<MonedaEnUso> antes = estado_monedas().mm_monedas;
        estado_monedas().mm_monedas = {usd};
        QComboBox moneda;
        moneda.addItems({QStringLiteral("(Selecccione Moneda)"), QStringLiteral("Dólar(USD)")});
        QLineEdit valor;
        using Modo = ConversionContable::Modo;
        struct Caso {
            ReglaValor regla;
            int moneda;
            const char* valor;
            Modo modo;
            const char* factor;
        };
        const Caso casos[] = {
            {ReglaValor::Balance, 1, "-2", Modo::Tasas, "*1"},     {ReglaValor::Estados, 1, "-2", Modo::Tasas, "*1"},
            {ReglaValor::Diario, 1, "-2", Modo::Ninguna, "*1"},    {ReglaValor::Balance, 1, "36,5", Modo::Valor, "*36.5"},
            {ReglaValor::Balance, 0, "4", Modo::Ninguna, "*1"},    {ReglaValor::Estados, 0, "4", Modo::Valor, "/4"},
            {ReglaValor::Estados, 0, "-4", Modo::Ninguna, "*1"},
        };
        for (const Caso& k : casos) {
            moneda.setCurrentIndex(k.moneda);
            valor.setText(QString::fromLatin1(k.valor));
            const ConversionContable c = conversion_reporte(&moneda, &valor, k.regla);
            QCOMPARE(int(c.modo), int(k.modo));
            QCOMPARE(c.factor, QString::fromLatin1(k.factor));
            if (c.modo == Modo::Tasas) QCOMPARE(c.moneda, 2);
        }

        // Through the window: a negative value with the currency gives the stored-rate figures.
        auto* f = qobject_cast<FrmBalanceComp*>(formulario(QStringLiteral("FrmBalanceComp")));
        QVERIFY(f);
        f->cmbMoneda->clear();
        f->cmbMoneda->addItems({QStringLiteral("(Selecccione Moneda)"), QStringLiteral("Dólar(USD)")});
        f->cmbMoneda->setCurrentIndex(1);
        f->txtValor->setText(QStringLiteral("-1"));
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->DTPHasta->setDate(QDate(2025, 3, 31));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        estado_monedas().mm_monedas = antes;
        QCOMPARE(codigos(f->hoja()), (QStringList{"1", "11", "1101", "4101"}));
        QCOMPARE(cifras(f->hoja(), 7), (QList<double>{0, 10, 0, 10, 10}));
        delete f;
    }
    // The request is recorded as the build starts, so a build that fails leaves it; the build
    // cuts the sheet to its heading and keeps the texts the opening wrote in column 1.
    void peticion_y_encabezado_de_apertura() {
        auto* f = qobject_cast<FrmBalanceComp*>(formulario(QStringLiteral("FrmBalanceComp")));
        QVERIFY(f);
        const auto borrar = qScopeGuard([f] { delete f; });
        auto* cuentas = f->txtCodDesde->parentWidget()->parentWidget();
        QVERIFY(qobject_cast<QGroupBox*>(cuentas));
        QCOMPARE(qobject_cast<QGroupBox*>(cuentas)->title(), QStringLiteral("Cuentas Contables"));
        QVERIFY(f->findChild<QLabel*>(QStringLiteral("lblProcesando")));
        for (QLabel* l : f->findChildren<QLabel*>()) QVERIFY(l->text() != QLatin1String("Moneda"));
        const QString apertura = f->hoja().texto(1, 4);
        QVERIFY(apertura.startsWith(QStringLiteral("BALANCE COMPROBACIÓN Desde el ")));
        f->DTPDesde->setDate(QDate(2025, 2, 1));
        f->DTPHasta->setDate(QDate(2025, 2, 28));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->hoja().texto(1, 4), apertura);
        QCOMPARE(f->hoja().texto(2, 4), QStringLiteral("BALANCE COMPROBACIÓN Desde el 01/02/2025 Al 28/02/2025"));

        const QString pedido = QStringLiteral("Consultó Balance de Comprobación  de periodo 01/02/2025 28/02/2025");
        const auto pedidos = [&] {
            return numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {pedido});
        };
        QCOMPARE(pedidos(), 1.0);
        crear_lectura_fallida(conexion(), QStringLiteral("ren_asiento"), QStringLiteral("1 = 1"));
        {
            const auto restaurar = qScopeGuard([] {
                sql(QStringLiteral("DROP VIEW ren_asiento"));
                sql(conexion().es_sqlite() ? QStringLiteral("ALTER TABLE ren_asiento_filas RENAME TO ren_asiento")
                                           : QStringLiteral("RENAME TABLE ren_asiento_filas TO ren_asiento"));
            });
            guion().esperar_mensaje();
            QCOMPARE(f->construir(), ResultadoReporte::Fallido);
            guion().verificar();
        }
        QCOMPARE(pedidos(), 2.0);
        QCOMPARE(f->hoja().texto(1, 4), apertura);
    }
};

MORVEL_TEST_DB(PruebaBalanceComprobacion)
#include "prueba_balance_comprobacion.moc"
