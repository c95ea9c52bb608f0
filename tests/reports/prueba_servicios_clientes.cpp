// Services per client: one row per document with the amounts of its service, inventory or all
// lines, the totals row, the view per classification with its own totals; credit notes
// subtracting, annulled documents listed at 0, delivery notes left out; and the document named in
// the third cell of any row between the titles and the last one opened.
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/traspaso.h"
#include "reports/ventas/frm_rserv_x_cli.h"
#include "reports/registro_reportes.h"
#include "reports/ventas/servicios_clientes.h"
#include "tests/reports/apertura_ventas.h"
#include "tests/reports/apoyo_ventas.h"
#include "tests/support/guion_ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void doc(const char* tipo, int numero, int dia, const char* cliente, const char* status = "PENDIENTE") {
    Venta v;
    v.tipo_doc = QString::fromLatin1(tipo);
    v.numero = numero;
    v.emision = QDate(2025, 3, dia);
    v.codcli = QString::fromLatin1(cliente);
    v.status = QString::fromLatin1(status);
    venta(v);
}

FiltrosServiciosClientes marzo(VistaServicios vista) {
    FiltrosServiciosClientes f;
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    f.vista = vista;
    return f;
}

}  // namespace

class PruebaServiciosClientes : public QObject {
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
        sql(QStringLiteral("INSERT INTO clasificacion (cla_id, cla_des, cla_cod) VALUES (1, 'Productos', 1), (2, 'Patentes', 1)"));
        sql(QStringLiteral("INSERT INTO articulos (id, codigo, descripcion, tipoart, cla_id) VALUES (1, 'A1', 'Arroz', 'Inventario', 1), "
                           "(2, 'S1', 'Patente', 'Servicio', 2), (3, 'S2', 'Flete', 'Servicio', NULL)"));
        doc("X1", 1, 5, "C1");
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A1"), 2, 10);
        renglon(QStringLiteral("X1"), 1, QStringLiteral("S1"), 1, 50);
        doc("X2", 2, 6, "C1");  // a credit note stored positive
        renglon(QStringLiteral("X2"), 2, QStringLiteral("S1"), 1, 50);
        doc("X1", 3, 7, "C2", "ANULADO");
        renglon(QStringLiteral("X1"), 3, QStringLiteral("S1"), 1, 900);
        doc("X3", 4, 7, "C2");
        renglon(QStringLiteral("X3"), 4, QStringLiteral("S1"), 1, 900);
        doc("X1", 5, 8, "C2");
        renglon(QStringLiteral("X1"), 5, QStringLiteral("S2"), 1, 30, 0);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void vistas_data() {
        QTest::addColumn<int>("vista");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QStringList>("documentos");
        QTest::addColumn<double>("total");
        QTest::newRow("todos") << 0 << QString() << QStringList{"X1 1", "X2 2", "X1 3", "X1 5"} << 53.2;
        QTest::newRow("servicios") << 1 << QString() << QStringList{"X1 1", "X2 2", "X1 3", "X1 5"} << 30.0;
        QTest::newRow("inventarios") << 2 << QString() << QStringList{"X1 1"} << 23.2;
        QTest::newRow("un cliente") << 0 << QStringLiteral("K2") << QStringList{"X1 3", "X1 5"} << 30.0;
    }
    void vistas() {
        QFETCH(int, vista);
        QFETCH(QString, cliente);
        QFETCH(QStringList, documentos);
        QFETCH(double, total);
        FiltrosServiciosClientes f = marzo(VistaServicios(vista));
        f.codcli = cliente;
        Hoja h;
        const ResultadoServicios r = generar_servicios_clientes(conexion(), h, f);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Reporte de Servicios Desde 01/03/2025 Al 31/03/2025"));
        QCOMPARE(h.texto(4, 6), QStringLiteral("Subtotal "));
        for (int i = 0; i < documentos.size(); ++i) QCOMPARE(h.texto(3, 7 + i), documentos[i]);
        const int t = 7 + int(documentos.size());
        QCOMPARE(h.texto(3, t), QStringLiteral("Totales: "));
        QCOMPARE(h.formula(6, t), QStringLiteral("=SUM(F7:F%1)").arg(t - 1));
        QCOMPARE_MONTO(h.numero(6, t), total);
        QCOMPARE(h.filas(), t);
        QCOMPARE_MONTO(r.total, total);
        if (vista == 0 && cliente.isEmpty()) {
            QCOMPARE(h.texto(1, 7), QStringLiteral("K1 Cliente Uno"));
            QCOMPARE_MONTO(h.numero(4, 8), -50);
            // the annulled document, listed with nothing
            QCOMPARE(h.texto(1, 9), QStringLiteral("K2 Beta"));
            QCOMPARE_MONTO(h.numero(6, 9), 0);
        }
    }

    void por_clasificacion() {
        Hoja h;
        const ResultadoServicios r = generar_servicios_clientes(conexion(), h, marzo(VistaServicios::Clasificacion));
        QCOMPARE(r.clasificaciones, 2);
        QCOMPARE(h.texto(1, 6), QStringLiteral("1 Productos"));
        QCOMPARE(h.texto(1, 7), QStringLiteral("Cliente"));
        QCOMPARE(h.texto(3, 8), QStringLiteral("X1 1"));
        QCOMPARE_MONTO(h.numero(6, 8), 23.2);
        QCOMPARE(h.formula(6, 9), QStringLiteral("=SUM(F8:F8)"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("2 Patentes"));
        QCOMPARE(h.texto(3, 13), QStringLiteral("X2 2"));
        QCOMPARE(h.texto(3, 14), QStringLiteral("X1 3"));
        QCOMPARE(h.formula(6, 15), QStringLiteral("=SUM(F12:F14)"));
        QCOMPARE_MONTO(h.numero(6, 15), 0);
        QCOMPARE(h.filas(), 15);
    }

    void ventana() {
        auto* w = new FrmRServXCli;
        QCOMPARE(w->cmbtipodoc->currentIndex(), -1);
        QVERIFY(w->txtTipo->isVisibleTo(w));  // the client's type stands in the frame
        QVERIFY(w->cmbtipodoc->findText(QStringLiteral("X3")) < 0);
        QCOMPARE(w->DTPDesde->date(), QDate::currentDate());
        w->DTPDesde->setDate(QDate(2025, 3, 1));
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        w->txtcodcli->setText(QStringLiteral("K1"));
        w->describir_cliente();
        QCOMPARE(w->lblCliente->text(), QStringLiteral("Cliente Uno"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->resultado().documentos, 2);
        traspaso().documento_tipo.clear();
        w->abrir_fila(9);  // the last row (the totals) and the rows up to the titles open nothing
        w->abrir_fila(6);
        QVERIFY(traspaso().documento_tipo.isEmpty());
        contexto_menu().modo_consulta = 0;
        traspaso().reporte_origen = true;
        traspaso().reporte_modo = -1;
        guion().esperar_mensaje(QStringLiteral("FrmVentas"));
        w->abrir_fila(8);
        guion().verificar();
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("X2"));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("2"));
        // a saved document to be viewed
        QCOMPARE(contexto_menu().modo_consulta, short(-1));
        QVERIFY(!traspaso().reporte_origen);
        QCOMPARE(traspaso().reporte_modo, 0);
        // the real sales form, opened from the row, shows that document
        QCOMPARE(venta_abierta([&] { w->abrir_fila(8); }), QStringLiteral("FrmVentas|2"));
        delete w;
    }
};

MORVEL_TEST_DB(PruebaServiciosClientes)
#include "prueba_servicios_clientes.moc"
