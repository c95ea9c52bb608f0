// The direct payment of a counter sale: totals, receipts per kind (dollar kinds at the sale's
// rate, card commissions), dates, voucher numbers, the sale's payment status, a failure leaving
// nothing, and the dialog's wiring.

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "sales/consulta_precio.h"
#include "sales/frm_pago_directo.h"
#include "sales/pago_directo.h"
#include "core/negocio/saldo_documento.h"
#include "sales/registro_ventas.h"
#include "tests/support/guion_ui.h"
#include "tests/support/morvel_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kFecha(2025, 3, 10);

// A sale FC 7 of `total` owed by client J-301234567, the bank account B1 with card commissions
// (TC 3 %, TD 2 %, ISLR 1 %), the cash box CJ without them, and the company's card accounts.
void preparar_pago(Conexion& c, double total)
{
    traspaso() = Traspaso{};
    empresa() = AjustesEmpresa{};
    sesion().usuario_nombre = QStringLiteral("CAJERA");
    c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, cc_cxc) VALUES ('J', '301234567', 'ACME C.A.', '1.1.03.01')"));
    c.ejecutar(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, subtotal, total, tiva, "
                              "total_islr, total_islr2, porc_ret_iva, status) "
                              "VALUES ('FC', 7, 'J', '301234567', ?, ?, ?, 0, 0, 0, 0, 'PENDIENTE')"),
               {kFecha, total, total});
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, porc_tc, porc_td, porc_islr) "
                              "VALUES ('B1', 'Banco Uno', 0, 3, 2, 1), ('CJ', 'Caja Principal', -1, 0, 0, 0)"));
    c.ejecutar(QStringLiteral("UPDATE empresa SET cc_tc = '6.1.01', cc_td = '6.1.02', cc_islr = '1.1.09'"));
}

PagoDirecto pago(const QString& cuenta, std::vector<RenglonPagoDirecto> renglones, double total, double tasa = 40)
{
    PagoDirecto p;
    p.documento_tipo = QStringLiteral("FC");
    p.documento_numero = 7;
    p.cliente_tipo = QStringLiteral("J");
    p.cliente = QStringLiteral("301234567");
    p.tasa = tasa;
    p.beneficiario = QStringLiteral("ACME C.A.");
    p.caja_banco = cuenta;
    p.fecha = kFecha;
    p.monto_documento = total;
    p.renglones = std::move(renglones);
    return p;
}

QStringList filas(const QString& sql)
{
    QStringList r;
    Recordset rs;
    rs.abrir(sql);
    for (; !rs.eof(); rs.siguiente()) {
        QStringList c;
        for (int i = 0; i < rs.cantidad_campos(); ++i) {
            const QVariant v = rs.campo(i);
            if (v.isNull())
                c << QStringLiteral("-");
            else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
                c << v.toDate().toString(Qt::ISODate);
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                c << QString::number(v.toDouble());
            else
                c << v.toString();
        }
        r << c.join(u'|');
    }
    return r;
}

QString estado_venta()
{
    return filas(QStringLiteral("SELECT sta_pago, status FROM encventa WHERE tipo_doc = 'FC' AND numero = 7")).value(0);
}

}  // namespace

class PruebaPagoDirecto : public QObject {
    Q_OBJECT
private slots:
    void totales_del_dialogo_data() {
        QTest::addColumn<double>("documento");
        QTest::addColumn<double>("tasa");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<double>("monto");
        QTest::addColumn<double>("cobrado");
        QTest::addColumn<double>("cambio");
        QTest::addColumn<double>("saldo");
        QTest::newRow("zelle al cambio del documento") << 400.0 << 40.0 << "ZE" << 10.0 << 400.0 << 0.0 << 0.0;
        QTest::newRow("dólares de más dan cambio") << 400.0 << 40.0 << "DL" << 12.5 << 500.0 << 100.0 << 0.0;
        QTest::newRow("efectivo corto deja saldo") << 400.0 << 40.0 << "EF" << 150.0 << 150.0 << 0.0 << 250.0;
        QTest::newRow("sin tasa el dólar vale 1") << 400.0 << 0.0 << "BA" << 100.0 << 100.0 << 0.0 << 300.0;
        QTest::newRow("nada que cobrar: convierte la tasa") << 0.0 << 40.0 << "DL" << 2.0 << 80.0 << 80.0 << 0.0;
    }
    void totales_del_dialogo() {
        QFETCH(double, documento);
        QFETCH(double, tasa);
        QFETCH(QString, codigo);
        QFETCH(double, monto);
        QFETCH(double, cobrado);
        QFETCH(double, cambio);
        QFETCH(double, saldo);
        const TotalesPagoDirecto t = calcular_totales_pago(documento, tasa, {{codigo, monto, {}, {}}});
        QCOMPARE(t.cobrado, cobrado);
        QCOMPARE(t.cambio, cambio);
        QCOMPARE(t.saldo, saldo);
    }

