// The collection of a sales document and the payment of a purchase document: the movement and its
// lines, change, card commissions, withholding and difference lines, voucher numbers, the cheque,
// commission and IGTF rows, the document's status, corrections and annulments; and the payment
// dialog wired to them.
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/negocio/anticipos_lista.h"
#include "core/negocio/cobros_cliente.h"
#include "core/negocio/cuenta_cliente.h"
#include "core/negocio/pagos_documento.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/db/unidad_trabajo.h"
#include "core/db/recordset.h"
#include "core/permisos.h"
#include "core/ui/delegado_celdas.h"
#include "config/esquema_monedas.h"
#include "config/servicio_monedas.h"
#include "core/db/procedimientos.h"
#include "core/rutinas/impresion_formato_usuario.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/rutinas/reportes.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "finance/frm_abonos.h"
#include "finance/frm_ant_cli.h"
#include "finance/frm_ant_prov.h"
#include "finance/frm_ctas_bancarias.h"
#include "finance/frm_cxc.h"
#include "finance/frm_nc.h"
#include "finance/frm_oi_ant.h"
#include "finance/frm_pagos.h"
#include "finance/frm_saldo_ini.h"
#include "finance/payables/frm_cxp.h"
#include "sales/frm_ventas_diarias.h"
#include "finance/registro_bancos.h"
#include "finance/anticipos_moneda.h"
#include "finance/cuenta_cliente_moneda.h"
#include "taxes/frm_ret_lote.h"
#include "taxes/registro_impuestos.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/otra_estacion.h"
#include "tests/support/vistas_prueba.h"
#include "tests/sales/datos_ventas.h"

#include <QAction>
#include <QApplication>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QMouseEvent>
#include <QTest>
#include <QPushButton>
#include <QPrinter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUuid>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2024, 5, 10);

void venta(const QString& tipo, int numero, double total, int mig = 0, const QVariantMap& extra = {})
{
    QVariantMap v{{"tipo_doc", tipo}, {"numero", numero}, {"tipo", "V"}, {"codcli", "123"}, {"fecha_emision", kDia},
                  {"total", total}, {"subtotal", total}, {"tiva", 0}, {"texcenta", 0}, {"porc_ret_iva", 0}, {"total_islr", 0},
                  {"total_islr2", 0}, {"porc_dcto", 0}, {"status", "PENDIENTE"}, {"sta_pago", "PENDIENTE"}, {"mig", mig}};
    v.insert(extra);
    insertar(QStringLiteral("encventa"), v);
}

void compra(const QString& numero, double total)
{
    insertar(QStringLiteral("enccompra"),
             {{"tipo_doc", "FC"}, {"numero", numero}, {"codprov", "P1"}, {"fecha_emision", kDia}, {"fecha_declaracion", kDia},
              {"total", total}, {"subtotal", total}, {"total_excento", 0}, {"tiva", 0}, {"tiva_adi", 0}, {"dolar", 0},
              {"total_islr", 0}, {"porc_ret_islr", 0}, {"ret_stndo", 0}, {"total_islr2", 0}, {"porc_ret_islr2", 0},
              {"ret_stndo2", 0}, {"porc_ret_iva", 0}, {"status", "PENDIENTE"}, {"mig", 0}});
}

// A purchase of P1 handed to the payment dialog as the purchase form hands it: its type,
// number, supplier and balance.
void compra_para_el_pago(const QString& numero, double total)
{
    compra(numero, total);
    contexto_menu().modo_consulta = 0;
    Traspaso& t = traspaso();
    t.documento_tipo = QStringLiteral("FC");
    t.documento_numero = numero;
    t.documento_proveedor = QStringLiteral("P1");
    t.documento_total = total;
}

EntradaPagoDocumento cobro(int numero, const QString& forma, double monto, double cambio, double saldo)
{
    EntradaPagoDocumento e;
    e.documento_tipo = QStringLiteral("FV");
    e.documento_numero = QString::number(numero);
    e.cliente_tipo = QStringLiteral("V");
    e.cliente_codigo = QStringLiteral("123");
    e.cuenta = QStringLiteral("B1");
    e.forma = forma;
    e.nro_mov = QStringLiteral("555");
    e.beneficiario = QStringLiteral("Cliente Uno");
    e.fecha = kDia;
    e.monto = monto;
    e.cambio = cambio;
    e.saldo = saldo;
    return e;
}

EntradaPagoDocumento pago(const QString& numero, const QString& forma, double monto, double saldo)
{
    EntradaPagoDocumento e;
    e.documento_tipo = QStringLiteral("FC");
    e.documento_numero = numero;
    e.proveedor = QStringLiteral("P1");
    e.fecha_documento = kDia;
    e.cuenta = QStringLiteral("B1");
    e.forma = forma;
    e.nro_mov = QStringLiteral("15");
    e.beneficiario = QStringLiteral("PROVEEDOR UNO");
    e.fecha = kDia;
    e.monto = monto;
    e.cambio = saldo - monto;
    e.saldo = saldo;
    return e;
}

QStringList lineas(const QString& tabla, int id_mov)
{
    QStringList v;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo_doc, numero, descripcion, monto, cc_mov FROM %1 WHERE id_mov = ? ORDER BY id_registro")
                 .arg(tabla),
             {id_mov});
    for (; !rs.eof(); rs.siguiente())
        v << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("numero")),
                      rs.texto(QStringLiteral("descripcion")))
                 .arg(rs.doble(QStringLiteral("monto")), 0, 'f', 2)
                 .arg(rs.texto(QStringLiteral("cc_mov")));
    return v;
}

void ajustes()
{
    AjustesEmpresa& a = empresa();
    a.empresa_cc_oi = QStringLiteral("7.1.01");
    a.empresa_cc_oe = QStringLiteral("8.1.01");
    a.empresa_porc_igtf = 0;
    a.empresa_fecha_igtf = QDate();
    a.empresa_correlativo = 0;
    a.empresa_consulta = 0;
    a.empresa_abono = 0;
    a.mm_activo = 0;
}

}  // namespace

class PruebaPagosDocumento : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

    // A cheque layout for account B1: amount, payee, number, lines, total and paid-to positions.
    void disenar_cheque_b1()
    {
        sql(QStringLiteral("UPDATE cuentas_bancarias SET pos_monto_ch_x = 150, pos_monto_ch_y = 10, pos_benef_ch_x = 20, "
                           "pos_benef_ch_y = 25, pos_monto_ch_lt_x = 20, pos_monto_ch_lt_y = 32, pos_numero_ch_x = 20, "
                           "pos_numero_ch_y = 125, pos_cta_ch_x = 12, pos_cta_ch_y = 140, pos_descrip_ch_x = 45, "
                           "pos_descrip_ch_y = 140, pos_descrip_monto_ch_x = 200, pos_descrip_monto_ch_y = 140, "
                           "pos_lineas = 5, pos_total_importe_ch_x = 200, pos_total_importe_ch_y = 185, lineas = -1, "
                           "debe_haber = 0, proveedor = -1, pos_pagado_x = 20, pos_pagado_y = 95 WHERE codigo = 'B1'"));
    }

