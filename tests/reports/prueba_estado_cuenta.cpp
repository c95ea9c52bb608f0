// The client's account statement: charges, credit notes, withholdings and collections with the
// balance brought forward and the running balance; annulled documents and receipts left out;
// the statement the receivables window opens for its client.
#include "core/hoja/hoja.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "finance/frm_cxc.h"
#include "reports/cxc_cxp/estado_cuenta.h"
#include "reports/cxc_cxp/frm_edo_cta_cte.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/support/vistas_prueba.h"

#include <QColor>
#include <QCoreApplication>
#include <QFocusEvent>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void documento(const QString& tipo, int numero, const QDate& dia, double total, double tiva, double porc_ret, double islr,
               const QString& status = QStringLiteral("PENDIENTE")) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, texcenta, "
                       "descuento, tiva, total, piva, dolar, status, contado, inicial, fecha_islr2, tipo_doca, numeroa, porc_ret_iva, "
                       "total_islr, total_islr2) VALUES (?, ?, 'J', '1', ?, ?, ?, 0, 0, 0, ?, ?, 16, 0, ?, 0, 0, ?, ?, ?, ?, ?, 0)"),
        {tipo, numero, numero, dia, dia, tiva, total, status, dia, tipo, numero, porc_ret, islr});
}

void cobro(int id, const QDate& dia, double monto, const QString& status = QStringLiteral("ACTIVO")) {
    sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto) "
                       "VALUES (?, 'J', '1', 'B1', ?, 'Cliente', 'DP', ?, ?, 'Cobro')"),
        {id, dia, QString::number(id), status});
    sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, cc_mov, monto, descripcion) VALUES (?, 'FV', 1, '', ?, 'x')"),
        {id, monto});
}

}  // namespace