    void recibos_por_forma_de_pago() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        preparar_pago(c, 2400);
        c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET comping = '0000000041'"));
        // a date typed on the card row holds for it and the rows below, not above
        const ResultadoPagoDirecto r = registrar_pago_directo(
            c, pago(QStringLiteral("B1"),
                    {{QStringLiteral("EF"), 200, QStringLiteral("E-1"), {}},
                     {QStringLiteral("PM"), 0, {}, {}},
                     {QStringLiteral("TC"), 1000, QStringLiteral("V-9"), QDate(2025, 3, 12)},
                     {QStringLiteral("TD"), 500, {}, {}},
                     {QStringLiteral("ZE"), 10, QStringLiteral("Z-5"), {}},
                     {QStringLiteral("DL"), -3, {}, {}}},
                    2400));
        QCOMPARE(r.movimientos, (std::vector<int>{1, 2, 3, 4}));
        QCOMPARE(r.ultimo_comprobante, QStringLiteral("0000000045"));
        QCOMPARE(filas(QStringLiteral("SELECT id_mov, tipo, codcli, banco, fecha, tipo_mov, nro_mov, beneficiario, concepto, "
                                      "status, usuario, comp_ing, tipo_benef, f_conciliacion FROM enc_cxc ORDER BY id_mov")),
                 (QStringList{"1|J|301234567|B1|2025-03-10|EF|E-1|ACME C.A.|PAGO DE FACTURA FC 7 / ACME C.A.|PENDIENTE|CAJERA|0000000042|0|-",
                              "2|J|301234567|B1|2025-03-12|TC|V-9|ACME C.A.|PAGO DE FACTURA FC 7 / ACME C.A.|PENDIENTE|CAJERA|0000000043|0|-",
                              "3|J|301234567|B1|2025-03-12|TD||ACME C.A.|PAGO DE FACTURA FC 7 / ACME C.A.|PENDIENTE|CAJERA|0000000044|0|-",
                              "4|J|301234567|B1|2025-03-12|ZE|Z-5|ACME C.A.|PAGO DE FACTURA FC 7 / ACME C.A.|PENDIENTE|CAJERA|0000000045|0|-"}));
        QCOMPARE(valor_consulta(QStringLiteral("SELECT comping FROM cy_correlativos")).toString(), QStringLiteral("45"));
        // card lines: the commission and the ISLR share of the whole amount; dollars at the sale's rate
        QCOMPARE(filas(QStringLiteral("SELECT id_mov, tipo_doc, numero, monto, cc_mov, td_mov, preferencial, descripcion "
                                      "FROM ren_cxc ORDER BY id_mov, id_registro")),
                 (QStringList{"1|FC|7|200|1.1.03.01|EF|0|Pago de Factura FC 7 / ACME C.A.",
                              "2|FC|7|1000|1.1.03.01|TC|0|Pago de Factura FC 7 / ACME C.A.",
                              "2||0|-30|6.1.01|TC|0|Pago de Factura FC 7 / ACME C.A.",
                              "2||0|-10|1.1.09||0|Pago de Factura FC 7 / ACME C.A.",
                              "3|FC|7|500|1.1.03.01|TD|0|Pago de Factura FC 7 / ACME C.A.",
                              "3||0|-10|6.1.02|TD|0|Pago de Factura FC 7 / ACME C.A.",
                              "4|FC|7|400|1.1.03.01|ZE|10|Pago de Factura FC 7 / ACME C.A."}));
        // 2,100 collected of 2,400 (the commission lines do not count)
        QCOMPARE(estado_venta(), QStringLiteral("PENDIENTE|PENDIENTE"));
        QVERIFY(!r.pagado);

