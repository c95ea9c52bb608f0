// Sales summary by document type: the summary, cash and credit rows with their withholdings, the
// collections by kind of movement of the documents issued in the period, the running collected
// total and the closing rows; credit notes subtract and annulled documents count nowhere.
#include "core/db/conexion.h"
#include "core/ui/formularios.h"
#include "core/hoja/hoja_vista.h"
#include "core/ui/marco_reporte.h"
#include "tests/support/vistas_prueba.h"
#include "reports/ventas/frm_res_vtas.h"
#include "reports/registro_reportes.h"
#include "reports/ventas/resumen_ventas.h"
#include "tests/reports/apoyo_ventas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QScopeGuard>

#include <cmath>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kMarzo(2025, 3, 1);

FiltrosResumenVentas marzo() {
    FiltrosResumenVentas f;
    f.desde = kMarzo;
    f.hasta = QDate(2025, 3, 31);
    return f;
}

// The sheet's rows from the first type on: each section title, and each amount row's title with
// its last column.
QStringList filas_resumen(const Hoja& h) {
    QStringList filas;
    for (int r = 6; r <= h.filas(); ++r) {
        if (!h.texto(1, r).isEmpty()) filas << h.texto(1, r);
        else if (!h.texto(2, r).isEmpty()) filas << h.texto(2, r) + QStringLiteral(" = ") + QString::number(h.numero(12, r), 'f', 2);
    }
    return filas;
}

}  // namespace

