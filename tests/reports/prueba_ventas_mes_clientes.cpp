// Sales per client by month: one column per calendar month of the period, the three bases
// (quantity, with and without IVA), credit notes subtracting, annulled documents left out, a
// client without fiscal sales getting zeros, the article and series filters, a reversed period,
// and the window.
#include "core/db/conexion.h"
#include "reports/ventas/frm_rep_vpm.h"
#include "reports/registro_reportes.h"
#include "reports/ventas/ventas_mes_clientes.h"
#include "tests/reports/apoyo_ventas.h"
#include "tests/support/guion_ui.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QDateEdit>
#include <QLineEdit>

#include <algorithm>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void doc(const char* tipo, int numero, const QDate& dia, const char* cliente, double tiva = 0, const char* status = "PENDIENTE") {
    Venta v;
    v.tipo_doc = QString::fromLatin1(tipo);
    v.numero = numero;
    v.emision = dia;
    v.codcli = QString::fromLatin1(cliente);
    v.tiva = tiva;
    v.status = QString::fromLatin1(status);
    venta(v);
}

}  // namespace

class PruebaVentasMesClientes : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        tipos_venta();
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli, direccion, tel1) VALUES "
                           "('J', 'C1', 'Pedro', 'Cliente Uno', -1, 'K1', 'Calle 1', '0212'), ('J', 'C2', 'Rosa', 'Beta', 0, 'K2', 'Calle 2', '0414')"));
        doc("X1", 1, QDate(2025, 1, 20), "C1", 4);
        sql(QStringLiteral("UPDATE encventa SET descuento = 1 WHERE numero = 1"));
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A1"), 2, 10);
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A2"), 1, 5);
        doc("X1", 2, QDate(2025, 2, 10), "C1", 1.6);
        renglon(QStringLiteral("X1"), 2, QStringLiteral("A1"), 1, 10);
        doc("X2", 3, QDate(2025, 2, 12), "C1");  // a credit note stored positive
        renglon(QStringLiteral("X2"), 3, QStringLiteral("A1"), 1, 10);
        doc("X1", 4, QDate(2025, 3, 5), "C1", 0, "ANULADO");
        renglon(QStringLiteral("X1"), 4, QStringLiteral("A1"), 100, 10);
        doc("X4", 5, QDate(2025, 3, 8), "C2");   // non-fiscal only
        renglon(QStringLiteral("X4"), 5, QStringLiteral("A1"), 4, 10);
        doc("X1", 6, QDate(2025, 3, 20), "C1");  // after the end, in its month
        renglon(QStringLiteral("X1"), 6, QStringLiteral("A1"), 2, 10);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void meses_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("articulo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QList<double>>("c1");  // January, February, total
        QTest::newRow("cantidad") << 0 << QString() << QString() << QList<double>{3, 0, 3};
        QTest::newRow("con iva") << 1 << QString() << QString() << QList<double>{28, 1.6, 29.6};
        QTest::newRow("sin iva") << 2 << QString() << QString() << QList<double>{24, 0, 24};
        QTest::newRow("un articulo") << 2 << QStringLiteral("A2") << QString() << QList<double>{4, 0, 4};
        QTest::newRow("una serie") << 0 << QString() << QStringLiteral("X2") << QList<double>{0, -1, -1};
    }
    void meses() {
        QFETCH(int, base);
        QFETCH(QString, articulo);
        QFETCH(QString, tipo);
        QFETCH(QList<double>, c1);
        FiltrosVentasMes f;
        f.desde = QDate(2025, 1, 15);
        f.hasta = QDate(2025, 3, 10);
        f.base = BaseVentasMes(base);
        f.codart = articulo;
        f.tipo_doc = tipo;
        Hoja h;
        QCOMPARE(generar_ventas_por_mes(conexion(), h, f), 2);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Resumen de ventas  al 10/03/2025"));
        // 15 January, 15 February, then 15 March is after the end: no March column, though the
        // client list takes the documents up to 10 March
        QCOMPARE(h.texto(3, 6), QStringLiteral("01/2025"));
        QCOMPARE(h.texto(4, 6), QStringLiteral("02/2025"));
        QCOMPARE(h.texto(5, 6), QStringLiteral("Total General"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("J C1"));
        for (int i = 0; i < 3; ++i) QCOMPARE_MONTO(h.numero(3 + i, 7), c1[i]);
        QCOMPARE(h.texto(2, 8), QStringLiteral("Beta"));
        QCOMPARE_MONTO(h.numero(5, 8), 0);
        QCOMPARE(h.texto(2, 9), QStringLiteral("Totales :"));
        QCOMPARE(h.formula(5, 9), QStringLiteral("=SUM(E7:E8)"));
        QCOMPARE_MONTO(h.numero(5, 9), c1[2]);
        QCOMPARE_MONTO(cargar_ventas(conexion(), f, QDate(2025, 1, 1), QStringLiteral("J C1")), c1[0]);
    }

    // The columns are the dates reached a month at a time from the start: from 31 January the
    // last day of February, then the 28th of March; each column counts its whole month.
    void columnas_de_meses_data() {
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QStringList>("meses");
        QTest::addColumn<double>("marzo");
        QTest::newRow("31 ene a 31 mar") << QDate(2025, 1, 31) << QDate(2025, 3, 31) << QStringList{"01/2025", "02/2025", "03/2025"} << 2.0;
        QTest::newRow("31 ene a 27 mar") << QDate(2025, 1, 31) << QDate(2025, 3, 27) << QStringList{"01/2025", "02/2025"} << -1.0;
        QTest::newRow("20 mar a 20 mar") << QDate(2025, 3, 20) << QDate(2025, 3, 20) << QStringList{"03/2025"} << 2.0;
    }
    void columnas_de_meses() {
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QStringList, meses);
        QFETCH(double, marzo);
        FiltrosVentasMes f;
        f.desde = desde;
        f.hasta = hasta;
        Hoja h;
        generar_ventas_por_mes(conexion(), h, f);
        QStringList titulos;
        for (int col = 3; col < h.columnas(); ++col) titulos << h.texto(col, 6);
        QCOMPARE(titulos, meses);
        QCOMPARE(h.texto(h.columnas(), 6), QStringLiteral("Total General"));
        if (marzo >= 0) {
            // March counts whole: the sale of the 20th, after the end of the period too
            QCOMPARE(h.texto(1, 7), QStringLiteral("J C1"));
            QCOMPARE_MONTO(h.numero(2 + int(meses.size()), 7), marzo);
        }
    }

    void cliente_escrito_de_otra_forma() {
        // a document that spells the client's code in small letters is the client's all the same
        doc("X1", 40, QDate(2024, 6, 3), "c2");
        renglon(QStringLiteral("X1"), 40, QStringLiteral("A1"), 3, 10);
        FiltrosVentasMes f;
        f.desde = QDate(2024, 6, 1);
        f.hasta = QDate(2024, 6, 30);
        Hoja h;
        const int clientes = generar_ventas_por_mes(conexion(), h, f);
        const double junio = cargar_ventas(conexion(), f, QDate(2024, 6, 1), QStringLiteral("J C2"));
        sql(QStringLiteral("DELETE FROM renventa WHERE numero = 40"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero = 40"));
        QCOMPARE(clientes, 1);
        QCOMPARE(h.texto(2, 7), QStringLiteral("Beta"));
        QCOMPARE_MONTO(h.numero(3, 7), 3);
        QCOMPARE_MONTO(junio, 3);
    }

    void periodo_invertido() {
        FiltrosVentasMes f;
        f.desde = QDate(2025, 3, 1);
        f.hasta = QDate(2025, 2, 1);
        Hoja h;
        QCOMPARE(generar_ventas_por_mes(conexion(), h, f), 0);
        QCOMPARE(h.texto(3, 6), QStringLiteral("Total General"));
        QCOMPARE(h.texto(2, 7), QStringLiteral("Totales :"));
        QCOMPARE(h.tipo(3, 7), TipoCelda::Numero);
    }

    void ventana() {
        auto* w = new FrmRepVPM;
        const QDate hoy = QDate::currentDate();
        QCOMPARE(w->findChild<QDateEdit*>(QStringLiteral("DtpVdesde")), w->DtpVdesde);
        QCOMPARE(w->DtpVdesde->date(), QDate(hoy.year(), hoy.month(), 1).addMonths(-1));
        QCOMPARE(w->DtpVHasta->date().addDays(1), QDate(hoy.year(), hoy.month(), 1));
        w->DtpVdesde->setDate(QDate(2025, 1, 1));
        w->DtpVHasta->setDate(QDate(2025, 3, 31));
        w->txtcodcli->setText(QStringLiteral("Bet"));  // Enter takes the one client whose name holds it
        emit w->txtcodcli->returnPressed();
        QCOMPARE(w->txtcodcli->text(), QStringLiteral("K2"));
        guion().esperar_mensaje(QStringLiteral("FrmBusAsi"));  // F4: the client search
        QTest::keyRelease(w->txtcodcli, Qt::Key_F4);
        guion().verificar();
        guion().esperar_mensaje(QStringLiteral("FrmCli"));  // F5: the client master, past the report keys
        QTest::keyRelease(w->txtcodcli, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(w->txtcodcli->text(), QStringLiteral("K2"));
        QCOMPARE(w->txtNomCli->text(), QStringLiteral("Beta"));
        // the article box: labelled "Artículo:"; a code not on file leaves the description shown
        const auto etiquetas = w->fraSeleccion->findChildren<QLabel*>();
        QVERIFY(std::any_of(etiquetas.begin(), etiquetas.end(), [](QLabel* l) { return l->text() == QStringLiteral("Artículo:"); }));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion) VALUES (1, 'A1', 'Arroz')"));
        w->txtcodart->setText(QStringLiteral("A1"));
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w->txtcodart, &fuera);
        QCOMPARE(w->txtdescArt->text(), QStringLiteral("Arroz"));
        w->txtcodart->setText(QStringLiteral("NOEXISTE"));
        QCoreApplication::sendEvent(w->txtcodart, &fuera);
        QCOMPARE(w->txtdescArt->text(), QStringLiteral("Arroz"));
        w->txtcodart->clear();
        sql(QStringLiteral("DELETE FROM articulos WHERE codigo = 'A1'"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->clientes(), 1);
        delete w;
    }
};

MORVEL_TEST_DB(PruebaVentasMesClientes)
#include "prueba_ventas_mes_clientes.moc"