        // the rest in cash pays it
        const ResultadoPagoDirecto r2 =
            registrar_pago_directo(c, pago(QStringLiteral("CJ"), {{QStringLiteral("EF"), 300, {}, {}}}, 300));
        QVERIFY(r2.pagado);
        QCOMPARE(estado_venta(), QStringLiteral("PAGADO|CANCELADO"));
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE id_mov = 5")).toInt(), 1);
    }

    void sin_montos_y_estados() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        preparar_pago(c, 400);
        c.ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = 'PAGADO', status = 'CANCELADO'"));
        // nothing typed: no movement, the status is recomputed; the voucher counter off
        const ResultadoPagoDirecto r = registrar_pago_directo(c, pago(QStringLiteral("CJ"), {{QStringLiteral("EF"), 0, {}, {}}}, 400));
        QVERIFY(r.movimientos.empty());
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")).toInt(), 0);
        QCOMPARE(estado_venta(), QStringLiteral("PENDIENTE|PENDIENTE"));
        // more than owed: the sale takes what it owes and the change is handed back, not collected;
        // the counter "N/A" leaves comp_ing Null
        PagoDirecto p = pago(QStringLiteral("CJ"), {{QStringLiteral("EF"), 500, {}, {}}}, 400);
        p.pago_modo = 1;
        QVERIFY(registrar_pago_directo(c, p).pagado);
        QCOMPARE(filas(QStringLiteral("SELECT e.comp_ing, e.f_conciliacion, r.monto FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov")),
                 QStringList{"-|2025-03-10|400"});
        QCOMPARE(valor_consulta(QStringLiteral("SELECT comping FROM cy_correlativos")).toString(), QStringLiteral("N/A"));
        QCOMPARE(estado_venta(), QStringLiteral("PAGADO|CANCELADO"));
        // an annulled sale keeps its status; a migrated one is not reopened
        c.ejecutar(QStringLiteral("DELETE FROM ren_cxc"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_cxc"));
        c.ejecutar(QStringLiteral("UPDATE encventa SET status = 'ANULADO', sta_pago = 'PENDIENTE'"));
        registrar_pago_directo(c, pago(QStringLiteral("CJ"), {}, 400));
        QCOMPARE(estado_venta(), QStringLiteral("PENDIENTE|ANULADO"));
        c.ejecutar(QStringLiteral("DELETE FROM ren_cxc"));
        c.ejecutar(QStringLiteral("UPDATE encventa SET status = 'CANCELADO', sta_pago = 'PAGADO', mig = 1"));
        registrar_pago_directo(c, pago(QStringLiteral("CJ"), {}, 400));
        QCOMPARE(estado_venta(), QStringLiteral("PAGADO|CANCELADO"));
    }

    // The change comes out of the cash rows first; change no cash row covers is kept as other
    // income; a sale another workstation has paid meanwhile refuses the payment whole.
    void cambio_y_saldo_vigente() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        preparar_pago(c, 450);
        empresa().empresa_cc_oi = QStringLiteral("7.1.01");
        const auto lineas = [] {
            return filas(QStringLiteral("SELECT e.tipo_mov, r.tipo_doc, r.monto, r.cc_mov FROM enc_cxc e JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                        "WHERE r.monto > 0 ORDER BY r.id_mov, r.id_registro"));
        };
        // cash 100 and a transfer of 400 on 450: the 50 of change come from the cash
        QVERIFY(registrar_pago_directo(c, pago(QStringLiteral("CJ"), {{QStringLiteral("EF"), 100, {}, {}}, {QStringLiteral("TR"), 400, QStringLiteral("T-1"), {}}}, 450))
                    .pagado);
        QCOMPARE(lineas(), (QStringList{"EF|FC|50|1.1.03.01", "TR|FC|400|1.1.03.01"}));
        c.ejecutar(QStringLiteral("DELETE FROM ren_cxc"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_cxc"));
        // a transfer of 500 on 450, no cash: 450 to the sale and 50 kept as other income
        registrar_pago_directo(c, pago(QStringLiteral("CJ"), {{QStringLiteral("TR"), 500, QStringLiteral("T-2"), {}}}, 450));
        QCOMPARE(lineas(), (QStringList{"TR|FC|450|1.1.03.01", "TR||50|7.1.01"}));
        QCOMPARE(valor_consulta(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE tipo_doc = 'FC'")).toDouble(), 450.0);
        // paid meanwhile elsewhere: the same payment again is refused and writes nothing
        QVERIFY_THROWS_EXCEPTION(SaldoExcedido,
                                 registrar_pago_directo(c, pago(QStringLiteral("CJ"), {{QStringLiteral("EF"), 450, {}, {}}}, 450)));
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")).toInt(), 1);
    }

    void un_fallo_no_deja_nada() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        preparar_pago(c, 400);
        c.ejecutar(QStringLiteral("UPDATE cy_correlativos SET comping = '0000000007'"));
        // the status update after both movements fails: the movements and the vouchers go too
        c.ejecutar(QStringLiteral("ALTER TABLE encventa RENAME TO encventa_fuera"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, registrar_pago_directo(c, pago(QStringLiteral("CJ"),
                                                                         {{QStringLiteral("EF"), 100, {}, {}},
                                                                          {QStringLiteral("PM"), 100, {}, {}}},
                                                                         400)));
        c.ejecutar(QStringLiteral("ALTER TABLE encventa_fuera RENAME TO encventa"));
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")).toInt(), 0);
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM ren_cxc")).toInt(), 0);
        QCOMPARE(valor_consulta(QStringLiteral("SELECT comping FROM cy_correlativos")).toString(), QStringLiteral("0000000007"));
        QCOMPARE(estado_venta(), QStringLiteral("PENDIENTE|PENDIENTE"));
    }

    // The amount in dollars beside the grid in the dollar mask: half a dollar shows ",50".
    void total_en_dolares_con_la_mascara_del_dolar() {
        EmpresaPrueba e(Esquema::Iniciada);
        preparar_pago(e.conexion(), 20);
        precio_articulo_elegido() = 40;
        FrmPagoDirecto f;
        f.preparar(QStringLiteral("ACME C.A."), kFecha, 20);
        QCOMPARE(f.lblTdolar->text(), formatear_numero(0.5, QStringLiteral("###,###.00")));
        QCOMPARE(f.lblTdolar->text(), QStringLiteral(",50"));
    }

    void dialogo() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        preparar_pago(c, 400);
        registrar_formularios_ventas();
        QVERIFY(formulario_registrado(QStringLiteral("FrmPagoDirecto")));
        c.ejecutar(QStringLiteral("UPDATE empresa SET caja = 'CJ'"));
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FC");
        t.documento_numero = QStringLiteral("7");
        t.documento_tipo_pago = QStringLiteral("J");
        t.documento_cliente = QStringLiteral("301234567");
        precio_articulo_elegido() = 40;
        t.fiscal_accion_texto = QStringLiteral("Anular");
        t.pago_modo = 3;  // the payment form's movement in hand: the receipt is reconciled

        // the company's cash box only, preselected; a Zelle row counted at the sale's rate
        guion().responder_modal([](QDialog& d) {
            auto& f = static_cast<FrmPagoDirecto&>(d);
            [&] {
                QCOMPARE(f.cmbCajaBanco->count(), 1);
                QVERIFY(f.cmbCajaBanco->currentText().startsWith(QStringLiteral("Caja Principal")));
                QCOMPARE(f.lblTdolar->text(), QStringLiteral("10,00"));
                QCOMPARE(f.fpPagos->item(FrmPagoDirecto::kFilaFecha, 1)->text(), QStringLiteral("10/03/2025"));
                f.fpPagos->item(FrmPagoDirecto::kPrimeraForma + 5, 1)->setText(QStringLiteral("4"));
                QCOMPARE(f.fpPagos->item(FrmPagoDirecto::kFilaCobrado, 3)->text(), QStringLiteral("160,00"));
                QCOMPARE(f.fpPagos->item(FrmPagoDirecto::kFilaSaldo, 3)->text(), QStringLiteral("240,00"));
                // Enter in the grid moves on: it registers nothing and asks nothing
                f.show();
                QTest::keyClick(f.fpPagos, Qt::Key_Return);
                QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")).toInt(), 0);
            }();
            guion().responder_pregunta(Respuesta::Si, "Queda un saldo pendiente de ");
            guion().esperar_mensaje("Proceso realizado con Éxito!!!");
            f.cmdAceptar->click();
            return f.result();
        }, QStringLiteral("FrmPagoDirecto"));
        QVERIFY(!tomar_pago_directo(QStringLiteral("ACME C.A."), kFecha, 400));
        guion().verificar();
        QCOMPARE(filas(QStringLiteral("SELECT e.banco, e.tipo_mov, r.monto, r.preferencial, e.f_conciliacion FROM enc_cxc e "
                                      "JOIN ren_cxc r ON r.id_mov = e.id_mov")),
                 QStringList{"CJ|ZE|160|4|" + kFecha.toString(Qt::ISODate)});
        t.pago_modo = 0;

        // Cancelar: only this save skips its print; nothing is left for a later print
        guion().responder_modal([](QDialog& d) {
            auto& f = static_cast<FrmPagoDirecto&>(d);
            guion().responder_pregunta(Respuesta::Si, "¿Confirma cancelar la operación en proceso?");
            f.cmdCancelar->click();
            return f.result();
        }, QStringLiteral("FrmPagoDirecto"));
        QVERIFY(tomar_pago_directo(QStringLiteral("ACME C.A."), kFecha, 240));
        guion().verificar();
        QCOMPARE(traspaso().fiscal_accion_texto, QString());
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")).toInt(), 1);

        // the checks, in order
        guion().responder_modal([](QDialog& d) {
            auto& f = static_cast<FrmPagoDirecto&>(d);
            f.fpPagos->item(FrmPagoDirecto::kFilaBeneficiario, 1)->setText(QStringLiteral(" "));
            guion().esperar_mensaje("Debe especificar un beneficiario");
            f.cmdAceptar->click();
            f.fpPagos->item(FrmPagoDirecto::kFilaBeneficiario, 1)->setText(QStringLiteral("ACME"));
            f.fpPagos->item(FrmPagoDirecto::kFilaFecha, 1)->setText(QStringLiteral("31/02/2025"));
            guion().esperar_mensaje("Debe especificar una Fecha");
            f.cmdAceptar->click();
            f.cmbCajaBanco->setCurrentIndex(-1);
            guion().esperar_mensaje("Debe especificar una Caja/Banco");
            f.cmdAceptar->click();
            f.cmdSalir->click();
            return f.result();
        }, QStringLiteral("FrmPagoDirecto"));
        QVERIFY(!tomar_pago_directo(QStringLiteral("ACME C.A."), kFecha, 240));
        guion().verificar();

        // without the company's cash box: every account listed, none chosen
        c.ejecutar(QStringLiteral("UPDATE empresa SET caja = ''"));
        QStringList cuentas;
        int elegida = 0;
        guion().responder_modal([&](QDialog& d) {
            auto& f = static_cast<FrmPagoDirecto&>(d);
            for (int i = 0; i < f.cmbCajaBanco->count(); ++i)
                cuentas << f.cmbCajaBanco->itemText(i).left(14).trimmed();
            elegida = f.cmbCajaBanco->currentIndex();
            f.cmdSalir->click();
            return f.result();
        }, QStringLiteral("FrmPagoDirecto"));
        QVERIFY(!tomar_pago_directo(QStringLiteral("ACME C.A."), kFecha, 240));
        guion().verificar();
        QCOMPARE(cuentas.size(), valor_consulta(QStringLiteral("SELECT COUNT(*) FROM cuentas_bancarias")).toInt());
        QVERIFY(cuentas.contains(QStringLiteral("Banco Uno")) && cuentas.contains(QStringLiteral("Caja Principal")));
        QCOMPARE(elegida, -1);
        QCOMPARE(valor_consulta(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")).toInt(), 1);
    }

    void pago_de_la_venta_mostrada() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        preparar_pago(c, 400);
        registrar_formularios_ventas();
        c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_pago = -1 WHERE td_tipo = 'FC'"));
        c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_fiscal, td_ne, td_pago) VALUES ('ZZ', 'Sin pago', 0, 0, 0)"));
        registrar_pago_directo(c, pago(QStringLiteral("CJ"), {{QStringLiteral("EF"), 100, {}, {}}}, 400));
        PagoVentaMostrada v;
        v.tipo = QStringLiteral("FC");
        v.numero = QStringLiteral("7");
        v.cliente_tipo = QStringLiteral("J");
        v.cliente = QStringLiteral("301234567");
        v.nombre = QStringLiteral("ACME C.A.");
        v.fecha = kFecha;
        v.total_igtf = 412;  // 400 and 12 of IGTF
        v.tasa_dolar = 40;

        // with a fiscal printer: the direct payment of what is left to collect
        empresa().empresa_impresora_fiscal = 1;
        double total_mostrado = -1;
        guion().responder_modal([&](QDialog& d) {
            auto& f = static_cast<FrmPagoDirecto&>(d);
            total_mostrado = a_numero(f.fpPagos->item(FrmPagoDirecto::kFilaTotalDocumento, 3)->text());
            guion().responder_pregunta(Respuesta::Si, "¿Confirma cancelar");
            f.cmdCancelar->click();
            return f.result();
        }, QStringLiteral("FrmPagoDirecto"));
        QCOMPARE(registrar_pago_venta(v), PagoVentaResultado::Cancelado);
        guion().verificar();
        QCOMPARE(total_mostrado, 312.0);
        QCOMPARE(traspaso().documento_cliente, QStringLiteral("301234567"));
        QCOMPARE(precio_articulo_elegido(), 40.0);

        // without one: the payment form, with the payer and the balance handed over
        registrar_formulario(QStringLiteral("FrmPagos"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmPagos"));
            for (const char* n : {"txtBeneficiario", "txtSaldo", "txtMonto"})
                (new QLineEdit(d))->setObjectName(QString::fromLatin1(n));
            return d;
        });
        registrar_formulario(QStringLiteral("FrmCxC"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmCxC"));
            return d;
        });
        empresa().empresa_impresora_fiscal = 0;
        QStringList entregado;
        guion().responder_modal([&](QDialog& d) {
            for (const char* n : {"txtBeneficiario", "txtSaldo", "txtMonto"})
                entregado << d.findChild<QLineEdit*>(QString::fromLatin1(n))->text();
            return int(QDialog::Accepted);
        }, QStringLiteral("FrmPagos"));
        QCOMPARE(registrar_pago_venta(v), PagoVentaResultado::Pagos);
        guion().verificar();
        QCOMPARE(entregado, (QStringList{"ACME C.A.", "300,00", "300,00"}));
        QCOMPARE(traspaso().fecha_reporte, kFecha);
        QVERIFY(traspaso().valida_abono);  // no credit days

        // nothing owed: the receivables form; a type without payment: nothing
        c.ejecutar(QStringLiteral("UPDATE ren_cxc SET monto = 400"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Accepted); }, QStringLiteral("FrmCxC"));
        QCOMPARE(registrar_pago_venta(v), PagoVentaResultado::Consultado);
        guion().verificar();
        v.tipo = QStringLiteral("ZZ");
        QCOMPARE(registrar_pago_venta(v), PagoVentaResultado::NoAplica);
        QVERIFY(guion().cajas().isEmpty());
        // a document without a rate takes the newest one, which its form keeps
        c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor, valor2) VALUES ('$', ?, 41.25, 0)"), {kFecha.addYears(5)});
        v.tasa_dolar = 0;
        QCOMPARE(registrar_pago_venta(v), PagoVentaResultado::NoAplica);
        QCOMPARE(v.tasa_dolar, 41.25);
        QCOMPARE(precio_articulo_elegido(), 41.25);
    }
};

MORVEL_TEST_DB(PruebaPagoDirecto)
#include "prueba_pago_directo.moc"
