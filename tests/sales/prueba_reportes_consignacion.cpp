#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/formularios.h"
#include "sales/frm_rep_pne.h"
#include "sales/reportes_consignacion.h"
#include "tests/sales/datos_consignacion.h"
#include "tests/support/celdas_prueba.h"
#include "tests/support/morvel_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

using namespace morvel;
using namespace morvel::prueba;
using namespace morvel::prueba::ventas;

namespace {

// The first row from `desde` whose column `c` reads `texto`; 0 when none.
int fila_con(const Hoja& h, int c, const QString& texto, int desde = 1) {
    for (int f = desde; f <= h.filas(); ++f)
        if (h.texto(c, f) == texto) return f;
    return 0;
}

FiltrosConsignacion al_corte() {
    FiltrosConsignacion f;
    f.desde = kHoyNE.addYears(-1);
    f.hasta = kHoyNE;
    return f;
}

}  // namespace

class PruebaReportesConsignacion : public QObject {
    Q_OBJECT
private slots:
    void init() {
        guion().reiniciar();
        empresa_ = std::make_unique<EmpresaPrueba>(Esquema::Iniciada);
        preparar_empresa();
        base_consignacion();
    }
    void cleanup() {
        guion().verificar();
        empresa_.reset();
    }

    // Receivables at the cut-off date: payments and non-fiscal credit notes up to it; the due
    // date on the cut-off date is overdue with 0 days; ageing bands at their edges.
    void cuentas_por_cobrar_y_antiguedad() {
        const QDate c = kHoyNE;
        // Notes of V-1 due d days before the cut-off date, each with a balance of 2^i dollars.
        const int dias[] = {-5, 0, 1, 7, 8, 15, 16, 30, 31, 45, 46};
        for (int i = 0; i < 11; ++i) {
            documento("NE", 100 + i, 0, "PENDIENTE", {}, 0, {}, 0, "1", c.addDays(-60), c.addDays(-dias[i]));
            linea_dolar("NE", 100 + i, "A", 1, double(1 << i));
        }
        // V-2: paid off at the cut-off date (payment + credit note), one paid after it, one
        // with the price in bolívares and a discount, one issued before the period.
        documento("NE", 1, 0, "PENDIENTE", {}, 0, {}, 0, "2", c.addDays(-10), c.addDays(-10));
        linea_dolar("NE", 1, "A", 10, 3);
        abono("NE", 1, 20, c);
        documento("DN", 1, -10, "PENDIENTE", "NE", 1, {}, 0, "2", c);
        documento("NE", 2, 0, "PENDIENTE", {}, 0, {}, 0, "2", c.addDays(-10), c.addDays(1));
        linea_dolar("NE", 2, "A", 10, 3);
        abono("NE", 2, 30, c.addDays(1));
        documento("NE", 3, 0, "PENDIENTE", {}, 0, {}, 0, "2", c.addDays(-10), c);
        linea_dolar("NE", 3, "A", 2, 0, 50);
        conexion().ejecutar("UPDATE renventa SET dcto = 10 WHERE tipo_doc = 'NE' AND numero = 3");
        documento("NE", 4, 0, "PENDIENTE", {}, 0, {}, 0, "2", c.addYears(-2), c);
        linea_dolar("NE", 4, "A", 1, 7);

        Hoja h;
        FiltrosConsignacion f = al_corte();
        f.cliente_tipo = "V", f.cliente_codigo = "2", f.cliente_nombre = "Abasto Dos";
        reporte_cxc_al(conexion(), h, f);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Cuentas por cobrar al 31/03/2031"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("Abasto Dos"));
        QCOMPARE(fila_con(h, 1, "1"), 0);
        const int f2 = fila_con(h, 1, "2"), f3 = fila_con(h, 1, "3");
        QVERIFY(f2 > 0 && f3 > 0);
        QCOMPARE(h.numero(8, f2), 0.0);
        QCOMPARE(h.numero(10, f2), 30.0);
        QCOMPARE(h.numero(6, f2), -1.0);
        QCOMPARE(h.numero(7, f3), 90.0);  // 2 x 50 less 10 %
        QCOMPARE(h.numero(6, f3), 0.0);
        // the days overdue are whole numbers on the sheet and in the exported workbook; the
        // amounts take the sheet's two decimals
        QCOMPARE(celdas_exportadas(h, {{6, f2}, {6, f3}, {7, f3}}),
                 (QStringList{QStringLiteral("F%1 0 -1 -1").arg(f2), QStringLiteral("F%1 0 0 0").arg(f3),
                              QStringLiteral("G%1 #,##0.00 90 90.00").arg(f3)}));
        QCOMPARE(h.texto(4, h.filas()), QStringLiteral("Totales"));
        QCOMPARE(h.numero(10, h.filas()), 120.0);
        f.filtro = 1;  // "Vencidos": due on or before the cut-off date
        reporte_cxc_al(conexion(), h, f);
        QCOMPARE(fila_con(h, 1, "2"), 0);
        QVERIFY(fila_con(h, 1, "3") > 0);
        f.filtro = 2;  // "Por Vencer"
        reporte_cxc_al(conexion(), h, f);
        QVERIFY(fila_con(h, 1, "2") > 0);
        QCOMPARE(fila_con(h, 1, "3"), 0);

        // Ageing: bands 3..8 of the balances of V-1 by days past due.
        const struct {
            int dias, columna;
        } bandas[] = {{-5, 3}, {0, 3}, {1, 4}, {7, 4}, {8, 5}, {15, 5}, {16, 6}, {30, 6}, {31, 7}, {45, 7}, {46, 8}};
        for (const auto& b : bandas) QCOMPARE(columna_antiguedad(b.dias), b.columna);
        reporte_cxc_proyectado(conexion(), h, al_corte());
        const int v1 = fila_con(h, 1, "V 1");
        QVERIFY(v1 > 0);
        const double esperado[] = {1 + 2, 4 + 8, 16 + 32, 64 + 128, 256 + 512, 1024, 2047};
        for (int i = 0; i < 7; ++i) QCOMPARE(h.numero(3 + i, v1), esperado[i]);
        QCOMPARE(h.texto(2, h.filas()), QStringLiteral("TOTALES"));
        QCOMPARE(h.numero(9, h.filas()), 2047.0 + 30 + 90 + 7);  // no lower date bound here
        QVERIFY(h.estilo(9, h.filas()).negrita);
    }