class PruebaResumenVentas : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        tipos_venta();
        Venta v;
        v.tipo_doc = QStringLiteral("X1");
        v.numero = 1;  // cash, IVA withheld
        v.emision = kMarzo.addDays(4);
        v.subtotal = 100, v.tiva = 16, v.total = 116, v.porc_ret_iva = 75, v.fecha_iva = v.emision;
        venta(v);
        v = Venta{};
        v.tipo_doc = QStringLiteral("X1");
        v.numero = 2;  // credit, ISLR withheld
        v.emision = kMarzo.addDays(9);
        v.vence = QDate(2025, 4, 10);
        v.subtotal = 150, v.texcenta = 50, v.tiva = 32, v.total = 232, v.total_islr = 4, v.fecha_islr = v.emision;
        venta(v);
        v = Venta{};
        v.tipo_doc = QStringLiteral("X2");
        v.numero = 3;  // a credit note stored positive
        v.emision = kMarzo.addDays(11);
        v.subtotal = 50, v.tiva = 8, v.total = 58;
        venta(v);
        v = Venta{};
        v.tipo_doc = QStringLiteral("X1");
        v.numero = 4;
        v.emision = kMarzo.addDays(14);
        v.subtotal = 1000, v.total = 1000, v.status = QStringLiteral("ANULADO");
        venta(v);
        v = Venta{};
        v.tipo_doc = QStringLiteral("X1");
        v.numero = 5;  // issued before the period
        v.emision = QDate(2025, 2, 20);
        v.subtotal = 50, v.total = 50;
        venta(v);
        v = Venta{};
        v.tipo_doc = QStringLiteral("X1");
        v.numero = 6;  // another user's
        v.emision = kMarzo.addDays(20);
        v.subtotal = 10, v.total = 10, v.usuario = QStringLiteral("luis");
        venta(v);
        cobro(1, kMarzo.addDays(4), QStringLiteral("X1"), 1, 116);
        cobro(2, QDate(2025, 4, 20), QStringLiteral("X1"), 2, 100, QStringLiteral("TR"), 5);  // paid after the period: counts
        cobro(3, kMarzo.addDays(2), QStringLiteral("X1"), 5, 50);                             // issued before: does not
        cobro(4, kMarzo.addDays(5), QStringLiteral("X1"), 4, 1000);                           // annulled: counts too
        sql(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, activo, alerta_inv) VALUES ('V', '9', 'luis', 'LU', -1, 0)"));
    }
    void cleanupTestCase() { empresa_.reset(); }

    void resumen_por_tipo() {
        Hoja h;
        const TotalesResumenVentas t = generar_resumen_ventas(conexion(), h, marzo());
        QCOMPARE(h.texto(1, 4), QStringLiteral("Resumen de Ventas período 01/03/2025 Al 31/03/2025"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("X1 Factura"));
        QCOMPARE(h.texto(12, 6), QStringLiteral("Total General"));
        QCOMPARE(h.texto(2, 7), QStringLiteral("Resumen de Ventas Desde 01/03/2025 Al 31/03/2025"));
        const double resumen[] = {310, 48, 358, 12, 4, 342};
        for (int i = 0; i < 6; ++i) QCOMPARE_MONTO(h.numero(7 + i, 7), resumen[i]);
        QCOMPARE(h.texto(2, 10), QStringLiteral("Total de Ventas a Contado Desde 01/03/2025 Al 31/03/2025"));
        QCOMPARE_MONTO(h.numero(9, 10), 126);
        QCOMPARE_MONTO(h.numero(10, 10), 12);
        QCOMPARE(h.tipo(11, 10), TipoCelda::Vacia);  // no ISLR on cash documents
        QCOMPARE(h.texto(2, 11), QStringLiteral("Total de Ventas a Crédito Desde 01/03/2025 Al 31/03/2025"));
        QCOMPARE_MONTO(h.numero(7, 11), 200);
        QCOMPARE_MONTO(h.numero(12, 11), 228);
        QCOMPARE(h.texto(1, 13), QStringLiteral("Resumen de Cobros X1 Factura"));
        QCOMPARE(h.texto(2, 14), QStringLiteral("Total de Cobros EF Desde 01/03/2025 Al 31/03/2025"));
        QCOMPARE_MONTO(h.numero(12, 14), 1116);  // the annulled document's collection among them
        QCOMPARE_MONTO(h.numero(12, 15), 100);
        QVERIFY(h.texto(7, 15).startsWith(QStringLiteral("Total TR 5")));  // the positive preferential amounts
        QCOMPARE(h.texto(2, 16), QStringLiteral("Total Cobrado en el Período"));
        QCOMPARE_MONTO(h.numero(12, 16), 1216);
        // the credit note: negative, a cash row only, and the running collected total
        QCOMPARE(h.texto(1, 17), QStringLiteral("X2 Nota de Crédito"));
        QCOMPARE_MONTO(h.numero(9, 18), -58);
        QVERIFY(h.texto(2, 21).startsWith(QStringLiteral("Total de Ventas a Contado")));
        QCOMPARE(h.texto(1, 23), QStringLiteral("Resumen de Cobros X2 Nota de Crédito"));
        QCOMPARE(h.texto(2, 24), QStringLiteral("Total Cobrado en el Período"));
        QCOMPARE_MONTO(h.numero(12, 24), 1216);
        QCOMPARE(h.texto(2, 25), QStringLiteral("Total Facturado en el Período "));
        QCOMPARE_MONTO(h.numero(12, 25), 284);
        QCOMPARE(h.texto(2, 26), QStringLiteral("Diferencia entre lo Facturado y lo Cobrado"));
        QCOMPARE_MONTO(h.numero(12, 26), -932);
        QCOMPARE(h.filas(), 28);
        QCOMPARE_MONTO(t.cobrado, 1216);
    }

    // June's documents of every kind at once: a type in small letters, an annulled one, one
    // without a due date (in the summary, in neither the cash nor the credit row), a credit note
    // on credit only, a delivery note, a type that neither takes payments nor is fiscal; each row
    // of the sheet in its place, with its amount.
    void tipos_mezclados() {
        const QDate junio(2025, 6, 1);
        struct Doc {
            const char* tipo;
            int numero, dias_vence;
            double total;
            const char* estado;
        };
        for (const Doc& d : {Doc{"x1", 101, 0, 10, "PENDIENTE"}, Doc{"X1", 102, 20, 20, "PENDIENTE"}, Doc{"X1", 103, 0, 500, "ANULADO"},
                             Doc{"X1", 104, 0, 7, "PENDIENTE"}, Doc{"X2", 105, 9, 5, "PENDIENTE"}, Doc{"X3", 106, 0, 3, "PENDIENTE"},
                             Doc{"X4", 107, 0, 1000, "PENDIENTE"}, Doc{"X1", 108, 0, 900, "anulado"}}) {
            Venta v;
            v.tipo_doc = QLatin1String(d.tipo);
            v.numero = d.numero;
            v.emision = junio.addDays(1);
            v.vence = v.emision.addDays(d.dias_vence);
            v.subtotal = v.total = d.total;
            v.status = QLatin1String(d.estado);
            venta(v);
        }
        sql(QStringLiteral("UPDATE encventa SET fecha_vence = NULL WHERE numero = 104"));
        cobro(101, junio.addDays(3), QStringLiteral("x1"), 101, 4, QStringLiteral("TR"));
        cobro(102, junio.addDays(3), QStringLiteral("x1"), 101, 6);
        cobro(103, junio.addDays(4), QStringLiteral("X1"), 103, 100);  // annulled: its amounts count 0, its collections count
        cobro(104, junio.addDays(5), QStringLiteral("X2"), 105, 1, QStringLiteral("CH"));
        cobro(105, junio.addDays(5), QStringLiteral("X4"), 107, 50);   // a type outside the summary
        cobro(106, junio.addDays(6), QStringLiteral("X1"), 108, 70);   // annulled in small letters: the same
        FiltrosResumenVentas f;
        f.desde = junio;
        f.hasta = QDate(2025, 6, 30);
        Hoja h;
        const TotalesResumenVentas t = generar_resumen_ventas(conexion(), h, f);
        const QStringList filas = filas_resumen(h);
        // (· stands for the period and the sign before the amount)
        const QStringList esperadas =
            QStringLiteral(
                "X1 Factura\n"
                "Resumen de Ventas·37.00\n"
                "Total de Ventas a Contado·10.00\n"
                "Total de Ventas a Crédito·20.00\n"
                "Resumen de Cobros X1 Factura\n"
                "Total de Cobros EF·176.00\n"
                "Total de Cobros TR·4.00\n"
                "Total Cobrado en el Período = 180.00\n"
                "X2 Nota de Crédito\n"
                "Resumen de Ventas·-5.00\n"
                "Total de Ventas a Crédito·-5.00\n"
                "Resumen de Cobros X2 Nota de Crédito\n"
                "Total de Cobros CH·1.00\n"
                "Total Cobrado en el Período = 181.00\n"
                "X3 Nota de Entrega\n"
                "Resumen de Ventas·3.00\n"
                "Total de Ventas a Contado·3.00\n"
                "Resumen de Cobros X3 Nota de Entrega\n"
                "Total Cobrado en el Período = 181.00\n"
                "Total Facturado en el Período  = 35.00\n"
                "Diferencia entre lo Facturado y lo Cobrado = -146.00")
                .replace(QStringLiteral("·"), QStringLiteral(" Desde 01/06/2025 Al 30/06/2025 = "))
                .split(QLatin1Char('\n'));
        QCOMPARE(filas, esperadas);
        QCOMPARE_MONTO(t.facturado, 35);
        QCOMPARE_MONTO(t.cobrado, 181);
    }

    // A day's collections are those of the documents issued that day, each receipt line joined to
    // its own document: an invoice and a credit note of one number, a receipt line in small
    // letters, a receipt that also pays the next day's invoice, an annulled invoice's receipt (it
// counts), an
    // invoice issued in the day's last minute.
    void cobros_de_un_dia() {
        const QDate dia(2025, 10, 7);
        struct Doc {
            const char* tipo;
            int numero;
            QDate emision;
            double total;
            const char* estado;
        };
        for (const Doc& d : {Doc{"X1", 301, dia, 100, "PENDIENTE"}, Doc{"X2", 301, dia, 10, "PENDIENTE"},
                             Doc{"X1", 302, dia.addDays(1), 1000, "PENDIENTE"}, Doc{"X1", 303, dia, 70, "ANULADO"},
                             Doc{"X1", 304, dia, 20, "PENDIENTE"}}) {
            Venta v;
            v.tipo_doc = QLatin1String(d.tipo);
            v.numero = d.numero;
            v.emision = v.vence = d.emision;
            v.subtotal = v.total = d.total;
            v.status = QLatin1String(d.estado);
            venta(v);
        }
        sql(QStringLiteral("UPDATE encventa SET fecha_emision = '2025-10-07 23:59:00', fecha_vence = '2025-10-07 23:59:00' WHERE numero = 304"));
        cobro(301, dia, QStringLiteral("X1"), 301, 40);
        sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion, preferencial) "
                           "VALUES (301, 'X1', 302, 900, ?, 'Cobro', 0)"),
            {dia});
        cobro(302, dia, QStringLiteral("X2"), 301, 5, QStringLiteral("CH"));
        cobro(303, dia.addDays(2), QStringLiteral("X1"), 301, 2.5, QStringLiteral("TR"), 3);
        cobro(304, dia, QStringLiteral("X1"), 303, 70);
        cobro(305, dia, QStringLiteral("x1"), 301, 0.25);
        cobro(306, dia, QStringLiteral("X1"), 304, 8, QStringLiteral("TR"));
        FiltrosResumenVentas f;
        f.desde = f.hasta = dia;
        Hoja h;
        const TotalesResumenVentas t = generar_resumen_ventas(conexion(), h, f);
        const QStringList esperadas = QStringLiteral("X1 Factura\n"
                                                     "Resumen de Ventas·120.00\n"
                                                     "Total de Ventas a Contado·120.00\n"
                                                     "Resumen de Cobros X1 Factura\n"
                                                     "Total de Cobros EF·110.25\n"
                                                     "Total de Cobros TR·10.50\n"
                                                     "Total Cobrado en el Período = 120.75\n"
                                                     "X2 Nota de Crédito\n"
                                                     "Resumen de Ventas·-10.00\n"
                                                     "Total de Ventas a Contado·-10.00\n"
                                                     "Resumen de Cobros X2 Nota de Crédito\n"
                                                     "Total de Cobros CH·5.00\n"
                                                     "Total Cobrado en el Período = 125.75\n"
                                                     "Total Facturado en el Período  = 110.00\n"
                                                     "Diferencia entre lo Facturado y lo Cobrado = -15.75")
                                          .replace(QStringLiteral("·"), QStringLiteral(" Al 07/10/2025 = "))
                                          .split(QLatin1Char('\n'));
        QCOMPARE(filas_resumen(h), esperadas);
        QVERIFY(h.texto(7, buscar_fila(h, 2, QStringLiteral("Total de Cobros TR Al 07/10/2025"))).startsWith(QStringLiteral("Total TR 3")));
        QCOMPARE_MONTO(t.cobrado, 125.75);
    }

    // August's withholdings are those dated in it, whatever the document's issue date: one of a
    // July document of a type in small letters, dated in the last hour of the period, counts; one
    // dated the day after does not, nor one of an annulled document.
    void retenciones_por_su_fecha() {
        const QDate agosto(2025, 8, 1);
        struct Doc {
            const char* tipo;
            int numero;
            QDate emision;
            double subtotal, tiva, porc_ret_iva, total_islr;
            QDate fecha_iva, fecha_islr;
            const char* estado;
        };
        for (const Doc& d : {Doc{"X1", 201, agosto.addDays(3), 100, 0, 0, 0, {}, {}, "PENDIENTE"},
                             Doc{"x1", 202, QDate(2025, 7, 20), 100, 16, 75, 0, QDate(2025, 8, 31), {}, "PENDIENTE"},
                             Doc{"X1", 203, agosto.addDays(4), 200, 32, 75, 4, QDate(2025, 9, 1), agosto.addDays(9), "PENDIENTE"},
                             Doc{"X1", 204, agosto.addDays(5), 100, 16, 100, 3, agosto.addDays(5), agosto.addDays(5), "ANULADO"}}) {
            Venta v;
            v.tipo_doc = QLatin1String(d.tipo);
            v.numero = d.numero;
            v.emision = d.emision;
            v.subtotal = d.subtotal, v.tiva = d.tiva, v.total = d.subtotal + d.tiva;
            v.porc_ret_iva = d.porc_ret_iva, v.total_islr = d.total_islr;
            v.fecha_iva = d.fecha_iva, v.fecha_islr = d.fecha_islr;
            v.status = QLatin1String(d.estado);
            venta(v);
        }
        sql(QStringLiteral("UPDATE encventa SET fecha_iva = '2025-08-31 17:45:00' WHERE numero = 202"));
        FiltrosResumenVentas f;
        f.desde = agosto;
        f.hasta = QDate(2025, 8, 31);
        Hoja h;
        const TotalesResumenVentas t = generar_resumen_ventas(conexion(), h, f);
        QCOMPARE(h.texto(1, 6), QStringLiteral("X1 Factura"));
        // the summary row and the cash row: subtotal, IVA, total, IVA withheld, ISLR withheld, net
        for (const int fila : {7, 10}) {
            const double esperados[] = {300, 32, 332, 12, 4, 316};
            for (int i = 0; i < 6; ++i) QCOMPARE_MONTO(h.numero(7 + i, fila), esperados[i]);
        }
        QCOMPARE_MONTO(t.facturado, 316);
    }

    // Fractional amounts of one day's cash invoices (and credit notes) whose sums carry noise in
    // double precision: each figure of the summary and of its cash row as the columns' decimals
    // give it, on every back end.
    void sumas_de_cifras_fraccionarias_data() { piezas_con_ruido(); }
    void sumas_de_cifras_fraccionarias() {
        QFETCH(QList<double>, piezas);
        QFETCH(double, facturas);
        QFETCH(int, decimales);
        const QDate dia(2031, 5, 5);
        // (gone whatever the outcome: other tests read the same tables)
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM encventa WHERE numero >= 9000"));
        });
        int n = 9000;
        for (const double x : piezas) {
            Venta v;
            v.tipo_doc = x < 0 ? QStringLiteral("X2") : QStringLiteral("X1");
            v.numero = n++;
            v.emision = v.fecha_iva = v.fecha_islr = dia;
            v.subtotal = v.tiva = v.total_islr = std::abs(x);
            v.total = 2 * std::abs(x);
            v.porc_ret_iva = 100;
            venta(v);
        }
        FiltrosResumenVentas f;
        f.desde = f.hasta = dia;
        Hoja h;
        generar_resumen_ventas(conexion(), h, f);
        QCOMPARE(h.texto(1, 6), QStringLiteral("X1 Factura"));
        const int contado = buscar_fila(h, 2, QStringLiteral("Total de Ventas a Contado Al 05/05/2031"));
        QVERIFY(contado > 7);
        for (const int fila : {7, contado}) {
            // subtotal, IVA, total, IVA withheld (a quotient of the columns, nine decimals), ISLR
            // withheld (two decimals)
            const double esperadas[] = {facturas, facturas, 2 * facturas, facturas, facturas};
            for (int i = 0; i < 5; ++i)
                if (i != 3 || decimales >= 9) QCOMPARE(exacta(h.numero(7 + i, fila)), exacta(esperadas[i]));
        }
    }

    void filtros_data() {
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<double>("facturado");
        QTest::addColumn<QString>("fila7");
        QTest::newRow("sin ventas") << QDate(2025, 5, 1) << QDate(2025, 5, 31) << QString() << QString() << 0.0 << QStringLiteral("Total Facturado en el Período ");
        QTest::newRow("un dia") << kMarzo.addDays(4) << kMarzo.addDays(4) << QString() << QString() << 104.0
                                << QStringLiteral("Resumen de Ventas Al 05/03/2025");
        QTest::newRow("usuario") << kMarzo << QDate(2025, 3, 31) << QStringLiteral("luis") << QString() << 10.0
                                 << QStringLiteral("Resumen de Ventas Desde 01/03/2025 Al 31/03/2025");
        // (a period longer than a quarter, which SQLite reads by document type)
        QTest::newRow("cuatro meses") << QDate(2025, 2, 1) << QDate(2025, 5, 31) << QString() << QString() << 334.0
                                      << QStringLiteral("Resumen de Ventas Desde 01/02/2025 Al 31/05/2025");
        QTest::newRow("serie") << kMarzo << QDate(2025, 3, 31) << QString() << QStringLiteral("X2") << -58.0
                               << QStringLiteral("Resumen de Ventas Desde 01/03/2025 Al 31/03/2025");
    }
    void filtros() {
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QString, usuario);
        QFETCH(QString, tipo);
        QFETCH(double, facturado);
        QFETCH(QString, fila7);
        FiltrosResumenVentas f;
        f.desde = desde;
        f.hasta = hasta;
        f.usuario_nombre = usuario;
        f.tipo_doc = tipo;
        Hoja h;
        const TotalesResumenVentas t = generar_resumen_ventas(conexion(), h, f);
        QCOMPARE_MONTO(t.facturado, facturado);
        QCOMPARE(h.texto(2, h.tipo(1, 6) == TipoCelda::Vacia ? 6 : 7), fila7);
        QCOMPARE_MONTO(h.numero(12, h.filas() - 3), facturado);
    }

    void ventana() {
        auto* w = new FrmResVtas;
        QCOMPARE(w->cmbUsuario->itemText(0), QStringLiteral("(Todos)"));
        QVERIFY(w->cmbtipodoc->findText(QStringLiteral("X2")) > 0);
        w->DTPDesde->setDate(kMarzo);
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        w->cmbUsuario->setCurrentIndex(w->cmbUsuario->findText(QStringLiteral("luis"), Qt::MatchStartsWith));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->hoja().texto(1, 4), QStringLiteral("Resumen de Ventas período 01/03/2025 Al 31/03/2025 Usuario :luis"));
        QCOMPARE_MONTO(w->totales().facturado, 10);
        delete w;
    }

    // "Ver" gives the sheet the focus on the sales summary and the sellers' documents; the other
    // sales report forms leave it on the control that had it.
    void foco_al_ver() {
        struct Caso {
            const char* formulario;
            bool a_la_hoja;
        };
        for (const Caso& c : {Caso{"FrmResVtas", true}, Caso{"FrmCVend", true}, Caso{"FrmVtaAnuales", false},
                              Caso{"FrmRepCteArt", false}, Caso{"FrmVtasSemanales", false}, Caso{"FrmArtXGru", false},
                              Caso{"FrmRServXCli", false}, Caso{"FrmRepListaPrecio", false}, Caso{"FrmListaDP", false},
                              Caso{"FrmRepVC", false}}) {
            auto* w = qobject_cast<MarcoReporte*>(formulario(QString::fromLatin1(c.formulario)));
            QVERIFY2(w, c.formulario);
            QWidget* control = nullptr;
            QWidget* foco = foco_tras_ver<QDateEdit>(*w, control);
            QVERIFY2(control, c.formulario);
            guion().verificar();
            QVERIFY2(foco == (c.a_la_hoja ? static_cast<QWidget*>(w->fpReporte) : control), c.formulario);
            w->close();
        }
    }
};

MORVEL_TEST_DB(PruebaResumenVentas)
#include "prueba_resumen_ventas.moc"
