// The financial statements in the standard layout (levels, accumulated balances, result lines to
// the cent), the general ledger by month and by level, and the chart listing with balances.
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/rutinas/reportes.h"
#include "core/ui/formularios.h"
#include "reports/contabilidad/estados_financieros.h"
#include "reports/contabilidad/frm_libro_mayor.h"
#include "reports/contabilidad/frm_mayor_general.h"
#include "reports/contabilidad/frm_rep_ef.h"
#include "reports/contabilidad/frm_rpc.h"
#include "reports/contabilidad/mayor_general.h"
#include "reports/contabilidad/plan_cuentas_reporte.h"
#include "reports/registro_reportes.h"
#include "tests/accounting/apoyo_contable.h"
#include "tests/support/guion_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace morvel;
using namespace morvel::prueba;

namespace {

OpcionesEstado estado(EstadoFinanciero e, const QDate& desde = QDate(2025, 3, 1), const QDate& hasta = QDate(2025, 3, 31)) {
    OpcionesEstado o;
    o.estado = e;
    o.desde = desde;
    o.hasta = hasta;
    o.titulo = QStringLiteral("Estado");
    o.conversion.simbolo = QStringLiteral("Bs");
    return o;
}

// Each listed row from row 7 up to the result lines: the code and the column and amount shown.
QStringList filas_estado(const Hoja& h) {
    QStringList r;
    for (int f = 7; f <= h.filas(); ++f) {
        const QString texto = h.texto(2, f).trimmed();
        if (texto.isEmpty()) break;
        QString celda;
        for (int col = 3; col <= 7; ++col)
            if (!h.texto(col, f).isEmpty()) celda = QString::number(col) + QLatin1Char(':') + QString::number(h.numero(col, f));
        r << texto.section(QLatin1Char(' '), 0, 0) + QLatin1Char('=') + celda;
    }
    return r;
}

QStringList filas_texto(const Hoja& h, int desde, int columnas) {
    QStringList r;
    for (int f = desde; f <= h.filas(); ++f) {
        QStringList c;
        for (int col = 1; col <= columnas; ++col) c << h.texto(col, f);
        r << c.join(u'|');
    }
    return r;
}

// What a report form's progress labels showed while it built: the step label's texts in turn
// and the waiting label's, read each time the build let the window process its events.
struct Pasos {
    QStringList pasos;
    QString espera;
    bool reloj_de_arena = false;  // the hourglass pointer was seen while it built
};
Pasos pasos_de(MarcoReporte* f, const QString& etiqueta) {
    Pasos r;
    auto* paso = f->findChild<QLabel*>(etiqueta);
    QTimer reloj;
    reloj.setInterval(0);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        if (f->lblProcesar->isVisibleTo(f)) r.espera = f->lblProcesar->text();
        if (QApplication::overrideCursor()) r.reloj_de_arena = true;
        if (paso && !paso->text().isEmpty() && (r.pasos.isEmpty() || r.pasos.last() != paso->text())) r.pasos << paso->text();
    });
    reloj.start();
    f->construir();
    reloj.stop();
    if (paso) {
        if (!paso->text().isEmpty()) r.pasos << QStringLiteral("(no vaciada)");
    } else {
        r.pasos << QStringLiteral("(sin ") + etiqueta + QLatin1Char(')');
    }
    if (f->lblProcesar->isVisibleTo(f)) r.espera += QStringLiteral(" (no ocultada)");
    return r;
}

// What a report window shows as a box comes up: the pointer, the waiting label's text while it
// is shown and the step label's text.
QString al_avisar(MarcoReporte* f) {
    return QStringList{QApplication::overrideCursor() ? QStringLiteral("reloj") : QStringLiteral("normal"),
                       f->lblProcesar->isVisibleTo(f) ? f->lblProcesar->text() : QString(), f->lblproceso ? f->lblproceso->text() : QString()}
        .join(u'|');
}

}  // namespace