    // Receivables summary by client and by seller, dispatches, consignment documents and the
    // sellers' report: group totals, grand totals, credit notes reducing the sums.
    void resumenes_y_totales() {
        conexion().ejecutar("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor) VALUES (7, 'Rosa', 'Díaz', -1)");
        nota_con_movimientos();
        conexion().ejecutar("UPDATE encventa SET vendedor = 7");
        documento("NE", 2, 0, "PENDIENTE", {}, 0, {}, 0, "2");
        linea_dolar("NE", 2, "B", 10, 1);
        FiltrosConsignacion f = al_corte();
        Hoja h;
        // Open documents only: the note of V-2 is listed until it is paid off.
        reporte_resumen_cxc(conexion(), h, f, false);
        QVERIFY(fila_con(h, 1, "V 2 Abasto Dos", 7) > 0);
        abono("NE", 2, 10);
        reporte_resumen_cxc(conexion(), h, f, false);
        QCOMPARE(fila_con(h, 1, "V 2 Abasto Dos", 7), 0);
        // NE 1 stays open: its annulled credit note of 100 takes nothing off it.
        QVERIFY(fila_con(h, 3, "NE", 7) > 0);
        QVERIFY(procesados(conexion()).contains(1));
        f.todos = true;
        reporte_resumen_cxc(conexion(), h, f, false);
        // V-1: NE 1 after the return of 2 A (48 - 4), paid 10; the return note itself (4) and
        // the discount note, which reduces the sums.
        const int ne1 = fila_con(h, 3, "NE", 7);
        QCOMPARE(h.numero(8, ne1), 44.0);
        QCOMPARE(h.numero(9, ne1), 10.0);
        const int dn = fila_con(h, 3, "DN", 7);
        QCOMPARE(h.numero(8, dn), -3.0);
        const int t1 = fila_con(h, 7, "Totales", 7);
        QCOMPARE(h.numero(8, t1), 44.0 + 4 - 3);
        const int resumen = fila_con(h, 7, "Resumen", 7);
        QCOMPARE(h.numero(8, resumen), 44.0 + 4 - 3 + 10);
        QCOMPARE(h.numero(10, resumen), 55.0 - 20);
        reporte_resumen_cxc(conexion(), h, f, true);  // by seller: the note of V-2 has no seller
        QVERIFY(fila_con(h, 1, "7 Rosa Díaz", 7) > 0);
        QCOMPARE(fila_con(h, 1, "V 2", 7), 0);

        // Dispatches: the total row adds the lines above it; the summary block repeats it.
        f.todos = true;
        reporte_resumen_despachos(conexion(), h, f);
        int fne = 0;
        for (int r = 8; r <= h.filas() && !fne; ++r)
            if (h.texto(1, r) == "1" && h.numero(6, r) == 48.0) fne = r;
        QVERIFY(fne > 0);
        QCOMPARE(celdas_exportadas(h, {{1, fne}}), QStringList{QStringLiteral("A%1 0 1 1").arg(fne)});
        QCOMPARE(h.numero(5, fne), 19.0);
        QCOMPARE(h.numero(8, fne), 10.0);
        QCOMPARE(h.numero(9, fne), 38.0);
        const int total = fila_con(h, 4, "Total Ventas $") - 3;
        QVERIFY(h.es_formula(6, total));
        double suma = 0;
        for (int r = 8; r < total; ++r) suma += h.numero(6, r);
        QCOMPARE(h.numero(6, total), suma);
        QCOMPARE(h.numero(5, fila_con(h, 4, "Total Ventas $")), suma);

        // Consignment documents: pending goods in dollars and bolívares, paid, balance.
        f.tasa = 36.5;
        reporte_documentos_consignacion(conexion(), h, f);
        const int linea_b = fila_con(h, 1, "B", 6);
        QCOMPARE(h.numero(5, linea_b), 4.0);
        QCOMPARE(h.numero(9, linea_b), 4 * 4 * 36.5);
        const int tot = fila_con(h, 3, "Totales", linea_b);
        QCOMPARE(h.numero(7, tot), 22.0);
        QCOMPARE(h.numero(9, tot), 22 * 36.5);
        QCOMPARE(h.numero(7, tot + 1), 13.0);
        QCOMPARE(h.numero(7, tot + 2), 22 * 36.5 - 13);

        // Sellers: identical payments are each listed and counted; the discount note counts.
        reporte_vendedores_consignacion(conexion(), h, ReporteVendedores::Cobranza, kHoyNE.addDays(-1), kHoyNE, 0, {});
        const int grupo = fila_con(h, 1, "7 Rosa Díaz");
        QVERIFY(grupo > 0);
        // Both payments of 5, the discount note as stored (-3), the return note (4) and the annulled
        // note (stored 100), listed at 0 as it counts: the total is the sum of the column.
        QList<double> notas;
        const int total_grupo = fila_con(h, 8, "Total ", grupo);
        double columna = 0;
        for (int r = grupo + 1; r < total_grupo; ++r) {
            columna += h.numero(9, r);
            if (h.texto(1, r) == QLatin1String("NC")) notas << h.numero(9, r);
        }
        std::sort(notas.begin(), notas.end());
        QCOMPARE(notas, (QList<double>{-3.0, 0.0, 4.0}));
        QCOMPARE(h.numero(9, total_grupo), 5 + 5 - 3 + 4.0);
        QCOMPARE(columna, h.numero(9, total_grupo));
        reporte_vendedores_consignacion(conexion(), h, ReporteVendedores::Ventas, kHoyNE.addDays(-1), kHoyNE, 7, "Rosa Díaz");
        QVERIFY(h.texto(1, 4).endsWith(QStringLiteral("Vendedor: Rosa Díaz")));
        QCOMPARE(h.numero(6, fila_con(h, 1, "NE")), 48.0);
        const int ne = fila_con(h, 1, "NE");
        QCOMPARE(celdas_exportadas(h, {{2, ne}}), QStringList{QStringLiteral("B%1 0 %2 %2").arg(ne).arg(h.texto(2, ne))});
        QVERIFY(!h.texto(2, ne).contains(QLatin1Char('.')));
    }

