// Articles by client: one block per client, newest buyer first, the quantity of each article in
// the period (a credit note reduces it, an annulled document adds nothing) and its two latest sale
// lines before the period's last day, with the line's own date (a sale before the start, an
// annulled document and a credit note count for the prices; other types never), and the window.
#include "core/db/conexion.h"
#include "reports/ventas/articulos_clientes.h"
#include "reports/ventas/frm_rep_cte_art.h"
#include "reports/registro_reportes.h"
#include "tests/reports/apoyo_ventas.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "tests/support/guion_ui.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QTest>
#include <QLineEdit>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void doc(const char* tipo, int numero, const QDate& dia, const char* cliente, const char* status = "PENDIENTE") {
    Venta v;
    v.tipo_doc = QString::fromLatin1(tipo);
    v.numero = numero;
    v.emision = dia;
    v.codcli = QString::fromLatin1(cliente);
    v.status = QString::fromLatin1(status);
    venta(v);
}

// The row of an article in the block of a client ("K1 Cliente Uno"); 0 when absent.
// Each line dated with its document's issue date.
void fechas_de_renglones() {
    sql(QStringLiteral("UPDATE renventa SET fecha = (SELECT e.fecha_emision FROM encventa e WHERE e.tipo_doc = renventa.tipo_doc "
                       "AND e.numero = renventa.numero)"));
}

int fila_articulo(const Hoja& h, const QString& cliente, const QString& art) {
    const int f = buscar_fila(h, 1, cliente);
    if (f == 0) return 0;
    for (int r = f + 2; r <= h.filas() && !h.texto(1, r).isEmpty(); ++r)
        if (h.texto(1, r) == art) return r;
    return 0;
}

}  // namespace

