// Sales documents by seller: each document with its collections, the credit notes applied to it
// and its balance, the seller blocks and the grand total; annulled documents left out, credit
// notes subtracting once, "Todos los Documentos" and one seller, and the window.
#include "core/db/conexion.h"
#include "core/sesion.h"
#include "reports/ventas/documentos_vendedor.h"
#include "reports/ventas/frm_c_vend.h"
#include "reports/registro_reportes.h"
#include "tests/reports/apoyo_ventas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kMarzo(2025, 3, 1);

void doc(const char* tipo, int numero, int dia, double total, int vendedor, const char* status = "PENDIENTE", const char* cliente = "C1") {
    Venta v;
    v.tipo_doc = QString::fromLatin1(tipo);
    v.numero = numero;
    v.emision = kMarzo.addDays(dia - 1);
    v.total = total;
    v.vendedor = vendedor;
    v.status = QString::fromLatin1(status);
    v.codcli = QString::fromLatin1(cliente);
    venta(v);
}

}  // namespace

class PruebaDocumentosVendedor : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        tipos_venta();
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli, direccion, tel1) VALUES "
                           "('J', 'C1', 'Pedro', 'Cliente Uno', -1, 'C1', 'Calle 1', '0212'), ('J', 'C2', 'Rosa', 'Beta', 0, 'C2', 'Calle 2', '0414')"));
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, cedula, nombre, apellido, vendedor) VALUES (1, '1', 'Ana', 'Perez', -1), "
                           "(2, '2', 'Luis', 'Gil', -1)"));
        doc("X1", 1, 5, 116, 1);
        doc("X2", 3, 12, 16, 1);  // credit note on X1 1, stored positive
        sql(QStringLiteral("UPDATE encventa SET tipo_doca = 'X1', numeroa = 1 WHERE tipo_doc = 'X2' AND numero = 3"));
        doc("X1", 2, 8, 232, 2, "PENDIENTE", "C2");
        doc("X1", 4, 9, 1000, 2, "ANULADO");
        doc("X3", 5, 10, 40, 2);   // a delivery note not turned into another document
        doc("X4", 6, 10, 70, 2);   // an order turned into an invoice
        sql(QStringLiteral("UPDATE encventa SET tipo_doca = 'X1', numeroa = 2 WHERE tipo_doc = 'X4' AND numero = 6"));
        doc("X1", 7, 11, 500, 2, "PENDIENTE", "ZZ");  // a client without its row
        cobro(1, kMarzo.addDays(19), QStringLiteral("X1"), 1, 50);
        doc("X1", 8, 33, 80, 1, "PENDIENTE", "ZZ");  // April: the seller's only document, its client without a row
    }
    void cleanupTestCase() { empresa_.reset(); }

    void bloques() {
        FiltrosDocumentosVendedor f;
        f.desde = kMarzo;
        f.hasta = QDate(2025, 3, 31);
        Hoja h;
        generar_documentos_vendedor(conexion(), h, f);
        QCOMPARE(h.texto(1, 4), QStringLiteral("INGRESOS POR CLIENTES Desde El 01/03/2025 Al 31/03/2025"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("1 Ana Perez"));
        QCOMPARE(h.texto(9, 7), QStringLiteral("Cobrado"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("X1 1"));
        QCOMPARE(h.texto(3, 8), QStringLiteral("N/A"));
        QCOMPARE(h.texto(4, 8), QStringLiteral("Cliente Uno"));
        QCOMPARE(h.texto(8, 8), QStringLiteral("20/03/2025"));
        QCOMPARE_MONTO(h.numero(9, 8), 66);   // 50 collected + the credit note
        QCOMPARE_MONTO(h.numero(10, 8), 50);
        QCOMPARE(h.texto(1, 9), QStringLiteral("X2 3"));
        QCOMPARE(h.texto(3, 9), QStringLiteral("X1 1"));
        QCOMPARE_MONTO(h.numero(7, 9), -16);
        // a credit note: what was collected on it and the notes applied to it, the rest its balance
        QCOMPARE_MONTO(h.numero(9, 9), 0);
        QCOMPARE_MONTO(h.numero(10, 9), -16);
        QCOMPARE(h.formula(7, 10), QStringLiteral("=SUM(G8:G9)"));
        QCOMPARE_MONTO(h.numero(10, 10), 34);
        QCOMPARE(h.texto(1, 12), QStringLiteral("2 Luis Gil"));
        QCOMPARE(h.texto(1, 14), QStringLiteral("X1 2"));
        QCOMPARE(h.texto(8, 14), QStringLiteral("-"));
        // the annulled document is listed and counts 0; the clientless one is left out
        QCOMPARE(h.texto(1, 15), QStringLiteral("X1 4"));
        QCOMPARE_MONTO(h.numero(7, 15), 0);
        QCOMPARE_MONTO(h.numero(10, 15), 0);
        QCOMPARE(h.formula(7, 16), QStringLiteral("=SUM(G14:G15)"));
        QCOMPARE(h.texto(4, 19), QStringLiteral("TOTAL GENERAL:"));
        QCOMPARE(h.filas(), 19);
    }

    void filtros_data() {
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<int>("vendedor");
        QTest::addColumn<bool>("todos");
        QTest::addColumn<int>("documentos");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("saldo");
        QTest::newRow("fiscales") << kMarzo << 0 << false << 4 << 332.0 << 266.0;
        QTest::newRow("todos") << kMarzo << 0 << true << 5 << 372.0 << 306.0;
        QTest::newRow("un vendedor") << kMarzo << 2 << false << 2 << 232.0 << 232.0;
        QTest::newRow("sin documentos") << QDate(2025, 3, 31) << 0 << false << 0 << 0.0 << 0.0;
    }
    void filtros() {
        QFETCH(QDate, desde);
        QFETCH(int, vendedor);
        QFETCH(bool, todos);
        QFETCH(int, documentos);
        QFETCH(double, total);
        QFETCH(double, saldo);
        FiltrosDocumentosVendedor f;
        f.desde = desde;
        f.hasta = QDate(2025, 3, 31);
        f.vendedor = vendedor;
        f.todos = todos;
        Hoja h;
        const TotalesDocumentosVendedor t = generar_documentos_vendedor(conexion(), h, f);
        QCOMPARE(t.documentos, documentos);
        QCOMPARE(h.texto(4, h.filas()), QStringLiteral("TOTAL GENERAL:"));
        QCOMPARE_MONTO(h.numero(7, h.filas()), total);
        QCOMPARE_MONTO(h.numero(10, h.filas()), saldo);
        if (documentos == 0) QCOMPARE(h.filas(), 7);
    }

    // A seller listed without document rows closes its block with zeros, as number cells.
    void vendedor_sin_filas() {
        FiltrosDocumentosVendedor f;
        f.desde = QDate(2025, 4, 1);
        f.hasta = QDate(2025, 4, 30);
        Hoja h;
        const TotalesDocumentosVendedor t = generar_documentos_vendedor(conexion(), h, f);
        QCOMPARE(t.documentos, 0);
        QCOMPARE(h.texto(1, 6), QStringLiteral("1 Ana Perez"));
        QCOMPARE(h.texto(9, 7), QStringLiteral("Cobrado"));
        for (const int col : {7, 9, 10}) {
            QCOMPARE(h.tipo(col, 8), TipoCelda::Numero);
            QVERIFY(h.formula(col, 8).isEmpty());
            QCOMPARE_MONTO(h.numero(col, 8), 0);
            QCOMPARE_MONTO(h.numero(col, h.filas()), 0);
        }
        QCOMPARE(h.texto(4, h.filas()), QStringLiteral("TOTAL GENERAL:"));
        QCOMPARE(h.filas(), 11);
    }

    void ventana() {
        // a user working in a branch: both audit rows name the caption with the branch
        const QString sede = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        auto* w = new FrmCVend;
        sesion().usuario_sede_nombre = sede;
        QCOMPARE(w->cmbVendedor->count(), 3);
        // the seller list stands without a label
        for (const QLabel* l : w->fraSeleccion->findChildren<QLabel*>()) QVERIFY(l->text() != QStringLiteral("Vendedor:"));
        QCOMPARE(w->fraSeleccion->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(w->hoja().texto(1, 4), QStringLiteral("INGRESOS POR CLIENTES"));
        w->DTPDesde->setDate(kMarzo);
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        w->cmbVendedor->setCurrentIndex(1);
        w->chkDoc->setChecked(true);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE_MONTO(w->totales().total, 100);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Seleccionó Quelvora por Vendedor / Centro Período 01/03/2025 31/03/2025")}),
                 1.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Entró Quelvora por Vendedor / Centro")}),
                 1.0);
        delete w;
    }
};

MORVEL_TEST_DB(PruebaDocumentosVendedor)
#include "prueba_documentos_vendedor.moc"
