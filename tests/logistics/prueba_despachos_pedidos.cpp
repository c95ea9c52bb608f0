// The dispatch list of order lines (ordered, dispatched, pending; annulled documents and
// documents that move no stock left out) and the dispatch details of one order line.
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/traspaso.h"
#include "logistics/despachos_pedidos.h"
#include "masters/clientes.h"
#include "logistics/frm_list_des.h"
#include "tests/logistics/datos_logistica.h"
#include "tests/support/morvel_test.h"
#include "tests/support/vistas_prueba.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void tipo(const QString& td, int inventario, int op) {
    conexion().ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, "
                                       "td_inventario, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne, td_op) "
                                       "VALUES (?, ?, '', -1, 0, 0, ?, 0, 0, -1, 0, 0, 0, ?)"),
                        {td, td, inventario, op});
}

void documento(const QString& td, int numero, const QString& cliente, const QString& status, const QString& pre = {},
               int nro_pre = 0, const QList<QPair<QString, double>>& lineas = {}) {
    conexion().ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, status, "
                                       "fecha_aprobado, td_pre, nro_pre) VALUES (?, ?, 'J', ?, ?, ?, ?, ?, ?, ?)"),
                        {td, numero, cliente, QDate(2025, 3, numero), QDate(2025, 4, 1), status, QDate(2025, 3, 1),
                         pre.isEmpty() ? QVariant() : QVariant(pre), nro_pre == 0 ? QVariant() : QVariant(nro_pre)});
    for (const auto& l : lineas)
        conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, cantidad, precio) "
                                           "VALUES (?, ?, ?, ?, ?, 1)"),
                            {td, numero, l.first, QStringLiteral("Desc ") + l.first, l.second});
}

}  // namespace

class PruebaDespachosPedidos : public QObject {
    Q_OBJECT
private slots:
    void init() { preparar_logistica(); }

    void lista_y_detalle() {
        EmpresaPrueba emp(Esquema::Iniciada);
        tipo(QStringLiteral("P1"), 0, -1);
        tipo(QStringLiteral("D1"), -1, 0);
        tipo(QStringLiteral("N1"), 0, 0);
        articulo_logistica(QStringLiteral("A"));
        articulo_logistica(QStringLiteral("B"));
        cliente_logistica(QStringLiteral("J"), QStringLiteral("1"), QStringLiteral("Cliente Uno"));
        cliente_logistica(QStringLiteral("J"), QStringLiteral("2"), QStringLiteral("Cliente Dos"));
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET codcli = CONCAT('C', codigo)"));
        documento(QStringLiteral("P1"), 1, QStringLiteral("1"), QStringLiteral("APROBADO"), {}, 0,
                  {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 5}});
        documento(QStringLiteral("P1"), 2, QStringLiteral("2"), QStringLiteral("APROBADO"), {}, 0, {{QStringLiteral("A"), 4}});
        documento(QStringLiteral("D1"), 1, QStringLiteral("1"), QStringLiteral("PROCESADO"), QStringLiteral("P1"), 1,
                  {{QStringLiteral("A"), 6}});
        documento(QStringLiteral("D1"), 2, QStringLiteral("1"), QStringLiteral("ANULADO"), QStringLiteral("P1"), 1,
                  {{QStringLiteral("B"), 5}});
        documento(QStringLiteral("N1"), 1, QStringLiteral("1"), QStringLiteral("PROCESADO"), QStringLiteral("P1"), 1,
                  {{QStringLiteral("A"), 4}});
        documento(QStringLiteral("D1"), 3, QStringLiteral("2"), QStringLiteral("PROCESADO"), QStringLiteral("P1"), 2,
                  {{QStringLiteral("A"), 4}});