    // A consignment document is listed when it has a dollar-priced line (of the warehouse asked),
    // and then with every line it has, in line order: one without a price or of another
    // warehouse too.
    void documentos_con_todas_sus_lineas() {
        conexion().ejecutar("INSERT INTO alm_art (desc_alm) VALUES ('Uno'), ('Dos')");
        Recordset rs;
        rs.abrir(conexion(), "SELECT MIN(id_alm), MAX(id_alm) FROM alm_art WHERE desc_alm IN ('Uno', 'Dos')");
        const int uno = rs.campo(0).toInt(), dos = rs.campo(1).toInt();
        rs.cerrar();
        documento("NE", 5, 0);
        linea_dolar("NE", 5, "B", 5, 0, 0, dos);
        linea_dolar("NE", 5, "A", 10, 2, 0, uno);
        documento("NE", 6, 0);
        linea_dolar("NE", 6, "A", 3, 0);
        documento("NE", 7, 0);
        linea_dolar("NE", 7, "B", 4, 1, 0, dos);
        documento("NE", 8, 0);  // a negative dollar price is none
        linea_dolar("NE", 8, "A", 2, -3, 0, uno);
        FiltrosConsignacion f = al_corte();
        f.tasa = 2;
        const auto lineas = [](const Hoja& h, const QString& documento) {
            QStringList l;
            for (int r = 1; r <= h.filas(); ++r)
                if (h.texto(3, r) == documento) l << h.texto(1, r) + "|" + QString::number(h.numero(5, r)) + "|" + QString::number(h.numero(9, r));
            return l;
        };
        Hoja h;
        reporte_documentos_consignacion(conexion(), h, f);
        QCOMPARE(lineas(h, "NE 5"), (QStringList{"B|5|0", "A|10|40"}));
        QCOMPARE(lineas(h, "NE 6"), QStringList{});
        QCOMPARE(lineas(h, "NE 7"), QStringList{"B|4|8"});
        QCOMPARE(lineas(h, "NE 8"), QStringList{});
        f.almacen = uno;
        reporte_documentos_consignacion(conexion(), h, f);
        QCOMPARE(lineas(h, "NE 5"), (QStringList{"B|5|0", "A|10|40"}));
        QCOMPARE(lineas(h, "NE 7"), QStringList{});
        QCOMPARE(lineas(h, "NE 8"), QStringList{});
    }