class PruebaArticulosClientes : public QObject {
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
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion) VALUES (1, 'A1', 'Arroz'), (2, 'A2', 'Harina')"));
        doc("X1", 1, QDate(2025, 2, 1), "C1");
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A1"), 1, 8);
        doc("X1", 2, QDate(2025, 3, 5), "C1");
        renglon(QStringLiteral("X1"), 2, QStringLiteral("A1"), 2, 10);
        doc("X1", 3, QDate(2025, 3, 10), "C1");
        renglon(QStringLiteral("X1"), 3, QStringLiteral("A1"), 1, 12);
        renglon(QStringLiteral("X1"), 3, QStringLiteral("A2"), 5, 3);
        doc("X1", 4, QDate(2025, 3, 15), "C1", "ANULADO");
        renglon(QStringLiteral("X1"), 4, QStringLiteral("A1"), 7, 99);
        doc("X1", 5, QDate(2025, 3, 20), "C1");
        renglon(QStringLiteral("X1"), 5, QStringLiteral("A1"), 1, 14);
        doc("X3", 6, QDate(2025, 3, 22), "C1");
        renglon(QStringLiteral("X3"), 6, QStringLiteral("A2"), 1, 50);
        doc("X2", 8, QDate(2025, 3, 21), "C1");  // a return of one: it reduces the quantity bought
        renglon(QStringLiteral("X2"), 8, QStringLiteral("A1"), 1, 14);
        doc("X1", 7, QDate(2025, 3, 25), "C2");
        renglon(QStringLiteral("X1"), 7, QStringLiteral("A2"), 1, 4);
        fechas_de_renglones();
    }
    void cleanupTestCase() { empresa_.reset(); }

    void bloques() {
        Hoja h;
        QCOMPARE(generar_articulos_clientes(conexion(), h, {}), 2);
        QCOMPARE(h.texto(2, 4), QStringLiteral("Resumen de productos por clientes"));
        QCOMPARE(h.filas_fijas(), 5);
        QCOMPARE(h.texto(1, 6), QStringLiteral("K2 Beta"));  // the newest buyer first
        QCOMPARE(h.texto(5, 7), QStringLiteral("Precio Actual"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("A2"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("K1 Cliente Uno"));
        QCOMPARE(h.texto(1, 12), QStringLiteral("A1"));  // its newest article first
        QCOMPARE(h.texto(3, 12), QStringLiteral("21/03/2025"));  // the return is its latest line
        QCOMPARE(h.numero(4, 12), 4.0);
        QCOMPARE(h.numero(5, 12), 14.0);
        QCOMPARE(h.numero(6, 12), 14.0);
        QCOMPARE(h.texto(1, 13), QStringLiteral("A2"));
        QCOMPARE(h.numero(5, 13), 3.0);  // sold once: the same price twice
        QCOMPARE(h.numero(6, 13), 3.0);
        QCOMPARE(h.filas(), 14);
    }

    void filtros_data() {
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QString>("tipo_doc");
        QTest::addColumn<QString>("articulo");
        QTest::addColumn<double>("cantidad");
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("anterior");
        // the quantities take the last day, the prices come from the days before it (the annulled sale's too)
        QTest::newRow("hasta el dia de la venta") << QDate(2025, 3, 1) << QDate(2025, 3, 20) << QString() << "A1" << 4.0 << 99.0 << 12.0;
        QTest::newRow("con la devolucion") << QDate(2025, 3, 1) << QDate(2025, 3, 21) << QString() << "A1" << 3.0 << 14.0 << 99.0;
        QTest::newRow("precio anterior al periodo") << QDate(2025, 3, 6) << QDate(2025, 3, 14) << QString() << "A1" << 1.0 << 12.0 << 10.0;
        QTest::newRow("un tipo") << QDate() << QDate() << QStringLiteral("X3") << "A2" << 1.0 << 50.0 << 50.0;
    }
    void filtros() {
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QString, tipo_doc);
        QFETCH(QString, articulo);
        QFETCH(double, cantidad);
        QFETCH(double, actual);
        QFETCH(double, anterior);
        FiltrosArticulosClientes f;
        if (desde.isValid()) f.desde = desde;
        if (hasta.isValid()) f.hasta = hasta;
        f.tipo_doc = tipo_doc;
        Hoja h;
        generar_articulos_clientes(conexion(), h, f);
        const int r = fila_articulo(h, QStringLiteral("K1 Cliente Uno"), articulo);
        QVERIFY(r > 0);
        QCOMPARE(h.numero(4, r), cantidad);
        QCOMPARE(h.numero(5, r), actual);
        QCOMPARE(h.numero(6, r), anterior);
    }

    void precios_de_las_ultimas_lineas() {
        // a document entered after another but dated before it: its line is the latest sale
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli, direccion, tel1) VALUES "
                           "('J', 'C3', 'Eva', 'Gamma', 0, 'K3', 'Calle 3', '0416')"));
        doc("X1", 20, QDate(2025, 3, 28), "C3");
        renglon(QStringLiteral("X1"), 20, QStringLiteral("A1"), 1, 20);
        doc("X1", 21, QDate(2025, 3, 26), "C3");
        renglon(QStringLiteral("X1"), 21, QStringLiteral("A1"), 1, 21);
        fechas_de_renglones();
        FiltrosArticulosClientes f;
        f.codcli = QStringLiteral("K3");
        Hoja h;
        generar_articulos_clientes(conexion(), h, f);
        sql(QStringLiteral("DELETE FROM renventa WHERE numero IN (20, 21)"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (20, 21)"));
        sql(QStringLiteral("DELETE FROM clientes WHERE codigo = 'C3'"));
        const int r = fila_articulo(h, QStringLiteral("K3 Gamma"), QStringLiteral("A1"));
        QVERIFY(r > 0);
        QCOMPARE(h.texto(3, r), QStringLiteral("26/03/2025"));
        QCOMPARE(h.numero(5, r), 21.0);
        QCOMPARE(h.numero(6, r), 20.0);
    }

    void ventana() {
        auto* w = new FrmRepCteArt;
        QCOMPARE(w->fraSeleccion->objectName(), QStringLiteral("Frame1"));
        QVERIFY(w->txtTipo->isVisibleTo(w));  // the client's type stands in the frame
        QVERIFY(w->cmbtipodoc->findText(QStringLiteral("X1")) > 0);
        QVERIFY(!w->desde() && !w->hasta());  // both pickers empty: every date
        w->txtcodcli->setText(QStringLiteral("Bet"));  // Enter takes the one client whose name holds it
        w->activateWindow();
        w->txtcodcli->setFocus();
        emit w->txtcodcli->returnPressed();
        QCOMPARE(w->txtcodcli->text(), QStringLiteral("K2"));
        QCOMPARE(w->txtNomcli->text(), QStringLiteral("Beta"));
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->cmbtipodoc));
        // a text that names no client and a search left without a choice: the focus stays
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmBusAsi"));
        w->txtcodcli->setText(QStringLiteral("Nadie"));
        w->txtcodcli->setFocus();
        emit w->txtcodcli->returnPressed();
        guion().verificar();
        QCOMPARE(w->txtcodcli->text(), QStringLiteral("Nadie"));
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->txtcodcli));
        w->txtcodcli->setText(QStringLiteral("K9"));  // no such client: the name stays
        w->describir_cliente();
        QCOMPARE(w->txtNomcli->text(), QStringLiteral("Beta"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->clientes(), 0);
        w->txtcodcli->setText(QStringLiteral("K2"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->clientes(), 1);
        QCOMPARE(w->hoja().texto(1, 6), QStringLiteral("K2 Beta"));
        // F5: the client form hands back a client's identity; the box takes its internal code.
        registrar_formulario(QStringLiteral("FrmCli"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmCli"));
            return d;
        });
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_valor2 = QStringLiteral("J");
                traspaso().busqueda_codigo = QStringLiteral("C1");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmCli"));
        QTest::keyRelease(w->txtcodcli, Qt::Key_F5);
        guion().verificar();
        QCOMPARE(w->txtcodcli->text(), QStringLiteral("K1"));
        QCOMPARE(w->txtNomcli->text(), QStringLiteral("Cliente Uno"));
        delete w;
    }
};

MORVEL_TEST_DB(PruebaArticulosClientes)
#include "prueba_articulos_clientes.moc"