        // Pending lines by client: the second client's order is fully dispatched and gets no group.
        FiltroDespachos f;
        f.estado = 1;
        Hoja h;
        int auditorias = 0;
        QCOMPARE(llenar_lista_despachos(h, f, {.auditar = [&](const QString&) { ++auditorias; }}), 2);
        QCOMPARE(auditorias, 2);
        QCOMPARE(h.texto(1, 6), QStringLiteral("C1 Cliente Uno"));
        QCOMPARE(h.texto(10, 7), QStringLiteral("Pendiente"));
        struct Fila {
            int fila;
            const char* descripcion;
            double pedido, despachado, pendiente;
        };
        for (const Fila& x : {Fila{8, "A Desc A", 10, 6, 4}, Fila{9, "B Desc B", 5, 0, 5}}) {
            QCOMPARE(h.texto(3, x.fila), QString::fromLatin1(x.descripcion));
            QCOMPARE(h.numero(8, x.fila), x.pedido);
            QCOMPARE(h.numero(9, x.fila), x.despachado);
            QCOMPARE(h.numero(10, x.fila), x.pendiente);
        }
        QCOMPARE(h.texto(7, 10), QStringLiteral("Resumen "));
        QCOMPARE(h.formula(10, 10), QStringLiteral("=SUM(J8:J9)"));
        QCOMPARE(h.numero(10, 10), 9.0);
        QCOMPARE(h.filas(), 10);

        // All lines by product: the dispatched line is listed with nothing pending.
        f.estado = 0;
        f.por_producto = true;
        QCOMPARE(llenar_lista_despachos(h, f), 3);
        QCOMPARE(h.texto(1, 6), QStringLiteral("A Artículo A"));
        QCOMPARE(h.texto(3, 8), QStringLiteral("C1     Cliente Uno"));
        QCOMPARE(h.texto(3, 9), QStringLiteral("C2     Cliente Dos"));
        QCOMPARE(h.numero(10, 9), 0.0);
        QCOMPARE(h.texto(11, 9), QStringLiteral("A"));

        // One client by its internal code.
        f.codcli = QStringLiteral("C2");
        QCOMPARE(llenar_lista_despachos(h, f), 1);