    // Every document repeats the rows of the first one as they look there: its heading (label in
    // bold), the titles bold, shaded and outlined, the lines in size 10 with their amounts in the
    // amounts' format (one beyond the cells' limit held at it), the totals in bold.
    void documentos_con_las_mismas_filas() {
        documento("NE", 5, 0);
        linea_dolar("NE", 5, "A", 10, 2);
        linea_dolar("NE", 5, "B", 1, 3);
        documento("NE", 6, 0, "PENDIENTE", {}, 0, {}, 0, "2");
        linea_dolar("NE", 6, "B", 1e9, 1e5);
        linea_dolar("NE", 6, "A", 2, 1);
        FiltrosConsignacion f = al_corte();
        f.tasa = 2;
        Hoja h;
        reporte_documentos_consignacion(conexion(), h, f);
        const int d1 = fila_con(h, 1, "Cliente"), d2 = fila_con(h, 1, "Cliente", d1 + 1);
        QVERIFY(d1 > 0 && d2 > d1);
        QCOMPARE(h.texto(2, d2), QStringLiteral("Abasto Dos"));
        // from "Cliente" down to "Saldo": 3 heading rows, the titles, 2 lines, 3 totals
        QCOMPARE(h.texto(5, d2 + 8), QStringLiteral("Saldo"));
        for (int k = 0; k <= 8; ++k)
            for (int c = 1; c <= 9; ++c) QVERIFY2(h.estilo(c, d2 + k) == h.estilo(c, d1 + k), qPrintable(nombre_celda(c, d2 + k)));
        QVERIFY(h.estilo(1, d2 + 2).negrita);
        QVERIFY(!h.estilo(2, d2 + 2).negrita);
        const int titulos = d2 + 3, linea = d2 + 4;
        QCOMPARE(h.texto(4, titulos), QStringLiteral("Cantidad"));
        for (int c = 1; c <= 9; ++c) {
            const EstiloCelda& e = h.estilo(c, titulos);
            QVERIFY(e.negrita);
            QCOMPARE(e.color_fondo, QColor(0xE3, 0xE3, 0xE3));
            QCOMPARE(e.arriba.estilo, EstiloBorde::Fino);
            QCOMPARE(e.abajo.estilo, EstiloBorde::Fino);
            QCOMPARE(e.alineacion_h, c >= 4 ? AlineacionH::Derecha : AlineacionH::General);
            QCOMPARE(h.estilo(c, linea).tamano, 10.0);
            QCOMPARE(h.estilo(c, linea).alineacion_v, AlineacionV::Centro);
            QCOMPARE(h.estilo(c, linea).formato, c >= 4 ? QStringLiteral("#,##0.00") : QString());
            QVERIFY(h.estilo(c, d2 + 6).negrita);
        }
        QCOMPARE(h.estilo(1, titulos).izquierda.estilo, EstiloBorde::Fino);
        QCOMPARE(h.estilo(9, titulos).derecha.estilo, EstiloBorde::Fino);
        QCOMPARE(h.estilo(2, titulos).izquierda.estilo, EstiloBorde::Ninguno);
        QCOMPARE((QStringList{h.texto(1, linea), h.texto(3, linea)}), (QStringList{"B", "NE 6"}));
        QCOMPARE(h.numero(5, linea), 1e9);
        QCOMPARE(h.numero(6, linea), 1e5);
        for (int c : {7, 9}) QCOMPARE(h.numero(c, linea), 9999999999999.99);
        QCOMPARE(h.numero(7, linea + 1), 2.0);
        QCOMPARE(h.texto(3, d2 + 6), QStringLiteral("Totales"));
        QCOMPARE(h.numero(5, d2 + 6), 1e9 + 2);
        QCOMPARE(h.numero(7, d2 + 6), 9999999999999.99);
    }

