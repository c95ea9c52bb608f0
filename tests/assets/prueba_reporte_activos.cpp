// The fixed-asset report: depreciated and pending per asset in the detailed and the summarised
// layout (the text "NULL" in nro_asi depreciated in the one, pending by posted state in the other),
// assets without figures left out.
#include "assets/frm_rep_activos.h"
#include "assets/reporte_activos.h"
#include "core/db/suma_columna.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/valores.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/morvel_test.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

namespace {

// The first row at or after `desde` whose cell in column `col` reads `texto`; 0 when none.
int fila_con(const Hoja& h, int col, const QString& t, int desde = 1) {
    for (int f = desde; f <= h.filas(); ++f)
        if (h.texto(col, f) == t) return f;
    return 0;
}

}  // namespace

class PruebaReporteActivos : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sql(QStringLiteral("INSERT INTO grupo_activo_fijo (act_Des) VALUES ('EQUIPOS')"));
        for (const char* c : {"A1", "A2"})
            sql(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, af_periodo, af_fecha, foto, af_adqui) "
                               "VALUES (1, ?, 'Torno', 'Mensual', '2024-01-31', '', '2024-01-31')"),
                {QString::fromLatin1(c)});
        const std::pair<QDate, QVariant> cuotas[] = {{QDate(2024, 1, 31), QStringLiteral("20240131-0001")},
                                                     {QDate(2024, 2, 29), QStringLiteral("NULL")},
                                                     {QDate(2024, 3, 31), QVariant()},
                                                     {QDate(2024, 4, 30), QStringLiteral("**no contabilizar**")}};
        for (const auto& [f, asiento] : cuotas)
            sql(QStringLiteral("INSERT INTO activo_fijo_dep (afd_gaf, afd_art, afd_fecha, afd_monto, nro_asi) VALUES (1, 'A1', ?, 100, ?)"),
                {QDateTime(f, QTime(0, 0)), asiento});
    }
    void cleanupTestCase() { empresa_.reset(); }

    void detallado() {
        Hoja h;
        FiltroReporteActivos f;
        f.titulo = QStringLiteral("ACTIVOS FIJOS AL 30/04/2024");
        generar_reporte_activos_detallado(conexion(), h, f);
        const int total = fila_con(h, 3, QStringLiteral("Total "));
        QVERIFY(total > 0);
        // Any value in nro_asi counts as depreciated, the marker and the text "NULL" too; only a
        // null one is pending.
        QCOMPARE(h.numero(4, total), 400.0);
        QCOMPARE(h.numero(4, total + 1), 300.0);
        QCOMPARE(h.numero(4, total + 2), 100.0);
        QVERIFY(fila_con(h, 2, QStringLiteral("RESUMEN GENERAL")) > 0);
        // A2 has no instalments: left out unless "Todos".
        QCOMPARE(fila_con(h, 1, QStringLiteral("          A2 TORNO MENSUAL 31/01/2024")), 0);
        f.todos = true;
        generar_reporte_activos_detallado(conexion(), h, f);
        QVERIFY(fila_con(h, 1, QStringLiteral("          A2 TORNO MENSUAL 31/01/2024")) > 0);
        // "Solo Depreciado" hides the pending rows and keeps their amounts.
        f.todos = false;
        f.solo_depreciado = true;
        f.desde = QDate(2024, 3, 1);
        generar_reporte_activos_detallado(conexion(), h, f);
        const int t2 = fila_con(h, 3, QStringLiteral("Total "));
        QCOMPARE(h.numero(4, t2), 200.0);
        QCOMPARE(h.numero(4, t2 + 2), 100.0);
        QCOMPARE(h.texto(5, t2 - 1), QStringLiteral("**no contabilizar**"));
        QCOMPARE(h.texto(3, t2 - 2), QStringLiteral("Fecha"));  // no row for the pending March instalment
        f.desde.reset();  // the text "NULL" is no blank: its row stays
        generar_reporte_activos_detallado(conexion(), h, f);
        const int t3 = fila_con(h, 3, QStringLiteral("Total "));
        QCOMPARE((QStringList{h.texto(5, t3 - 3), h.texto(5, t3 - 2), h.texto(5, t3 - 1)}),
                 (QStringList{"20240131-0001", "NULL", "**no contabilizar**"}));
    }

    void resumido_data() {
        QTest::addColumn<bool>("contabilizado");
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QList<double>>("cifras");  // costo, meses dep., tot. dep., meses pen., tot. pen.
        QTest::newRow("por estado") << true << QDate() << QDate() << QList<double>{400, 2, 200, 2, 200};
        QTest::newRow("estado en el periodo") << true << QDate(2024, 2, 1) << QDate(2024, 3, 31) << QList<double>{400, 0, 0, 2, 200};
        QTest::newRow("corte por fechas") << false << QDate(2024, 2, 1) << QDate(2024, 3, 31) << QList<double>{400, 2, 200, 1, 100};
        QTest::newRow("solo desde") << false << QDate(2024, 2, 29) << QDate() << QList<double>{400, 2, 200, 2, 200};
    }
    void resumido() {
        QFETCH(bool, contabilizado);
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QList<double>, cifras);
        Hoja h;
        FiltroReporteActivos f;
        f.contabilizado = contabilizado;
        if (desde.isValid()) f.desde = desde;
        if (hasta.isValid()) f.hasta = hasta;
        generar_reporte_activos_resumido(conexion(), h, f);
        const int fila = fila_con(h, 1, QStringLiteral("A1"));
        QVERIFY(fila > 0);
        QCOMPARE((QList<double>{h.numero(4, fila), h.numero(6, fila), h.numero(7, fila), h.numero(8, fila), h.numero(9, fila)}), cifras);
        QCOMPARE(fila_con(h, 1, QStringLiteral("A2")), 0);
        const int general = fila_con(h, 1, QStringLiteral("TOTAL GENERAL"));
        QCOMPARE(general, fila_con(h, 1, QStringLiteral("TOTAL EQUIPOS")) + 2);
        QCOMPARE(h.numero(7, general), cifras[2]);
        QCOMPARE(h.numero(9, general), cifras[4]);
    }

    // One code in two groups, and a group listed alone: each group's layout lists its own asset
    // with its own instalments, in both layouts.
    void un_codigo_en_dos_grupos() {
        sql(QStringLiteral("INSERT INTO grupo_activo_fijo (act_Des) VALUES ('VEHICULOS')"));
        const int grupo = valor(QStringLiteral("SELECT MAX(act_id) FROM grupo_activo_fijo")).toInt();
        sql(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, af_periodo, af_fecha, foto, af_adqui) "
                           "VALUES (?, 'A1', 'Camion', 'Mensual', '2024-02-29', '', '2024-02-29')"),
            {grupo});
        for (const QDate& d : {QDate(2024, 3, 31), QDate(2024, 2, 29)})
            sql(QStringLiteral("INSERT INTO activo_fijo_dep (afd_gaf, afd_art, afd_fecha, afd_monto, nro_asi) VALUES (?, 'A1', ?, ?, NULL)"),
                {grupo, QDateTime(d, QTime(0, 0)), d.month() * 10.0});
        for (const int listado : {-1, grupo}) {
            FiltroReporteActivos f;
            f.grupo = listado;
            Hoja h;
            generar_reporte_activos_detallado(conexion(), h, f);
            const int equipos = fila_con(h, 1, QStringLiteral("          A1 TORNO MENSUAL 31/01/2024"));
            const int camion = fila_con(h, 1, QStringLiteral("          A1 CAMION MENSUAL 29/02/2024"));
            QCOMPARE(equipos > 0, listado < 0);
            QVERIFY(camion > equipos);
            // the truck's instalments by date, and its own totals
            QCOMPARE(h.texto(3, camion + 2), QStringLiteral("Fecha"));
            QCOMPARE(h.numero(4, camion + 3), 20.0);
            QCOMPARE(h.numero(4, camion + 4), 30.0);
            QCOMPARE(h.texto(3, camion + 5), QStringLiteral("Total "));
            QCOMPARE(h.numero(4, camion + 5), 50.0);
            QCOMPARE(h.numero(4, camion + 7), 50.0);
            if (equipos > 0) QCOMPARE(h.numero(4, fila_con(h, 3, QStringLiteral("Total "), equipos)), 400.0);
            Hoja r;
            generar_reporte_activos_resumido(conexion(), r, f);
            const int total = fila_con(r, 1, QStringLiteral("TOTAL VEHICULOS"));
            QVERIFY(total > 0);
            QCOMPARE(r.texto(2, total - 1), QStringLiteral("Camion"));
            QCOMPARE(r.numero(4, total - 1), 50.0);
            QCOMPARE(r.numero(4, total), 50.0);
            QCOMPARE(fila_con(r, 1, QStringLiteral("TOTAL EQUIPOS")) > 0, listado < 0);
        }
        sql(QStringLiteral("DELETE FROM activo_fijo_dep WHERE afd_gaf = ?"), {grupo});
        sql(QStringLiteral("DELETE FROM activo_fijo WHERE af_gaf = ?"), {grupo});
        sql(QStringLiteral("DELETE FROM grupo_activo_fijo WHERE act_id = ?"), {grupo});
    }

    // Each asset's figures of the summary are the ones a grouped read of its group alone gives,
    // bit for bit: many inexact instalments (0.1, 0.2, 0.3) written out of date order, posted or
    // not, a code in other letters, assets in two groups and a group without assets; for every
    // group and for one, by posted state and by a period.
    void resumen_como_la_lectura_de_cada_grupo() {
        sql(QStringLiteral("INSERT INTO grupo_activo_fijo (act_Des) VALUES ('MOBILIARIO'), (NULL), ('VACIO')"));
        const int grupo = valor(QStringLiteral("SELECT MAX(act_id) FROM grupo_activo_fijo")).toInt() - 2;
        const QStringList codigos{QStringLiteral("M1"), QStringLiteral("Ñ-2"), QStringLiteral("A1")};
        for (int k = 0; k < 3; ++k)
            sql(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, af_periodo, af_fecha, foto, af_adqui) "
                               "VALUES (?, ?, NULL, 'Mensual', '2024-01-31', '', '2024-01-31')"),
                {grupo + k / 2, codigos[k]});
        for (int k = 0; k < 3; ++k)
            for (int q = 29; q >= 0; --q)
                sql(QStringLiteral("INSERT INTO activo_fijo_dep (afd_gaf, afd_art, afd_fecha, afd_monto, nro_asi) VALUES (?, ?, ?, ?, ?)"),
                    {grupo + k / 2, q % 2 && k == 0 ? QStringLiteral("m1") : codigos[k], QDateTime(QDate(2023, 1, 31).addMonths((q * 7) % 30), QTime(0, 0)),
                     0.1 * (1 + (q + k) % 3), q % 3 ? QVariant() : QVariant(QStringLiteral("X%1").arg(q))});
        const QString cuotas = conexion().es_sqlite() ? QStringLiteral("CROSS JOIN") : QStringLiteral("INNER JOIN");
        for (const bool contabilizado : {true, false})
            for (const int listado : {-1, grupo + 1}) {
                FiltroReporteActivos f;
                f.grupo = listado;
                f.contabilizado = contabilizado;
                QString dep = QStringLiteral("nro_asi IS NOT NULL AND nro_asi <> 'NULL'"), pen = QStringLiteral("nro_asi IS NULL OR nro_asi = 'NULL'");
                QVariantList v;
                if (!contabilizado) {
                    f.desde = QDate(2023, 6, 1);
                    f.hasta = QDate(2024, 3, 31);
                    dep = QStringLiteral("afd_fecha >= ? AND afd_fecha < ?");
                    pen = QStringLiteral("afd_fecha >= ?");
                    v = {*f.desde, QDate(2024, 4, 1), QDate(2024, 4, 1), *f.desde, QDate(2024, 4, 1), QDate(2024, 4, 1)};
                }
                Hoja h;
                generar_reporte_activos_resumido(conexion(), h, f);
                int filas = 0;
                QList<int> grupos{listado};
                if (listado < 0) {
                    grupos.clear();
                    Recordset rg;
                    rg.abrir(QStringLiteral("SELECT act_id FROM grupo_activo_fijo"));
                    for (; !rg.eof(); rg.siguiente()) grupos << a_entero(rg.campo(0));
                }
                for (const int g : grupos) {
                    Recordset rs;
                    rs.abrir(QStringLiteral("SELECT a.af_art, COUNT(CASE WHEN %1 THEN 1 END), COUNT(CASE WHEN %2 THEN 1 END), SUM(d.afd_monto), "
                                            "SUM(CASE WHEN %1 THEN d.afd_monto END), SUM(CASE WHEN %2 THEN d.afd_monto END) FROM activo_fijo a %3 "
                                            "activo_fijo_dep d ON d.afd_gaf = a.af_gaf AND d.afd_art = a.af_art WHERE a.af_gaf = ? GROUP BY a.af_art")
                                 .arg(dep, pen, cuotas),
                             QVariantList(v) << g);
                    const int titulo = fila_con(h, 1, QString::number(g) + QLatin1Char(' ') + valor(QStringLiteral("SELECT act_Des FROM grupo_activo_fijo WHERE act_id = ?"), {g}).toString());
                    QVERIFY(titulo > 0);
                    for (; !rs.eof(); rs.siguiente()) {
                        const int fila = fila_con(h, 1, rs.texto(QStringLiteral("af_art")), titulo);
                        QVERIFY(fila > titulo);
                        // cost, months and total depreciated, months and total pending (the sums at the
                        // instalments' five decimals, as the server hands them: 0.1 + 0.2 ... as 6, not
                        // 6.0000000000000009)
                        const double esperadas[] = {suma_de_columna(rs.campo(3)), a_doble(rs.campo(1)), suma_de_columna(rs.campo(4)),
                                                    a_doble(rs.campo(2)), suma_de_columna(rs.campo(5))};
                        const int columnas[] = {4, 6, 7, 8, 9};
                        for (int i = 0; i < 5; ++i)
                            if (esperadas[i] != h.numero(columnas[i], fila))
                                QFAIL(qPrintable(QStringLiteral("grupo %1 %2 columna %3: %4 en lugar de %5")
                                                     .arg(g)
                                                     .arg(rs.texto(QStringLiteral("af_art")))
                                                     .arg(columnas[i])
                                                     .arg(h.numero(columnas[i], fila), 0, 'g', 17)
                                                     .arg(esperadas[i], 0, 'g', 17)));
                        ++filas;
                    }
                }
                QCOMPARE(filas, listado < 0 ? 4 : 1);
            }
        sql(QStringLiteral("DELETE FROM activo_fijo_dep WHERE afd_gaf >= ?"), {grupo});
        sql(QStringLiteral("DELETE FROM activo_fijo WHERE af_gaf >= ?"), {grupo});
        sql(QStringLiteral("DELETE FROM grupo_activo_fijo WHERE act_id >= ?"), {grupo});
    }

    // The form: a group chosen lists its assets; each build writes its audit row with the two
    // lists' texts and fills the detailed layout of that group.
    void formulario() {
        FrmRepActivos frm;
        QCOMPARE(frm.cmbAct->count(), 1);
        frm.cmbGrupoAF->setCurrentIndex(frm.cmbGrupoAF->findText(QStringLiteral("EQUIPOS")));
        QCOMPARE(frm.cmbAct->count(), 3);
        frm.cmbAct->setCurrentIndex(frm.cmbAct->findText(QStringLiteral("A1 Torno")));
        const QString accion = QStringLiteral("Entró Activos Fijos EQUIPOS / A1 Torno");
        const int antes = valor(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {accion}).toInt();
        frm.VerReporte();
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"), {accion}).toInt(), antes + 1);
        QVERIFY(fila_con(frm.hoja(), 2, QStringLiteral("RESUMEN EQUIPOS")) > 0);
        QCOMPARE(fila_con(frm.hoja(), 2, QStringLiteral("RESUMEN GENERAL")), 0);
        QCOMPARE(fila_con(frm.hoja(), 1, QStringLiteral("          A2 TORNO MENSUAL 31/01/2024")), 0);

        // Both pickers open empty; given a date, the from-date offers the first of the month and
        // the to-date today.
        fijar_reloj(QDateTime(QDate(2026, 5, 20), QTime(9, 0)));
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        for (const auto& [picker, dia] : {std::pair{frm.DTPDesde, QDate(2026, 5, 1)}, std::pair{frm.DTPHasta, QDate(2026, 5, 20)}}) {
            QCOMPARE(picker->date(), picker->minimumDate());
            QCalendarWidget* c = picker->calendarWidget();
            QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
            QVERIFY(c->isVisible());
            QTest::keyClick(c->findChild<QAbstractItemView*>(), Qt::Key_Return);
            QCOMPARE(picker->date(), dia);
        }
        fijar_reloj(std::nullopt);
    }

    void decimales_y_titulo() {
        QCOMPARE(normalizar_decimales(QStringLiteral("x")), QStringLiteral("2"));
        QCOMPARE(normalizar_decimales(QStringLiteral("-3")), QStringLiteral("3"));
        QCOMPARE(normalizar_decimales(QStringLiteral("-2,5")), QStringLiteral("2,5"));
        QCOMPARE(normalizar_decimales(QStringLiteral("12")), QStringLiteral("10"));
        QCOMPARE(titulo_reporte_activos(QDate(2024, 1, 1), QDate(2024, 2, 1), QDate(2024, 5, 5)),
                 QStringLiteral("ACTIVOS FIJOS DESDE 01/01/2024 AL 01/02/2024"));
        QCOMPARE(titulo_reporte_activos({}, {}, QDate(2024, 5, 5)), QStringLiteral("ACTIVOS FIJOS AL 05/05/2024"));
    }
};

MORVEL_TEST_DB(PruebaReporteActivos)
#include "prueba_reporte_activos.moc"