class PruebaEstadoCuenta : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, juridico, fec_ncto) VALUES ('J', '1', 'Cliente Uno', 0, ?)"),
            {QDate(2000, 1, 1)});
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('B1', 'Banco Uno', 0)"));
        documento(QStringLiteral("FV"), 1, QDate(2025, 2, 10), 1160, 160, 75, 20);
        cobro(1, QDate(2025, 2, 20), 500);
        documento(QStringLiteral("FV"), 2, QDate(2025, 3, 5), 580, 80, 0, 0);
        documento(QStringLiteral("NC"), 3, QDate(2025, 3, 6), -58, -8, 0, 0);
        documento(QStringLiteral("FV"), 4, QDate(2025, 3, 7), 999, 0, 0, 0, QStringLiteral("ANULADO"));
        cobro(2, QDate(2025, 3, 8), 300, QStringLiteral("ANULADO"));
        cobro(3, QDate(2025, 3, 10), 200);
    }
    void cleanupTestCase() { empresa_.reset(); }

    void periodo_con_saldo_anterior() {
        OpcionesEstadoCuenta o{QStringLiteral("J"), QStringLiteral("1"), QDate(2025, 3, 1), QDate(2025, 3, 31)};
        const EstadoCuenta e = estado_cuenta_cliente(conexion(), o);
        QCOMPARE(e.anterior, 520.0);  // 1160 - IVA 120 - ISLR 20 - 500 collected
        QCOMPARE(int(e.movimientos.size()), 3);
        QCOMPARE(e.cargos, 580.0);
        QCOMPARE(e.abonos, 258.0);  // the credit note, stored negative, and the collection
        QCOMPARE(e.saldo, 842.0);
        Hoja h;
        escribir_estado_cuenta(h, e, o, QStringLiteral("Cliente Uno"));
        // the column titles bold, centred, in size 9 on grey
        for (int col = 1; col <= 6; ++col) {
            QVERIFY(h.estilo(col, 6).negrita);
            QCOMPARE(h.estilo(col, 6).alineacion_h, AlineacionH::Centro);
            QCOMPARE(h.estilo(col, 6).tamano, 9.0);
            QCOMPARE(h.estilo(col, 6).color_fondo, QColor(192, 192, 192));
        }
        QCOMPARE(h.numero(6, 7), 520.0);
        QCOMPARE(h.texto(2, 9), QStringLiteral("NC 3"));
        QCOMPARE(h.numero(6, 9), 1042.0);
        QCOMPARE(h.numero(6, 10), 842.0);
        QCOMPARE(h.numero(6, 11), 842.0);
        // Without a start date everything is listed; the withholdings follow their document.
        o.desde = QDate();
        const EstadoCuenta todo = estado_cuenta_cliente(conexion(), o);
        QCOMPARE(todo.anterior, 0.0);
        QCOMPARE(todo.movimientos[1].concepto, QStringLiteral("Retención IVA"));
        QCOMPARE(todo.movimientos[1].abono, 120.0);
        QCOMPARE(todo.saldo, 842.0);
    }

    // The receivables window hands its client; the statement is built as it opens.
    void desde_cuentas_por_cobrar() {
        traspaso().documento_tipo_pago = QStringLiteral("J");
        traspaso().documento_cliente = QStringLiteral("1");
        auto* f = qobject_cast<FrmEdoCtaCte*>(formulario(QStringLiteral("FrmRCEC")));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Estado de Cuenta Clientes"));
        QCOMPARE(f->estado().saldo, 842.0);
        QVERIFY(f->hoja().texto(1, 4).contains(QStringLiteral("Cliente Uno")));
        delete f;
    }

    // "Ver Pagos" of the receivables window: the statement is of the client in its boxes, not of
    // the one another form left in the shared values, under its own caption.
    void ver_pagos_de_cuentas_por_cobrar() {
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, juridico, fec_ncto) VALUES ('J', '2', 'Cliente Dos', 0, ?)"),
            {QDate(2000, 1, 1)});
        sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, texcenta, "
                           "descuento, tiva, total, piva, dolar, status, contado, inicial, fecha_islr2, tipo_doca, numeroa, porc_ret_iva, "
                           "total_islr, total_islr2) VALUES ('FV', 9, 'J', '2', 9, ?, ?, 0, 0, 0, 0, 75, 16, 0, 'PENDIENTE', 0, 0, ?, 'FV', 9, "
                           "0, 0, 0)"),
            {QDate(2025, 4, 1), QDate(2025, 4, 1), QDate(2025, 4, 1)});
        traspaso().documento_tipo_pago = QStringLiteral("J");
        traspaso().documento_cliente = QStringLiteral("1");
        FrmCxC w;
        w.txtTipo->setText(QStringLiteral("J"));
        w.txtCodigo->setText(QStringLiteral("2"));
        QString titulo, nombre;
        double saldo = -1;
        QVERIFY(leer_formulario_abierto(QStringLiteral("FrmRCEC"), [&] { w.cmdVPagos->click(); }, [&](QWidget& f) {
            auto& e = static_cast<FrmEdoCtaCte&>(f);
            titulo = e.windowTitle();
            nombre = e.findChild<QLabel*>(QStringLiteral("lblNombre"))->text();
            saldo = e.estado().saldo;
        }));
        QCOMPARE(titulo, QStringLiteral("Estado de Cuenta Clientes"));
        QCOMPARE(nombre, QStringLiteral("Cliente Dos"));
        QCOMPARE(saldo, 75.0);
    }

    // From the sales reports menu: the heading names the client whose figures it shows, even when
    // the code was changed after another client's name was shown.
    void desde_el_menu() {
        auto* f = qobject_cast<FrmEdoCtaCte*>(formulario(QStringLiteral("FrmEdoCtaCte")));
        QVERIFY(f);
        auto* nombre = f->findChild<QLabel*>(QStringLiteral("lblNombre"));
        f->txtTipo->setText(QStringLiteral("J"));
        f->txtCodigo->setText(QStringLiteral("1"));
        QFocusEvent salir(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f->txtCodigo, &salir);
        QCOMPARE(nombre->text(), QStringLiteral("Cliente Uno"));
        f->txtCodigo->setText(QStringLiteral("2"));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->estado().saldo, 75.0);
        QVERIFY(f->hoja().texto(1, 4).contains(QStringLiteral("Cliente Dos")));
        QVERIFY(!f->hoja().texto(1, 4).contains(QStringLiteral("Cliente Uno")));
        QCOMPARE(nombre->text(), QStringLiteral("Cliente Dos"));
        // A code that names no client builds nothing.
        f->txtCodigo->setText(QStringLiteral("99"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar un cliente"));
        f->construir();
        guion().verificar();
        delete f;
    }
};

MORVEL_TEST_DB(PruebaEstadoCuenta)
#include "prueba_estado_cuenta.moc"