class PruebaEstadosFinancieros : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        cargar_plan_prueba();
        sql(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, haber, banco_caja, aju_inf, "
                           "depreciable) VALUES ('2', 'PASIVO', 0, 0, -1, -1, 0, 0, 0)"));
        registrar_formularios_reportes();
        asentar(QDate(2025, 2, 1), {{QStringLiteral("1101"), 200, 0}, {QStringLiteral("4101"), 0, 200}});
        asentar(QDate(2025, 3, 10), {{QStringLiteral("1101"), 100, 0}, {QStringLiteral("4101"), 0, 100}});
        asentar(QDate(2025, 3, 11), {{QStringLiteral("5101"), 30, 0}, {QStringLiteral("2101"), 0, 30}});
        asentar(QDate(2025, 3, 12), {{QStringLiteral("3101"), 50, 0}, {QStringLiteral("1101"), 0, 50}}, QStringLiteral("Contabilidad"), true);
        asentar(QDate(2025, 5, 2), {{QStringLiteral("5201"), 0.3, 0}, {QStringLiteral("1101"), 0, 0.3}});
    }
    void cleanupTestCase() { empresa_.reset(); }

    // Each account's figure in the column of its level; summary accounts cover their codes;
    // accounts without figures are left out; the result and "PASIVO + CAPITAL" close it.
    void situacion_y_resultados() {
        Hoja h;
        CifrasEstado cifras;
        OpcionesEstado o = estado(EstadoFinanciero::Situacion);
        encabezado_estado(h, o);
        QVERIFY(generar_estado_financiero(conexion(), h, o, cifras));
        QCOMPARE(filas_estado(h), (QStringList{"1=7:50", "11=6:50", "1101=4:50", "2=7:-30", "2101=4:-30", "3101=4:50"}));
        QCOMPARE(h.texto(2, 6), QStringLiteral("Cuenta Contable"));
        QVERIFY(h.estilo(2, 7).negrita);
        QVERIFY(!h.estilo(2, 8).negrita);
        QCOMPARE(h.estilo(7, 7).abajo.estilo, EstiloBorde::Fino);
        int r = 7 + 6;
        QCOMPARE(h.texto(5, r), QStringLiteral("UTILIDAD DEL PERIODO:"));
        QCOMPARE(h.numero(7, r), -70.0);
        QCOMPARE(h.texto(5, r + 1), QStringLiteral("PASIVO + CAPITAL Bs:"));
        QCOMPARE(h.numero(7, r + 1), -100.0);
        QCOMPARE(cifras.total_no_activo, -30.0);

        // Accumulated balances and no closing entries: the balance before March counts, the
        // result runs from the start of the books.
        o.acumulado = true;
        o.cierre = false;
        encabezado_estado(h, o);
        generar_estado_financiero(conexion(), h, o, cifras);
        QCOMPARE(filas_estado(h).first(), QStringLiteral("1=7:300"));
        QCOMPARE(cifras.resultado, -270.0);

        // A level: only its accounts; the income statement has no "PASIVO + CAPITAL" line.
        o = estado(EstadoFinanciero::Resultados);
        o.longitud_nivel = 4;
        encabezado_estado(h, o);
        generar_estado_financiero(conexion(), h, o, cifras);
        QCOMPARE(filas_estado(h), (QStringList{"4101=4:-100", "5101=4:30"}));
        QCOMPARE(h.filas(), 9);
        QVERIFY(!h.estilo(2, 7).negrita);

        // A result of 0.30, under half a unit, is the period's result 0: a profit line of 0.
        o = estado(EstadoFinanciero::Resultados, QDate(2025, 5, 1), QDate(2025, 5, 31));
        encabezado_estado(h, o);
        generar_estado_financiero(conexion(), h, o, cifras);
        QCOMPARE(cifras.resultado, 0.0);
        QCOMPARE(h.texto(5, h.filas()), QStringLiteral("UTILIDAD DEL PERIODO:"));
        QCOMPARE(h.numero(7, h.filas()), 0.0);
    }

    // "A Terceros": each account in the column of its level, balances of the chosen level, a
    // total closing each summary account's group (the deepest first), the result lines.
    void a_terceros() {
        Hoja h;
        CifrasEstado cifras;
        const OpcionesEstado o = estado(EstadoFinanciero::Situacion);
        QVERIFY(!generar_estado_terceros(conexion(), h, o, 0, {1, 2, 4, 6}, cifras));
        QVERIFY(generar_estado_terceros(conexion(), h, o, 3, {1, 2, 4, 6}, cifras));
        QCOMPARE(filas_texto(h, 8, 5),
                 (QStringList{"1 ACTIVO||||", "|11 ACTIVO CIRCULANTE|||", "||1101 Caja|250.00|", "|Total 11 ACTIVO CIRCULANTE|||250.00",
                              "Total 1 ACTIVO||||250.00", "2 PASIVO||||", "||2101 Proveedores|-30.00|", "||3101 Utilidad del ejercicio|50.00|",
                              "Total 2 PASIVO||||-30.00", "||||", "||UTILIDAD DEL PERIODO:||-70.00", "||PASIVO + CAPITAL Bs:||-50.00"}));
        QVERIFY(h.estilo(1, 8).negrita);
        QVERIFY(!h.estilo(3, 10).negrita);
        QVERIFY(h.fila_oculta(7));
        QCOMPARE(h.numero(6, 10), -1.0);  // the hidden movement flag
        QCOMPARE(cifras.total_no_activo, 20.0);

        // The summary accounts alone at level 1: one deeper than the level keeps an empty row.
        OpcionesEstado principales = o;
        principales.resumen = true;
        QVERIFY(generar_estado_terceros(conexion(), h, principales, 1, {1, 2, 4, 6}, cifras));
        QCOMPARE(filas_texto(h, 8, 3),
                 (QStringList{"1 ACTIVO|250.00|", "||", "2 PASIVO|-30.00|", "||", "UTILIDAD DEL PERIODO:||-70.00", "PASIVO + CAPITAL Bs:||-100.00"}));

        // An income statement with no account row (January has no figures): at level 1 no total
        // row, only the blank row and the result; a deeper level keeps its zero total.
        const OpcionesEstado vacio = estado(EstadoFinanciero::Resultados, QDate(2025, 1, 1), QDate(2025, 1, 31));
        QVERIFY(generar_estado_terceros(conexion(), h, vacio, 1, {1, 2, 4, 6}, cifras));
        QCOMPARE(filas_texto(h, 8, 3), (QStringList{"||", "UTILIDAD DEL PERIODO:||0.00"}));
        QVERIFY(generar_estado_terceros(conexion(), h, vacio, 2, {1, 2, 4, 6}, cifras));
        QCOMPARE(filas_texto(h, 8, 4), (QStringList{"Total |||0.00", "|||", "|UTILIDAD DEL PERIODO:||0.00"}));
    }

    // The cash-flow statement: each linked account takes its codes, a summary account those
    // below it even where one of them is linked too; an inverted line changes sign; the bank
    // and cash balances close it.
    void flujo_de_efectivo() {
        sql(QStringLiteral("UPDATE plan_cuentas SET banco_caja = ? WHERE codigo = '1101'"), {sesion().dialecto_verdadero});
        sql(QStringLiteral("INSERT INTO flujo_efectivo (fe_id, fe_descripcion, fe_monto_inverso, fe_transf) VALUES (1, 'Operaciones', 0, 0), "
                           "(2, 'Cierre', 1, 0)"));
        sql(QStringLiteral("UPDATE plan_cuentas SET id_fe = 1 WHERE codigo IN ('2', '2101', '4101')"));
        sql(QStringLiteral("UPDATE plan_cuentas SET id_fe = 2 WHERE codigo = '3101'"));
        Hoja h;
        OpcionesEstado o = estado(EstadoFinanciero::Flujo);
        QCOMPARE(generar_flujo_efectivo(conexion(), h, o), -210.0);
        QCOMPARE(filas_texto(h, 6, 6),
                 (QStringList{"|Operaciones||||", "|2 - PASIVO||-30.00||", "|2101 - Proveedores||-30.00||", "|4101 - Ventas||-100.00||",
                              "|Operaciones||||-160.00", "|Cierre||||", "|3101 - Utilidad del ejercicio||-50.00||", "|Cierre||||-50.00",
                              "|||||", "||SALDO INICIAL (BANCOS Y CAJAS):|||200.00", "||AUMENTO O DISMINUCIÓN DEL EFECTIVO:|||-210.00",
                              "||TOTAL SALDO INICIAL MAS VARIACIONES:|||410.00", "||SALDO FINAL (BANCOS Y CAJAS):|||250.00",
                              "||DIFERENCIA:|||160.00", "|||||"}));
        sql(QStringLiteral("UPDATE plan_cuentas SET id_fe = NULL"));
        sql(QStringLiteral("DELETE FROM flujo_efectivo"));

        // Debits and credits are each 0 below half a cent, the net is kept: 100.004 against 100
        // leaves 0.004; 0.003 against 7 is -7; the line and the grand total add them as they are.
        const std::vector<int> asientos{
            asentar(QDate(2025, 6, 5), {{QStringLiteral("5202"), 100.004, 0}, {QStringLiteral("1101"), 0, 100.004}}),
            asentar(QDate(2025, 6, 6), {{QStringLiteral("1101"), 100, 0}, {QStringLiteral("5202"), 0, 100}}),
            asentar(QDate(2025, 6, 7), {{QStringLiteral("5301"), 0.003, 7}, {QStringLiteral("1101"), 6.997, 0}})};
        const auto limpiar = qScopeGuard([&] {
            for (int id : asientos) {
                sql(QStringLiteral("DELETE FROM ren_asiento WHERE das_id = ?"), {id});
                sql(QStringLiteral("DELETE FROM enc_asiento WHERE as_id = ?"), {id});
            }
            sql(QStringLiteral("UPDATE plan_cuentas SET id_fe = NULL"));
            sql(QStringLiteral("DELETE FROM flujo_efectivo"));
        });
        sql(QStringLiteral("INSERT INTO flujo_efectivo (fe_id, fe_descripcion, fe_monto_inverso, fe_transf) VALUES (1, 'Costos', 0, 0)"));
        sql(QStringLiteral("UPDATE plan_cuentas SET id_fe = 1 WHERE codigo IN ('5202', '5301')"));
        Hoja sub;
        const double total = generar_flujo_efectivo(conexion(), sub, estado(EstadoFinanciero::Flujo, QDate(2025, 6, 1), QDate(2025, 6, 30)));
        QCOMPARE(sub.texto(2, 7), QStringLiteral("5202 - Costo dos"));
        QCOMPARE(sub.texto(2, 8), QStringLiteral("5301 - Carga fabril"));
        const auto cerca = [](double a, double b) { return std::abs(a - b) < 1e-9; };
        QVERIFY2(cerca(sub.numero(4, 7), 0.004), qPrintable(QString::number(sub.numero(4, 7), 'g', 17)));
        QCOMPARE(sub.numero(4, 8), -7.0);
        QVERIFY2(cerca(sub.numero(6, 9), -6.996), qPrintable(QString::number(sub.numero(6, 9), 'g', 17)));
        QVERIFY(cerca(total, -6.996));
        QCOMPARE(sub.texto(3, 12), QStringLiteral("AUMENTO O DISMINUCIÓN DEL EFECTIVO:"));
        QVERIFY(cerca(sub.numero(6, 12), -6.996));
    }

    // Changes in equity: one column per equity movement account, the totals and closing
    // balances held as formulas the sheet evaluates.
    void movimiento_patrimonio() {
        Hoja h;
        QCOMPARE(generar_movimiento_patrimonio(conexion(), h, estado(EstadoFinanciero::Patrimonio)), 2);
        QCOMPARE(filas_texto(h, 6, 5), (QStringList{"|Concepto|Utilidad del ejercicio|Deficit del ejercicio|Total ",
                                                    "||0.00|0.00|0.00", "|Utilidad del ejercicio|50.00|-|50.00",
                                                    "|Deficit del ejercicio|-|0.00|0.00", "|Saldo al 31/03/2025|50.00|0.00|50.00"}));
        QCOMPARE(h.formula(5, 8), QStringLiteral("=SUM(B8:D8)"));
        QCOMPARE(h.formula(3, 10), QStringLiteral("=SUM(C7:C9)"));
        QVERIFY(h.estilo(2, 8).cursiva);
        QVERIFY(h.estilo(1, 7).abajo.estilo == EstiloBorde::Fino);
        // No equity movement account: row 7 stays empty, without its line.
        sql(QStringLiteral("UPDATE plan_cuentas SET movimiento = 0 WHERE codigo LIKE '3%'"));
        Hoja sin;
        const int cuentas = generar_movimiento_patrimonio(conexion(), sin, estado(EstadoFinanciero::Patrimonio));
        sql(QStringLiteral("UPDATE plan_cuentas SET movimiento = -1 WHERE codigo = '3101'"));
        QCOMPARE(cuentas, 0);
        QCOMPARE(filas_texto(sin, 6, 3), (QStringList{"|Concepto|Total ", "||", "|Saldo al 31/03/2025|0.00"}));
        QVERIFY(sin.estilo(1, 7).abajo.estilo == EstiloBorde::Ninguno);
    }

    // The window: the statement moves the dates; without a statement only a warning; the
    // statements not built yet say so.
    void ventana_estados() {
        auto* f = qobject_cast<FrmRepEF*>(formulario(QStringLiteral("FrmRepEF")));
        QVERIFY(f);
        QVERIFY(f->chkCierre->isChecked());
        f->cmbEF->setCurrentIndex(0);
        f->elegir_estado(0);
        QCOMPARE(f->DTPDesde->date(), QDate(2025, 2, 1));
        QCOMPARE(f->DTPHasta->date(), QDate(2025, 5, 2));
        f->cmbEF->setCurrentIndex(1);
        f->elegir_estado(1);
        QCOMPARE(f->DTPDesde->date(), QDate(2025, 5, 1));
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->DTPHasta->setDate(QDate(2025, 3, 31));
        QTest::keyRelease(f->fpReporte, Qt::Key_F5);
        QCOMPARE(f->cifras().resultado, -70.0);
        QCOMPARE(f->hoja().texto(2, 4).left(20), QStringLiteral("Estado de Resultados"));
        f->cmbEF->setCurrentIndex(-1);
        QString visto;
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una opción ")).al_mostrarse([&] { visto = al_avisar(f); });
        QTest::keyRelease(f->fpReporte, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(visto, QStringLiteral("normal||"));
        // A refused request keeps the title block and is still recorded, as is one refused for
        // want of a level in the "A Terceros" layout.
        const QString pedido = QStringLiteral("Seleccionó Estados Financieros Período 01/03/2025 31/03/2025 ");
        auto pedidos = [&] { return numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {pedido}); };
        QCOMPARE(pedidos(), 1.0);
        QCOMPARE(f->hoja().texto(2, 4).left(9), QStringLiteral(" Desde el"));
        f->chkTro->setChecked(true);
        visto.clear();
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un Nivel")).al_mostrarse([&] { visto = al_avisar(f); });
        QTest::keyRelease(f->fpReporte, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(visto, QStringLiteral("normal||"));
        QCOMPARE(pedidos(), 2.0);
        QCOMPARE(f->hoja().filas(), 5);
        QCOMPARE(f->hoja().ancho_columna(2), 50.0);
        QCOMPARE(f->hoja().ancho_columna(6), 0.0);
        QCOMPARE(f->hoja().ancho_columna(7), 0.0);
        delete f;
    }

    // The window's entry row names the caption as designed. The standard layout, the "A Terceros"
    // one and the cash flow say their own failure, with the pointer normal and the progress put
    // away, and end: the sheet is locked and the request recorded; the changes in equity
    // leave it to the frame (no lock, no request). A request that cannot be recorded says
    // nothing; a journal whose dates cannot be read puts the zero date in the pickers.
    void ventana_estados_fallidos() {
        const QString sede = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        auto* f = qobject_cast<FrmRepEF*>(formulario(QStringLiteral("FrmRepEF")));
        sesion().usuario_sede_nombre = sede;
        QVERIFY(f);
        const auto borrar = qScopeGuard([f] { delete f; });
        QVERIFY(f->windowTitle().endsWith(QStringLiteral("Centro")));
        QCOMPARE(texto(QStringLiteral("SELECT ta_accion FROM trab_auditoria ORDER BY ta_id DESC LIMIT 1")),
                 QStringLiteral("Entró Estados Financieros"));
        for (const char* nombre : {"lblNivel", "Label5", "Label1", "Label2", "lblProcesando"})
            QVERIFY2(f->findChild<QLabel*>(QString::fromLatin1(nombre)), nombre);
        for (QLabel* l : f->findChildren<QLabel*>()) QVERIFY(l->text() != QLatin1String("Moneda"));
        f->DTPDesde->setDate(QDate(2025, 1, 1));
        f->DTPHasta->setDate(QDate(2025, 1, 31));
        const auto pedidos = [f](const QString& estado) {
            return numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                          {QStringLiteral("Seleccionó ") + f->windowTitle() + QStringLiteral(" Período 01/01/2025 31/01/2025 ") + estado});
        };
        const auto quitar = [](const char* tabla) {
            sql(QStringLiteral("DROP VIEW %1").arg(QLatin1String(tabla)));
            sql(conexion().es_sqlite() ? QStringLiteral("ALTER TABLE %1_filas RENAME TO %1").arg(QLatin1String(tabla))
                                       : QStringLiteral("RENAME TABLE %1_filas TO %1").arg(QLatin1String(tabla)));
        };
        {
            crear_lectura_fallida(conexion(), QStringLiteral("ren_asiento"), QStringLiteral("1 = 1"));
            const auto restaurar = qScopeGuard([&] { quitar("ren_asiento"); });
            // each says it with the normal pointer, the waiting label hidden and no step named
            const struct {
                EstadoFinanciero estado;
                bool terceros;
            } propios[] = {{EstadoFinanciero::Resultados, false}, {EstadoFinanciero::Situacion, true}, {EstadoFinanciero::Flujo, false}};
            for (const auto& c : propios) {
                f->cmbEF->setCurrentIndex(int(c.estado));
                f->chkTro->setChecked(c.terceros);
                f->txtNivel->setCurrentIndex(c.terceros ? 1 : 0);
                QString visto;
                guion().esperar_mensaje().al_mostrarse([&] { visto = al_avisar(f); });
                QCOMPARE(f->construir(), ResultadoReporte::Hecho);
                guion().verificar();
                QCOMPARE(visto, QStringLiteral("normal||"));
                QVERIFY(f->hoja().bloqueada(1, 1));
                QCOMPARE(pedidos(f->cmbEF->currentText()), 1.0);
            }
            f->chkTro->setChecked(false);
            f->cmbEF->setCurrentIndex(3);
            guion().esperar_mensaje();
            QCOMPARE(f->construir(), ResultadoReporte::Fallido);
            guion().verificar();
            QVERIFY(!f->hoja().bloqueada(1, 1));
            QCOMPARE(pedidos(QStringLiteral("Movimiento del Patrimonio")), 0.0);
        }
        crear_disparador_falla(conexion(), QStringLiteral("auditoria_fuera"), QStringLiteral("INSERT"), QStringLiteral("trab_auditoria"));
        f->cmbEF->setCurrentIndex(1);
        const ResultadoReporte r = f->construir();
        sql(QStringLiteral("DROP TRIGGER auditoria_fuera"));
        QCOMPARE(r, ResultadoReporte::Hecho);
        QVERIFY(f->hoja().bloqueada(1, 1));
        QCOMPARE(pedidos(QStringLiteral("Estado de Resultados")), 1.0);

        crear_lectura_fallida(conexion(), QStringLiteral("enc_asiento"), QStringLiteral("1 = 1"));
        const auto restaurar = qScopeGuard([&] { quitar("enc_asiento"); });
        guion().esperar_mensaje().esperar_mensaje();
        f->cmbEF->setCurrentIndex(0);
        f->elegir_estado(0);
        guion().verificar();
        QCOMPARE(f->DTPDesde->date(), QDate(1899, 12, 30));
        QCOMPARE(f->DTPHasta->date(), QDate(1899, 12, 30));
    }

    // The accounting reports name each step of a build beside their waiting text, and empty
    // both when the build ends; the general ledger shows its steps alone.
    void avance_por_pasos() {
        auto abrir = [](const char* nombre) {
            auto* f = qobject_cast<MarcoReporte*>(formulario(QString::fromLatin1(nombre)));
            f->DTPDesde->setDate(QDate(2025, 3, 1));
            f->DTPHasta->setDate(QDate(2025, 3, 31));
            return f;
        };
        auto* balance = abrir("FrmBalanceComp");
        QCOMPARE(balance->hoja().texto(1, 4), QStringLiteral("BALANCE COMPROBACIÓN Desde el 01/") +
                                                 hoy().toString(QStringLiteral("MM/yyyy")) + QStringLiteral(" Al ") +
                                                 QDate(hoy().year(), hoy().month(), hoy().daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
        Pasos p = pasos_de(balance, QStringLiteral("lblproceso"));
        QCOMPARE(p.espera, QStringLiteral("Espere..., Procesando Información"));
        QCOMPARE(p.pasos.value(0), QStringLiteral("Realizando Consulta.."));
        QVERIFY2(p.pasos.contains(QStringLiteral("Realizando consulta de 1 ACTIVO")), qPrintable(p.pasos.join(u'|')));
        QVERIFY(!p.pasos.contains(QStringLiteral("Realizando consulta de 1101 Caja")));  // movement accounts: no step
        delete balance;

        auto* ef = qobject_cast<FrmRepEF*>(abrir("FrmRepEF"));
        QCOMPARE(ef->hoja().texto(1, 2), empresa().empresa_rif.trimmed() + QLatin1Char(' ') + empresa().empresa_razon_social.trimmed());  // heading at load
        ef->cmbEF->setCurrentIndex(0);
        p = pasos_de(ef, QStringLiteral("lblproceso"));
        QCOMPARE(p.espera, QStringLiteral("Espere... Procesando Información"));
        QCOMPARE(p.pasos.mid(0, 3), (QStringList{"Realizando Consulta..", "Actualizando Datos..", "Actualizando Datos.. 1 ACTIVO"}));
        QVERIFY(p.reloj_de_arena);
        ef->cmbEF->setCurrentIndex(2);
        p = pasos_de(ef, QStringLiteral("lblproceso"));
        QCOMPARE(p.pasos, (QStringList{"Calculando Saldo Inicial...", "Calculando Saldo Final...", "Procesando Información..."}));
        delete ef;

        // The ledger names its query and its update; its level summary also each subtotal.
        auto* libro = qobject_cast<FrmLibroMayor*>(abrir("FrmLibroMayor"));
        p = pasos_de(libro, QStringLiteral("lblproceso"));
        QCOMPARE(p.espera, QStringLiteral("Espere..., Procesando Información"));
        QCOMPARE(p.pasos, (QStringList{"Realizando Consulta..", "Actualizando Datos.."}));
        libro->chkTerceros->setChecked(true);
        libro->txtNivel->setCurrentIndex(2);
        p = pasos_de(libro, QStringLiteral("lblproceso"));
        QCOMPARE(p.pasos.value(0), QStringLiteral("Realizando consulta.."));
        QVERIFY2(p.pasos.contains(QStringLiteral("Verificando cuenta 11")), qPrintable(p.pasos.join(u'|')));
        // 1 closes when 2 follows; 2, the last group, closes with the sheet
        QCOMPARE(p.pasos.mid(p.pasos.size() - 4), (QStringList{"Creando sub totales ...", "Realizando calculo sub totales ...1",
                                                               "Realizando totales ...", "Realizando totales ... 2"}));
        QCOMPARE(libro->hoja().texto(1, libro->hoja().filas()).left(8), QStringLiteral("Total 2 "));
        delete libro;

        auto* mayor = qobject_cast<FrmMayorGeneral*>(abrir("FrmMayorGeneral"));
        QCOMPARE(mayor->fraSeleccion->title(), QStringLiteral("Periodo de Consulta"));
        mayor->chkTerceros->setChecked(true);
        mayor->txtNivel->setCurrentIndex(2);
        p = pasos_de(mayor, QStringLiteral("lblStatus"));
        QCOMPARE(p.espera, QString());  // no waiting label: the steps alone
        QVERIFY(!p.reloj_de_arena);        // nor the hourglass pointer
        QCOMPARE(p.pasos.mid(0, 2), (QStringList{"Realizando consulta..", "Verificando cuenta 1"}));
        QCOMPARE(mayor->hoja().texto(1, 6), QStringLiteral("Codigo"));
        QVERIFY(!mayor->hoja().bloqueada(1, 8));  // the summary stays open to editing
        mayor->chkTerceros->setChecked(false);
        mayor->txtCodDesde->setText(QStringLiteral("1101"));
        p = pasos_de(mayor, QStringLiteral("lblStatus"));
        QCOMPARE(p.pasos, QStringList{"Realizando Consulta....."});
        QVERIFY(!p.reloj_de_arena);
        delete mayor;

        auto* fde = abrir("FrmFde");
        p = pasos_de(fde, QStringLiteral("lblproceso"));
        QCOMPARE(p.espera, QStringLiteral("Espere..., Procesando Información"));
        QCOMPARE(p.pasos, (QStringList{"Calculando Saldo Inicial...", "Procesando Información..."}));
        delete fde;
    }

    // By month: the balance brought in, one row per month with lines (or every month), the
    // running balance and "VAN....".
    void mayor_por_mes_data() {
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<bool>("vacios");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("meses con lineas") << QDate(2025, 1, 1) << false
                                          << QStringList{"02/2025|Movimiento del Mes|200.00|0.00|200.00",
                                                         "03/2025|Movimiento del Mes|100.00|50.00|250.00", "|||VAN....|250.00"};
        QTest::newRow("meses vacios") << QDate(2025, 1, 1) << true
                                      << QStringList{"01/2025|Movimiento del Mes|0.00|0.00|0.00",
                                                     "02/2025|Movimiento del Mes|200.00|0.00|200.00",
                                                     "03/2025|Movimiento del Mes|100.00|50.00|250.00",
                                                     "04/2025|Movimiento del Mes|0.00|0.00|250.00", "|||VAN....|250.00"};
        QTest::newRow("vienen") << QDate(2025, 3, 1) << false
                                << QStringList{"|||VIENEN....|200.00", "03/2025|Movimiento del Mes|100.00|50.00|250.00",
                                               "|||VAN....|250.00"};
    }
    void mayor_por_mes() {
        QFETCH(QDate, desde);
        QFETCH(bool, vacios);
        QFETCH(QStringList, filas);
        OpcionesMayorMensual o;
        o.desde = desde;
        o.hasta = QDate(2025, 4, 30);
        o.cuenta = QStringLiteral("11");  // a summary account covers the codes below it
        o.meses_sin_movimiento = vacios;
        o.conversion.simbolo = QStringLiteral("Bs");
        Hoja h;
        QCOMPARE(generar_mayor_mensual(conexion(), h, o), 1);
        QCOMPARE(h.texto(1, 6), QStringLiteral("11"));
        QCOMPARE(h.texto(5, 7), QStringLiteral("Saldo Bs"));
        QCOMPARE(filas_texto(h, 8, 5), filas);
    }

    // A month's figures to the bit from days of several lines: a large debit, a Null one, a
    // negative credit; a line without an account counts for no account. (Its entries, of a year no
    // other case reads, are taken away after it.)
    void mayor_por_mes_lineas_raras() {
        const QDate dia(2027, 6, 3);
        const int a = asentar(dia, {{QStringLiteral("1101"), 1234567.5, 0}, {QStringLiteral("4101"), 0, 1234567.5}});
        const int b = asentar(dia.addDays(1), {{QStringLiteral("110101"), 0.25, 0}, {QStringLiteral("4101"), 0, 0.25}});
        sql(QStringLiteral("INSERT INTO ren_asiento (das_id, das_cc_asi, das_descripcion, das_debe, das_haber, das_fecha) VALUES "
                           "(?, NULL, 'sin cuenta', 5, 7, ?), (?, '1101', 'nula', NULL, -12.25, ?), (?, '110101', 'otra', 0.5, 0, ?)"),
            {a, dia, a, dia, b, dia.addDays(1)});
        OpcionesMayorMensual o;
        o.desde = QDate(2027, 6, 1);
        o.hasta = QDate(2027, 6, 30);
        o.conversion.simbolo = QStringLiteral("Bs");
        for (const char* cuenta : {"11", "1101"}) {
            o.cuenta = QString::fromLatin1(cuenta);
            Hoja h;
            QCOMPARE(generar_mayor_mensual(conexion(), h, o), 1);
            QCOMPARE(h.texto(4, 8), QStringLiteral("VIENEN...."));
            const double vienen = h.numero(5, 8);
            QCOMPARE(h.texto(1, 9), QStringLiteral("06/2027"));
            const double debe = o.cuenta == QLatin1String("11") ? 1234567.5 + 0.75 : 1234567.5;
            QCOMPARE(h.numero(3, 9), debe);
            QCOMPARE(h.numero(4, 9), -12.25);
            QCOMPARE(h.numero(5, 9), vienen + (debe + 12.25));
            QCOMPARE(h.texto(4, 10), QStringLiteral("VAN...."));
        }
        sql(QStringLiteral("DELETE FROM ren_asiento WHERE das_id IN (?, ?)"), {a, b});
        sql(QStringLiteral("DELETE FROM enc_asiento WHERE as_id IN (?, ?)"), {a, b});
    }

    // The window: by level ("Terceros") the summary with its level totals under the general
    // ledger's title; without a level only a warning; by month the account box empties.
    void ventana_mayor_general() {
        auto* f = qobject_cast<FrmMayorGeneral*>(formulario(QStringLiteral("FrmMayorGeneral")));
        QVERIFY(f);
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->DTPHasta->setDate(QDate(2025, 3, 31));
        f->chkTerceros->setChecked(true);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un Nivel"));
        f->construir();
        guion().verificar();
        f->txtNivel->setCurrentIndex(3);  // codes of four characters
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QVERIFY(f->hoja().texto(2, 4).startsWith(QStringLiteral("MAYOR GENERAL Desde 01/03/2025")));
        int total = 0;
        for (int r = 8; r <= f->hoja().filas(); ++r)
            if (f->hoja().texto(1, r) == QStringLiteral("Total 1 ACTIVO")) total = r;
        QVERIFY(total > 0);
        QCOMPARE(f->hoja().numero(7, total), 250.0);  // 1101 and 110101 before March and in it
        QCOMPARE(f->hoja().texto(8, 8), QStringLiteral("0"));  // the hidden movement flag
        QCOMPARE(f->hoja().texto(3, 10), QStringLiteral("1101 Caja"));
        QCOMPARE(f->hoja().texto(8, 10), QStringLiteral("-1"));
        // A summary account of the chosen level shows its figures and keeps its own flag.
        f->txtNivel->setCurrentIndex(2);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->hoja().texto(2, 9), QStringLiteral("11 ACTIVO CIRCULANTE"));
        QCOMPARE(f->hoja().numero(6, 9), 250.0);
        QCOMPARE(f->hoja().texto(7, 9), QStringLiteral("0"));
        QVERIFY(f->findChild<QPushButton*>(QStringLiteral("cmdDesde")));
        QVERIFY(f->findChild<QPushButton*>(QStringLiteral("cmdHasta")));

        f->chkTerceros->setChecked(false);
        f->txtCodDesde->setText(QStringLiteral("1101"));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->hoja().texto(1, 6), QStringLiteral("1101"));
        QVERIFY(f->txtCodDesde->text().isEmpty());

        // F5: a refused level leaves the focus where it was, a report takes it to the sheet; a
        // request that cannot be recorded says nothing. The currency list has no label.
        for (QLabel* l : f->findChildren<QLabel*>()) QVERIFY(l->text() != QLatin1String("Moneda"));
        f->show();
        f->activateWindow();
        QApplication::setActiveWindow(f);
        f->txtNivel->setFocus();
        f->chkTerceros->setChecked(true);
        f->txtNivel->setCurrentIndex(0);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un Nivel"));
        f->VerReporte();
        guion().verificar();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->txtNivel));
        f->chkTerceros->setChecked(false);
        f->txtCodDesde->setText(QStringLiteral("1101"));
        crear_disparador_falla(conexion(), QStringLiteral("auditoria_fuera"), QStringLiteral("INSERT"), QStringLiteral("trab_auditoria"));
        f->VerReporte();
        sql(QStringLiteral("DROP TRIGGER auditoria_fuera"));
        QCOMPARE(f->hoja().texto(1, 6), QStringLiteral("1101"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->fpReporte));
        delete f;
    }

    // The chart listing: indentation by code length, nature, statement and kind; balances to
    // date only when asked (every code below a summary account).
    void plan_de_cuentas() {
        Hoja h;
        // the heading the window writes at opening, which every fill keeps
        const QString titulo = QStringLiteral("PLAN DE CUENTAS AL 30/12/2025");
        preparar_encabezado_reporte(h, titulo, 1, false, 1, 1, 2, 3, false, 2);
        QCOMPARE(generar_listado_plan_cuentas(conexion(), h, true, QDate(2025, 12, 31)), 13);
        QCOMPARE(h.texto(1, 4), titulo);
        QCOMPARE(filas_texto(h, 7, 5).mid(0, 3), (QStringList{"1 ACTIVO|Debe|Balance General|Cuenta Principal|249.70",
                                                                "  11 ACTIVO CIRCULANTE|Debe|Balance General|Cuenta Principal|249.70",
                                                                "    1101 Caja|Debe|Balance General|Cuenta Movimiento|249.70"}));
        QCOMPARE(h.texto(1, 10), QStringLiteral("      110101 Caja Chica"));
        QCOMPARE(h.texto(2, 11), QStringLiteral("Haber"));  // "2 PASIVO" sorts after 110101
        QCOMPARE(h.texto(3, 15), QStringLiteral("Estado Resultado"));
        QVERIFY(h.estilo(1, 7).negrita);
        QVERIFY(!h.estilo(1, 9).negrita);
        generar_listado_plan_cuentas(conexion(), h, false, QDate(2025, 12, 31));
        QCOMPARE(h.numero(5, 7), 0.0);
        QCOMPARE(h.texto(1, 4), titulo);
        QCOMPARE(h.filas(), 19);

        auto* f = qobject_cast<FrmRPC*>(formulario(QStringLiteral("FrmRPC")));
        QVERIFY(f);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea agregarle saldo a las cuentas?"));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        guion().verificar();
        QCOMPARE(f->hoja().texto(1, 7), QStringLiteral("1 ACTIVO"));
        QVERIFY(f->hoja().texto(1, 4).startsWith(QStringLiteral("PLAN DE CUENTAS AL ")));
        delete f;
    }
};

MORVEL_TEST_DB(PruebaEstadosFinancieros)
#include "prueba_estados_financieros.moc"