private slots:
    void initTestCase()
    {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sql(QStringLiteral("INSERT INTO iva (Tipoiva, fechad, valor) VALUES ('A', ?, 16)"), {QDate(2020, 1, 1)});
        insertar(QStringLiteral("proveedor"), {{"codprov", "P1"}, {"tipo", "J"}, {"codigo", "301"}, {"nombre", "PROVEEDOR UNO"},
                                               {"cc_cxp", "2.1.01"}});
        insertar(QStringLiteral("clientes"), {{"tipo", "V"}, {"codigo", "123"}, {"razonsocial", "CLIENTE UNO"}, {"cc_cxc", "1.1.03"}});
        sql(QStringLiteral("INSERT INTO bancos (id_banco, descripcion) VALUES (2, 'Banco Dos')"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco, monto_tr, porc_tc, porc_td, porc_islr, "
                           "min_ob, min_bs, porc_ob) VALUES ('B1', 'Banco', 0, 1, 15, 3, 1.5, 1, 1000, 20, 0.5), "
                           "('CJ', 'Caja', -1, NULL, NULL, 0, 0, 0, 0, 0, 0)"));
        sql(QStringLiteral("UPDATE empresa SET cc_tc = '5.1.01', cc_td = '5.1.02', cc_islr = '5.1.03', cc_tr = '6.1.10', "
                           "cc_igtf = '6.1.09'"));
        sql(QStringLiteral("INSERT INTO cb_nro_cheques (id_cb, numero, usado) VALUES ('B1', 15, 0), ('B1', 16, 0)"));
        sesion().usuario_tipo_codigo = QStringLiteral("V;T1");
        sesion().usuario_nombre = QStringLiteral("Tester");
        menu_codigo_actual() = QStringLiteral("04.009");
        sql(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                           "VALUES ('04.009', 'V', 'T1', 0, -1, -1, -1)"));
        fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init()
    {
        ajustes();
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc"), QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp"),
                QStringLiteral("encventa"), QStringLiteral("enccompra")});
        sql(QStringLiteral("UPDATE cy_correlativos SET comping = '41', compegr = '7'"));
        sql(QStringLiteral("UPDATE cb_nro_cheques SET usado = 0"));
    }

    // Transfer above the balance: the document line for the balance, the change as other income,
    // the next income voucher, the invoice paid. Cash: no change line. Counter off: no voucher.
    void cobro_con_cambio()
    {
        Conexion& c = conexion();
        venta(QStringLiteral("FV"), 1, 1000);
        venta(QStringLiteral("FV"), 2, 1000);
        const ResultadoPagoDocumento r = guardar_cobro_documento(c, cobro(1, QStringLiteral("TR"), 1200, 200, 1000));
        QCOMPARE(lineas(QStringLiteral("ren_cxc"), r.id_mov),
                 (QStringList{"FV|1|Pago de Factura FV 1 / Cliente Uno|1000.00|1.1.03",
                              "||Pago de Factura FV 1 / Cliente Uno|200.00|7.1.01"}));
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}),
                 QStringLiteral("PAGO DE FACTURA FV 1 / CLIENTE UNO"));
        QCOMPARE(numero(QStringLiteral("SELECT comp_ing FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}), 42.0);
        QCOMPARE(r.comprobante, QStringLiteral("0000000042"));
        QCOMPARE(texto(QStringLiteral("SELECT comping FROM cy_correlativos")), QStringLiteral("42"));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(tipo, codcli, status) FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}),
                 QStringLiteral("V123PENDIENTE"));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(status, sta_pago) FROM encventa WHERE numero = 1")),
                 QStringLiteral("CANCELADOPAGADO"));

        sql(QStringLiteral("UPDATE cy_correlativos SET comping = 'N/A'"));
        const ResultadoPagoDocumento r2 = guardar_cobro_documento(c, cobro(2, QStringLiteral("EF"), 1200, 200, 1000));
        QCOMPARE(lineas(QStringLiteral("ren_cxc"), r2.id_mov).size(), 1);
        QVERIFY(valor(QStringLiteral("SELECT comp_ing FROM enc_cxc WHERE id_mov = ?"), {r2.id_mov}).isNull());
        QCOMPARE(texto(QStringLiteral("SELECT comping FROM cy_correlativos")), QStringLiteral("N/A"));
        QCOMPARE(r2.id_mov, r.id_mov + 1);
    }

    // Card commissions (ISLR on the amount without IVA); a correction replaces the lines and
    // reopens the invoice; a posted movement is not corrected; the annulment zeroes the lines and
    // a migrated invoice keeps its status.
    void cobro_con_tarjeta_correccion_y_anulacion()
    {
        Conexion& c = conexion();
        venta(QStringLiteral("FV"), 3, 1000);
        const ResultadoPagoDocumento r = guardar_cobro_documento(c, cobro(3, QStringLiteral("TC"), 1000, 0, 1000));
        QCOMPARE(lineas(QStringLiteral("ren_cxc"), r.id_mov),
                 (QStringList{"FV|3|Pago de Factura FV 3 / Cliente Uno|1000.00|1.1.03",
                              "||Comisión % TC Factura FV 3|-30.00|5.1.01",
                              "||Comisión ISLR % TC Factura FV 3|-8.62|5.1.03"}));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 3")), QStringLiteral("CANCELADO"));

        EntradaPagoDocumento e = cobro(3, QStringLiteral("TD"), 400, 0, 1000);
        e.id_mov = r.id_mov;
        e.cuenta = QStringLiteral("B1");
        const ResultadoPagoDocumento r2 = guardar_cobro_documento(c, e);
        QCOMPARE(r2.id_mov, r.id_mov);
        QCOMPARE(lineas(QStringLiteral("ren_cxc"), r.id_mov),
                 (QStringList{"FV|3|Abono de Factura Nro. 3 de Fecha 10/05/2024|400.00|1.1.03",
                              "||Comisión % TD Factura FV 3|-6.00|5.1.02"}));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(tipo_mov, concepto) FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}),
                 QStringLiteral("TDPAGO DE FACTURA FV 3 / CLIENTE UNO"));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(status, sta_pago) FROM encventa WHERE numero = 3")),
                 QStringLiteral("PENDIENTEPENDIENTE"));
        QCOMPARE_MONTO(r2.deuda - r2.pagado, 600);

        sql(QStringLiteral("UPDATE enc_cxc SET nro_asi = 9 WHERE id_mov = ?"), {r.id_mov});
        e.monto = 1000;
        QVERIFY(guardar_cobro_documento(c, e).contabilizado);
        QVERIFY(anular_cobro_documento(c, QStringLiteral("FV"), QStringLiteral("3"), r.id_mov, true).contabilizado);
        QCOMPARE(lineas(QStringLiteral("ren_cxc"), r.id_mov).size(), 2);
        sql(QStringLiteral("UPDATE enc_cxc SET nro_asi = NULL WHERE id_mov = ?"), {r.id_mov});

        // paid in full again, then annulled: the invoice reopens; a migrated one stays cancelled
        e.monto = 1000;
        e.forma = QStringLiteral("DP");
        guardar_cobro_documento(c, e);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 3")), QStringLiteral("CANCELADO"));
        const ResultadoPagoDocumento a = anular_cobro_documento(c, QStringLiteral("FV"), QStringLiteral("3"), r.id_mov, true);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}), QStringLiteral("ANULADO"));
        QCOMPARE(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE id_mov = ?"), {r.id_mov}), 0.0);
        QCOMPARE_MONTO(a.deuda - a.pagado, 1000);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(status, sta_pago) FROM encventa WHERE numero = 3")),
                 QStringLiteral("PENDIENTEPENDIENTE"));

        venta(QStringLiteral("FV"), 4, 100, -1);
        const ResultadoPagoDocumento m = guardar_cobro_documento(c, cobro(4, QStringLiteral("DP"), 100, 0, 100));
        anular_cobro_documento(c, QStringLiteral("FV"), QStringLiteral("4"), m.id_mov, true);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 4")), QStringLiteral("CANCELADO"));
    }

    // A cheque above the balance with the second ISLR withholding and IGTF: the document line for
    // the balance, the withholding and difference lines, the cheque marked used, the next "compegr"
    // voucher, the IGTF egress on the whole amount; its annulment removes the IGTF movement.
    void pago_con_cheque_e_igtf()
    {
        Conexion& c = conexion();
        compra(QStringLiteral("A-100"), 1000);
        empresa().empresa_porc_igtf = 3;
        empresa().empresa_fecha_igtf = QDate(2024, 1, 1);
        EntradaPagoDocumento e = pago(QStringLiteral("A-100"), QStringLiteral("CH"), 1200, 1000);
        e.islr_monto = 50;
        e.islr_concepto = QStringLiteral("Honorarios");
        e.islr_concepto_nombre = QStringLiteral("servicios");
        const ResultadoPagoDocumento r = guardar_pago_documento(c, e);
        QCOMPARE(lineas(QStringLiteral("ren_cxp"), r.id_mov),
                 (QStringList{"FC|A-100|PAGO DE FACTURA NRO. A-100 10/05/2024 SERVICIOS|1000.00|2.1.01",
                              "||Honorarios|-50.00|", "||Diferencia en pagos|200.00|8.1.01"}));
        QCOMPARE(r.descripcion, QStringLiteral("Diferencia en pagos"));
        // only the difference line carries the date; the document's and the withholding's none
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ? AND fecha IS NULL AND descripcion <> 'Diferencia en pagos'"),
                        {r.id_mov}),
                 2.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ? AND fecha IS NOT NULL AND descripcion = 'Diferencia en pagos'"),
                        {r.id_mov}),
                 1.0);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(comp_egr, '|', concepto, '|', codprov) FROM enc_cxp WHERE id_mov = ?"), {r.id_mov}),
                 QStringLiteral("0000000008|PAGO DE FACTURA A PROVEEDOR PROVEEDOR UNO SERVICIOS|P1"));
        QCOMPARE(numero(QStringLiteral("SELECT usado FROM cb_nro_cheques WHERE numero = 15")), -1.0);
        QCOMPARE(numero(QStringLiteral("SELECT usado FROM cb_nro_cheques WHERE numero = 16")), 0.0);
        const int igtf = valor(QStringLiteral("SELECT id_mov FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?"), {r.id_mov}).toInt();
        QVERIFY(igtf > 0);
        QCOMPARE(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {igtf}), 36.0);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enccompra WHERE numero = 'A-100'")), QStringLiteral("CANCELADO"));

        c.ejecutar(QStringLiteral("UPDATE ren_cxp SET preferencial = 5 WHERE id_mov = ?"), {r.id_mov});
        const ResultadoPagoDocumento a = anular_pago_documento(c, QStringLiteral("FC"), QStringLiteral("A-100"), QStringLiteral("P1"),
                                                               r.id_mov, true);
        QCOMPARE_MONTO(a.pagado, 0);
        // the annulled payment's lines: no amount and no preferential amount
        QCOMPARE(numero(QStringLiteral("SELECT SUM(ABS(monto)) + SUM(ABS(preferencial)) FROM ren_cxp WHERE id_mov = ?"), {r.id_mov}), 0.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF'")), 0.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ?"), {igtf}), 0.0);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxp WHERE id_mov = ?"), {r.id_mov}), QStringLiteral("ANULADO"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enccompra WHERE numero = 'A-100'")), QStringLiteral("PENDIENTE"));

        // IGTF starting after the payment date: none
        empresa().empresa_fecha_igtf = QDate(2024, 6, 1);
        e.nro_mov = QStringLiteral("16");
        e.islr_monto = 0;
        const ResultadoPagoDocumento r2 = guardar_pago_documento(c, e);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF'")), 0.0);
        QCOMPARE(texto(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {r2.id_mov}), QStringLiteral("0000000009"));
    }

    // A transfer to another bank: the transfer fee, the high-value surcharge and the percentage
    // commission as debit notes; no voucher number; a cash payment above the balance writes no
    // difference line.
    void pago_por_transferencia()
    {
        Conexion& c = conexion();
        compra(QStringLiteral("B-200"), 1000);
        EntradaPagoDocumento e = pago(QStringLiteral("B-200"), QStringLiteral("TR"), 1200, 1000);
        e.banco_mov = 2;
        e.recargo = true;
        e.alto_valor_umbral = 1000;
        e.alto_valor_recargo = 20;
        e.alto_valor_porcentaje = 0.005;
        const ResultadoPagoDocumento r = guardar_pago_documento(c, e);
        QCOMPARE(texto(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {r.id_mov}), QString());
        QCOMPARE(numero(QStringLiteral("SELECT recargo FROM enc_cxp WHERE id_mov = ?"), {r.id_mov}), -1.0);
        QStringList notas;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.concepto AS concepto, r.monto AS monto FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                "WHERE e.tipo_mov = 'ND' ORDER BY e.id_mov"));
        for (; !rs.eof(); rs.siguiente())
            notas << rs.texto(QStringLiteral("concepto")) + QStringLiteral("|") + QString::number(rs.doble(QStringLiteral("monto")));
        QCOMPARE(notas, (QStringList{"Pago a Terceros Movimiento TR 15 Proveedor PROVEEDOR UNO monto 1.200,00|15",
                                     "RECARGO TX ALTO VALOR TR 15 Proveedor PROVEEDOR UNO monto 20,00|20",
                                     "0,5% COMISIÓN TRF OTROS BANCOS TR 15 Proveedor PROVEEDOR UNO monto 6,00|6"}));

        compra(QStringLiteral("B-201"), 1000);
        const ResultadoPagoDocumento r2 = guardar_pago_documento(c, pago(QStringLiteral("B-201"), QStringLiteral("EF"), 1200, 1000));
        QCOMPARE(lineas(QStringLiteral("ren_cxp"), r2.id_mov).size(), 1);

        // out of the cash box (no bank): no debit note, the payment saved, and each commission's
        // warning once the payment is committed
        compra(QStringLiteral("B-202"), 1000);
        e = pago(QStringLiteral("B-202"), QStringLiteral("TR"), 1200, 1000);
        e.cuenta = QStringLiteral("CJ");
        e.nro_mov = QStringLiteral("17");
        e.recargo = true;
        e.alto_valor_umbral = 1000;
        e.alto_valor_recargo = 20;
        e.alto_valor_porcentaje = 0.005;
        QList<bool> en_transaccion;
        QList<int> guardados;
        for (int i = 0; i < 3; ++i)
            guion().esperar_mensaje(QStringLiteral("Uso no válido de Null")).al_mostrarse([&] {
                en_transaccion << c.en_transaccion();
                guardados << int(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE banco = 'CJ' AND nro_mov = '17'")));
            });
        guardar_pago_documento(c, e);
        guion().verificar();
        QCOMPARE(en_transaccion, (QList<bool>{false, false, false}));
        QCOMPARE(guardados, (QList<int>{1, 1, 1}));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'ND'")), 3.0);
    }

    // The account listing: balances net of withholdings, credit notes and IGTF; paid documents
    // shown and stored as cancelled; "Ver Cancelados" brings back one that owes again; credit
    // notes never listed.
    void listado_de_cuenta()
    {
        Conexion& c = conexion();
        vaciar({QStringLiteral("factura_igtf")});
        venta(QStringLiteral("FV"), 10, 100, 0, {{"total_islr", 5}, {"tiva", 16}, {"porc_ret_iva", 75}, {"fecha_emision", QDate(2024, 5, 1)}});
        venta(QStringLiteral("NC"), 1, -10, 0, {{"tipo_doca", "FV"}, {"numeroa", 10}});
        insertar(QStringLiteral("factura_igtf"), {{"fi_td", "FV"}, {"fi_nro", 10}, {"fi_igtf", 1}, {"fi_monto", 100},
                                                  {"fi_porc", 3}, {"fi_adic", 3}});
        guardar_cobro_documento(c, cobro(10, QStringLiteral("DP"), 50, 0, 83));
        venta(QStringLiteral("FV"), 11, 100);
        guardar_cobro_documento(c, cobro(11, QStringLiteral("DP"), 100, 0, 100));
        sql(QStringLiteral("UPDATE encventa SET status = 'PENDIENTE', sta_pago = 'PENDIENTE' WHERE numero = 11"));
        venta(QStringLiteral("FV"), 12, 100, 0, {{"status", "CANCELADO"}, {"sta_pago", "PAGADO"}});

        FiltroCuentaCliente f;
        f.tipo = QStringLiteral("V");
        f.codigo = QStringLiteral("123");
        const auto resumen = [](const CuentaCliente& cc) {
            QStringList v;
            for (const DocumentoCuentaCliente& d : cc.documentos)
                v << QStringLiteral("%1 %2|%3|%4|%5").arg(d.tipo_doc).arg(d.numero).arg(d.neto, 0, 'f', 2).arg(d.saldo, 0, 'f', 2).arg(d.status_listado);
            return v;
        };
        CuentaCliente cc = listar_cuenta_cliente(f);
        QCOMPARE(resumen(cc), (QStringList{"FV 10|86.00|26.00|PENDIENTE", "FV 11|100.00|0.00|CANCELADO"}));
        QCOMPARE_MONTO(cc.saldo_total, 26);
        QCOMPARE_MONTO(cc.documentos[0].ret_iva, 12);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(status, sta_pago) FROM encventa WHERE numero = 11")),
                 QStringLiteral("CANCELADOPAGADO"));

        f.cancelados = true;
        cc = listar_cuenta_cliente(f);
        QCOMPARE(resumen(cc), (QStringList{"FV 10|86.00|26.00|PENDIENTE", "FV 11|100.00|0.00|CANCELADO",
                                           "FV 12|100.00|100.00|PENDIENTE"}));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(status, sta_pago) FROM encventa WHERE numero = 12")),
                 QStringLiteral("PENDIENTEPENDIENTE"));
        QCOMPARE_MONTO(cc.saldo_total, 126);
        vaciar({QStringLiteral("factura_igtf")});
    }

    // The account in another currency: each document at the rate stored with it for the chosen
    // currency (not another currency's), the balance and statuses on the converted amounts, the
    // advance at the currency's current rate; the entry buttons are off in that view.
    void cuenta_en_otra_moneda()
    {
        Conexion& c = conexion();
        venta(QStringLiteral("FV"), 40, 100);
        venta(QStringLiteral("FV"), 41, 300);
        guardar_cobro_documento(c, cobro(41, QStringLiteral("DP"), 100, 0, 300));
        const QString sufijo = QUuid::createUuid().toString(QUuid::Id128).left(6);
        monedas::preparar_esquema_monedas(c);
        monedas::actualizarMoneda(c, 0, QStringLiteral("U") + sufijo, QStringLiteral("Dólar"), QStringLiteral("USD"));
        monedas::actualizarMoneda(c, 0, QStringLiteral("E") + sufijo, QStringLiteral("Euro"), QStringLiteral("EUR"));
        int usd = 0, eur = 0;
        for (const monedas::Moneda& m : monedas::consultarMonedas(c, 0)) {
            if (m.codigo == QStringLiteral("U") + sufijo)
                usd = m.id;
            if (m.codigo == QStringLiteral("E") + sufijo)
                eur = m.id;
        }
        QVERIFY(usd > 0 && eur > 0);
        const auto tasa = [&](int numero, int moneda, double valor) {
            registrar_multimonedas(c, {QStringLiteral("Ventas"), QStringLiteral("FV"), {}, numero, {}, {}}, kDia, moneda,
                                   QStringLiteral("Divide"), valor);
        };
        tasa(40, usd, 50);
        tasa(40, eur, 1000);
        tasa(41, usd, 40);
        empresa().mm_activo = -1;
        FiltroCuentaCliente f;
        f.tipo = QStringLiteral("V");
        f.codigo = QStringLiteral("123");
        CuentaCliente cc = listar_cuenta_cliente(f);
        cc.anticipo = 80;
        convertir_cuenta_cliente_moneda(c, cc, usd, kDia, 40, QStringLiteral("Divide"));
        QStringList v;
        for (const DocumentoCuentaCliente& d : cc.documentos)
            v << QStringLiteral("%1 %2|%3|%4|%5").arg(d.tipo_doc).arg(d.numero).arg(d.neto, 0, 'f', 2).arg(d.saldo, 0, 'f', 2).arg(d.status_listado);
        QCOMPARE(v, (QStringList{"FV 40|2.00|2.00|PENDIENTE", "FV 41|7.50|5.00|PENDIENTE"}));
        QCOMPARE_MONTO(cc.saldo_total, 7);
        QCOMPARE_MONTO(cc.anticipo, 2);
        QCOMPARE(std::pair(estado_monedas().mm_operacion, estado_monedas().mm_tasa), std::pair(QStringLiteral("Divide"), 40.0));
        // a balance owed only for debit notes or IGTF shows its amount but "CANCELADO"
        CuentaCliente notas;
        DocumentoCuentaCliente debe;
        debe.tipo_doc = QStringLiteral("FV");
        debe.numero = 40;
        debe.saldo = debe.neto_menos_aplicado = 80;
        debe.saldo_estado = 0;
        debe.status_listado = QStringLiteral("CANCELADO");
        notas.documentos = {debe};
        convertir_cuenta_cliente_moneda(c, notas, usd, kDia, 40, QStringLiteral("Divide"));
        QCOMPARE_MONTO(notas.documentos[0].saldo, 1.6);
        QCOMPARE(notas.documentos[0].status_listado, QStringLiteral("CANCELADO"));
        // a multiplying rate converts net − applied before any rounding: 10,004 x 100 = 1.000,40
        monedas::actualizarMoneda(c, 0, QStringLiteral("B") + sufijo, QStringLiteral("Bolívar"), QStringLiteral("BS"));
        int bs = 0;
        for (const monedas::Moneda& m : monedas::consultarMonedas(c, 0))
            if (m.codigo == QStringLiteral("B") + sufijo)
                bs = m.id;
        QVERIFY(bs > 0);
        registrar_multimonedas(c, {QStringLiteral("Ventas"), QStringLiteral("FV"), {}, 40, {}, {}}, kDia, bs, QStringLiteral("Multiplica"), 100);
        CuentaCliente fina;
        DocumentoCuentaCliente resto = debe;
        resto.saldo = 10;
        resto.neto_menos_aplicado = 10.004;
        fina.documentos = {resto};
        convertir_cuenta_cliente_moneda(c, fina, bs, kDia, 100, QStringLiteral("Multiplica"));
        QCOMPARE_MONTO(fina.documentos[0].saldo, 1000.4);
        // the stored statuses follow the base amounts
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 41")), QStringLiteral("PENDIENTE"));

        // the window: the chosen currency's symbol, the converted figures, no entries
        traspaso().documento_tipo_pago = QStringLiteral("V");
        traspaso().documento_cliente = QStringLiteral("123");
        FrmCxC w;
        MonedaEnUso dolar;
        dolar.mm_con = usd;
        dolar.mon_des = QStringLiteral("Dólar");
        dolar.sim_mm = QStringLiteral("USD");
        dolar.mm_fac = QStringLiteral("Divide");
        dolar.valor = 40;
        estado_monedas().mm_monedas = {dolar};
        w.cmbMoneda->clear();
        w.cmbMoneda->addItem(QStringLiteral("(Selecccione Moneda)"), 0);
        w.cmbMoneda->addItem(QStringLiteral("Dólar(USD)"), usd);
        w.cmbMoneda->setCurrentIndex(1);
        w.cmdVer->click();
        QCOMPARE(w.lblsaldo->text(), QStringLiteral("Saldo USD"));
        QCOMPARE(w.txtSaldo->text(), QStringLiteral("7,00"));
        QCOMPARE(w.Lista->topLevelItem(1)->text(4), QStringLiteral("7,50"));
        QVERIFY(!w.cmdAdd->isEnabled());
        QCOMPARE(estado_monedas().mm_id, usd);
        w.cmbMoneda->setCurrentIndex(0);
        w.cmdVer->click();
        QCOMPARE(w.txtSaldo->text(), QStringLiteral("300,00"));
        QVERIFY(w.cmdAdd->isEnabled());
        QCOMPARE(estado_monedas().mm_id, 0);
        empresa().mm_activo = 0;
        estado_monedas().mm_monedas.clear();
    }

    // A collection over ticked documents in list order: full and part payment lines, the surplus
    // as a client advance in a cash box linked both ways; saving the receipt again replaces the
    // advance; the annulment is refused once the advance has been drawn on, and otherwise zeroes
    // the receipt, reopens its documents and deletes the advance.
    void cobro_de_documentos_marcados()
    {
        Conexion& c = conexion();
        venta(QStringLiteral("FV"), 20, 100);
        venta(QStringLiteral("FV"), 21, 50);
        venta(QStringLiteral("FV"), 22, 80);
        EntradaCobroMarcados e;
        e.cliente_tipo = QStringLiteral("V");
        e.cliente_codigo = QStringLiteral("123");
        e.cliente_nombre = QStringLiteral("CLIENTE UNO");
        e.forma = QStringLiteral("DP");
        e.cuenta = QStringLiteral("B1");
        e.nro_mov = QStringLiteral("77");
        e.fecha = kDia;
        e.monto = 120;
        e.concepto = QStringLiteral("");
        e.documentos = {{QStringLiteral("FV"), 20, kDia, 100, {}, {}}, {QStringLiteral("FV"), 21, kDia, 50, {}, {}}};
        QCOMPARE(sobrante_cobro_marcados(e), 0.0);
        // a counter stored with its width before goes on as the plain number taken
        sql(QStringLiteral("UPDATE cy_correlativos SET comping = '0000000041'"));
        const ResultadoCobroMarcados r = guardar_cobro_marcados(c, e);
        QCOMPARE(numero(QStringLiteral("SELECT comp_ing FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}), 42.0);
        QCOMPARE(texto(QStringLiteral("SELECT comping FROM cy_correlativos")), QStringLiteral("42"));
        QCOMPARE(lineas(QStringLiteral("ren_cxc"), r.id_mov),
                 (QStringList{"FV|20|Pago de Factura Nro.  20 de Fecha 10/05/2024|100.00|1.1.03",
                              "FV|21|Abono de Factura Nro.  21 de Fecha 10/05/2024|20.00|1.1.03"}));

        // the same receipt edited to 170,00: both paid, a surplus of 20,00 kept as an advance in the cash box
        e.id_mov = r.id_mov;
        e.monto = 170;
        QCOMPARE_MONTO(sobrante_cobro_marcados(e), 20);
        e.caja_anticipo = QStringLiteral("CJ");
        e.sobrante_elegido = 20;
        guardar_cobro_marcados(c, e);
        const ResultadoCobroMarcados r2 = guardar_cobro_marcados(c, e);
        QCOMPARE(r2.id_mov, r.id_mov);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov_bi = ?"), {r.id_mov}), 1.0);
        QCOMPARE(numero(QStringLiteral("SELECT id_mov_be FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}), double(r2.id_anticipo));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(banco, '|', tipo, codcli, '|', status, '|', nro_asi) FROM enc_cxp WHERE id_mov = ?"),
                       {r2.id_anticipo}),
                 QStringLiteral("CJ|V123|PENDIENTE|Contado ** Ventas"));
        QCOMPARE(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {r2.id_anticipo}), 20.0);
        QCOMPARE(lineas(QStringLiteral("ren_cxc"), r.id_mov).last(),
                 QStringLiteral("||ANTICIPO DE CLIENTES CLIENTE UNO de fecha 10/05/2024|20.00|"));
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("V 123"), QStringLiteral("CJ")), 20);

        // 15,00 of the advance paid FV 22: the receipt is not annulled
        MovimientoDinero uso;
        uso.clase = ClaseMovimiento::Ingreso;
        uso.encabezado = {{QStringLiteral("banco"), QStringLiteral("CJ")}, {QStringLiteral("fecha"), kDia},
                          {QStringLiteral("tipo_mov"), QStringLiteral("EF")}, {QStringLiteral("tipo_benef"), 0},
                          {QStringLiteral("tipo"), QStringLiteral("V")}, {QStringLiteral("codcli"), QStringLiteral("123")}};
        uso.lineas = {{{QStringLiteral("tipo_doc"), QStringLiteral("FV")}, {QStringLiteral("numero"), 22}, {QStringLiteral("monto"), 15}}};
        const int id_uso = unidad_de_trabajo(c, [&] { return escribir_movimiento_dinero(c, uso); });
        QVERIFY(anular_cobro_cliente(c, r.id_mov) == AnulacionCobro::AnticipoUsado);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}), QStringLiteral("PENDIENTE"));

        sql(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov = ?"), {id_uso});
        sql(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov = ?"), {id_uso});
        sql(QStringLiteral("UPDATE encventa SET status = 'CANCELADO' WHERE numero IN (20, 21)"));
        QVERIFY(anular_cobro_cliente(c, r.id_mov) == AnulacionCobro::Anulado);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxc WHERE id_mov = ?"), {r.id_mov}), QStringLiteral("ANULADO"));
        QCOMPARE(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE id_mov = ?"), {r.id_mov}), 0.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov_bi = ?"), {r.id_mov}), 0.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxp")), 0.0);
        QCOMPARE(texto(QStringLiteral("SELECT GROUP_CONCAT(status) FROM encventa WHERE numero IN (20, 21)")),
                 QStringLiteral("PENDIENTE,PENDIENTE"));

        // card: commissions on the whole amount; an overpaid ticked document gets no line
        venta(QStringLiteral("FV"), 23, 116);
        EntradaCobroMarcados t = e;
        t.id_mov = 0;
        t.caja_anticipo.clear();
        t.forma = QStringLiteral("TC");
        t.monto = 116;
        t.nro_mov = QStringLiteral("78");
        t.concepto = QStringLiteral("abono parcial");
        t.documentos = {{QStringLiteral("FV"), 23, kDia, 116, {}, {}}};
        const ResultadoCobroMarcados rt = guardar_cobro_marcados(c, t);
        QCOMPARE(lineas(QStringLiteral("ren_cxc"), rt.id_mov),
                 (QStringList{"FV|23|Pago de Factura Nro.  23 de Fecha 10/05/2024|116.00|1.1.03",
                              "||Comisión % TC Factura FV 23|-3.48|5.1.01", "||Comisión ISLR % TC Factura FV 23|-1.00|5.1.03"}));
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxc WHERE id_mov = ?"), {rt.id_mov}), QStringLiteral("ABONO PARCIAL"));
        QCOMPARE(texto(QStringLiteral("SELECT beneficiario FROM enc_cxc WHERE id_mov = ?"), {rt.id_mov}), QStringLiteral("CLIENTE UNO"));

        // the window shows no client name: the receipt names no payer (not the stored name)
        venta(QStringLiteral("FV"), 24, 50);
        t.cliente_nombre.clear();
        t.forma = QStringLiteral("DP");
        t.nro_mov = QStringLiteral("79");
        t.monto = 50;
        t.documentos = {{QStringLiteral("FV"), 24, kDia, 50, {}, {}}};
        const ResultadoCobroMarcados rv = guardar_cobro_marcados(c, t);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT('[', beneficiario, ']') FROM enc_cxc WHERE id_mov = ?"), {rv.id_mov}),
                 QStringLiteral("[]"));
    }

    // Both account windows: ticking the cancelled or the annulled filter lists again at once, and
    // the bolívar and the dollar filters exclude each other.
    void filtros_de_las_ventanas_de_cuenta()
    {
        venta(QStringLiteral("FV"), 30, 100);
        traspaso().documento_tipo_pago = QStringLiteral("V");
        traspaso().documento_cliente = QStringLiteral("123");
        FrmCxC cxc;
        cxc.leer_cliente();
        QCOMPARE(cxc.Lista->topLevelItemCount(), 0);
        cxc.chkAnulados->click();
        QCOMPARE(cxc.Lista->topLevelItemCount(), 1);
        cxc.Lista->clear();
        cxc.chkTodos->click();
        QCOMPARE(cxc.Lista->topLevelItemCount(), 1);
        FrmCXP cxp;
        for (const auto& [w, bs] : {std::pair<VentanaCuenta*, QCheckBox*>{&cxc, cxc.chkBs}, {&cxp, cxp.chkbs}}) {
            bs->click();
            w->chkDolar->click();
            QVERIFY(!bs->isChecked() && w->chkDolar->isChecked());
            bs->click();
            QVERIFY(bs->isChecked() && !w->chkDolar->isChecked());
        }
    }

    // The series list of each account window holds an empty item and the types of its own side
    // that take payment; choosing one narrows the receivables listing to it.
    void series_de_las_ventanas_de_cuenta()
    {
        const auto series = [](QComboBox* c) {
            QStringList r;
            for (int i = 1; i < c->count(); ++i)
                r << c->itemText(i);
            r.sort();
            return r;
        };
        venta(QStringLiteral("FV"), 30, 100);
        venta(QStringLiteral("ND"), 31, 40);
        traspaso().documento_tipo_pago = QStringLiteral("V");
        traspaso().documento_cliente = QStringLiteral("123");
        FrmCxC cxc;
        QCOMPARE(cxc.cmbSerie->itemText(0), QString());
        QCOMPARE(series(cxc.cmbSerie), (QStringList{QStringLiteral("FV"), QStringLiteral("NC"), QStringLiteral("ND")}));
        QCOMPARE(cxc.cmbSerie->currentIndex(), -1);
        FrmCXP cxp;
        QCOMPARE(cxp.cmbSerie->itemText(0), QString());
        QCOMPARE(series(cxp.cmbSerie), (QStringList{QStringLiteral("DC"), QStringLiteral("DD"), QStringLiteral("FC")}));

        cxc.leer_cliente();
        cxc.cmdVer->click();
        QCOMPARE(cxc.Lista->topLevelItemCount(), 2);
        cxc.cmbSerie->setCurrentText(QStringLiteral("ND"));
        cxc.cmdVer->click();
        QCOMPARE(cxc.Lista->topLevelItemCount(), 1);
        QCOMPARE(cxc.Lista->topLevelItem(0)->text(0), QStringLiteral("ND"));

        // the branch last chosen in the daily sales list narrows the listing to the types of
        // that branch; the list without a branch lifts it
        sql(QStringLiteral("INSERT INTO campus (cam_id, cam_des) VALUES (7, 'Sucursal Siete')"));
        sql(QStringLiteral("UPDATE tipo_doc SET campus = 7 WHERE td_tipo = 'ND'"));
        cxc.cmbSerie->setCurrentIndex(0);
        for (const auto& [sede, listados] : {std::pair{7, 1}, std::pair{0, 2}}) {
            FrmVentasDiarias ventas;
            ventas.cmbSucursal->setCurrentIndex(ventas.cmbSucursal->findData(sede));
            ventas.VerReporte();
            QCOMPARE(traspaso().sucursal_filtro, sede);
            cxc.cmdVer->click();
            QCOMPARE(cxc.Lista->topLevelItemCount(), listados);
        }
        QCOMPARE(cxc.Lista->topLevelItem(0)->text(0), QStringLiteral("FV"));
        sql(QStringLiteral("UPDATE tipo_doc SET campus = 0 WHERE td_tipo = 'ND'"));
        sql(QStringLiteral("DELETE FROM campus WHERE cam_id = 7"));
    }

    // The receivables window: the listing, ticked rows, a collection with its surplus chosen as an
    // advance in the surplus dialog before the save, and the annulment of the receipt.
    void ventana_de_cuentas_por_cobrar()
    {
        venta(QStringLiteral("FV"), 30, 100);
        venta(QStringLiteral("FV"), 31, 50);
        registrar_formulario(QStringLiteral("FrmOiAnt"), [] { return new FrmOiAnt; });
        traspaso().documento_tipo_pago = QStringLiteral("V");
        traspaso().documento_cliente = QStringLiteral("123");
        FrmCxC f;
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("123"));
        f.leer_cliente();
        QCOMPARE(f.Label1->text(), QStringLiteral("CLIENTE UNO"));
        f.cmdVer->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("150,00"));
        // each document row carries the documents' picture
        const auto imagen = [](const QIcon& i) { return i.pixmap(16).toImage(); };
        QCOMPARE(imagen(f.Lista->topLevelItem(0)->icon(0)), imagen(imagen_cv(1)));
        for (int i = 0; i < 2; ++i)
            f.Lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
        f.Lista->setCurrentItem(f.Lista->topLevelItem(1));
        f.seleccionar_documento();
        QCOMPARE(f.txtMonto->text(), QStringLiteral("150,00"));
        f.txtMonto->setText(QStringLiteral("170,00"));
        f.cmbCB->setCurrentIndex(f.cmbidcb->findText(QStringLiteral("B1")));
        f.cmbidcb->setCurrentIndex(f.cmbCB->currentIndex());
        f.cmbFp->setCurrentIndex(f.cmbFp->findText(QStringLiteral("TR")));
        f.txtNroDepCh->setText(QStringLiteral("5001"));
        f.DtpFecha->setDate(kDia);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Agregar el cobro por 170 de fecha 10/05/2024?"));
        guion().responder_modal(
            [](QDialog& d) {
                auto& s = static_cast<FrmOiAnt&>(d);
                if (s.txtMonto->text() != QLatin1String("20,00"))
                    return int(QDialog::Rejected);
                s.OptAn->setChecked(true);
                s.cmbCB->setCurrentIndex(s.cmbCB->findData(QStringLiteral("CJ")));
                s.aceptar();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmOiAnt"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registar el movimiento como Anticipo de Clientes?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de ingreso?"));
        f.cmdAdd->click();
        guion().verificar();
        const int id = valor(QStringLiteral("SELECT MAX(id_mov) FROM enc_cxc")).toInt();
        QCOMPARE(lineas(QStringLiteral("ren_cxc"), id).size(), 3);
        QCOMPARE(numero(QStringLiteral("SELECT SUM(r.monto) FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                       "WHERE e.id_mov_bi = ? AND e.banco = 'CJ'"),
                        {id}),
                 20.0);
        // the listing that ends the save wrote the documents' status back and shows the advance
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(f.Lista->topLevelItem(1)->text(6), QStringLiteral("CANCELADO"));
        QCOMPARE(f.txtSaldo->text(), formatear_numero(0, empresa().formato_numero));
        QCOMPARE(f.txtAnticipo->text(), QStringLiteral("20,00"));
        QCOMPARE(texto(QStringLiteral("SELECT GROUP_CONCAT(sta_pago) FROM encventa WHERE numero IN (30, 31)")),
                 QStringLiteral("PAGADO,PAGADO"));

        // choosing the receipt lists and ticks the documents it paid; "-" annuls it
        f.chkTodos->setChecked(true);
        f.cmdVer->click();
        f.Lista->setCurrentItem(f.Lista->topLevelItem(0));
        f.seleccionar_documento();
        QCOMPARE(f.Lista2->topLevelItemCount(), 1);
        f.seleccionar_recibo(f.Lista2->topLevelItem(0));
        QCOMPARE(f.txtIdMov->text(), QString::number(id));
        QCOMPARE(f.Lista->topLevelItem(0)->checkState(0), Qt::Checked);
        QCOMPARE(f.cmbFp->currentText(), QStringLiteral("TR"));
        // posted from another workstation while the question is open: annulled all the same
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Anular el Registro?"))
            .al_mostrarse([id] { sql(QStringLiteral("UPDATE enc_cxc SET nro_asi = 77 WHERE id_mov = ?"), {id}); });
        f.cmdEliminar->click();
        guion().verificar();
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxc WHERE id_mov = ?"), {id}), QStringLiteral("ANULADO"));
        QCOMPARE(f.txtIdMov->text(), QStringLiteral("0"));
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("150,00"));
        QCOMPARE(f.txtAnticipo->text(), formatear_numero(0, empresa().formato_numero));
    }

    // The payer's bank the user picks in the collection entry goes into the movement's banco_mov:
    // its hidden id follows the list whenever it moves, and again when the user leaves the list.
    void banco_del_pagador_en_el_cobro()
    {
        venta(QStringLiteral("FV"), 32, 100);
        traspaso().documento_tipo_pago = QStringLiteral("V");
        traspaso().documento_cliente = QStringLiteral("123");
        FrmCxC f;
        f.leer_cliente();
        f.cmdVer->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        f.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        f.Lista->setCurrentItem(f.Lista->topLevelItem(0));
        f.seleccionar_documento();
        elegir_en_lista(f.cmbCB, f.cmbidcb->findText(QStringLiteral("B1")));
        QCOMPARE(f.cmbidcb->currentText(), QStringLiteral("B1"));
        f.cmbFp->setCurrentIndex(f.cmbFp->findText(QStringLiteral("TR")));
        f.txtNroDepCh->setText(QStringLiteral("5101"));
        f.DtpFecha->setDate(kDia);
        elegir_en_lista(f.cmbBanco, f.cmbBanco->findText(QStringLiteral("Banco Dos")));
        QCOMPARE(f.cmbIDB->currentText(), QStringLiteral("2"));
        f.cmbIDB->setCurrentIndex(0);  // out of step: leaving the list brings it back
        salir_de(f.cmbBanco);
        QCOMPARE(f.cmbIDB->currentText(), QStringLiteral("2"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Agregar el cobro por 100 de fecha 10/05/2024?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de ingreso?"));
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(banco, '|', banco_mov, '|', nro_mov) FROM enc_cxc")), QStringLiteral("B1|2|5101"));
    }

    // Two workstations collecting the same invoice of 22,40 while this one's list still shows it
    // owed. When the other has collected it already, the real surplus window comes up with the
    // whole amount, and closing it without a choice keeps the amount as other income; when the
    // other collects it while this save waits for the invoice, the surplus found then was never
    // shown: refused, nothing saved, the list shown again. No invoice is collected twice.
    void sobrante_sin_eleccion_con_otra_estacion()
    {
        registrar_formulario(QStringLiteral("FrmOiAnt"), [] { return new FrmOiAnt; });
        venta(QStringLiteral("FV"), 60, 22.40);
        venta(QStringLiteral("FV"), 61, 22.40);
        traspaso().documento_tipo_pago = QStringLiteral("V");
        traspaso().documento_cliente = QStringLiteral("123");
        FrmCxC f;
        f.leer_cliente();
        f.cmdVer->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        const auto cobro_de_la_otra = [](int numero) {
            return [numero](Conexion& otra) {
                Recordset rs;
                rs.abrir(otra, QStringLiteral("SELECT 1 FROM encventa WHERE tipo_doc = 'FV' AND numero = ?") +
                                   (otra.es_mysql() ? QStringLiteral(" FOR UPDATE") : QString()),
                         {numero});
                rs.cerrar();
                otra.ejecutar(QStringLiteral("INSERT INTO enc_cxc (id_mov, banco, fecha, tipo_mov, nro_mov, tipo, codcli, status, "
                                             "anticipo) VALUES (?, 'CJ', ?, 'EF', ?, 'V', '123', 'PENDIENTE', 0)"),
                              {100 * numero, kDia, QString::number(900 + numero)});
                otra.ejecutar(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, descripcion, monto) "
                                             "VALUES (?, 'FV', ?, 'Cobro', 22.4)"),
                              {100 * numero, numero});
            };
        };
        const auto cobrar = [&](int numero, const std::function<void()>& tras_la_pregunta) {
            for (int i = 0; i < f.Lista->topLevelItemCount(); ++i) {
                QTreeWidgetItem* fila = f.Lista->topLevelItem(i);
                fila->setCheckState(0, fila->text(1) == QString::number(numero) ? Qt::Checked : Qt::Unchecked);
                if (fila->checkState(0) == Qt::Checked)
                    f.Lista->setCurrentItem(fila);
            }
            f.seleccionar_documento();
            QCOMPARE(f.txtMonto->text(), QStringLiteral("22,40"));
            f.cmbCB->setCurrentIndex(f.cmbidcb->findText(QStringLiteral("B1")));
            f.cmbidcb->setCurrentIndex(f.cmbCB->currentIndex());
            f.cmbFp->setCurrentIndex(f.cmbFp->findText(QStringLiteral("DP")));
            f.txtNroDepCh->setText(QStringLiteral("70") + QString::number(numero));
            f.DtpFecha->setDate(kDia);
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Agregar el cobro por 22,4 de fecha 10/05/2024?"));
            tras_la_pregunta();
            f.cmdAdd->click();
        };
        const auto cobrado = [](int n) {
            return numero(QStringLiteral("SELECT COALESCE(SUM(monto), 0) FROM ren_cxc WHERE tipo_doc = 'FV' AND numero = ?"), {n});
        };
        const auto movimientos = [] { return numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")); };
        const auto sin_documento = [] { return numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE tipo_doc IS NULL")); };

        // the other workstation collected FV 60 and committed before "+"
        QString monto_ofrecido;
        QString error = guardar_con_otra_estacion(empresa_->prueba(), false, cobro_de_la_otra(60), [&] {
            cobrar(60, [&] {
                guion().responder_modal(
                    [&](QDialog& d) {
                        monto_ofrecido = static_cast<FrmOiAnt&>(d).txtMonto->text();
                        return int(QDialog::Rejected);  // closed with its X, nothing chosen
                    },
                    QStringLiteral("FrmOiAnt"));
                guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de ingreso?"));
            });
        });
        guion().verificar();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(monto_ofrecido, QStringLiteral("22,40"));
        QCOMPARE(movimientos(), 2.0);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(COALESCE(descripcion, ''), '|', COALESCE(cc_mov, '')) FROM ren_cxc WHERE tipo_doc IS NULL")),
                 QStringLiteral("|") + empresa().empresa_cc_oi);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE tipo_doc IS NULL")), 22.40);
        QCOMPARE_MONTO(cobrado(60), 22.40);
        QVERIFY(!traspaso_pagos().sobrante_elegido);

        // the other workstation collects FV 61 while this save waits for it
        error = guardar_con_otra_estacion(empresa_->prueba(), true, cobro_de_la_otra(61), [&] {
            cobrar(61, [] {
                guion().esperar_mensaje(QStringLiteral("Los documentos marcados (FV 61) deben ahora 0,00: el monto deja un "
                                                       "sobrante de 22,40 cuyo registro no se eligió (otra estación pudo haberlos "
                                                       "pagado o cobrado). No se guardó el movimiento."));
            });
        });
        guion().verificar();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(movimientos(), 3.0);
        QCOMPARE(sin_documento(), 1.0);
        QCOMPARE_MONTO(cobrado(61), 22.40);
        // the list shown again: nothing is owed now
        QCOMPARE(f.txtSaldo->text(), formatear_numero(0, empresa().formato_numero));
    }

    // "Retención IVA" / "Retención ISLR": the ticked documents, whatever their status, go to the
    // real withholdings-on-several-documents window of the kind asked; none ticked is refused.
    void retenciones_de_varios_documentos()
    {
        venta(QStringLiteral("FV"), 40, 100);
        venta(QStringLiteral("FV"), 41, 50);
        venta(QStringLiteral("FV"), 42, 70);
        registrar_formularios_impuestos();
        traspaso().documento_tipo_pago = QStringLiteral("V");
        traspaso().documento_cliente = QStringLiteral("123");
        FrmCxC f;
        f.leer_cliente();
        f.cmdVer->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 3);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos una factura"));
        f.cmdIVA1->click();
        guion().verificar();
        for (const bool islr : {false, true}) {
            // the listing that follows the window unticks the rows
            for (int i : {0, 2})
                f.Lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
            QString titulo;
            QStringList documentos;
            guion().responder_modal(
                [&](QDialog& d) {
                    auto& r = static_cast<FrmRetLote&>(d);
                    titulo = r.windowTitle();
                    for (int fila = 1; fila <= r.hoja().filas(); ++fila)
                        if (r.hoja().texto(1, fila) == QLatin1String("FV"))
                            documentos << r.hoja().texto(2, fila);
                    return int(QDialog::Rejected);
                },
                QStringLiteral("FrmRetLote"));
            (islr ? f.cmdIVA1 : f.cmdIVA0)->click();
            guion().verificar();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed window goes
            QVERIFY2(titulo.endsWith(islr ? QStringLiteral(" ISLR") : QStringLiteral(" IVA")), qPrintable(titulo));
            QCOMPARE(documentos, (QStringList{f.Lista->topLevelItem(0)->text(1), f.Lista->topLevelItem(2)->text(1)}));
        }
    }

    // A click on a row's check box (Qt does not make that row current) ticks it, chooses the row
    // and totals the ticked rows without a box; a tick by itself totals nothing until a click. Opened
    // with a client, the window shows its name once the code box is left; a collection saved while it
    // shows none names no payer. A click on a heading sorts the rows, ascending and
    // descending in turn; a click beside the rows says when there is nothing to choose.
    void casilla_de_la_lista_y_beneficiario()
    {
        venta(QStringLiteral("FV"), 30, 100);
        venta(QStringLiteral("FV"), 31, 50);
        traspaso().documento_tipo_pago = QStringLiteral("V");
        traspaso().documento_cliente = QStringLiteral("123");
        FrmCxC f;
        // opened with a client: its code, and its name only once the code box is left
        QCOMPARE(f.txtCodigo->text(), QStringLiteral("123"));
        QVERIFY(f.Label1->text().isEmpty());
        f.resize(1100, 700);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.cmdVer->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        f.Lista->setCurrentItem(nullptr);
        QTreeWidgetItem* segunda = f.Lista->topLevelItem(1);
        QStyleOptionViewItem o;
        o.initFrom(f.Lista->viewport());
        o.rect = f.Lista->visualRect(f.Lista->model()->index(1, 0));
        o.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        o.text = segunda->text(0);
        const QRect casilla = f.Lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, f.Lista);
        QTest::mouseClick(f.Lista->viewport(), Qt::LeftButton, {}, casilla.center());
        QCOMPARE(segunda->checkState(0), Qt::Checked);
        QCOMPARE(f.Lista->currentItem(), segunda);
        QCOMPARE(f.txtMonto->text(), QStringLiteral("50,00"));
        // ticking by itself totals nothing; the next click on a row does
        f.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QCOMPARE(f.txtMonto->text(), QStringLiteral("50,00"));
        QTest::mouseClick(f.Lista->viewport(), Qt::LeftButton, {}, f.Lista->visualItemRect(f.Lista->topLevelItem(0)).center());
        QCOMPARE(f.txtMonto->text(), QStringLiteral("150,00"));

        f.cmbCB->setCurrentIndex(f.cmbidcb->findText(QStringLiteral("B1")));
        f.cmbidcb->setCurrentIndex(f.cmbCB->currentIndex());
        f.cmbFp->setCurrentIndex(f.cmbFp->findText(QStringLiteral("TR")));
        f.txtNroDepCh->setText(QStringLiteral("5002"));
        f.DtpFecha->setDate(kDia);
        // a name the window never showed: the receipt names no payer
        f.Label1->clear();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Agregar el cobro por 150 de fecha 10/05/2024?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de ingreso?"));
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT('[', beneficiario, ']') FROM enc_cxc WHERE id_mov = (SELECT MAX(id_mov) FROM enc_cxc)")),
                 QStringLiteral("[]"));

        f.chkTodos->setChecked(true);
        f.cmdVer->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        const auto numeros = [&f] {
            return QStringList{f.Lista->topLevelItem(0)->text(1), f.Lista->topLevelItem(1)->text(1)};
        };
        const QPoint numero_titulo(f.Lista->header()->sectionViewportPosition(1) + 5, f.Lista->header()->height() / 2);
        QTest::mouseClick(f.Lista->header()->viewport(), Qt::LeftButton, {}, numero_titulo);
        QCOMPARE(numeros(), (QStringList{"30", "31"}));
        QTest::mouseClick(f.Lista->header()->viewport(), Qt::LeftButton, {}, numero_titulo);
        QCOMPARE(numeros(), (QStringList{"31", "30"}));
        const QPoint debajo(5, f.Lista->viewport()->height() - 5);
        QVERIFY(!f.Lista->itemAt(debajo));
        f.Lista->setCurrentItem(nullptr);
        guion().esperar_mensaje(QStringLiteral("No hay datos disponibles"));
        QTest::mouseClick(f.Lista->viewport(), Qt::LeftButton, {}, debajo);
        QCoreApplication::processEvents();
        QVERIFY(!guion().cajas().isEmpty() && guion().cajas().last().tipo == TipoMensaje::Critico);  // the error icon
        guion().verificar();
        f.Lista->clear();
        guion().esperar_mensaje(QStringLiteral("No hay documentos seleccionados"));
        QTest::mouseClick(f.Lista->viewport(), Qt::LeftButton, {}, debajo);
        QCoreApplication::processEvents();
        guion().verificar();
    }

    // "Imprimir" of the context menu: without a layout of its own the type's printout opens (invoice
    // for a fiscal type, receipt otherwise); with one the document goes to the confirmed printer on
    // its layout, and nothing is printed when the printer dialog is cancelled.
    void imprimir_desde_cuentas_por_cobrar()
    {
        venta(QStringLiteral("FV"), 30, 100);
        QStringList abiertos;
        QStringList impresos;
        for (const QString& nombre : {QStringLiteral("FrmFactSp"), QStringLiteral("FrmRecibo")})
            registrar_formulario(nombre, [&abiertos, nombre] {
                abiertos << nombre + QLatin1Char(' ') + traspaso().documento_tipo + QLatin1Char(' ') + traspaso().documento_numero;
                auto* d = new QDialog;
                d->setObjectName(nombre);
                return d;
            });
        fijar_impresor_formato_usuario([&impresos](const QString& tipo, qlonglong desde, qlonglong hasta) {
            impresos << QStringLiteral("%1 %2-%3").arg(tipo).arg(desde).arg(hasta);
        });
        const QVariant fiscal = valor(QStringLiteral("SELECT td_fiscal FROM tipo_doc WHERE td_tipo = 'FV'"));
        traspaso().documento_tipo_pago = QStringLiteral("V");
        traspaso().documento_cliente = QStringLiteral("123");
        FrmCxC f;
        f.leer_cliente();
        f.cmdVer->click();
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        f.Lista->setCurrentItem(f.Lista->topLevelItem(0));
        QAction* imprimir = nullptr;
        for (QAction* a : f.MenuUsuario->actions())
            if (a->text() == QLatin1String("Imprimir"))
                imprimir = a;
        QVERIFY(imprimir);

        struct Caso {
            int td_fiscal;
            bool con_formato;
            int impresora;  // -1 no printer dialog expected, 0 cancelled, 1 confirmed
            QString abierto;
            QString impreso;
        };
        const Caso casos[] = {
            {-1, false, -1, QStringLiteral("FrmFactSp FV 30"), {}},
            {0, false, -1, QStringLiteral("FrmRecibo FV 30"), {}},
            {-1, true, 0, {}, {}},
            {-1, true, 1, {}, QStringLiteral("FV 30-30")},
        };
        for (const Caso& c : casos) {
            abiertos.clear();
            impresos.clear();
            sql(QStringLiteral("UPDATE tipo_doc SET td_fiscal = ? WHERE td_tipo = 'FV'"), {c.td_fiscal});
            sql(QStringLiteral("DELETE FROM tipo_doc_pers"));
            if (c.con_formato)
                insertar(QStringLiteral("tipo_doc_pers"),
                         {{"tipo_doc", "FV"}, {"tipo_mov", 0}, {"descripcion", "FACTURA"}, {"sistema", 0}, {"pos_x", 1}, {"pos_y", 1}});
            if (c.impresora >= 0)
                guion().responder_impresora(c.impresora == 1);
            if (!c.abierto.isEmpty())
                guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, c.abierto.section(QLatin1Char(' '), 0, 0));
            traspaso().documento_tipo.clear();
            imprimir->trigger();
            guion().verificar();
            QCOMPARE(contexto_menu().modo_consulta, -1);
            QCOMPARE(abiertos.join(QLatin1Char('|')), c.abierto);
            QCOMPARE(impresos.join(QLatin1Char('|')), c.impreso);
        }
        sql(QStringLiteral("DELETE FROM tipo_doc_pers"));
        sql(QStringLiteral("UPDATE tipo_doc SET td_fiscal = ? WHERE td_tipo = 'FV'"), {fiscal});
        fijar_impresor_formato_usuario({});
    }

    // Two identical uses of an advance (two lines of one movement with the same description and
    // amount) both count in the list and its balance.
    void usos_iguales_de_un_anticipo()
    {
        Conexion& c = conexion();
        const auto movimiento = [&](ClaseMovimiento clase, const QDate& fecha, const std::vector<double>& montos) {
            MovimientoDinero m;
            m.clase = clase;
            m.encabezado = {{QStringLiteral("banco"), QStringLiteral("CJ")}, {QStringLiteral("fecha"), fecha},
                            {QStringLiteral("tipo_mov"), QStringLiteral("EF")}, {QStringLiteral("tipo_benef"), 0},
                            {QStringLiteral("tipo"), QStringLiteral("V")}, {QStringLiteral("codcli"), QStringLiteral("123")},
                            {QStringLiteral("concepto"), QStringLiteral("ANTICIPO")}};
            for (const double monto : montos)
                m.lineas.push_back({{QStringLiteral("descripcion"), QStringLiteral("Pago de Factura Nro.  57")}, {QStringLiteral("monto"), monto}});
            unidad_de_trabajo(c, [&] { escribir_movimiento_dinero(c, m); });
        };
        movimiento(ClaseMovimiento::Egreso, QDate(2024, 5, 1), {100});
        movimiento(ClaseMovimiento::Ingreso, QDate(2024, 5, 3), {30, 30});
        QStringList filas;
        for (const RenglonAnticipo& r : listar_anticipos(true, QStringLiteral("V 123"), false))
            filas << QStringLiteral("%1|%2|%3").arg(r.fecha.toString(Qt::ISODate)).arg(r.monto).arg(r.saldo);
        QCOMPARE(filas, (QStringList{"2024-05-01|100|100", "2024-05-03|-30|70", "2024-05-03|-30|40"}));
    }

    // The advance list: advances positive, uses negative, a running balance; a double click hands
    // the row's cash box and amount back.
    void lista_de_anticipos()
    {
        Conexion& c = conexion();
        const auto movimiento = [&](ClaseMovimiento clase, const QDate& fecha, double monto, const QString& banco) {
            MovimientoDinero m;
            m.clase = clase;
            m.encabezado = {{QStringLiteral("banco"), banco}, {QStringLiteral("fecha"), fecha},
                            {QStringLiteral("tipo_mov"), QStringLiteral("EF")}, {QStringLiteral("tipo_benef"), 0},
                            {QStringLiteral("tipo"), QStringLiteral("V")}, {QStringLiteral("codcli"), QStringLiteral("123")},
                            {QStringLiteral("concepto"), QStringLiteral("ANTICIPO")}};
            m.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("Anticipo")}, {QStringLiteral("monto"), monto}}};
            unidad_de_trabajo(c, [&] { escribir_movimiento_dinero(c, m); });
        };
        movimiento(ClaseMovimiento::Egreso, QDate(2024, 5, 1), 100, QStringLiteral("CJ"));
        movimiento(ClaseMovimiento::Ingreso, QDate(2024, 5, 3), 30, QStringLiteral("CJ"));
        movimiento(ClaseMovimiento::Ingreso, QDate(2024, 5, 4), 0, QStringLiteral("CJ"));   // a 0 line is no use
        movimiento(ClaseMovimiento::Egreso, QDate(2024, 5, 2), 50, QStringLiteral("B1"));   // not a cash box
        QStringList filas;
        for (const RenglonAnticipo& r : listar_anticipos(true, QStringLiteral("V 123"), false))
            filas << QStringLiteral("%1|%2|%3|%4").arg(r.fecha.toString(Qt::ISODate), r.caja).arg(r.monto).arg(r.saldo);
        QCOMPARE(filas, (QStringList{"2024-05-01|CJ|100|100", "2024-05-03|CJ|-30|70"}));

        contexto_menu().modo_consulta = -1;
        traspaso().documento_tipo_pago = QStringLiteral("V");
        traspaso().documento_cliente = QStringLiteral("123");
        FrmAntProv f;
        f.show();
        QCOMPARE(f.Lista->topLevelItemCount(), 2);
        QCOMPARE(f.Lista->topLevelItem(1)->text(4), QStringLiteral("70,00"));
        const auto doble_clic = [&] {
            QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(f.Lista->viewport(), &e);
        };
        // a double click with no row selected: the failure is shown, nothing handed back
        QVERIFY(!f.Lista->currentItem());
        guion().esperar_mensaje(texto_sin_registro_actual());
        doble_clic();
        guion().verificar();
        QVERIFY(f.isVisible());
        QCOMPARE(traspaso().banco_cuenta, QString());
        QCOMPARE(traspaso_pagos().presupuesto_total, 0.0);
        // the use selected: its own amount, not the balance
        f.Lista->setCurrentItem(f.Lista->topLevelItem(1));
        doble_clic();
        QVERIFY(!f.isVisible());
        QCOMPARE(traspaso().banco_cuenta, QStringLiteral("CJ"));
        QCOMPARE(traspaso_pagos().presupuesto_total, -30.0);

        // Another currency chosen by the opener: each row at the rate its movement holds for that
        // currency (not another currency's), the balance in that currency.
        const QString sufijo = QUuid::createUuid().toString(QUuid::Id128).left(6);
        monedas::preparar_esquema_monedas(c);
        monedas::actualizarMoneda(c, 0, QStringLiteral("U") + sufijo, QStringLiteral("Dólar"), QStringLiteral("USD"));
        monedas::actualizarMoneda(c, 0, QStringLiteral("E") + sufijo, QStringLiteral("Euro"), QStringLiteral("EUR"));
        int usd = 0, eur = 0;
        for (const monedas::Moneda& m : monedas::consultarMonedas(c, 0)) {
            if (m.codigo == QStringLiteral("U") + sufijo)
                usd = m.id;
            if (m.codigo == QStringLiteral("E") + sufijo)
                eur = m.id;
        }
        QVERIFY(usd > 0 && eur > 0);
        const int anticipo = valor(QStringLiteral("SELECT id_mov FROM enc_cxp WHERE banco = 'CJ'")).toInt();
        const int uso = valor(QStringLiteral("SELECT e.id_mov FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                                             "WHERE e.banco = 'CJ' AND r.monto = 30")).toInt();
        const auto tasa = [&](const QString& modulo, int id, int moneda, const QString& factor, double valor) {
            registrar_multimonedas(c, {modulo, {}, {}, {}, {}, id}, kDia, moneda, factor, valor);
        };
        tasa(QStringLiteral("Egresos"), anticipo, usd, QStringLiteral("Divide"), 40);
        tasa(QStringLiteral("Egresos"), anticipo, eur, QStringLiteral("Divide"), 1000);
        tasa(QStringLiteral("Ingresos"), uso, usd, QStringLiteral("Multiplica"), 2);
        empresa().mm_activo = -1;
        estado_monedas().mm_id = usd;
        estado_monedas().mm_moneda = QDate();
        FrmAntProv g;
        empresa().mm_activo = 0;
        estado_monedas().mm_id = 0;
        QStringList vista;
        for (int i = 0; i < g.Lista->topLevelItemCount(); ++i)
            vista << g.Lista->topLevelItem(i)->text(3) + QLatin1Char('|') + g.Lista->topLevelItem(i)->text(4);
        QCOMPARE(vista, (QStringList{QStringLiteral("2,50|2,50"), QStringLiteral("-60,00|-57,50")}));
        QCOMPARE(estado_monedas().mm_modulo, QStringLiteral("Ingresos"));
        QCOMPARE(estado_monedas().mm_id_asiento, uso);
        QCOMPARE(std::pair(estado_monedas().mm_operacion, estado_monedas().mm_tasa), std::pair(QStringLiteral("Multiplica"), 2.0));
        // a movement that yields no value of its own keeps the conversion in force, for the first
        // row the one the opener's listing left
        estado_monedas().mm_operacion = QStringLiteral("Divide");
        estado_monedas().mm_tasa = 40;
        RenglonAnticipo sin_valor;
        sin_valor.modulo = QStringLiteral("Egresos");
        sin_valor.id_mov = 999;
        sin_valor.monto = 80;
        std::vector<RenglonAnticipo> renglones{sin_valor, sin_valor};
        convertir_anticipos_moneda(c, renglones, usd);
        QCOMPARE(std::pair(renglones[1].monto, renglones[1].saldo), std::pair(2.0, 4.0));
    }

    // Credit notes as advances: pending until a movement names the note; a supplier's note is
    // matched by type, number and supplier; "Procesar" hands the marked note to the voucher form.
    void notas_de_credito_como_anticipos()
    {
        vaciar({QStringLiteral("enccompra")});
        sql(QStringLiteral("UPDATE tipo_doc SET td_fiscal = -1, td_nc = -1 WHERE td_tipo = 'NC'"));
        insertar(QStringLiteral("proveedor"), {{"codprov", "P2"}, {"tipo", "J"}, {"codigo", "302"}, {"nombre", "PROVEEDOR DOS"}});
        for (const char* p : {"P1", "P2"})
            insertar(QStringLiteral("enccompra"),
                     {{"tipo_doc", "NC"}, {"numero", "N-1"}, {"codprov", p}, {"fecha_emision", kDia}, {"total", -40},
                      {"tipo_doca", "FC"}, {"numeroa", "A-1"}, {"status", "PENDIENTE"}});
        sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, banco, fecha, tipo_mov, codprov, tipo_dnc, nro_nc, status) "
                           "VALUES (900, 'CJ', ?, 'EF', 'P2', 'NC', 'N-1', 'PENDIENTE')"), {kDia});
        const auto pendientes = [](const QString& parte) {
            QStringList v;
            for (const NotaCreditoAnticipo& n : notas_credito_anticipo(false, parte))
                v << n.tipo_doc + QStringLiteral(" ") + n.numero + QStringLiteral("|") + QString::number(n.id_mov);
            return v;
        };
        QCOMPARE(pendientes(QStringLiteral("P1")), QStringList{"NC N-1|0"});
        QCOMPARE(pendientes(QStringLiteral("P2")), QStringList{"NC N-1|900"});

        venta(QStringLiteral("NC"), 5, -58, 0, {{"tipo_doca", "FV"}, {"numeroa", 1}});
        contexto_menu().modo_consulta = -1;
        traspaso().documento_proveedor = QStringLiteral("V 123");
        QVariantMap linea;
        QString concepto;
        registrar_formulario(QStringLiteral("FrmIngEgr"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmIngEgr"));
            for (const char* n : {"txtcodBenef", "txtDescBenef", "txtconcepto"})
                (new QLineEdit(d))->setObjectName(QString::fromLatin1(n));
            return d;
        });
        FrmNc f;
        f.lblCliente->setText(QStringLiteral("CLIENTE UNO"));
        QCOMPARE(f.Lista->topLevelItemCount(), 1);
        QCOMPARE(f.Lista2->topLevelItemCount(), 0);
        guion().esperar_mensaje(QStringLiteral("No hay información que procesar"));
        f.cmdAdd->click();
        f.Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QCOMPARE(f.txtTotal->text(), QStringLiteral("-58,00"));
        guion().responder_modal(
            [&](QDialog& d) {
                linea = contexto_menu().retenciones_documento.at(0);
                concepto = d.findChild<QLineEdit*>(QStringLiteral("txtconcepto"))->text() + QStringLiteral("|") +
                           d.findChild<QLineEdit*>(QStringLiteral("txtcodBenef"))->text();
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmIngEgr"));
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(linea.value(QStringLiteral("monto")).toDouble(), 58.0);
        QCOMPARE(linea.value(QStringLiteral("tipo_documento")).toString(), QStringLiteral("NC"));
        QCOMPARE(linea.value(QStringLiteral("documento")).toString(), QStringLiteral("5"));
        QCOMPARE(linea.value(QStringLiteral("descripcion")).toString(), QStringLiteral("Anticipos de Clientes CLIENTE UNO con Notas de Créditos"));
        QCOMPARE(concepto, QStringLiteral("Anticipos de CLIENTE UNO con Notas de Créditos|V 123"));
        QCOMPARE(traspaso().banco_desde_asiento, short(0));
        QCOMPARE(contexto_menu().retenciones_documento.size(), size_t(2));
    }

    // Paying ticked documents out of a client's advance in a cash box: the amount spread up to
    // what the box holds, one "TF" income movement naming the documents paid, its voucher number.
    void pago_desde_anticipo()
    {
        Conexion& c = conexion();
        MovimientoDinero a;
        a.clase = ClaseMovimiento::Egreso;
        a.encabezado = {{QStringLiteral("banco"), QStringLiteral("CJ")}, {QStringLiteral("fecha"), kDia},
                        {QStringLiteral("tipo_mov"), QStringLiteral("EF")}, {QStringLiteral("tipo_benef"), 0},
                        {QStringLiteral("tipo"), QStringLiteral("V")}, {QStringLiteral("codcli"), QStringLiteral("123")}};
        a.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("Anticipo")}, {QStringLiteral("monto"), 300}}};
        unidad_de_trabajo(c, [&] { escribir_movimiento_dinero(c, a); });
        for (int n : {40, 41, 42})
            venta(QStringLiteral("FV"), n, n == 40 ? 200 : 150);
        traspaso_pagos().pagos_seleccionados = {{"FV", "40;200,00;200,00"}, {"FV", "41;150,00;150,00"}, {"FV", "42;150,00;150,00"}, {}};
        contexto_menu().modo_consulta = -1;
        traspaso().documento_tipo_pago = QStringLiteral("V");
        traspaso().documento_cliente = QStringLiteral("123");
        FrmAntCli f;
        QVERIFY(!f.cmdAdd->isEnabled());
        f.txtSel->setText(QStringLiteral("500,00"));
        f.lblCliente->setText(QStringLiteral("CLIENTE UNO"));
        // an advance picked in the advances list ("Disponible:") puts its cash box in the combo;
        // the next choice of a cash box takes the advance's amount as what is available and spreads it
        registrar_formulario(QStringLiteral("FrmAntProv"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmAntProv"));
            return d;
        });
        guion().responder_modal(
            [](QDialog&) {
                traspaso().banco_cuenta = QStringLiteral("CJ");
                traspaso_pagos().presupuesto_total = 120;
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmAntProv"));
        f.Label3->click();
        guion().verificar();
        QCOMPARE(f.cmbCB->currentData().toString(), QStringLiteral("CJ"));
        // nothing taken yet: the documents spread the amount to pay, nothing available
        QCOMPARE(f.txtDisponible->text(), QStringLiteral("0,00"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("500,00"));
        QVERIFY(!f.cmdAdd->isEnabled());
        QCOMPARE(traspaso_pagos().presupuesto_total, 120.0);
        emit f.cmbCB->activated(f.cmbCB->currentIndex());
        QCOMPARE(f.txtDisponible->text(), QStringLiteral("120,00"));
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("0,00"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("120,00"));
        QVERIFY(f.cmdAdd->isEnabled());
        QCOMPARE(traspaso_pagos().presupuesto_total, 0.0);
        // choosing the cash box again takes the client's whole advance there
        f.cmbCB->setCurrentIndex(f.cmbCB->findData(QStringLiteral("CJ")));
        f.elegir_caja();
        QCOMPARE(f.txtDisponible->text(), QStringLiteral("300,00"));
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("0,00"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("300,00"));
        QVERIFY(f.cmdAdd->isEnabled());
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Agregar el cobro por 300,00 de fecha 10/05/2024?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de ingreso?"));
        f.cmdAdd->click();
        guion().verificar();
        const int id = int(contexto_menu().banco_movimiento);
        QVERIFY(id > 0);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(tipo_mov, '|', nro_mov, '|', banco, '|', concepto, '|', comp_ing) FROM enc_cxc "
                                      "WHERE id_mov = ?"),
                       {id}),
                 QStringLiteral("TF|10052024|CJ|ABONO A DOCUMENTOS ,FV 40,FV 41|42"));
        QCOMPARE(lineas(QStringLiteral("ren_cxc"), id),
                 (QStringList{"FV|40|Pago de Factura Nro.  40 de Fecha 10/05/2024|200.00|1.1.03",
                              "FV|41|Abono de Factura Nro.  41 de Fecha 10/05/2024|100.00|1.1.03"}));
        QCOMPARE_MONTO(saldo_anticipos_cliente(QStringLiteral("V 123"), QStringLiteral("CJ")), 0);
    }

    // A payment spread by hand: client lines always "Abono", the generated concept; a supplier's
    // cheque gets the next "compegr" voucher and is marked used.
    void distribucion_de_pagos()
    {
        for (int n : {50, 51, 52})
            venta(QStringLiteral("FV"), n, 100);
        traspaso_pagos().pagos_seleccionados = {{"FV", "50;100,00;100,00;01/05/2024"},
                                                {"FV", "51;100,00;100,00;02/05/2024"},
                                                {"FV", "52;100,00;100,00;03/05/2024"},
                                                {}};
        contexto_menu().modo_consulta = -1;
        traspaso().documento_proveedor = QStringLiteral("V 123");
        {
            FrmAbonos f;
            f.lblCliente->setText(QStringLiteral("CLIENTE UNO"));
            QCOMPARE(f.fpCxc->rowCount(), 3);
            f.cmbCB->setCurrentIndex(f.cmbCB->findData(QStringLiteral("B1")));
            f.cmbFp->setCurrentIndex(f.cmbFp->findText(QStringLiteral("DP")));
            f.txtNroDepCh->setText(QStringLiteral("880"));
            f.DTPFecha->setDate(kDia);
            // no cell left yet: the load works out no total
            QVERIFY(f.txtTotal->text().isEmpty());
            guion().esperar_mensaje(QStringLiteral("No hay facturas a procesar"));
            f.cmdAdd->click();
            guion().verificar();
            // the user types an amount in a cell, then leaves it: the total is worked out then
            const auto abonar = [&f](int fila, const QString& texto) {
                f.fpCxc->setCurrentCell(fila, 4);
                f.fpCxc->item(fila, 4)->setText(texto);
                f.fpCxc->setCurrentCell(fila, 3);
            };
            // moving through the grid without an amount totals 0
            f.fpCxc->setCurrentCell(0, 4);
            f.fpCxc->setCurrentCell(1, 4);
            QCOMPARE(f.txtTotal->text(), formatear_numero(0, empresa().formato_numero));
            // the amount cell reads and shows the regional form, from 0 up to the row's balance
            f.fpCxc->setCurrentCell(1, 4);
            f.fpCxc->item(1, 4)->setText(QStringLiteral("40,25"));
            QCOMPARE(f.txtTotal->text(), formatear_numero(0, empresa().formato_numero));
            f.fpCxc->setCurrentCell(1, 3);
            QCOMPARE(f.txtTotal->text(), QStringLiteral("40,25"));
            auto* celdas = qobject_cast<DelegadoCeldas*>(f.fpCxc->itemDelegate());
            QVERIFY(celdas);
            QCOMPARE(celdas->texto_numero(f.fpCxc->model()->index(1, 4)), QStringLiteral("40,25"));
            abonar(1, QStringLiteral("1.000,00"));
            QCOMPARE(f.txtTotal->text(), QStringLiteral("100,00"));
            abonar(1, QStringLiteral("-5"));
            QCOMPARE(f.txtTotal->text(), formatear_numero(0, empresa().formato_numero));
            guion().esperar_mensaje(QStringLiteral("No hay facturas seleccionadas"));
            f.cmdAdd->click();
            guion().verificar();
            f.fijar_abono(0, 100);
            f.fijar_abono(2, 250);  // held at the balance
            QCOMPARE(f.txtTotal->text(), QStringLiteral("200,00"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Agregar el cobro por 200,00 de fecha 10/05/2024?"));
            guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de ingreso?"));
            f.cmdAdd->click();
            guion().verificar();
        }
        const int id = int(contexto_menu().banco_movimiento);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(concepto, '|', comp_ing, '|', beneficiario) FROM enc_cxc WHERE id_mov = ?"), {id}),
                 QStringLiteral("ABONO A DOCUMENTOS ,FV 50,FV 52|42|CLIENTE UNO"));
        QCOMPARE(lineas(QStringLiteral("ren_cxc"), id),
                 (QStringList{"FV|50|Abono de Factura Nro.  50 de Fecha 01/05/2024|100.00|1.1.03",
                              "FV|52|Abono de Factura Nro.  52 de Fecha 03/05/2024|100.00|1.1.03"}));

        compra(QStringLiteral("D-1"), 300);
        EntradaAbonos p;
        p.cliente = false;
        p.parte = QStringLiteral("P1");
        p.beneficiario = QStringLiteral("PROVEEDOR UNO");
        p.cuenta = QStringLiteral("B1");
        p.forma = QStringLiteral("CH");
        p.nro_mov = QStringLiteral("16");
        p.fecha = kDia;
        p.documentos = {{QStringLiteral("FC"), QStringLiteral("D-1"), 300, 300, kDia}};
        const ResultadoAbonos r = guardar_abonos(conexion(), p);
        QCOMPARE(r.comprobante, QStringLiteral("0000000008"));
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(comp_egr, '|', concepto) FROM enc_cxp WHERE id_mov = ?"), {r.id_mov}),
                 QStringLiteral("0000000008|ABONO A DOCUMENTOS ,FC D-1"));
        QCOMPARE(lineas(QStringLiteral("ren_cxp"), r.id_mov),
                 QStringList{"FC|D-1|Pago de Factura Nro. D-1 de Fecha 10/05/2024|300.00|2.1.01"});
        QCOMPARE(numero(QStringLiteral("SELECT usado FROM cb_nro_cheques WHERE numero = 16")), -1.0);
    }

    // A supplier's payment spread by cheque: the print question leads to the printer set-up; a
    // cancelled set-up says so and the payment stays saved; otherwise the cheque is printed with
    // its voucher for the total spread, to the supplier, not endorsable.
    void distribucion_a_proveedor_con_cheque()
    {
        disenar_cheque_b1();
        QPrinter& impresora = impresora_actual();
        const QString ruta = carpeta_temporal() + QStringLiteral("/cheque_abonos.pdf");
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(ruta);
        struct Caso {
            const char* numero;
            const char* cheque;
            bool imprime;
        };
        for (const Caso& c : {Caso{"D-7", "21", false}, Caso{"D-8", "22", true}}) {
            compra(QString::fromLatin1(c.numero), 300);
            traspaso_pagos().pagos_seleccionados = {{"FC", QString::fromLatin1(c.numero) + QStringLiteral(";300,00;300,00;10/05/2024")},
                                                    {}};
            contexto_menu().modo_consulta = 0;
            traspaso().documento_proveedor = QStringLiteral("P1");
            FrmAbonos f;
            f.lblCliente->setText(QStringLiteral("PROVEEDOR UNO"));
            f.cmbCB->setCurrentIndex(f.cmbCB->findData(QStringLiteral("B1")));
            f.cmbFp->setCurrentIndex(f.cmbFp->findText(QStringLiteral("CH")));
            f.txtNroDepCh->setText(QString::fromLatin1(c.cheque));
            f.DTPFecha->setDate(kDia);
            f.fijar_abono(0, 120);
            guion()
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Agregar el pago por 120,00 de fecha 10/05/2024?"))
                .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea imprimir comprobante de egreso?"))
                .responder_impresora(c.imprime);
            if (!c.imprime) guion().esperar_mensaje(QStringLiteral("Impresión Cancelada"));
            f.cmdAdd->click();
            guion().verificar();
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'CH' AND nro_mov = ?"), {QString::fromLatin1(c.cheque)}),
                     1.0);
        }
        const QString impreso = ventas::texto_pdf(ruta);
        QVERIFY2(!impreso.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        for (const QString& texto_cheque : {QStringLiteral("*** 120,00 ***"), QStringLiteral("PROVEEDOR UNO"), QStringLiteral("NRO CHEQUE")})
            QVERIFY2(impreso.contains(texto_cheque), qPrintable(texto_cheque + QStringLiteral(" en:\n") + impreso));
        impresora.setOutputFileName(QString());
    }

    // The receivables window's buttons that need a client, and F4 on the client box: the search
    // on clients, whose answer (empty when nothing was chosen) the box takes.
    void cuentas_por_cobrar_sin_cliente_y_busqueda()
    {
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        traspaso().documento_tipo_pago.clear();
        traspaso().documento_cliente.clear();
        FrmCxC f;
        f.show();
        const std::pair<QPushButton*, const char*> botones[] = {{f.cmdDist, "Debe seleccionar un cliente"},
                                                               {f.cmdNC, "Debe especificar un cliente"}};
        for (const auto& [boton, mensaje] : botones) {
            guion().esperar_mensaje(QString::fromUtf8(mensaje));
            boton->click();
            guion().verificar();
        }
        for (const QString& elegido : {QStringLiteral("123"), QString()}) {
            int tipo = 0;
            guion().responder_modal(
                [&tipo, elegido](QDialog&) {
                    tipo = traspaso().busqueda_tipo;
                    traspaso().busqueda_codigo = elegido;
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBusAsi"));
            f.txtCodigo->setText(QStringLiteral("CLI"));
            QTest::keyClick(f.txtCodigo, Qt::Key_F4);
            guion().verificar();
            QCOMPARE(tipo, 2);
            QCOMPARE(traspaso().busqueda_texto, QStringLiteral("CLI"));
            QCOMPARE(f.txtCodigo->text(), elegido);
        }
    }

    // The dialog: the balance and change boxes, a collection saved through "+", the list, a row
    // click, and a further collection after the voucher form cleared the shared client key.
    void dialogo_de_cobro()
    {
        venta(QStringLiteral("FV"), 7, 1000);
        empresa().empresa_consulta = -1;
        contexto_menu().modo_consulta = -1;
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FV");
        t.documento_numero = QStringLiteral("7");
        t.documento_tipo_pago = QStringLiteral("V");
        t.documento_cliente = QStringLiteral("123");
        t.documento_total = 0;
        // the voucher form stand-in clears the shared client key, as the real one does
        int comprobantes = 0;
        registrar_formulario(QStringLiteral("FrmCIngEgr"), [&comprobantes] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmCIngEgr"));
            ++comprobantes;
            traspaso().documento_tipo_pago.clear();
            traspaso().documento_cliente.clear();
            return d;
        });
        FrmPagos f;
        f.txtBeneficiario->setText(QStringLiteral("Cliente Uno"));
        f.txtSaldo->setText(QStringLiteral("1.000,00"));
        f.txtMonto->setText(QStringLiteral("abc"));
        QCOMPARE(f.txtCambio->text(), QStringLiteral("0,00"));
        f.txtMonto->setText(QStringLiteral("600,00"));
        QCOMPARE(f.txtCambio->text(), QStringLiteral("0,00"));
        QCOMPARE(f.Label1->text().trimmed(), QStringLiteral("Cliente:"));
        f.cmbcb->setCurrentIndex(f.cmbidcb->findText(QStringLiteral("B1")));
        f.cmbidcb->setCurrentIndex(f.cmbcb->currentIndex());
        f.cmbFp->setCurrentIndex(f.cmbFp->findText(QStringLiteral("DP")));
        f.DtpFecha->setDate(kDia);
        f.txtNroDepCh->setText(QStringLiteral("901"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Agregar el cobro por 600 de fecha 10/05/2024?"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea imprimir comprobante de ingreso?"));
        guion().responder_modal([](QDialog&) { return int(QDialog::Accepted); }, QStringLiteral("FrmCIngEgr"));
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(comprobantes, 1);
        QCOMPARE(contexto_menu().banco_movimiento, long(valor(QStringLiteral("SELECT MAX(id_mov) FROM enc_cxc")).toInt()));
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("400,00"));
        QCOMPARE(f.Lista2->topLevelItemCount(), 1);

        // a second collection of the rest, in the same dialog: the client is still V 123
        f.cmbcb->setCurrentIndex(f.cmbidcb->findText(QStringLiteral("B1")));
        f.cmbidcb->setCurrentIndex(f.cmbcb->currentIndex());
        f.cmbFp->setCurrentIndex(f.cmbFp->findText(QStringLiteral("DP")));
        f.txtNroDepCh->setText(QStringLiteral("902"));
        f.txtMonto->setText(QStringLiteral("400,00"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Agregar el cobro por 400"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea imprimir comprobante de ingreso?"));
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(texto(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(tipo, codcli)) FROM enc_cxc")), QStringLiteral("V123,V123"));
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 7")), QStringLiteral("CANCELADO"));
        QVERIFY(!f.isVisible());

        // a row click enters correction mode with the movement's values
        FrmPagos g;
        QCOMPARE(g.Lista2->topLevelItemCount(), 2);
        g.seleccionar_fila(g.Lista2->topLevelItem(0));
        QVERIFY(g.id_mov_actual > 0);
        QCOMPARE(g.cmbFp->currentText(), QStringLiteral("DP"));
        QCOMPARE(g.cmbidcb->currentText(), QStringLiteral("B1"));
        QCOMPARE(g.txtSaldo->text(), QStringLiteral("1.000,00"));
        // a posted movement is refused without the question
        sql(QStringLiteral("UPDATE enc_cxc SET nro_asi = 9 WHERE id_mov = ?"), {g.id_mov_actual});
        guion().esperar_mensaje(QStringLiteral("Documento(s) Contabilizado(s) no puede(n) ser eliminado(s)"));
        g.cmdEliminar->click();
        guion().verificar();
        QCOMPARE(texto(QStringLiteral("SELECT COUNT(*) FROM enc_cxc WHERE status = 'ANULADO'")), QStringLiteral("0"));
        sql(QStringLiteral("UPDATE enc_cxc SET nro_asi = NULL WHERE id_mov = ?"), {g.id_mov_actual});
        // "-" annuls it after the question
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Anular el Registro?"));
        g.cmdEliminar->click();
        guion().verificar();
        QCOMPARE(g.Lista2->topLevelItemCount(), 1);
        QCOMPARE(g.id_mov_actual, 0);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 7")), QStringLiteral("PENDIENTE"));
    }

    // A purchase: "Resta:" goes negative above the balance and the supplier side is shown.
    // "..." beside the other party's bank: the banks list opens, the combo is read again and the
    // bank chosen before stays chosen in the payment dialog and both account windows.
    void banco_elegido_tras_la_lista_de_bancos()
    {
        compra(QStringLiteral("C-310"), 100);
        registrar_formularios_bancos();
        contexto_menu().modo_consulta = 0;
        Traspaso& t = traspaso();
        t.documento_tipo = QStringLiteral("FC");
        t.documento_numero = QStringLiteral("C-310");
        t.documento_proveedor = QStringLiteral("P1");
        t.documento_total = 100;
        t.documento_tipo_pago = QStringLiteral("V");
        t.documento_cliente = QStringLiteral("123");
        FrmPagos pagos;
        FrmCxC cobros;
        FrmCXP cuenta_pagar;
        int n = 0;
        for (auto [combo, ids, boton] : {std::tuple{pagos.cmbBanco, pagos.cmbIDB, pagos.cmdBanco},
                                         std::tuple{cobros.cmbBanco, cobros.cmbIDB, cobros.cmdBanco},
                                         std::tuple{cuenta_pagar.cmbBanco, cuenta_pagar.cmbIDB, cuenta_pagar.cmdBanco}}) {
            combo->setCurrentIndex(combo->findText(QStringLiteral("Banco Dos")));
            QCOMPARE(ids->currentText(), QStringLiteral("2"));
            const int nuevo = 40 + n++;
            guion().responder_modal(
                [nuevo](QDialog&) {
                    sql(QStringLiteral("INSERT INTO bancos (id_banco, descripcion) VALUES (?, 'Banco Nuevo')"), {nuevo});
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmBancos"));
            boton->click();
            QVERIFY(combo->findText(QStringLiteral("Banco Nuevo")) > 0);
            QCOMPARE(combo->currentText(), QStringLiteral("Banco Dos"));
            QCOMPARE(ids->currentText(), QStringLiteral("2"));
            sql(QStringLiteral("DELETE FROM bancos WHERE id_banco = ?"), {nuevo});
        }
    }

    void dialogo_de_pago()
    {
        compra_para_el_pago(QStringLiteral("C-300"), 500);
        Traspaso& t = traspaso();
        FrmPagos f;
        QCOMPARE(f.Label9->text(), QStringLiteral("Resta:"));
        QCOMPARE(f.txtBeneficiario->text(), QStringLiteral("PROVEEDOR UNO"));
        QCOMPARE(f.txtSaldo->text(), QStringLiteral("500,00"));
        f.txtMonto->setText(QStringLiteral("600,00"));
        QCOMPARE(f.txtCambio->text(), QStringLiteral("-100,00"));
        // a cheque without number writes nothing
        f.cmbcb->setCurrentIndex(f.cmbidcb->findText(QStringLiteral("B1")));
        f.cmbidcb->setCurrentIndex(f.cmbcb->currentIndex());
        f.cmbFp->setCurrentIndex(f.cmbFp->findText(QStringLiteral("CH")));
        f.txtNroDepCh->clear();
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar los datos Registrados?"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar un número de cheque"));
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0.0);

        // with its number the cheque is saved and printed with its voucher on the chosen printer
        disenar_cheque_b1();
        QPrinter& impresora = impresora_actual();
        const QString ruta = carpeta_temporal() + QStringLiteral("/cheque_pago.pdf");
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(ruta);
        f.txtNroDepCh->setText(QStringLiteral("15"));
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar los datos Registrados?"))
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Imprimir el Documento?"))
            .responder_impresora(true);
        f.cmdAdd->click();
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'CH' AND nro_mov = '15'")), 1.0);
        const QString impreso = ventas::texto_pdf(ruta);
        QVERIFY2(!impreso.isEmpty(), "pdftotext (poppler-utils) could not read the printout");
        // the cheque is for the amount applied to the document: the balance, not the 600 typed
        QVERIFY2(!impreso.contains(QStringLiteral("*** 600,00 ***")), qPrintable(impreso));
        for (const QString& texto_cheque : {QStringLiteral("*** 500,00 ***"), QStringLiteral("PROVEEDOR UNO"),
                                            QStringLiteral("DIFERENCIA EN PAGOS"), QStringLiteral("NRO CHEQUE")})
            QVERIFY2(impreso.contains(texto_cheque), qPrintable(texto_cheque + QStringLiteral(" en:\n") + impreso));
        impresora.setOutputFileName(QString());
        t.documento_total = 0;

        // a row click puts the payment's account in the combo but brings none of its high-value
        // transfer settings: only the user's choice of an account does, and "Cancelar" keeps
        // those of the account last chosen; its deferred flag shows as 1, the surcharge as 0, the
        // row with the payments' picture; the movement's id is shown
        sql(QStringLiteral("UPDATE enc_cxp SET diferido = ? WHERE nro_mov = '15'"), {sesion().dialecto_verdadero});
        FrmPagos otra;
        QCOMPARE(otra.Lista2->topLevelItemCount(), 1);
        QCOMPARE(otra.Lista2->topLevelItem(0)->text(9), QStringLiteral("1"));
        QCOMPARE(otra.Lista2->topLevelItem(0)->text(10), QStringLiteral("0"));
        QVERIFY(!otra.Lista2->topLevelItem(0)->icon(0).isNull());
        t.alto_valor_umbral = t.alto_valor_recargo = t.alto_valor_porcentaje = 0;
        emit otra.Lista2->itemClicked(otra.Lista2->topLevelItem(0), 0);
        QCOMPARE(otra.cmbidcb->currentText(), QStringLiteral("B1"));
        QVERIFY(otra.chkDiferido->isChecked());
        QVERIFY(!otra.Lista2->isColumnHidden(6));
        QCOMPARE(std::tuple(t.alto_valor_umbral, t.alto_valor_recargo, t.alto_valor_porcentaje), std::tuple(0.0, 0.0, 0.0));
        emit otra.cmbcb->activated(otra.cmbcb->currentIndex());
        QCOMPARE(std::tuple(t.alto_valor_umbral, t.alto_valor_recargo, t.alto_valor_porcentaje), std::tuple(1000.0, 20.0, 0.005));
        otra.cmdCancelar->click();
        QCOMPARE(std::tuple(t.alto_valor_umbral, t.alto_valor_recargo, t.alto_valor_porcentaje), std::tuple(1000.0, 20.0, 0.005));
    }

    // In the dialog on screen, the account and payment-form lists act when the user leaves them
    // for another control: opening a list, or another window taking the focus and handing it
    // back, leaves the number the user typed and the shared account as they were.
    void listas_del_pago_al_dejarlas()
    {
        compra_para_el_pago(QStringLiteral("C-600"), 500);
        Traspaso& t = traspaso();
        FrmPagos f;
        t.documento_total = 0;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        t.banco_cuenta = QStringLiteral("XX");
        f.txtNroDepCh->setText(QStringLiteral("777"));

        // the account: its list opened and closed, a choice, another window, then Tab
        f.cmbcb->setFocus(Qt::TabFocusReason);
        f.cmbcb->showPopup();
        QCOMPARE(f.txtNroDepCh->text(), QStringLiteral("777"));
        f.cmbcb->hidePopup();
        elegir_en_lista(f.cmbcb, f.cmbidcb->findText(QStringLiteral("B1")));
        QVERIFY(otra_ventana_toma_el_foco(&f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.cmbcb));
        QCOMPARE(f.txtNroDepCh->text(), QStringLiteral("777"));
        QTest::keyClick(f.cmbcb, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != f.cmbcb);
        QCOMPARE(f.cmbidcb->currentText(), QStringLiteral("B1"));
        QCOMPARE(f.txtNroDepCh->text(), QStringLiteral("00000015"));

        // the payment form: cash chosen, another window, then Tab takes the cash number
        f.txtNroDepCh->setText(QStringLiteral("778"));
        f.cmbFp->setFocus(Qt::TabFocusReason);
        elegir_en_lista(f.cmbFp, f.cmbFp->findText(QStringLiteral("EF")));
        QVERIFY(otra_ventana_toma_el_foco(&f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.cmbFp));
        QCOMPARE(f.txtNroDepCh->text(), QStringLiteral("778"));
        QCOMPARE(t.banco_cuenta, QStringLiteral("XX"));
        QTest::keyClick(f.cmbFp, Qt::Key_Tab);
        QCOMPARE(t.banco_cuenta, QStringLiteral("B1"));
        QCOMPARE(f.txtNroDepCh->text(), QStringLiteral("1"));
    }

    // Code boxes of the bank and receivables windows on screen, with the user's input in the
    // window: another window taking the focus and handing it back runs no look-up; the user's
    // Tab out of the box does.
    void cajas_de_codigo_al_dejarlas()
    {
        struct Caso {
            const char* nombre;
            std::function<QWidget*()> abrir;  // the window as the user left it, its box named
            const char* caja;
            std::function<QString(QWidget&)> estado;
            QString tras_tab;
        };
        traspaso().banco_cuenta = QStringLiteral("B1");
        const Caso casos[] = {
            // the account read again over the user's unsaved description
            {"cuenta bancaria",
             [] {
                 auto* f = new FrmCtasBancarias;
                 f->txtDescripcion->setText(QStringLiteral("Sin guardar"));
                 return f;
             },
             "txtCodigo", [](QWidget& w) { return static_cast<FrmCtasBancarias&>(w).txtDescripcion->text(); }, QStringLiteral("Banco")},
            // the client read, the documents listed before cleared
            {"cuentas por cobrar",
             [] {
                 auto* f = new FrmCxC;
                 f->txtCodigo->setText(QStringLiteral("123"));
                 new QTreeWidgetItem(f->Lista, QStringList{QStringLiteral("FV")});
                 return f;
             },
             "txtCodigo",
             [](QWidget& w) {
                 auto& f = static_cast<FrmCxC&>(w);
                 return f.Label1->text() + QLatin1Char('|') + QString::number(f.Lista->topLevelItemCount());
             },
             QStringLiteral("CLIENTE UNO|0")},
            // the payee's name over the one the user wrote
            {"saldo inicial",
             [] {
                 auto* f = new FrmSaldoIni;
                 f->cmbClasificacion->setCurrentIndex(1);
                 f->txtcodBenef->setText(QStringLiteral("P1"));
                 f->txtDescBenef->setText(QStringLiteral("A mano"));
                 return f;
             },
             "txtcodBenef", [](QWidget& w) { return static_cast<FrmSaldoIni&>(w).txtDescBenef->text(); },
             QStringLiteral("PROVEEDOR UNO")},
        };
        for (const Caso& c : casos) {
            std::unique_ptr<QWidget> f(c.abrir());
            f->show();
            QVERIFY2(QTest::qWaitForWindowActive(f.get()), c.nombre);
            auto* caja = f->findChild<QWidget*>(QString::fromLatin1(c.caja));
            caja->setFocus(Qt::TabFocusReason);
            const QString antes = c.estado(*f);
            QVERIFY2(otra_ventana_toma_el_foco(f.get()), c.nombre);
            QCOMPARE(QApplication::focusWidget(), caja);
            QCOMPARE(c.estado(*f), antes);
            QTest::keyClick(caja, Qt::Key_Tab);
            QCOMPARE(c.estado(*f), c.tras_tab);
        }
    }

    // Two workstations' dialogs open on the same purchase, both showing 500: the first pays it;
    // the second is refused with the document and its balance, writes nothing, stays open and
    // shows the balance owed now.
    void dialogo_con_saldo_viejo()
    {
        compra_para_el_pago(QStringLiteral("C-400"), 500);
        Traspaso& t = traspaso();
        FrmPagos primera;
        FrmPagos segunda;
        t.documento_total = 0;
        for (FrmPagos* f : {&primera, &segunda}) {
            f->cmbcb->setCurrentIndex(f->cmbidcb->findText(QStringLiteral("B1")));
            f->cmbidcb->setCurrentIndex(f->cmbcb->currentIndex());
            f->cmbFp->setCurrentIndex(f->cmbFp->findText(QStringLiteral("DP")));
            f->txtNroDepCh->setText(QStringLiteral("31"));
            f->DtpFecha->setDate(kDia);
        }
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar los datos Registrados?"))
            .responder_pregunta(Respuesta::No, QStringLiteral("¿Desea Imprimir el Documento?"));
        primera.cmdAdd->click();
        guion().verificar();
        guion()
            .responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar los datos Registrados?"))
            .esperar_mensaje(QStringLiteral("El monto 500,00 supera el saldo del documento FC C-400, que es 0,00"));
        segunda.cmdAdd->click();
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE numero = 'C-400'")), 500.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 1.0);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enccompra WHERE numero = 'C-400'")), QStringLiteral("CANCELADO"));
        QCOMPARE(segunda.txtSaldo->text(), formatear_numero(0, empresa().formato_numero));
        QCOMPARE(segunda.txtCambio->text(), QStringLiteral("-500,00"));
    }
};

MORVEL_TEST_DB(PruebaPagosDocumento)

#include "prueba_pagos_documento.moc"
