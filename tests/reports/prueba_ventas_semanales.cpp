// Weekly sales by seller: the seven-day weeks from a start date and the partial week of the
// month, the week amounts of each seller (net, with IVA, less the IVA withheld; credit notes
// subtracting, annulled documents and delivery notes never), the one-row summary, the totals
// row, the week number of a day, and the window with its kept options.
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "reports/ventas/frm_vtas_semanales.h"
#include "reports/registro_reportes.h"
#include "reports/ventas/ventas_semanales.h"
#include "tests/reports/apoyo_ventas.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScopeGuard>

#include <cmath>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void doc(const char* tipo, int numero, const QDate& dia, int vendedor, double subtotal, double tiva = 0, double ret = 0,
         const char* status = "PENDIENTE") {
    Venta v;
    v.tipo_doc = QString::fromLatin1(tipo);
    v.numero = numero;
    v.emision = dia;
    v.vendedor = vendedor;
    v.subtotal = subtotal;
    v.tiva = tiva;
    v.porc_ret_iva = ret;
    v.status = QString::fromLatin1(status);
    venta(v);
}

OpcionesVentasSemanales marzo() {
    OpcionesVentasSemanales o;
    o.desde = QDate(2025, 3, 1);
    o.semanas = 4;
    return o;
}

}  // namespace

