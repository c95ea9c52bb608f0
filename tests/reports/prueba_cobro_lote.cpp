// Batch collection: the documents of a seller or series that still carry a balance, the ticks
// and their total handed over as numbers, the save of one income that cancels them, the refusal
// of a document collected meanwhile, and the printout with its rows kept as fields. The list's
// balances, read in grouped queries, equal the ones the save checks document by document.
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/cobros.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/negocio/consultas.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "finance/payables/cuentas_pagar.h"
#include "finance/payables/frm_anticipo.h"
#include "finance/payables/registro_cxp.h"
#include "reports/cxc_cxp/cobro_lote.h"
#include "reports/cxc_cxp/frm_cob_lot.h"
#include "reports/registro_reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/reports/apertura_ventas.h"
#include "tests/support/guion_ui.h"
#include "tests/support/vistas_prueba.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include <stdexcept>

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
        QVERIFY(!f->ListDoc->topLevelItem(0)->icon(0).isNull());  // the document's small icon
        QVERIFY(!f->cmdEF->isEnabled());
        f->ListDoc->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QVERIFY(f->cmdEF->isEnabled());
        QCOMPARE(f->txtTotal->text(), QStringLiteral("640,00"));
        // handed over as numbers
        QCOMPARE(int(cobros_lote_seleccionados().size()), 1);
        QCOMPARE(cobros_lote_seleccionados().front().monto, 640.0);
        f->ListDoc->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        QVERIFY(!f->cmdEF->isEnabled());
        QVERIFY(cobros_lote_seleccionados().empty());
        // a double-click on a row opens that document in the real sales form
        QCOMPARE(venta_abierta([&] { emit f->ListDoc->itemDoubleClicked(f->ListDoc->topLevelItem(0), 0); }), QStringLiteral("FrmVentas|1"));
        // the form closed with a row ticked and nothing collected hands it to no movement form
        // that another window opens later: that income collects no document of the list
        f->ListDoc->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QCOMPARE(int(cobros_lote_seleccionados().size()), 1);
        delete f;
        QVERIFY(cobros_lote_seleccionados().empty());
        registrar_formularios_cxp();
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = '04.010'"));
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                           "VALUES ('04.010', 'V', '000000000', 0, -1, -1, -1)"));
        menu_codigo_actual() = QStringLiteral("04.010");
        traspaso().banco_desde_asiento = -1;
        traspaso().plantilla_variables = {{}};
        {
            auto* a = new FrmAnticipo;
            a->cmbCB->setCurrentIndex(a->cmbidcb->findText(QStringLiteral("B1")));
            a->cmbClasificacion->setCurrentIndex(2);
            a->txtcodBenef->setText(QStringLiteral("1"));
            a->txtDescBenef->setText(QStringLiteral("Ana Perez"));
            a->txtCC->setText(QStringLiteral("1.1.03"));
            a->txtMonto->setText(QStringLiteral("10"));
            a->txtconcepto->setText(QStringLiteral("Ingreso"));
            a->cmdAdd->click();
            delete a;
        }
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE tipo_doc = 'FV' AND numero = 1")), 1.0);  // its earlier collection only
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 1")), QStringLiteral("PENDIENTE"));
    }

    // The three buttons open the real movement form prefilled for the collector chosen: how the
    // money came in, the amount and account fixed or locked, the concept and the caption; closing
    // it rebuilds the list without ticks, and saving it collects the ticked document, which then
    // leaves the list.
    void cobro_por_la_ventana() {
        registrar_formularios_cxp();
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor, cobrador) VALUES (7, 'Eva', 'Rios', 0, -1)"));
        venta(QStringLiteral("FV"), 70, 2, 300);
        sql(QStringLiteral("UPDATE encventa SET cobrador = 7 WHERE numero = 70"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = '04.010'"));
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                           "VALUES ('04.010', 'V', '000000000', 0, -1, -1, -1)"));
        menu_codigo_actual() = QStringLiteral("04.010");
        sql(QStringLiteral("UPDATE empresa SET cc_cxc = '1.1.03'"));
        auto* f = new FrmCobLot;
        f->cmbCobrador->setCurrentIndex(f->cmbCobrador->findText(QStringLiteral("Eva Rios"), Qt::MatchStartsWith));
        QVERIFY(f->cmbCobrador->currentIndex() > 0);
        const QString cuenta = QStringLiteral("1.1.03");  // the company's receivables account
        struct Caso {
            QPushButton* boton;
            QString forma;  // empty: left as the form loads it, and open
            bool numero_abierto;
            QString concepto;
        };
        for (const Caso& c : {Caso{f->cmdEF, QStringLiteral("EF"), false, QStringLiteral("Relación de Cobros de Facturas en Lotes pago por Efectivo")},
                              Caso{f->CmdDP, QStringLiteral("DP"), true, QStringLiteral("Relación de Cobros de Facturas en Lotes pago por Depósito")},
                              Caso{f->cmdOt, QString(), true, QStringLiteral("Relación de Cobros de Facturas en Lotes")}}) {
            f->cmdVer->click();
            QCOMPARE(f->ListDoc->topLevelItemCount(), 1);
            f->ListDoc->topLevelItem(0)->setCheckState(0, Qt::Checked);
            QVERIFY(c.boton->isEnabled());
            bool visto = false;
            guion().responder_modal(
                [&](QDialog& d) {
                    auto& a = static_cast<FrmAnticipo&>(d);
                    visto = true;
                    [&] {
                        QCOMPARE(a.windowTitle(), QStringLiteral("Cobranza en Lotes"));
                        QCOMPARE(a.cmbClasificacion->currentIndex(), 2);
                        QVERIFY(!a.cmbClasificacion->isEnabled());
                        QCOMPARE(a.txtcodBenef->text(), QStringLiteral("7"));
                        QCOMPARE(a.txtDescBenef->text(), QStringLiteral("Eva Rios"));
                        QVERIFY(!a.txtDescBenef->isEnabled());
                        if (!c.forma.isEmpty()) QCOMPARE(a.cmbFp->currentText(), c.forma);
                        QCOMPARE(a.cmbFp->isEnabled(), c.forma.isEmpty());
                        QCOMPARE(a.txtNroDepCh->isEnabled(), c.numero_abierto);
                        QCOMPARE(a.txtMonto->text(), formatear_decimales(300));
                        QCOMPARE(a.txtCC->text(), cuenta);
                        // "Otros" locks the amount and the account; the other two disable them
                        for (QLineEdit* l : {a.txtMonto, a.txtCC}) QCOMPARE(l->isEnabled() && l->isReadOnly(), c.forma.isEmpty());
                        QCOMPARE(a.txtconcepto->text(), c.concepto);
                    }();
                    return int(QDialog::Rejected);
                },
                QStringLiteral("FrmAnticipo"));
            c.boton->click();
            guion().verificar();
            QVERIFY(visto);
            // the closed form goes as the event loop turns; the next button loads it anew
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // closed without saving: the list again, nothing ticked
            QCOMPARE(f->ListDoc->topLevelItemCount(), 1);
            QCOMPARE(f->ListDoc->topLevelItem(0)->checkState(0), Qt::Unchecked);
            QCOMPARE(f->txtTotal->text(), QStringLiteral("0,00"));
            QVERIFY(!c.boton->isEnabled());
        }
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE numero = 70")), 0.0);
        // the counterpart account cannot be read: the failure, no movement form, and the list
        // with its tick left as it was
        f->ListDoc->topLevelItem(0)->setCheckState(0, Qt::Checked);
        {
            conexion().ejecutar(QStringLiteral("ALTER TABLE clientes RENAME TO clientes_fuera"));
            const auto restaurar = qScopeGuard([] { conexion().ejecutar(QStringLiteral("ALTER TABLE clientes_fuera RENAME TO clientes")); });
            guion().esperar_mensaje();
            f->cmdEF->click();
            guion().verificar();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!formulario_si_cargado(QStringLiteral("FrmAnticipo")));
        QCOMPARE(f->ListDoc->topLevelItemCount(), 1);
        QCOMPARE(f->ListDoc->topLevelItem(0)->checkState(0), Qt::Checked);
        QCOMPARE(f->txtTotal->text(), formatear_decimales(300));
        QVERIFY(f->cmdEF->isEnabled());
        // saved: one line for the document, paid, gone from the list
        f->ListDoc->topLevelItem(0)->setCheckState(0, Qt::Checked);
        guion().responder_modal(
            [&](QDialog& d) {
                auto& a = static_cast<FrmAnticipo&>(d);
                a.cmbCB->setCurrentIndex(a.cmbidcb->findText(QStringLiteral("B1")));
                a.cmdAdd->click();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmAnticipo"));
        f->cmdEF->click();
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE tipo_doc = 'FV' AND numero = 70")), 300.0);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM ren_cxc WHERE tipo_doc = 'FV' AND numero = 70")),
                 QStringLiteral("Cobranza en Lotes Fact. FV 70"));
        QCOMPARE(numero(QStringLiteral("SELECT e.id_trabajador FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                       "WHERE r.tipo_doc = 'FV' AND r.numero = 70")),
                 7.0);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE tipo_doc = 'FV' AND numero = 70")), QStringLiteral("CANCELADO"));
        QCOMPARE(f->ListDoc->topLevelItemCount(), 0);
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

    // Seller 9's documents with the awkward cases: a credit note net of its withholding and
    // municipal tax, an annulled note, a debit note of a type without payments of its own, a note
    // with an empty amount, an annulled invoice, receipts on two dates, one line on the card
    // account (left out), an advance receipt, another seller's document with a note of its own.
    void saldos_agrupados_iguales_a_los_de_cada_documento() {
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nc, td_nd, td_pago) "
                           "VALUES ('DX', 'Nota de Débito sin pago', 'FV', -1, 0, 0, -1, 0)"));
        venta(QStringLiteral("FV"), 20, 9, 1000, 160, 75);
        venta(QStringLiteral("NC"), 21, 9, -100, -16, 75);
        venta(QStringLiteral("NC"), 22, 9, -500);
        sql(QStringLiteral("UPDATE encventa SET status = 'ANULADO' WHERE tipo_doc = 'NC' AND numero = 22"));
        sql(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro, imp_base, imp_porc, imp_stndo, imp_fecha) VALUES ('NC', 21, 100, 1, 0, "
                           "'2025-03-02')"));
        venta(QStringLiteral("FV"), 23, 9, 500);
        venta(QStringLiteral("DX"), 24, 9, 60);
        venta(QStringLiteral("FV"), 25, 9, 200);
        venta(QStringLiteral("NC"), 26, 9, -30);
        sql(QStringLiteral("UPDATE encventa SET total = NULL WHERE tipo_doc = 'NC' AND numero = 26"));
        venta(QStringLiteral("FV"), 27, 9, 300);
        sql(QStringLiteral("UPDATE encventa SET status = 'ANULADO' WHERE tipo_doc = 'FV' AND numero = 27"));
        venta(QStringLiteral("FV"), 28, 2, 700);
        venta(QStringLiteral("NC"), 29, 2, -70);
        venta(QStringLiteral("FV"), 30, 9, 150);
        sql(QStringLiteral("UPDATE encventa SET tipo_doca = 'FV', numeroa = 20 WHERE tipo_doc = 'NC' AND numero IN (21, 22)"));
        sql(QStringLiteral("UPDATE encventa SET tipo_doca = 'FV', numeroa = 23 WHERE tipo_doc = 'DX' AND numero = 24"));
        sql(QStringLiteral("UPDATE encventa SET tipo_doca = 'FV', numeroa = 25 WHERE tipo_doc = 'NC' AND numero = 26"));
        sql(QStringLiteral("UPDATE encventa SET tipo_doca = 'FV', numeroa = 28 WHERE tipo_doc = 'NC' AND numero = 29"));
        sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, status) VALUES "
                           "(20, 'J', '111', '2025-03-05', 0, 'EF', 'ACTIVO'), (21, 'J', '111', '2025-03-12', 0, 'EF', 'ACTIVO'), "
                           "(22, 'J', '111', '2025-03-15', -1, 'EF', 'ACTIVO')"));
        sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, fecha, monto, cc_mov, descripcion) VALUES "
                           "(20, 'FV', 20, '2025-03-05', 300, NULL, 'Cobro'), (20, 'FV', 20, '2025-03-05', 25, '1.1.09', 'Comisión'), "
                           "(20, 'FV', 23, '2025-03-05', 40, NULL, 'Cobro'), (21, 'FV', 23, '2025-03-12', 60, NULL, 'Cobro'), "
                           "(21, 'FV', 28, '2025-03-12', 100, NULL, 'Cobro'), (21, 'FV', 30, '2025-03-12', 150, NULL, 'Cobro'), "
                           "(22, NULL, NULL, '2025-03-15', 500, NULL, 'Anticipo'), (22, 'FV', 23, '2025-03-15', 50, NULL, 'Anticipo')"));
        sql(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_nro, fi_igtf, fi_monto, fi_porc, fi_adic, fi_fecha) VALUES "
                           "('FV', 20, 1, 100, 3, 3, '2025-03-05'), ('FV', 20, 1, 50, 3, 1.5, '2025-03-06'), "
                           "('FV', 28, 1, 100, 3, 3, '2025-03-12')"));
        sql(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro, imp_base, imp_porc, imp_stndo, imp_fecha) VALUES ('FV', 20, 1000, 1, 2, "
                           "'2025-03-02'), ('FV', 23, 500, 2, 0, '2025-03-03')"));
        const QString comision = empresa().empresa_cc_td;
        empresa().empresa_cc_td = QStringLiteral("1.1.09");

        // FV 20: 880 net of 120 of IVA withheld, 300 collected, NC 21 of 100 less 12 withheld and 1 of municipal tax;
        // FV 23: 500, DX 24 of 60, 150 collected up to 15/03; FV 25: the note with no amount counts nothing (and says so)
        guion().esperar_mensaje(QStringLiteral("Null"));
        QList<QPair<int, double>> listados;
        for (const DocumentoCobroLote& d : documentos_cobro_lote(conexion(), {QString(), 0, 9})) listados.append({d.numero, d.saldo});
        guion().verificar();
        QCOMPARE(listados, (QList<QPair<int, double>>{{20, 491}, {23, 410}, {25, 200}}));
        for (const auto& [numero, saldo] : listados) {
            if (numero == 25) guion().esperar_mensaje(QStringLiteral("Null"));
            QCOMPARE(saldo, saldo_cobro_lote(QStringLiteral("FV"), numero));
            guion().verificar();
        }

        const int todas = CobrosNotasVentas::Cobrado | CobrosNotasVentas::NotasCredito | CobrosNotasVentas::NotasDebito |
                          CobrosNotasVentas::UltimoCobro | CobrosNotasVentas::Igtf | CobrosNotasVentas::Municipal;
        const CobrosNotasVentas cifras(conexion(), todas);
        for (int n : {1, 2, 3, 20, 23, 25, 27, 28, 30, 99}) {
            const QString fv = QStringLiteral("FV");
            QCOMPARE(cifras.cobrado(fv, n), total_cobrado_documento(fv, n));
            QCOMPARE(cifras.notas_debito(fv, n), sumar_notas_debito_venta(fv, n));
            QCOMPARE(cifras.ultimo_cobro(fv, n), fecha_ultimo_cobro_documento(fv, QString::number(n)));
            QCOMPARE(cifras.igtf(fv, n), consultar_igtf_documento(fv, n, QString(), QString()));
            QCOMPARE(cifras.municipal(fv, n), total_impuesto_municipal_documento(fv, QString::number(n)));
            if (n == 25) guion().esperar_mensaje(QStringLiteral("Null")).esperar_mensaje(QStringLiteral("Null"));
            QCOMPARE(cifras.notas_credito(fv, n), sumar_notas_credito_venta(fv, n));
            guion().verificar();
        }
        // the figures of a few documents read alone are the same
        const CobrosNotasVentas algunos(conexion(), todas,
                                        {{QStringLiteral("FV"), 20}, {QStringLiteral("fv"), 23}, {QStringLiteral("FV"), 28}, {QStringLiteral("FV"), 20}});
        for (int n : {20, 23, 28}) {
            QCOMPARE(algunos.cobrado(QStringLiteral("FV"), n), cifras.cobrado(QStringLiteral("FV"), n));
            QCOMPARE(algunos.notas_credito(QStringLiteral("FV"), n), cifras.notas_credito(QStringLiteral("FV"), n));
            QCOMPARE(algunos.notas_debito(QStringLiteral("FV"), n), cifras.notas_debito(QStringLiteral("FV"), n));
            QCOMPARE(algunos.ultimo_cobro(QStringLiteral("FV"), n), cifras.ultimo_cobro(QStringLiteral("FV"), n));
            QCOMPARE(algunos.igtf(QStringLiteral("FV"), n), cifras.igtf(QStringLiteral("FV"), n));
            QCOMPARE(algunos.municipal(QStringLiteral("FV"), n), cifras.municipal(QStringLiteral("FV"), n));
        }
        QCOMPARE(algunos.cobrado(QStringLiteral("FV"), 30), 0.0);
        QCOMPARE(cifras.igtf(QStringLiteral("FV"), 20), 4.5);
        QCOMPARE(cifras.municipal(QStringLiteral("FV"), 20), 8.0);
        QCOMPARE(cifras.municipal(QStringLiteral("FV"), 23), 10.0);
        QCOMPARE(cifras.notas_credito(QStringLiteral("FV"), 20), -89.0);
        QCOMPARE(cifras.notas_credito(QStringLiteral("fv"), 28), -70.0);
        QCOMPARE(cifras.notas_debito(QStringLiteral("FV"), 23), 60.0);
        QCOMPARE(cifras.cobrado(QStringLiteral("FV"), 20), 300.0);
        QCOMPARE(cifras.cobrado(QStringLiteral("FV"), 23), 150.0);
        QCOMPARE(cifras.ultimo_cobro(QStringLiteral("FV"), 23), QStringLiteral("15/03/2025"));
        QCOMPARE(cifras.ultimo_cobro(QStringLiteral("FV"), 25), QStringLiteral("-"));
        empresa().empresa_cc_td = comision;
    }

    // The printout adds each balance as the list shows it: a balance at an exact half cent
    // (10.125, shown "10,13") counts 10.13 in its row and in the total.
    void impresion_con_los_saldos_mostrados() {
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor, cobrador) VALUES (87, 'Zoe', 'Marin', -1, 0)"));
        venta(QStringLiteral("FV"), 31, 87, 10.125);
        venta(QStringLiteral("FV"), 32, 87, 0.375);
        const auto limpiar = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (31, 32)"));
            sql(QStringLiteral("DELETE FROM trabajador WHERE id_trabajador = 87"));
        });
        const QString mascara = empresa().formato_numero;
        empresa().formato_numero = QStringLiteral("#,##0.00");
        const auto volver = qScopeGuard([mascara] { empresa().formato_numero = mascara; });
        auto* f = new FrmCobLot;
        f->cmbVendedor->setCurrentIndex(f->cmbVendedor->findText(QStringLiteral("Zoe Marin"), Qt::MatchStartsWith));
        QVERIFY(f->cmbVendedor->currentIndex() > 0);
        f->cmdVer->click();
        QCOMPARE(f->ListDoc->topLevelItemCount(), 2);
        QCOMPARE(f->ListDoc->topLevelItem(0)->text(6), QStringLiteral("10,13"));
        // the printout built from what the list hands over while it is shown
        registrar_formulario(QStringLiteral("FrmRCobLote"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmRCobLote"));
            return d;
        });
        const auto real = qScopeGuard([] { registrar_formularios_reportes(); });
        QList<double> celdas;
        guion().responder_modal(
            [&](QDialog&) {
                FrmRCobLote r;
                for (int fila = 6; fila <= r.hoja().filas(); ++fila) celdas << r.hoja().numero(7, fila);
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmRCobLote"));
        f->cmdImp->click();
        guion().verificar();
        QCOMPARE(celdas.size(), 3);
        QCOMPARE(celdas[0], 10.13);
        QCOMPARE(celdas[1], 0.38);
        QCOMPARE_MONTO(celdas[2], 10.51);
        delete f;
    }

    // A document is listed when what it owes, rounded to cents, exceeds what settled it, rounded
    // alike; its balance shows in the company's number form and the total and the collection take
    // the number the shown text reads as; each row's icon is the first of the shared pictures.
    void saldos_en_centimos_y_en_la_mascara() {
        sql(QStringLiteral("INSERT INTO trabajador (id_trabajador, nombre, apellido, vendedor, cobrador) VALUES (17, 'Eva', 'Ruiz', -1, 0)"));
        // FV 40 owes 0,125; FV 41 owes 10,006 with 10,004 collected; FV 42 owes 10,004 with 9,996 collected
        venta(QStringLiteral("FV"), 40, 17, 0.125);
        venta(QStringLiteral("FV"), 41, 17, 10.006);
        venta(QStringLiteral("FV"), 42, 17, 10.004);
        sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, status) VALUES (40, 'J', '111', '2025-03-10', "
                           "0, 'EF', 'ACTIVO')"));
        sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, fecha, monto, descripcion) VALUES (40, 'FV', 41, '2025-03-10', "
                           "10.004, 'Cobro'), (40, 'FV', 42, '2025-03-10', 9.996, 'Cobro')"));
        const QString mascara = empresa().formato_numero;
        const auto limpiar = qScopeGuard([&] {
            empresa().formato_numero = mascara;
            sql(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov = 40"));
            sql(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov = 40"));
            sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (40, 41, 42)"));
            sql(QStringLiteral("DELETE FROM trabajador WHERE id_trabajador = 17"));
        });
        QList<int> n;
        for (const DocumentoCobroLote& d : documentos_cobro_lote(conexion(), {QString(), 0, 17})) n << d.numero;
        QCOMPARE(n, (QList<int>{40, 41}));

        auto* f = new FrmCobLot;
        f->cmbVendedor->setCurrentIndex(f->cmbVendedor->findText(QStringLiteral("Eva Ruiz"), Qt::MatchStartsWith));
        struct Caso {
            QString mascara, saldo;
            double monto;
        };
        for (const Caso& c : {Caso{QStringLiteral("#,##0.00"), QStringLiteral("0,13"), 0.13},
                              Caso{QStringLiteral("#,##0.000"), QStringLiteral("0,125"), 0.125}}) {
            empresa().formato_numero = c.mascara;
            f->cmdVer->click();
            QCOMPARE(f->ListDoc->topLevelItemCount(), 2);
            QTreeWidgetItem* fila = f->ListDoc->topLevelItem(0);
            QCOMPARE(fila->text(6), c.saldo);
            QCOMPARE(fila->icon(0).pixmap(16).toImage(), imagen_cv(1).pixmap(16).toImage());
            fila->setCheckState(0, Qt::Checked);
            QCOMPARE(f->txtTotal->text(), c.saldo);
            QCOMPARE(int(cobros_lote_seleccionados().size()), 1);
            QCOMPARE(cobros_lote_seleccionados().front().monto, c.monto);
        }
        delete f;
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
        // the printout takes no house style: its caption stays empty, without the user's branch
        const QString sede = sesion().usuario_sede_nombre;
        sesion().usuario_sede_nombre = QStringLiteral("Centro");
        titulo_cobro_lote() = QStringLiteral("Reporte de Cobranza");
        filas_cobro_lote() = filas;
        {
            FrmRCobLote f;
            QVERIFY(f.windowTitle().isEmpty());
            QCOMPARE(f.hoja().numero(7, 9), 400.0);
            // a fixed size without minimise or maximise buttons, opened in the middle of the screen
            QVERIFY(prueba::fija_en_medio_de_la_pantalla(f, QSize(640, 480)));
            // the buttons from the left: "Exportar", "Imprimir", "Salir"
            f.layout()->activate();
            QVERIFY(f.cmbExcel->x() < f.cmdImprimir->x() && f.cmdImprimir->x() < f.cmdSalir->x());
            // no function keys: F6 and F7 neither print nor export
            int acciones = 0;
            fijar_acciones_reporte([&](QWidget*) { ++acciones; }, [&](QWidget*) { ++acciones; });
            const auto sin_impresion = qScopeGuard([] { fijar_acciones_reporte({}, {}); });
            QTest::keyRelease(f.fpReporte, Qt::Key_F6);
            QTest::keyRelease(f.fpReporte, Qt::Key_F7);
            QCOMPARE(acciones, 0);
            f.cmbExcel->click();
            QCOMPARE(acciones, 1);
            // a print that fails: its description alone, in a plain box under the program's name
            fijar_acciones_reporte([](QWidget*) { throw std::runtime_error("La impresora no responde"); }, {});
            guion().esperar_mensaje(QStringLiteral("La impresora no responde"));
            f.cmdImprimir->click();
            QVERIFY(!guion().cajas().isEmpty());
            QCOMPARE(guion().cajas().last().tipo, TipoMensaje::Sencillo);
            QCOMPARE(guion().cajas().last().titulo, QCoreApplication::applicationName());
            guion().verificar();
        }
        filas_cobro_lote().clear();
        sesion().usuario_sede_nombre = sede;
    }
};

MORVEL_TEST_DB(PruebaCobroLote)
#include "prueba_cobro_lote.moc"
