// Batch collection: the documents of a seller or series that still carry a balance, the ticks
// and their total handed over as numbers, the save of one income that cancels them, the refusal
// of a document collected meanwhile, and the printout with its rows kept as fields.
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "finance/payables/cuentas_pagar.h"
#include "reports/cobro_lote.h"
#include "reports/frm_cob_lot.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void venta(const QString& tipo_doc, int numero, int vendedor, double total, double tiva = 0, double porc_iva = 0) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, total, tiva, status, sta_pago, "
                       "porc_ret_iva, total_islr, total_islr2, contado, inicial, fecha_islr2, fecha_dec_iva, vendedor, numcontrol, factor) "
                       "VALUES (?, ?, 'J', '111', '2025-03-01', '2025-03-20', ?, ?, 'PENDIENTE', 'PENDIENTE', ?, 0, 0, 0, 0, "
                       "'2025-03-01', '2025-03-01', ?, ?, 0)"),
        {tipo_doc, numero, total, tiva, porc_iva, vendedor, numero});
}

CobranzaLote lote(const std::vector<CobroLote>& docs) {
    CobranzaLote l;
    l.cuenta = QStringLiteral("B1");
    l.fecha = QDate(2025, 4, 1);
    l.forma = QStringLiteral("EF");
    l.concepto = QStringLiteral("Relación de Cobros de Facturas en Lotes pago por Efectivo");
    l.beneficiario = QStringLiteral("ANA PEREZ");
    l.clave_benef = QStringLiteral("1");
    l.cuenta_contable = QStringLiteral("1.1.03");
    l.documentos = docs;
    return l;
}

}  // namespace

class PruebaCobroLote : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, fec_ncto) VALUES "
                           "('J', '111', 'Uno', 'Cliente; Uno', -1, '2000-01-01')"));
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor, cobrador) VALUES (1, 'Ana', 'Perez', -1, 0), "
                           "(2, 'Luis', 'Gomez', -1, -1)"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('B1', 'Caja', -1)"));
        // FV 1: 1160 less 120 of IVA withheld, 400 collected; FV 2 collected in full; FV 3 another seller
        venta(QStringLiteral("FV"), 1, 1, 1160, 160, 75);
        sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, status) VALUES (1, 'J', '111', '2025-03-10', "
                           "0, 'EF', 'ACTIVO'), (2, 'J', '111', '2025-03-10', 0, 'EF', 'ACTIVO')"));
        sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, fecha, monto, descripcion) VALUES (1, 'FV', 1, '2025-03-10', 400, "
                           "'Cobro'), (2, 'FV', 2, '2025-03-10', 250, 'Cobro')"));
        venta(QStringLiteral("FV"), 2, 1, 250);
        venta(QStringLiteral("FV"), 3, 2, 90);
        sql(QStringLiteral("UPDATE encventa SET cobrador = 2 WHERE numero = 3"));
        venta(QStringLiteral("NC"), 4, 1, 50);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void lista_y_seleccion() {
        struct Caso {
            FiltrosCobroLote f;
            QList<int> numeros;
        };
        for (const Caso& c : {Caso{{QStringLiteral("FV"), 0, 0}, {1, 3}}, Caso{{QString(), 0, 1}, {1}}, Caso{{QString(), 2, 2}, {3}},
                              Caso{{QStringLiteral("NC"), 0, 0}, {}}}) {
            QList<int> n;
            for (const DocumentoCobroLote& d : documentos_cobro_lote(conexion(), c.f)) n << d.numero;
            QCOMPARE(n, c.numeros);
        }
        QCOMPARE(documentos_cobro_lote(conexion(), {QStringLiteral("FV"), 0, 1}).front().saldo, 640.0);

        auto* f = new FrmCobLot;
        guion().esperar_mensaje(QStringLiteral("Seleccione una de las opciones para continuar"));
        f->cmdVer->click();
        guion().verificar();
        f->cmbVendedor->setCurrentIndex(f->cmbVendedor->findText(QStringLiteral("Ana Perez"), Qt::MatchStartsWith));
        QVERIFY(f->cmbVendedor->currentIndex() > 0);
        f->cmdVer->click();
        QCOMPARE(f->ListDoc->topLevelItemCount(), 1);
        QCOMPARE(f->ListDoc->topLevelItem(0)->text(5), QStringLiteral("Cliente; Uno"));
        QVERIFY(!f->cmdEF->isEnabled());
        f->ListDoc->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QVERIFY(f->cmdEF->isEnabled());
        QCOMPARE(f->txtTotal->text(), formatear_decimales(640));
        // handed over as numbers
        QCOMPARE(int(cobros_lote_seleccionados().size()), 1);
        QCOMPARE(cobros_lote_seleccionados().front().monto, 640.0);
        f->ListDoc->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        QVERIFY(!f->cmdEF->isEnabled());
        QVERIFY(cobros_lote_seleccionados().empty());
        delete f;
    }

    void cobro_y_cobro_repetido() {
        const std::vector<CobroLote> docs{{QStringLiteral("FV"), QStringLiteral("1"), 640}, {QStringLiteral("FV"), QStringLiteral("3"), 90}};
        const int id = guardar_cobranza_lote(conexion(), lote(docs));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE id_mov = ?"), {id}), 1.0);
        QCOMPARE(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE id_mov = ?"), {id}), 730.0);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), QStringLiteral("CANCELADO"));
        QVERIFY(documentos_cobro_lote(conexion(), {QStringLiteral("FV"), 0, 0}).empty());
        // a second workstation collecting the same document again: refused by number, nothing saved
        const double lineas = numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxc"));
        const double movimientos = numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc"));
        try {
            guardar_cobranza_lote(conexion(), lote({{QStringLiteral("FV"), QStringLiteral("1"), 640}}));
            QFAIL("se guardó un documento ya cobrado");
        } catch (const ErrorBD& e) {
            QVERIFY(e.mensaje().contains(QStringLiteral("FV 1")));
        }
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxc")), lineas);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")), movimientos);
    }

    void impresion() {
        std::vector<FilaCobroLote> filas;
        for (double s : {100.0, 250.50, 49.50})
            filas.push_back({{QStringLiteral("FV"), QStringLiteral("7"), QStringLiteral("01/03/2025"), QStringLiteral("20/03/2025"),
                              QStringLiteral("12"), QStringLiteral("Cliente; Uno")},
                             s});
        Hoja h;
        QCOMPARE(llenar_cobranza_lote(h, QStringLiteral("Reporte de Cobranza al 01/04/2025"), filas), 400.0);
        QCOMPARE(h.texto(7, 5), QStringLiteral("Saldo"));
        QCOMPARE(h.texto(6, 6), QStringLiteral("Cliente; Uno"));  // a ";" in the name shifts nothing
        QCOMPARE(h.numero(7, 7), 250.5);
        QCOMPARE(h.texto(6, 9), QStringLiteral("Total General:"));
        QCOMPARE(h.numero(7, 9), 400.0);
        Hoja vacia;
        QCOMPARE(llenar_cobranza_lote(vacia, QStringLiteral("x"), {}), 0.0);
        QCOMPARE(vacia.texto(6, 6), QStringLiteral("Total General:"));
    }
};

MORVEL_TEST_DB(PruebaCobroLote)
#include "prueba_cobro_lote.moc"