    // The window picks the report and its sub-filter, and keeps the rate for the next run.
    void ventana_de_reportes() {
        nota_con_movimientos();
        // the cities follow the user's choice of a state, not the window's own fill of the states
        conexion().ejecutar("INSERT INTO estado (est_des) VALUES ('Estado Prueba')");
        const int edo = valor("SELECT MAX(est_id) FROM estado").toInt();
        conexion().ejecutar("INSERT INTO ciudad (ciu_des, ciu_edo) VALUES ('Ciudad Prueba', ?)", {edo});
        FrmRepPNE f;
        QCOMPARE(f.cmbciu->count(), 0);
        const int i = f.cmbEdo->findData(edo);
        QVERIFY(i > 0);
        f.cmbEdo->setCurrentIndex(i - 1);
        QCOMPARE(f.cmbciu->count(), 0);
        QTest::keyClick(f.cmbEdo, Qt::Key_Down);
        QCOMPARE(f.cmbEdo->currentIndex(), i);
        QCOMPARE(f.cmbciu->count(), 2);
        QCOMPARE(f.cmbciu->itemText(1), QStringLiteral("Ciudad Prueba"));
        // a failing read of the cities is told, and the list keeps only "(Seleccione)"
        conexion().ejecutar("ALTER TABLE ciudad RENAME TO ciudad_fuera");
        guion().esperar_mensaje("ciudad");
        QTest::keyClick(f.cmbEdo, Qt::Key_Up);
        guion().verificar();
        conexion().ejecutar("ALTER TABLE ciudad_fuera RENAME TO ciudad");
        QCOMPARE(f.cmbciu->count(), 1);
        QCOMPARE(f.cmbciu->itemText(0), QStringLiteral("(Seleccione)"));
        QStringList etiquetas;
        for (const QLabel* l : f.findChildren<QLabel*>()) etiquetas << l->text();
        QVERIFY(etiquetas.contains(QStringLiteral("Artículos:")));
        QVERIFY(f.cmbFiltro->isHidden());
        f.cmbGrupo->setCurrentIndex(6);
        QCOMPARE(f.cmbFiltro->count(), 4);
        f.cmbFiltro->setCurrentIndex(1);
        QVERIFY(!f.frmZonas->isHidden());
        f.cmbGrupo->setCurrentIndex(0);
        f.DTPDesde->setDate(kHoyNE);
        f.DTPHasta->setDate(kHoyNE);
        f.txtTasa->setText("10");
        QCOMPARE(f.construir(), ResultadoReporte::Hecho);
        QVERIFY(fila_con(f.hoja(), 3, "Total General") > 0);
        QCOMPARE(leer_ajuste("Corvina", "RepVta", "DolarRef").toString(), QStringLiteral("10"));
        f.cmbGrupo->setCurrentIndex(6);
        f.cmbFiltro->setCurrentIndex(0);
        QCOMPARE(f.construir(), ResultadoReporte::Hecho);
        QCOMPARE(f.hoja().numero(7, f.hoja().filas()), 48.0);  // NE 1 at its dollar prices

        // The client box: Enter on a code of one client fills its letter and name; a text of no
        // client opens the search, and leaving it without a choice keeps the text; an emptied
        // code empties the letter and leaves the name.
        f.txtCodigo->setText("2");
        QTest::keyClick(f.txtCodigo, Qt::Key_Return);
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("2"));
        QCOMPARE(f.txtTipo->text(), QStringLiteral("V"));
        QCOMPARE(f.lblNombre->text(), QStringLiteral("Abasto Dos"));
        registrar_formulario("FrmBusAsi", [] {
            auto* d = new QDialog;
            d->setObjectName("FrmBusAsi");
            return d;
        });
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        f.txtCodigo->setText("zzz");
        QTest::keyClick(f.txtCodigo, Qt::Key_Return);
        guion().verificar();
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("zzz"));
        f.txtCodigo->clear();
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f.txtCodigo, &salida);
        QVERIFY(f.txtTipo->text().isEmpty());
        QCOMPARE(f.lblNombre->text(), QStringLiteral("Abasto Dos"));

        FrmReporteVC v;
        // both windows name their period pickers (and the client's name) as their own
        const struct {
            const MarcoReporte* forma;
            std::vector<std::pair<QString, QWidget*>> nombres;
        } controles[] = {{&f, {{"DtpDesde", f.DTPDesde}, {"DtpHasta", f.DTPHasta}, {"Label1", f.lblNombre}}},
                         {&v, {{"DtpDesde", v.DTPDesde}, {"DtpHasta", v.DTPHasta}}}};
        for (const auto& k : controles) {
            for (const auto& [nombre, control] : k.nombres) QCOMPARE(k.forma->findChild<QWidget*>(nombre), control);
            for (const char* viejo : {"DTPDesde", "DTPHasta", "lblNombre"}) QVERIFY(!k.forma->findChild<QWidget*>(viejo));
        }
        v.DTPDesde->setDate(kHoyNE);
        v.DTPHasta->setDate(kHoyNE);
        QCOMPARE(v.construir(), ResultadoReporte::Hecho);
        QCOMPARE(v.hoja().texto(1, 4), QStringLiteral("Vendedores a Consignación Desde 31/03/2031"));
        QCOMPARE(v.hoja().numero(9, fila_con(v.hoja(), 8, "Total ")), 5 + 5 - 3 + 4.0);

        // A failed build: the consignment documents report says so in the critical box under the
        // warning title, the other reports of the window in the warning box, the sellers' report
        // in a plain box under the program's name.
        conexion().ejecutar("DROP TABLE abonone");
        const struct {
            MarcoReporte* ventana;
            int grupo;
            TipoMensaje caja;
            QString titulo;
        } fallas[] = {{&f, 0, TipoMensaje::Critico, sesion().titulo_advertencia},
                      {&f, 1, TipoMensaje::Advertencia, sesion().titulo_advertencia},
                      {&v, -1, TipoMensaje::Sencillo, QCoreApplication::applicationName()}};
        for (const auto& falla : fallas) {
            if (falla.grupo >= 0) f.cmbGrupo->setCurrentIndex(falla.grupo);
            guion().esperar_mensaje();
            QCOMPARE(falla.ventana->construir(), ResultadoReporte::Fallido);
            QVERIFY(!guion().cajas().isEmpty());
            QCOMPARE(guion().cajas().last().tipo, falla.caja);
            QCOMPARE(guion().cajas().last().titulo, falla.titulo);
            QVERIFY(guion().cajas().last().texto.contains("abonone", Qt::CaseInsensitive));
            guion().verificar();
        }
    }

private:
    std::unique_ptr<EmpresaPrueba> empresa_;
};

MORVEL_TEST_DB(PruebaReportesConsignacion)
#include "prueba_reportes_consignacion.moc"