        // A failure while reading one group's lines (here at the first client's second line) is
        // told, the group keeps its first line and its summary, and the next group follows whole.
        f.codcli.clear();
        f.por_producto = false;
        int llamadas = 0;
        QStringList fallos;
        PasosListaDespachos pasos;
        pasos.eventos = [&] {
            if (++llamadas == 3) throw ErrorBD(QStringLiteral("Conexión perdida"));
            return true;
        };
        pasos.fallo_grupo = [&](const QString& e) { fallos << e; };
        QCOMPARE(llenar_lista_despachos(h, f, pasos), 2);
        QCOMPARE(fallos, QStringList{QStringLiteral("Conexión perdida")});
        QCOMPARE(h.texto(3, 8), QStringLiteral("A Desc A"));
        QCOMPARE(h.texto(7, 9), QStringLiteral("Resumen "));
        QCOMPARE(h.formula(10, 9), QStringLiteral("=SUM(J8:J8)"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("C2 Cliente Dos"));
        QCOMPARE(h.texto(7, 13), QStringLiteral("Resumen "));
        QCOMPARE(llamadas, 5);  // at the start, before each of the three lines read, at the end

        // Details: only stock-moving, not annulled documents count.
        QCOMPARE(llenar_detalle_despacho(h, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("A")), 6.0);
        QCOMPARE(h.texto(2, 1), QStringLiteral("D1"));
        QCOMPARE(h.texto(2, 2), QStringLiteral("TOTAL DESPACHO"));
        QCOMPARE(llenar_detalle_despacho(h, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("B")), 0.0);
        QCOMPARE(h.filas(), 1);
        QCOMPARE(codigo_interno_cliente(QStringLiteral("J"), QStringLiteral("2")), QStringLiteral("C2"));

        // The form: the list, then the details of the line's dispatch (column 9).
        FrmListDes frm;
        // the client's name box stands beside its code, under the one label
        QCOMPARE(filas_de_filtros(frm).mid(1), QStringList({QStringLiteral("Serie cmbtipodoc"), QStringLiteral("Status cmbStatus"),
                                                             QStringLiteral("Agupado cmbGrupo"),
                                                             QStringLiteral("Cliente: txtcodcli txtNomcli")}));
        frm.cmbStatus->setCurrentIndex(1);
        // "Ver" or F5 while the list is being built is refused: the list is built once, from the
        // filters it started with, so the second client's order (all dispatched) stays out
        bool durante = false;
        QTimer::singleShot(0, &frm, [&] {
            durante = frm.construyendo();
            frm.cmbStatus->setCurrentIndex(0);
            frm.VerReporte();
            QTest::keyRelease(frm.fpReporte, Qt::Key_F5);
        });
        frm.VerReporte();
        QVERIFY(durante);
        QCOMPARE(frm.hoja().numero(10, 8), 4.0);
        for (int fila = 1; fila <= frm.hoja().filas(); ++fila) QVERIFY(!frm.hoja().texto(1, fila).contains(QStringLiteral("Dos")));
        frm.cmbStatus->setCurrentIndex(1);
        bool visto = false;
        // The details' sheet is open to typing: "Número" takes whole numbers of up to eight
        // digits, "Cantidad" up to eight with two decimals; a typed number is kept to the
        // column's decimals, one past the column's range or a text is not taken.
        struct Tecleo {
            int columna;
            const char* texto;
            double valor;
            const char* mostrado;
        };
        const Tecleo tecleos[] = {{3, "12,7", 13, "13"},
                                  {3, "100000000", 13, "13"},
                                  {3, "diez", 13, "13"},
                                  {3, "-99999999", -99999999, "-99999999"},
                                  {4, "1234,567", 1234.57, "1.234,57"},
                                  {4, "-100000000", 1234.57, "1.234,57"},
                                  {4, "99999999,99", 99999999.99, "99.999.999,99"}};
        QStringList tecleado;
        guion().responder_modal(
            [&](QDialog& d) {
                auto& det = static_cast<FrmDetDesArt&>(d);
                visto = det.hoja().numero(4, 2) == 6.0;
                d.show();
                for (const Tecleo& t : tecleos) {
                    escribir_en_celda(*det.fpLista, 0, t.columna - 1, QString::fromLatin1(t.texto));
                    tecleado << QStringLiteral("%1 %2").arg(det.hoja().numero(t.columna, 1), 0, 'f', 2).arg(det.hoja().texto(t.columna, 1));
                }
                return 0;
            },
            QStringLiteral("FrmDetDesArt"));
        frm.doble_clic(9, 8);
        guion().verificar();
        QVERIFY(visto);
        QStringList esperado;
        for (const Tecleo& t : tecleos) esperado << QStringLiteral("%1 %2").arg(t.valor, 0, 'f', 2).arg(QString::fromLatin1(t.mostrado));
        QCOMPARE(tecleado, esperado);
        // The client box: Enter on a text that names one client puts its code and name in, and
        // the focus passes on to the status list.
        frm.show();
        frm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
        frm.txtcodcli->setFocus();
        frm.txtcodcli->setText(QStringLiteral("Dos"));
        QTest::keyClick(frm.txtcodcli, Qt::Key_Return);
        QCOMPARE(frm.txtcodcli->text(), QStringLiteral("C2"));
        QCOMPARE(frm.txtNomcli->text(), QStringLiteral("Cliente Dos"));
        QCOMPARE(QApplication::focusWidget(), frm.cmbStatus);
        // the name box takes what the user types
        QTest::keyClicks(frm.txtNomcli, QStringLiteral(" C.A."));
        QCOMPARE(frm.txtNomcli->text(), QStringLiteral("Cliente Dos C.A."));
        // Goods dispatched. Documents made from an order that are processed or annulled never
        // count. The flat layout counts those marked `dnc` and with a quote link,
        // whatever their type; the grouped layouts those whose type moves stock. Grouped by
        // article, one group per article and line unit.
        documento(QStringLiteral("D1"), 4, QStringLiteral("1"), QStringLiteral("PENDIENTE"), QStringLiteral("P1"), 1,
                  {{QStringLiteral("A"), 3}});
        documento(QStringLiteral("N1"), 2, QStringLiteral("1"), QStringLiteral("PENDIENTE"), QStringLiteral("P1"), 1,
                  {{QStringLiteral("A"), 2}});
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET dnc = 0 WHERE tipo_doc = 'D1' AND numero = 4"));
        conexion().ejecutar(QStringLiteral("INSERT INTO unidad (uni_id, uni_des) VALUES (7, 'CAJA')"));
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET cod_uni = 7 WHERE tipo_doc = 'P1' AND numero = 2"));
        FiltroDespachosMercancia g;
        g.desde = QDate(2025, 3, 1);
        g.estado = 1;
        QCOMPARE(llenar_despachos_mercancia(h, g), 3);
        QCOMPARE(h.texto(7, 6), QStringLiteral("Pedido #"));
        QCOMPARE(h.texto(1, 7), QStringLiteral(" ( C1 ) J 1 Cliente Uno"));
        QVERIFY(h.texto(4, 7).startsWith(QStringLiteral("A Desc A")));
        QCOMPARE(h.numero(13, 7), 8.0);   // 10 less the delivery note's 2
        QCOMPARE(h.numero(13, 8), 5.0);
        QCOMPARE(h.numero(13, 9), 4.0);   // its only dispatch is processed
        QCOMPARE(h.texto(11, 10), QStringLiteral("Totales:"));
        QCOMPARE(h.numero(12, 10), 19.0);
        // the line quantities show two decimals as the totals do, whatever the company's mask
        const QString mascara = empresa().formato_numero;
        empresa().formato_numero = QStringLiteral("#,##0.000");
        QCOMPARE(llenar_despachos_mercancia(h, g), 3);
        empresa().formato_numero = mascara;
        for (const auto& [columna, fila] : {std::pair{12, 7}, {13, 7}, {12, 10}})
            QCOMPARE(h.formato_numero(h.estilo(columna, fila)), QStringLiteral("#,##0.00"));
        // a line's long article text wraps, and its row grows to show it
        conexion().ejecutar(QStringLiteral("UPDATE renventa SET desc_art = ? WHERE tipo_doc = 'P1' AND numero = 1 AND codart = 'A'"),
                            {QStringLiteral("palabra ").repeated(31)});
        QCOMPARE(llenar_despachos_mercancia(h, g), 3);
        QVERIFY(h.alto_fila(7) > 2 * h.alto_fila(10));
        QCOMPARE(h.numero(13, 10), 17.0);
        g.agrupado = 2;
        QCOMPARE(llenar_despachos_mercancia(h, g), 5);
        QCOMPARE(h.texto(1, 6).trimmed(), QStringLiteral("A Artículo A"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("( C1 )  J 1 Cliente Uno"));
        QCOMPARE(h.formula(10, 10), QStringLiteral("=SUM(J8:J9)"));
        QCOMPARE(h.numero(10, 8), 7.0);   // 10 less the pending dispatch's 3
        QCOMPARE(h.numero(10, 9), 4.0);
        QCOMPARE(h.numero(10, 10), 11.0);
        QVERIFY(h.texto(1, 11).startsWith(QStringLiteral("B Artículo B")));
        QCOMPARE(h.numero(10, 14), 5.0);
        QCOMPARE(h.texto(1, 15), QStringLiteral("A Artículo A CAJA"));
        QCOMPARE(h.numero(10, 19), 11.0);
    }

    // The goods-dispatched form labels its date pair "Período:", "Desde", "Hasta".
    void periodo_despachos_mercancia() {
        EmpresaPrueba emp(Esquema::Iniciada);
        FrmRepDesp frm;
        QStringList etiquetas;
        for (const QLabel* l : frm.DTPDesde->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) etiquetas << l->text();
        QCOMPARE(etiquetas, (QStringList{QStringLiteral("Período:"), QStringLiteral("Desde"), QStringLiteral("Hasta")}));
    }
};

MORVEL_TEST_DB(PruebaDespachosPedidos)
#include "prueba_despachos_pedidos.moc"