class PruebaVentasSemanales : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        tipos_venta();
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, cedula, nombre, apellido, vendedor) VALUES (1, '1', 'Ana', 'Perez', -1), "
                           "(2, '2', 'Luis', 'Gil', -1), (3, '3', 'Rosa', 'Mar', -1)"));
        doc("X1", 1, QDate(2025, 3, 3), 1, 110, 16, 75);
        doc("X2", 2, QDate(2025, 3, 9), 1, 20, 3.2);  // a credit note stored positive
        doc("X1", 3, QDate(2025, 3, 10), 1, 500, 0, 0, "ANULADO");
        doc("X1", 4, QDate(2025, 3, 16), 2, 50);
        doc("X3", 5, QDate(2025, 3, 17), 2, 999);     // a delivery note
        doc("X1", 6, QDate(2025, 3, 30), 2, 70);      // in the partial week only
        doc("X1", 7, QDate(2025, 4, 15), 3, 40);      // after the last week
        doc("X1", 8, QDate(2025, 4, 8), 3, 25);       // in a week past the month
    }
    void cleanupTestCase() { empresa_.reset(); }

    void semanas_data() {
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<int>("semanas");
        QTest::addColumn<bool>("solo_mes");
        QTest::addColumn<int>("columnas");
        QTest::addColumn<QDate>("primero");
        QTest::addColumn<QDate>("ultimo");
        QTest::newRow("marzo") << QDate(2025, 3, 1) << 4 << false << 4 << QDate(2025, 3, 22) << QDate(2025, 3, 28);
        QTest::newRow("marzo parcial") << QDate(2025, 3, 1) << 4 << true << 5 << QDate(2025, 3, 29) << QDate(2025, 3, 31);
        QTest::newRow("febrero") << QDate(2025, 2, 1) << 3 << true << 4 << QDate(2025, 2, 22) << QDate(2025, 2, 28);
        QTest::newRow("mitad de mes") << QDate(2025, 3, 10) << 3 << true << 4 << QDate(2025, 3, 31) << QDate(2025, 3, 31);
        QTest::newRow("pasado el mes") << QDate(2025, 3, 1) << 6 << true << 7 << QDate(2025, 4, 12) << QDate(2025, 3, 31);
    }
    void semanas() {
        QFETCH(QDate, desde);
        QFETCH(int, semanas);
        QFETCH(bool, solo_mes);
        QFETCH(int, columnas);
        QFETCH(QDate, primero);
        QFETCH(QDate, ultimo);
        const QList<SemanaReporte> s = semanas_reporte(desde, semanas, solo_mes);
        QCOMPARE(s.size(), columnas);
        QCOMPARE(s.last().first, primero);
        QCOMPARE(s.last().second, ultimo);
        if (desde.day() == 1 && !solo_mes) QCOMPARE(contar_semanas_mes(desde), semanas);
    }

    void semana_del_anio() {
        QCOMPARE(contar_semanas_mes(QDate(2025, 2, 1)), 3);
        QCOMPARE(no_semana_anno(QDate(2025, 1, 1)), QStringLiteral("202514"));
        QCOMPARE(no_semana_anno(QDate(2025, 1, 8)), QStringLiteral("202524"));
        QCOMPARE(no_semana_anno(QDate(2025, 1, 9)), QStringLiteral("202535"));  // Thursday weeks: 1 Jan, 2-8 Jan, 9 Jan...
    }

    void por_vendedor_data() {
        QTest::addColumn<bool>("iva");
        QTest::addColumn<bool>("ret");
        QTest::addColumn<double>("semana1");
        QTest::addColumn<double>("semana2");
        QTest::newRow("neto") << false << false << 110.0 << -20.0;
        QTest::newRow("iva") << true << false << 126.0 << -23.2;
        QTest::newRow("iva menos retenido") << true << true << 114.0 << -23.2;
        QTest::newRow("neto menos retenido") << false << true << 98.0 << -20.0;
    }
    void por_vendedor() {
        QFETCH(bool, iva);
        QFETCH(bool, ret);
        QFETCH(double, semana1);
        QFETCH(double, semana2);
        OpcionesVentasSemanales o = marzo();
        o.iva = iva;
        o.retenciones = ret;
        Hoja h;
        QCOMPARE(generar_ventas_semanales(conexion(), h, o), 3);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Vendedor"));
        QCOMPARE(h.texto(2, 6), QStringLiteral("Semana 1\r\n[01/03-07/03]"));
        QCOMPARE(h.texto(6, 6), QStringLiteral("Total\r\nVendedor"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("1 Ana Perez"));
        QCOMPARE_MONTO(h.numero(2, 7), semana1);
        QCOMPARE_MONTO(h.numero(3, 7), semana2);
        QCOMPARE_MONTO(h.numero(6, 7), semana1 + semana2);
        QCOMPARE_MONTO(resumen_ventas(conexion(), o, 1, o.desde, o.desde.addDays(6)), semana1);
        QCOMPARE_MONTO(h.numero(4, 8), 50);
        QCOMPARE(h.texto(1, 9), QStringLiteral("3 Rosa Mar"));  // sold only after the last week
        QCOMPARE_MONTO(h.numero(6, 9), 0);
        QCOMPARE(h.texto(1, 10), QStringLiteral("Total Semanas: "));
        QCOMPARE(h.formula(6, 10), QStringLiteral("=SUM(F7:F9)"));
        QCOMPARE_MONTO(h.numero(6, 10), semana1 + semana2 + 50);
    }

    // Fractional amounts of one seller's week whose sums carry noise in double precision (a credit
    // note subtracting in the same sum): the week's and the seller's total cells, net and with
    // the IVA less the withheld, as the columns' decimals give them on every back end.
    void sumas_de_cifras_fraccionarias_data() { piezas_con_ruido(); }
    void sumas_de_cifras_fraccionarias() {
        QFETCH(QList<double>, piezas);
        QFETCH(double, suma);
        // (gone whatever the outcome: other tests read the same tables)
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM encventa WHERE numero >= 9000"));
        });
        int n = 9000;
        // the IVA all withheld: each document's figure is its net amount either way
        for (const double x : piezas) doc(x < 0 ? "X2" : "X1", n++, QDate(2031, 3, 4), 3, std::abs(x), std::abs(x), 100);
        OpcionesVentasSemanales o = marzo();
        o.desde = QDate(2031, 3, 1);
        o.vendedor = 3;
        QFETCH(int, decimales);
        for (const bool con_iva : {false, true}) {
            if (con_iva && decimales < 9) continue;  // the withholding's quotient: nine decimals
            o.iva = o.retenciones = con_iva;
            Hoja h;
            QCOMPARE(generar_ventas_semanales(conexion(), h, o), 1);
            QCOMPARE(h.texto(1, 7), QStringLiteral("3 Rosa Mar"));
            QCOMPARE(exacta(h.numero(2, 7)), exacta(suma));
            QCOMPARE(exacta(h.numero(6, 7)), exacta(suma));
            // (the figure itself, not a cell: a zero keeps the sign its sum gives on both back ends)
            QCOMPARE(exacta(resumen_ventas(conexion(), o, 3, o.desde, o.desde.addDays(6)) + 0.0), exacta(suma));
        }
    }

    // Weeks that run past the month, with the month's partial week after them (ending before
    // they do): each week sums its own days, the partial one nothing.
    void semanas_pasado_el_mes() {
        OpcionesVentasSemanales o;
        o.desde = QDate(2025, 3, 10);
        o.semanas = 5;
        o.solo_mes = true;
        Hoja h;
        QCOMPARE(generar_ventas_semanales(conexion(), h, o), 2);
        QCOMPARE(h.texto(6, 6), QStringLiteral("Semana 5\r\n[07/04-13/04]"));
        QCOMPARE(h.texto(7, 6), QStringLiteral("Semana 6\r\n[14/04-31/03]"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("2 Luis Gil"));
        QCOMPARE_MONTO(h.numero(2, 7), 50);
        QCOMPARE_MONTO(h.numero(4, 7), 70);
        QCOMPARE(h.texto(1, 8), QStringLiteral("3 Rosa Mar"));
        QCOMPARE_MONTO(h.numero(6, 8), 25);
        QCOMPARE_MONTO(h.numero(7, 8), 0);
        QCOMPARE_MONTO(h.numero(8, 8), 25);
        QCOMPARE_MONTO(h.numero(8, 9), 145);
    }

    void resumido_y_vacio() {
        OpcionesVentasSemanales o = marzo();
        o.resumido = true;
        o.solo_mes = true;
        o.vendedor = 2;  // no effect on the summary
        Hoja h;
        generar_ventas_semanales(conexion(), h, o);
        QCOMPARE(h.texto(1, 7), QStringLiteral("Total de Ventas"));
        QCOMPARE_MONTO(h.numero(6, 7), 70);
        QCOMPARE_MONTO(h.numero(7, 7), 210);
        QCOMPARE(h.filas(), 7);
        o = marzo();
        o.desde = QDate(2026, 1, 1);
        generar_ventas_semanales(conexion(), h, o);
        QCOMPARE(h.texto(1, 7), QStringLiteral("Total Semanas: "));
        QCOMPARE(h.tipo(6, 7), TipoCelda::Numero);
        QCOMPARE_MONTO(h.numero(6, 7), 0);
    }

    void ventana() {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("Comision"), QStringLiteral("cIva"), QStringLiteral("1"));
        auto* w = new FrmVtasSemanales;
        QVERIFY(w->chkIva->isChecked());
        w->DTPDesde->setDate(QDate(2025, 2, 1));
        QCOMPARE(w->txtDias->text(), QStringLiteral("3"));
        w->DTPDesde->setDate(QDate(2025, 3, 1));
        QCOMPARE(w->txtDias->text(), QStringLiteral("4"));
        // a click on the picker that leaves its day puts the month's count back
        w->txtDias->setText(QStringLiteral("6"));
        QTest::mouseClick(w->DTPDesde->findChild<QLineEdit*>(), Qt::LeftButton);
        QCOMPARE(w->txtDias->text(), QStringLiteral("4"));
        w->chkIva->click();
        QCOMPARE(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Comision"), QStringLiteral("cIva"), QString()).toString(),
                 QStringLiteral("0"));
        w->txtDias->setText(QStringLiteral("x"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->txtDias->text(), QStringLiteral("5"));
        QCOMPARE(w->vendedores(), 3);
        QVERIFY(w->hoja().filas() > 7);
        // no weeks: the build stops with the run-time error of a week table that cannot be sized,
        // over the fresh heading (empty title) and none of the previous build's rows
        for (const char* dias : {"0", "-2"}) {
            w->txtDias->setText(QString::fromLatin1(dias));
            guion().esperar_mensaje(QStringLiteral("Subíndice fuera del intervalo"));
            QCOMPARE(w->construir(), ResultadoReporte::Fallido);
            guion().verificar();
            const Hoja& h = w->hoja();
            QCOMPARE(h.filas(), 5);
            QCOMPARE(h.texto(1, 2), empresa().empresa_rif.trimmed() + QLatin1Char(' ') + empresa().empresa_razon_social.trimmed());
            QCOMPARE(h.texto(1, 4), QString());
            QCOMPARE(h.texto(1, 6), QString());
            QCOMPARE(h.texto(2, 7), QString());
        }
        delete w;
    }
};

MORVEL_TEST_DB(PruebaVentasSemanales)
#include "prueba_ventas_semanales.moc"
