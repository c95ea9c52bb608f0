// Payables: the supplier's document list with its figures and status corrections, supplier
// payments (partial documents, surplus advances, rewrites, all-or-nothing), their annulment,
// withholding vouchers, supplier advances applied to invoices, batch collections and relation
// payments, and a payment recorded through the payables window.

#include "config/esquema_monedas.h"
#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/negocio/pagos.h"
#include "core/negocio/saldo_documento.h"
#include "core/permisos.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/ui/formularios.h"
#include "finance/payables/cuentas_pagar.h"
#include "finance/payables/frm_anticipo.h"
#include "finance/payables/frm_aso_ant.h"
#include "finance/payables/frm_cxp.h"
#include "finance/payables/registro_cxp.h"
#include "finance/frm_oi_ant.h"
#include "finance/registro_pagos.h"
#include "core/rutinas/reportes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/sales/datos_ventas.h"
#include "tests/support/vistas_prueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDia(2026, 3, 10);

// A purchase of supplier P1 (type XF unless given), pending, no withholdings.
void compra(const QString& numero, double total, QVariantMap extra = {})
{
    QVariantMap v{{"tipo_doc", "XF"},      {"numero", numero},    {"codprov", "P1"},     {"fecha_emision", kDia},
                  {"fecha_vence", kDia},  {"fecha_declaracion", kDia}, {"subtotal", total}, {"total", total},
                  {"tiva", 0},            {"tiva_adi", 0},       {"status", "PENDIENTE"}, {"mig", 0},
                  {"factor", 0},          {"dolar", 0},          {"total_islr", 0},     {"porc_ret_islr", 0},
                  {"ret_stndo", 0},       {"total_islr2", 0},    {"porc_ret_islr2", 0}, {"ret_stndo2", 0},
                  {"porc_ret_iva", 0}};
    for (auto i = extra.cbegin(); i != extra.cend(); ++i)
        v[i.key()] = i.value();
    insertar(QStringLiteral("enccompra"), v);
}

// An egress of the advance form paying supplier P1 out of B1 on account 2.1.01.
EgresoAnticipo egreso(const QString& forma, const QString& numero, double monto, const QString& concepto)
{
    EgresoAnticipo e;
    e.cuenta = QStringLiteral("B1");
    e.fecha = kDia;
    e.forma = forma;
    e.numero = numero;
    e.concepto = concepto;
    e.beneficiario = QStringLiteral("PROVEEDOR UNO");
    e.clave_benef = QStringLiteral("P1");
    e.cuenta_contable = QStringLiteral("2.1.01");
    e.monto = monto;
    return e;
}

// An earlier payment of supplier P1 on a document.
void pago_previo(const QString& tipo, const QString& numero, double monto)
{
    static int id = 900;
    ++id;
    insertar(QStringLiteral("enc_cxp"), {{"id_mov", id}, {"banco", "B1"}, {"fecha", kDia}, {"tipo_mov", "DP"}, {"nro_mov", "1"},
                                         {"codprov", "P1"}, {"status", "PENDIENTE"}, {"tipo_benef", 1}});
    insertar(QStringLiteral("ren_cxp"), {{"id_mov", id}, {"tipo_doc", tipo}, {"numero", numero}, {"codprov", "P1"},
                                         {"monto", monto}, {"descripcion", "previo"}});
}

DocumentoCxp buscar(const std::vector<DocumentoCxp>& l, const QString& numero)
{
    for (const DocumentoCxp& d : l)
        if (d.numero == numero)
            return d;
    return {};
}

QString estado(const QString& numero)
{
    return texto(QStringLiteral("SELECT status FROM enccompra WHERE numero = ? AND codprov = 'P1'"), {numero});
}

PagoProveedor pago(double monto, const std::vector<DocumentoPago>& docs)
{
    PagoProveedor p;
    p.proveedor = QStringLiteral("P1");
    p.nombre_proveedor = QStringLiteral("PROVEEDOR UNO");
    p.beneficiario = QStringLiteral("PROVEEDOR UNO");
    p.fecha = kDia;
    p.forma = QStringLiteral("DP");
    p.numero = QStringLiteral("555");
    p.cuenta = QStringLiteral("B1");
    p.texto_cuenta = QStringLiteral("Banco Uno");
    p.monto = monto;
    p.documentos = docs;
    return p;
}

std::vector<DocumentoPago> documentos_listados()
{
    FiltroDocumentosCxp f;
    f.proveedor = QStringLiteral("P1");
    f.cancelados = true;
    std::vector<DocumentoPago> r;
    for (const DocumentoCxp& d : listar_documentos_cxp(conexion(), f, kDia))
        r.push_back({d.tipo, d.numero, d.emision.toString(QStringLiteral("dd/MM/yyyy")), d.neto, d.saldo, false});
    return r;
}

void marcar(std::vector<DocumentoPago>& docs, const QStringList& numeros)
{
    for (DocumentoPago& d : docs)
        d.marcado = numeros.contains(d.numero);
}

// Makes the next insert into the table fail (the statement is refused by the database).
void trabar_insercion(const QString& tabla)
{
    if (conexion().es_sqlite())
        sql(QStringLiteral("CREATE TRIGGER traba BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'falla forzada'); END").arg(tabla));
    else
        sql(QStringLiteral("CREATE TRIGGER traba BEFORE INSERT ON %1 FOR EACH ROW SIGNAL SQLSTATE '45000' "
                           "SET MESSAGE_TEXT = 'falla forzada'").arg(tabla));
}
void destrabar() { sql(QStringLiteral("DROP TRIGGER IF EXISTS traba")); }

// The payables window and the forms it opens registered, its user with every right of its menu.
void ventana_con_derechos()
{
    registrar_formularios_cxp();
    registrar_formularios_pagos();
    sql(QStringLiteral("DELETE FROM permisologia WHERE men_id = '03.006'"));
    sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
    insertar(QStringLiteral("permisologia"), {{"men_id", "03.006"}, {"tipo", "V"}, {"codigo", "000000000"}, {"lectura", 0},
                                              {"incluir", -1}, {"modificar", -1}, {"eliminar", -1}});
    menu_codigo_actual() = QStringLiteral("03.006");
}

}  // namespace

class PruebaCuentasPagar : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase()
    {
        empresa_ = std::make_unique<EmpresaIniciada>();
        sin_claves_foraneas();
        sql(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo IN ('XF', 'XR', 'XN', 'XV')"));
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_nc, td_pago, td_inventario) VALUES "
                           "('XF', 'Factura compra', 0, -1, 0, -1, -1), ('XR', 'Recibo compra', 0, 0, 0, -1, 0), "
                           "('XN', 'Nota credito compra', 0, -1, -1, 0, 0), ('XV', 'Factura venta', -1, -1, 0, -1, -1)"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco, monto_tr, porc_tc, porc_td, "
                           "porc_islr, min_ob, min_bs, porc_ob, cc_banco) VALUES "
                           "('B1', 'Banco Uno', 0, 1, 0, 0, 0, 0, 0, 0, 0, '1.1.02.01'), "
                           "('CJ', 'Caja', -1, NULL, 0, 0, 0, 0, 0, 0, 0, '1.1.01.01')"));
        sql(QStringLiteral("UPDATE empresa SET cc_cxp = '2.1.01', cc_igtf = '6.1.10'"));
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '301', 'PROVEEDOR UNO')"));
        sql(QStringLiteral("DELETE FROM ret_islr"));
        sql(QStringLiteral("DELETE FROM ret_iva"));
        sql(QStringLiteral("INSERT INTO ret_islr (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) VALUES "
                           "(7, 'Servicios', 2, 150, 5)"));
        sql(QStringLiteral("INSERT INTO ret_iva (ret_id, ret_descripcion, ret_porc, ret_min_monto, ret_stndo) VALUES "
                           "(3, 'Contribuyente especial', 75, 0, 0)"));
    }
    void cleanupTestCase() { empresa_.reset(); }
    void init()
    {
        empresa() = AjustesEmpresa{};
        empresa().empresa_cc_oe = QStringLiteral("6.9.99");
        sesion().usuario_nombre = QStringLiteral("pagador");
        traspaso() = Traspaso{};
        vaciar({QStringLiteral("ren_cxc"), QStringLiteral("enc_cxc"), QStringLiteral("ren_cxp"), QStringLiteral("enc_cxp"),
                QStringLiteral("enccompra"), QStringLiteral("factura_igtf"), QStringLiteral("imp_mun"),
                QStringLiteral("encventa")});
        sql(QStringLiteral("UPDATE cy_correlativos SET compegr = '0000000041', cornroc = NULL, cornroi = NULL"));
    }
    void cleanup()
    {
        destrabar();
        guion().verificar();
    }

    void cifras_y_estados_del_listado()
    {
        // withholdings and IGTF: (1000 + 30) − 16 ISLR − 120 IVA = 894, less 94 paid
        compra(QStringLiteral("1"), 1000, {{"tiva", 160}, {"porc_ret_iva", 75}, {"total_islr", 800}, {"porc_ret_islr", 2}});
        insertar(QStringLiteral("factura_igtf"), {{"fi_td", "XF"}, {"fi_doc", "1"}, {"fi_cpr", "P1"}, {"fi_adic", 30}});
        pago_previo(QStringLiteral("XF"), QStringLiteral("1"), 94);
        // a dollar document fully paid in bolívares: corrected to "CANCELADO"
        compra(QStringLiteral("2"), 100, {{"dolar", 40}, {"factor", 1}});
        pago_previo(QStringLiteral("XF"), QStringLiteral("2"), 4000);
        // a credit note (stored negative) and municipal tax lower the balance
        compra(QStringLiteral("3"), 500);
        compra(QStringLiteral("N1"), -100, {{"tipo_doc", "XN"}, {"tipo_doca", "XF"}, {"numeroa", "3"}});
        insertar(QStringLiteral("imp_mun"), {{"imp_td", "XF"}, {"imp_nro_fc", "3"}, {"imp_codprov", "P1"}, {"imp_base", 500},
                                             {"imp_porc", 2}, {"imp_stndo", 0}});
        // stored "CANCELADO" though it owes: listed only with "Ver Cancelados", then pending again
        compra(QStringLiteral("4"), 50, {{"status", "CANCELADO"}});
        compra(QStringLiteral("5"), 50, {{"status", "CANCELADO"}, {"mig", 1}});
        // annulled: listed only with "Ver Anulados", never touched
        compra(QStringLiteral("6"), 70, {{"status", "ANULADO"}});
        // a balance of 0.004 counts as paid
        compra(QStringLiteral("7"), 10.004, {{"tipo_doc", "XR"}});
        pago_previo(QStringLiteral("XR"), QStringLiteral("7"), 10);

        FiltroDocumentosCxp f;
        f.proveedor = QStringLiteral("P1");
        std::vector<DocumentoCxp> l = listar_documentos_cxp(conexion(), f, kDia.addDays(5));
        QCOMPARE(l.size(), std::size_t(4));  // 1, 2, 3, 7 (pending before the correction)
        const DocumentoCxp d1 = buscar(l, QStringLiteral("1"));
        QCOMPARE_MONTO(d1.neto, 894);
        QCOMPARE_MONTO(d1.saldo, 800);
        QCOMPARE_MONTO(d1.islr, 16);
        QCOMPARE_MONTO(d1.iva, 120);
        QCOMPARE(d1.status, QStringLiteral("PENDIENTE"));
        QCOMPARE(d1.vencidos, 5);
        QVERIFY(d1.inventario);
        const DocumentoCxp d2 = buscar(l, QStringLiteral("2"));
        QCOMPARE_MONTO(d2.neto, 4000);
        QCOMPARE(d2.status, QStringLiteral("CANCELADO"));
        QCOMPARE(estado(QStringLiteral("2")), QStringLiteral("CANCELADO"));
        QCOMPARE_MONTO(buscar(l, QStringLiteral("3")).saldo, 500 - 100 - 10);
        QCOMPARE(buscar(l, QStringLiteral("7")).status, QStringLiteral("CANCELADO"));
        QCOMPARE(estado(QStringLiteral("7")), QStringLiteral("CANCELADO"));
        QCOMPARE(estado(QStringLiteral("4")), QStringLiteral("CANCELADO"));

        f.cancelados = true;
        l = listar_documentos_cxp(conexion(), f, kDia);
        QCOMPARE(buscar(l, QStringLiteral("4")).status, QStringLiteral("PENDIENTE"));
        QCOMPARE(estado(QStringLiteral("4")), QStringLiteral("PENDIENTE"));
        QCOMPARE(estado(QStringLiteral("5")), QStringLiteral("CANCELADO"));  // migrated: never set back
        QVERIFY(buscar(l, QStringLiteral("6")).numero.isEmpty());
        f.anulados = true;
        l = listar_documentos_cxp(conexion(), f, kDia);
        QCOMPARE(buscar(l, QStringLiteral("6")).status, QStringLiteral("ANULADO"));
        QCOMPARE(estado(QStringLiteral("6")), QStringLiteral("ANULADO"));
        // filters: dollar documents only, one type, a date range
        f.solo_dolar = true;
        QCOMPARE(listar_documentos_cxp(conexion(), f, kDia).size(), std::size_t(1));
        f.solo_dolar = false;
        f.tipo = QStringLiteral("XR");
        QCOMPARE(listar_documentos_cxp(conexion(), f, kDia).size(), std::size_t(1));
        f.tipo.clear();
        f.desde = kDia.addDays(1);
        QVERIFY(listar_documentos_cxp(conexion(), f, kDia).empty());
    }

    // The IVA withheld at 75 % counts the additional rate's IVA once: a purchase's lines at 31 %
    // (base 20, IVA 6.20 kept in tiva_adi and inside tiva) withhold on tiva; an import's
    // additional IVA (no base of its own, outside tiva) is added to it; without 31 % lines the
    // figures stay.
    void iva_retenido_con_alicuota_adicional_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("tiva");
        QTest::addColumn<double>("tiva_adi");
        QTest::addColumn<double>("biva_adi");
        QTest::addColumn<double>("iva");
        // 100 at 16 % + 20 at 31 %: (16 + 6.20) x 75 %
        QTest::newRow("compra con renglones al 31 %") << 142.2 << 22.2 << 6.2 << 20.0 << 16.65;
        // 100 at 16 %, the customs' additional IVA 6.20 apart
        QTest::newRow("importación con IVA adicional de aduana") << 122.2 << 16.0 << 6.2 << 0.0 << 16.65;
        QTest::newRow("compra sin renglones al 31 %") << 116.0 << 16.0 << 0.0 << 0.0 << 12.0;
    }
    void iva_retenido_con_alicuota_adicional()
    {
        QFETCH(double, total);
        QFETCH(double, tiva);
        QFETCH(double, tiva_adi);
        QFETCH(double, biva_adi);
        QFETCH(double, iva);
        compra(QStringLiteral("M"), total,
               {{"subtotal", 100 + biva_adi}, {"tiva", tiva}, {"piva", 16}, {"tiva_adi", tiva_adi}, {"biva_adi", biva_adi},
                {"piva_adi", tiva_adi != 0 ? 31 : 0}, {"porc_ret_iva", 75}, {"ret_iva", 3}});
        const double deuda = total - iva;
        QCOMPARE_MONTO(calcular_deuda_compra(QStringLiteral("XF"), QStringLiteral("M"), QStringLiteral("P1")), deuda);
        traspaso().documento_tipo = QStringLiteral("XF");
        traspaso().documento_numero = QStringLiteral("M");
        traspaso().documento_proveedor = QStringLiteral("P1");
        QCOMPARE_MONTO(calcular_retenciones_compra_actual(), iva);
        FiltroDocumentosCxp f;
        f.proveedor = QStringLiteral("P1");
        const DocumentoCxp d = buscar(listar_documentos_cxp(conexion(), f, kDia), QStringLiteral("M"));
        QCOMPARE_MONTO(d.iva, iva);
        QCOMPARE_MONTO(d.neto, deuda);
        QCOMPARE_MONTO(d.saldo, deuda);
        // a payment of the debt settles the document
        std::vector<DocumentoPago> docs = documentos_listados();
        marcar(docs, {QStringLiteral("M")});
        const PagoGuardado g = guardar_pago_proveedor(conexion(), pago(deuda, docs));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ? AND numero = 'M'"), {g.id_mov}), deuda);
        QCOMPARE(estado(QStringLiteral("M")), QStringLiteral("CANCELADO"));
    }

    void pago_parcial_y_su_anulacion()
    {
        empresa().empresa_porc_igtf = 3;
        compra(QStringLiteral("A"), 300);
        compra(QStringLiteral("B"), 200);
        compra(QStringLiteral("C"), 100, {{"tipo_doc", "XR"}});
        std::vector<DocumentoPago> docs = documentos_listados();
        marcar(docs, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        const PagoGuardado g = guardar_pago_proveedor(conexion(), pago(400, docs));
        // A in full, B with the rest, C nothing: the lines never exceed the amount
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ?"), {g.id_mov}), 2.0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {g.id_mov}), 400);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM ren_cxp WHERE id_mov = ? AND numero = 'A'"), {g.id_mov}),
                 QStringLiteral("Pago de Factura Nro. A 10/03/2026"));
        QVERIFY(valor(QStringLiteral("SELECT fecha FROM ren_cxp WHERE id_mov = ? AND numero = 'A'"), {g.id_mov}).isNull());
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM ren_cxp WHERE id_mov = ? AND numero = 'B'"), {g.id_mov}),
                 QStringLiteral("Abono de Factura B 10/03/2026"));
        QCOMPARE(texto(QStringLiteral("SELECT cc_mov FROM ren_cxp WHERE id_mov = ? AND numero = 'B'"), {g.id_mov}),
                 QStringLiteral("2.1.01"));
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}),
                 QStringLiteral("Pago de Factura a proveedor PROVEEDOR UNO"));
        QVERIFY(g.comprobante.isEmpty());  // a deposit without per-account numbering
        QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("CANCELADO"));
        QCOMPARE(estado(QStringLiteral("B")), QStringLiteral("PENDIENTE"));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(r.monto) FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                             "WHERE e.tipo_mov = 'TF' AND e.id_igtf = ?"),
                              {g.id_mov}),
                       12);

        // the annulment: amounts 0, IGTF removed, balances and statuses back
        docs = documentos_listados();
        anular_pago_proveedor(conexion(), g.id_mov, QStringLiteral("P1"), docs);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}), QStringLiteral("ANULADO"));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {g.id_mov}), 0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF'")), 0.0);
        QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("PENDIENTE"));
        const std::vector<DocumentoPago> despues = documentos_listados();
        QCOMPARE_MONTO(despues[0].saldo + despues[1].saldo + despues[2].saldo, 600);
    }

    // The annulment changes only the payment: a purchase it paid that was annulled since keeps
    // "ANULADO", a migrated one is not set back to pending.
    void anulacion_respeta_anulados_y_migrados()
    {
        compra(QStringLiteral("A"), 300);
        compra(QStringLiteral("B"), 200);
        std::vector<DocumentoPago> docs = documentos_listados();
        marcar(docs, {QStringLiteral("A"), QStringLiteral("B")});
        const PagoGuardado g = guardar_pago_proveedor(conexion(), pago(500, docs));
        QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("CANCELADO"));
        sql(QStringLiteral("UPDATE enccompra SET mig = 1 WHERE numero = 'A'"));
        sql(QStringLiteral("UPDATE enccompra SET status = 'ANULADO' WHERE numero = 'B'"));
        anular_pago_proveedor(conexion(), g.id_mov, QStringLiteral("P1"), documentos_listados());
        QCOMPARE(texto(QStringLiteral("SELECT status FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}), QStringLiteral("ANULADO"));
        QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("CANCELADO"));
        QCOMPARE(estado(QStringLiteral("B")), QStringLiteral("ANULADO"));
    }

    // The save of a payment counts a listed document whose debt is 0 or less as paid; its
    // annulment cancels only a debt of exactly 0 and sets an overpaid one back to pending.
    void estados_de_pago_y_de_anulacion()
    {
        compra(QStringLiteral("A"), 100);
        pago_previo(QStringLiteral("XF"), QStringLiteral("A"), 150);  // overpaid: debt -50
        compra(QStringLiteral("C"), 80);
        pago_previo(QStringLiteral("XF"), QStringLiteral("C"), 80);  // settled: debt 0
        compra(QStringLiteral("B"), 200);
        std::vector<DocumentoPago> docs = documentos_listados();
        marcar(docs, {QStringLiteral("B")});
        sql(QStringLiteral("UPDATE enccompra SET status = 'PENDIENTE' WHERE codprov = 'P1'"));
        const PagoGuardado g = guardar_pago_proveedor(conexion(), pago(60, docs));
        QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("CANCELADO"));
        QCOMPARE(estado(QStringLiteral("C")), QStringLiteral("CANCELADO"));
        QCOMPARE(estado(QStringLiteral("B")), QStringLiteral("PENDIENTE"));

        // the annulment, and the same recount when its question is answered No
        for (const bool anular : {true, false}) {
            sql(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO' WHERE codprov = 'P1'"));
            if (anular)
                anular_pago_proveedor(conexion(), g.id_mov, QStringLiteral("P1"), docs);
            else
                actualizar_estados_documentos(conexion(), QStringLiteral("P1"), docs);
            QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("PENDIENTE"));
            QCOMPARE(estado(QStringLiteral("C")), QStringLiteral("CANCELADO"));
            QCOMPARE(estado(QStringLiteral("B")), QStringLiteral("PENDIENTE"));
        }
    }

    void cheque_con_comprobante_y_reescritura()
    {
        sql(QStringLiteral("DELETE FROM cb_nro_cheques"));
        sql(QStringLiteral("INSERT INTO cb_nro_cheques (id_cb, numero, usado) VALUES ('B1', 1001, 0), ('B1', 1002, 0)"));
        compra(QStringLiteral("A"), 300);
        compra(QStringLiteral("B"), 100);
        std::vector<DocumentoPago> docs = documentos_listados();
        marcar(docs, {QStringLiteral("A")});
        PagoProveedor p = pago(300, docs);
        p.forma = QStringLiteral("CH");
        p.numero = QStringLiteral("1001");
        const PagoGuardado g = guardar_pago_proveedor(conexion(), p);
        QCOMPARE(g.comprobante, QStringLiteral("0000000042"));
        QCOMPARE(numero(QStringLiteral("SELECT usado FROM cb_nro_cheques WHERE numero = 1001")), -1.0);
        QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("CANCELADO"));

        // rewritten to pay B instead: its own earlier lines do not count as paid
        docs = documentos_listados();
        marcar(docs, {QStringLiteral("B")});
        p = pago(100, docs);
        p.id_mov = g.id_mov;
        const PagoGuardado r = guardar_pago_proveedor(conexion(), p);
        QCOMPARE(r.id_mov, g.id_mov);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 1.0);
        QCOMPARE(texto(QStringLiteral("SELECT numero FROM ren_cxp WHERE id_mov = ?"), {g.id_mov}), QStringLiteral("B"));
        QCOMPARE(texto(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}), QStringLiteral("0000000042"));
        QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("PENDIENTE"));
        QCOMPARE(estado(QStringLiteral("B")), QStringLiteral("CANCELADO"));

        // opened again as the list shows it (B owing nothing, its own payment counted) and saved
        // with another number: B keeps its 100
        docs = documentos_listados();
        marcar(docs, {QStringLiteral("B")});
        QCOMPARE_MONTO(docs[1].saldo, 0);
        p = pago(100, docs);
        p.id_mov = g.id_mov;
        p.numero = QStringLiteral("1002");
        guardar_pago_proveedor(conexion(), p);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ? AND numero = 'B'"), {g.id_mov}), 100);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ?"), {g.id_mov}), 1.0);
        QCOMPARE(texto(QStringLiteral("SELECT nro_mov FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}), QStringLiteral("1002"));
        QCOMPARE(estado(QStringLiteral("B")), QStringLiteral("CANCELADO"));
    }

    void excedente_como_anticipo_y_su_aplicacion()
    {
        compra(QStringLiteral("A"), 300);
        compra(QStringLiteral("B"), 150);
        compra(QStringLiteral("C"), 500);
        std::vector<DocumentoPago> docs = documentos_listados();
        marcar(docs, {QStringLiteral("A")});
        PagoProveedor p = pago(500, docs);
        p.caja_anticipo = QStringLiteral("CJ");
        QCOMPARE_MONTO(calcular_pendiente_seleccion(p), 300);
        // a surplus above the one chosen (the purchase paid meanwhile elsewhere) is refused
        p.excedente_elegido = 150;
        QVERIFY_THROWS_EXCEPTION(SobranteNoElegido, guardar_pago_proveedor(conexion(), p));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0.0);
        p.excedente_elegido = 200;
        const PagoGuardado g = guardar_pago_proveedor(conexion(), p);
        QCOMPARE_MONTO(g.excedente, 200);
        QVERIFY(g.id_anticipo > 0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT monto FROM ren_cxp WHERE id_mov = ? AND tipo_doc IS NULL"), {g.id_mov}), 200);
        QCOMPARE(texto(QStringLiteral("SELECT cc_mov FROM ren_cxp WHERE id_mov = ? AND tipo_doc IS NULL"), {g.id_mov}),
                 QStringLiteral("1.1.01.01"));
        QCOMPARE(numero(QStringLiteral("SELECT id_mov_bi FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}), double(g.id_anticipo));
        QCOMPARE(texto(QStringLiteral("SELECT codprov FROM enc_cxc WHERE id_mov = ?"), {g.id_anticipo}), QStringLiteral("P1"));
        QCOMPARE(texto(QStringLiteral("SELECT banco FROM enc_cxc WHERE id_mov = ?"), {g.id_anticipo}), QStringLiteral("CJ"));
        QCOMPARE(numero(QStringLiteral("SELECT id_mov_be FROM enc_cxc WHERE id_mov = ?"), {g.id_anticipo}), double(g.id_mov));
        // without a voucher number or a bank of the movement: empty texts, not Null
        QCOMPARE(valor(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}), QVariant(QStringLiteral("")));
        QCOMPARE(valor(QStringLiteral("SELECT banco_egr FROM enc_cxc WHERE id_mov = ?"), {g.id_anticipo}), QVariant(QStringLiteral("")));

        // 200 available: 150 to B, then the remaining 50 to C, then nothing is left
        std::vector<AnticipoProveedor> a = listar_anticipos_proveedor(conexion(), QStringLiteral("P1"));
        QCOMPARE(a.size(), std::size_t(1));
        QCOMPARE_MONTO(a[0].disponible, 200);
        double aplicado = 0;
        const int e1 = aplicar_anticipo_factura(conexion(), QStringLiteral("P1"), a[0].id_mov, QStringLiteral("XF"),
                                                QStringLiteral("B"), 150, kDia.addDays(1), kDia.addDays(2), &aplicado);
        QCOMPARE_MONTO(aplicado, 150);
        QCOMPARE(valor(QStringLiteral("SELECT fecha FROM enc_cxp WHERE id_mov = ?"), {e1}).toDate(), kDia.addDays(1));
        QCOMPARE(valor(QStringLiteral("SELECT fecha FROM ren_cxp WHERE id_mov = ?"), {e1}).toDate(), kDia.addDays(2));
        // the application's egress names no user (the payment it comes from does)
        QCOMPARE(texto(QStringLiteral("SELECT usuario FROM enc_cxp WHERE id_mov = ?"), {e1}), QString());
        QCOMPARE(texto(QStringLiteral("SELECT usuario FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}), sesion().usuario_nombre);
        QVERIFY(!sesion().usuario_nombre.isEmpty());
        a = listar_anticipos_proveedor(conexion(), QStringLiteral("P1"));
        QCOMPARE_MONTO(a[0].disponible, 50);
        aplicar_anticipo_factura(conexion(), QStringLiteral("P1"), a[0].id_mov, QStringLiteral("XF"), QStringLiteral("C"), 500,
                                 kDia, kDia, &aplicado);
        QCOMPARE_MONTO(aplicado, 50);
        QVERIFY(listar_anticipos_proveedor(conexion(), QStringLiteral("P1")).empty());
        // an application that comes too late finds nothing left and writes nothing
        const double antes = numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, aplicar_anticipo_factura(conexion(), QStringLiteral("P1"), a[0].id_mov,
                                                                   QStringLiteral("XF"), QStringLiteral("C"), 450, kDia, kDia));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), antes);
        // the documents' list now shows what the advance paid
        QCOMPARE_MONTO(buscar(listar_documentos_cxp(conexion(), {QStringLiteral("P1")}, kDia), QStringLiteral("C")).saldo, 450);
    }

    void excedente_sin_anticipo_es_diferencia()
    {
        compra(QStringLiteral("A"), 100);
        std::vector<DocumentoPago> docs = documentos_listados();
        marcar(docs, {QStringLiteral("A")});
        PagoProveedor p = pago(120, docs);
        p.excedente_elegido = 20;
        const PagoGuardado g = guardar_pago_proveedor(conexion(), p);
        QCOMPARE(texto(QStringLiteral("SELECT cc_mov FROM ren_cxp WHERE id_mov = ? AND descripcion = 'Diferencia en pagos'"),
                       {g.id_mov}),
                 QStringLiteral("6.9.99"));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxc")), 0.0);
    }

    void una_falla_a_mitad_del_pago_no_deja_nada()
    {
        compra(QStringLiteral("A"), 100);
        std::vector<DocumentoPago> docs = documentos_listados();
        marcar(docs, {QStringLiteral("A")});
        PagoProveedor p = pago(150, docs);
        p.caja_anticipo = QStringLiteral("CJ");
        p.excedente_elegido = 50;
        p.pago_modo = 77;
        trabar_insercion(QStringLiteral("enc_cxc"));  // the advance income is written after the lines and statuses
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_pago_proveedor(conexion(), p));
        destrabar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxp")), 0.0);
        QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("PENDIENTE"));
    }

    void comprobantes_de_retencion()
    {
        compra(QStringLiteral("A"), 1160, {{"subtotal", 1000}, {"tiva", 160}});
        compra(QStringLiteral("B"), 116, {{"subtotal", 100}, {"tiva", 16}});
        compra(QStringLiteral("C"), 580, {{"subtotal", 500}, {"tiva", 80}, {"nro_comp_iva", "20260100000009"}, {"ret_iva", 3},
                                           {"porc_ret_iva", 75}});
        sql(QStringLiteral("UPDATE enccompra SET nro_comp_islr = '0000000011' WHERE numero = 'C'"));
        const std::vector<DocumentoRetencion> docs = {{QStringLiteral("XF"), QStringLiteral("A"), 1160, 1000},
                                                      {QStringLiteral("XF"), QStringLiteral("B"), 116, 100},
                                                      {QStringLiteral("XF"), QStringLiteral("C"), 580, 500},
                                                      {QStringLiteral("XF"), QStringLiteral("Z"), 0, 900}};
        const RetencionesAsignadas r = asignar_retenciones(conexion(), QStringLiteral("P1"), 7, 3, QDate(2026, 4, 2), docs);
        // ISLR: B is under the concept's minimum, C already has its voucher
        QCOMPARE(r.comprobante_islr, QStringLiteral("0000000012"));
        QCOMPARE(r.documentos_islr, 1);
        QCOMPARE(texto(QStringLiteral("SELECT nro_comp_islr FROM enccompra WHERE numero = 'A'")), QStringLiteral("0000000012"));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT total_islr * porc_ret_islr / 100 - ret_stndo FROM enccompra WHERE numero = 'A'")), 15);
        QVERIFY(texto(QStringLiteral("SELECT nro_comp_islr FROM enccompra WHERE numero = 'B'")).isEmpty());
        QCOMPARE(texto(QStringLiteral("SELECT cornroc FROM cy_correlativos")), QStringLiteral("12"));
        // IVA: one voucher of the payment's period shared by A and B; C keeps its own
        QCOMPARE(r.comprobante_iva, QStringLiteral("20260400000010"));
        QCOMPARE(r.documentos_iva, 2);
        QCOMPARE(texto(QStringLiteral("SELECT nro_comp_iva FROM enccompra WHERE numero = 'B'")), r.comprobante_iva);
        QCOMPARE(texto(QStringLiteral("SELECT nro_comp_iva FROM enccompra WHERE numero = 'C'")), QStringLiteral("20260100000009"));
        QCOMPARE(texto(QStringLiteral("SELECT cornroi FROM cy_correlativos")), QStringLiteral("10"));
        QCOMPARE_MONTO(buscar(listar_documentos_cxp(conexion(), {QStringLiteral("P1")}, kDia), QStringLiteral("A")).neto,
                       1160 - 15 - 120);
    }

    void cobranza_en_lotes()
    {
        for (int n : {11, 12})
            insertar(QStringLiteral("encventa"), {{"tipo_doc", "XV"}, {"numero", n}, {"tipo", "V"}, {"codcli", "123"},
                                                  {"total", n == 11 ? 100 : 200}, {"status", "PENDIENTE"}, {"sta_pago", "PENDIENTE"}});
        CobranzaLote l;
        l.cuenta = QStringLiteral("B1");
        l.fecha = kDia;
        l.forma = QStringLiteral("DP");
        l.numero = QStringLiteral("88");
        l.concepto = QStringLiteral("Relación de Cobros de Facturas en Lotes pago por Depósito");
        l.beneficiario = QStringLiteral("COBRADOR");
        l.tipo_benef = 2;
        l.clave_benef = QStringLiteral("1");
        l.cuenta_contable = QStringLiteral("1.1.03");
        l.documentos = {{QStringLiteral("XV"), QStringLiteral("11"), 100}, {QStringLiteral("XV"), QStringLiteral("12"), 50}};
        const int id = guardar_cobranza_lote(conexion(), l);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE id_mov = ?"), {id}), 2.0);
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxc WHERE id_mov = ?"), {id}),
                 QStringLiteral("RELACIÓN DE COBROS DE FACTURAS EN LOTES PAGO POR DEPÓSITO"));
        QCOMPARE(numero(QStringLiteral("SELECT id_trabajador FROM enc_cxc WHERE id_mov = ?"), {id}), 1.0);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM ren_cxc WHERE id_mov = ? AND numero = 12"), {id}),
                 QStringLiteral("Cobranza en Lotes Fact. XV 12"));
        // the lines carry no date of their own
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxc WHERE id_mov = ? AND fecha IS NULL"), {id}), 2.0);
        // every collected document is paid and cancelled, also 12, of whose 200 the batch
        // collects 50
        for (int n : {11, 12})
            QCOMPARE(texto(QStringLiteral("SELECT CONCAT(sta_pago, '/', status) FROM encventa WHERE numero = ?"), {n}),
                     QStringLiteral("PAGADO/CANCELADO"));

        // a balance of half a cent after an even cent (104,125) is listed as "104,13" and collected
        // for that amount
        insertar(QStringLiteral("encventa"), {{"tipo_doc", "XV"}, {"numero", 13}, {"tipo", "V"}, {"codcli", "123"},
                                              {"total", 104.125}, {"status", "PENDIENTE"}, {"sta_pago", "PENDIENTE"}});
        QCOMPARE(formatear_numero(saldo_cobro_lote(QStringLiteral("XV"), 13), empresa().formato_numero), QStringLiteral("104,13"));
        l.documentos = {{QStringLiteral("XV"), QStringLiteral("13"), 104.13}};
        const int id13 = guardar_cobranza_lote(conexion(), l);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT monto FROM ren_cxc WHERE id_mov = ?"), {id13}), 104.13);
        QCOMPARE(texto(QStringLiteral("SELECT status FROM encventa WHERE numero = 13")), QStringLiteral("CANCELADO"));
    }

    void pago_de_relacion_de_gastos()
    {
        compra(QStringLiteral("R1"), 100, {{"id_rel", 5}});
        compra(QStringLiteral("R2"), 40, {{"id_rel", 5}, {"status", "ANULADO"}});
        compra(QStringLiteral("R3"), 60, {{"id_rel", 5}});
        pago_previo(QStringLiteral("XF"), QStringLiteral("R3"), 60);
        compra(QStringLiteral("R4"), 50, {{"id_rel", 5}});
        pago_previo(QStringLiteral("XF"), QStringLiteral("R4"), 70);
        EgresoAnticipo e = egreso(QStringLiteral("DP"), QStringLiteral("9"), 100, QStringLiteral("relación 5"));
        e.id_relacion = 5;
        e.caja_chica = true;
        const EgresoGuardado g = guardar_egreso_anticipo(conexion(), e);
        // one line of its balance per document of the relation, also a balance of 0 or below and
        // an annulled document; no line carries a date of its own, no voucher number is Null
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ?"), {g.id_mov}), 4.0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT monto FROM ren_cxp WHERE id_mov = ? AND numero = 'R2'"), {g.id_mov}), 40);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM ren_cxp WHERE id_mov = ? AND fecha IS NULL"), {g.id_mov}), 4.0);
        QCOMPARE(valor(QStringLiteral("SELECT comp_egr FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}), QVariant(QStringLiteral("")));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT monto FROM ren_cxp WHERE id_mov = ? AND numero = 'R1'"), {g.id_mov}), 100);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT monto FROM ren_cxp WHERE id_mov = ? AND numero = 'R3'"), {g.id_mov}), 0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT monto FROM ren_cxp WHERE id_mov = ? AND numero = 'R4'"), {g.id_mov}), -20);
        QCOMPARE(texto(QStringLiteral("SELECT descripcion FROM ren_cxp WHERE id_mov = ? AND numero = 'R1'"), {g.id_mov}),
                 QStringLiteral("Pago de Factura Nro. R1"));
        // no document is left owing or below zero
        for (const char* n : {"R1", "R3", "R4"})
            QCOMPARE_MONTO(numero(QStringLiteral("SELECT 0 + (SELECT total FROM enccompra WHERE numero = ?) - "
                                                 "(SELECT SUM(monto) FROM ren_cxp WHERE numero = ?)"),
                                  {QString::fromLatin1(n), QString::fromLatin1(n)}),
                           0);
        QCOMPARE(numero(QStringLiteral("SELECT id_rel FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}), 5.0);
        QCOMPARE(texto(QStringLiteral("SELECT concepto FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}), QStringLiteral("RELACIÓN 5"));
        QCOMPARE(estado(QStringLiteral("R1")), QStringLiteral("CANCELADO"));
        QCOMPARE(estado(QStringLiteral("R2")), QStringLiteral("ANULADO"));
        QCOMPARE(estado(QStringLiteral("R3")), QStringLiteral("CANCELADO"));
        QCOMPARE(estado(QStringLiteral("R4")), QStringLiteral("CANCELADO"));

        // the withholdings payment: one line without document, the payee code as codprov
        e.id_relacion = 0;
        e.tipo_benef = 2;
        e.clave_benef = QStringLiteral("4");
        e.monto = 33;
        const EgresoGuardado w = guardar_egreso_anticipo(conexion(), e);
        QCOMPARE(texto(QStringLiteral("SELECT codprov FROM ren_cxp WHERE id_mov = ?"), {w.id_mov}), QStringLiteral("4"));
        QVERIFY(valor(QStringLiteral("SELECT tipo_doc FROM ren_cxp WHERE id_mov = ?"), {w.id_mov}).isNull());
        QCOMPARE(numero(QStringLiteral("SELECT id_trabajador FROM enc_cxp WHERE id_mov = ?"), {w.id_mov}), 4.0);
        QCOMPARE(numero(QStringLiteral("SELECT id_rel FROM enc_cxp WHERE id_mov = ?"), {w.id_mov}), 0.0);

        // a client payee: type letter and code from the key; a key too short for both is refused
        e.tipo_benef = 0;
        e.clave_benef = QStringLiteral("V 123");
        const EgresoGuardado k = guardar_egreso_anticipo(conexion(), e);
        QCOMPARE(texto(QStringLiteral("SELECT CONCAT(tipo, '|', codcli) FROM enc_cxp WHERE id_mov = ?"), {k.id_mov}),
                 QStringLiteral("V|123"));
        const double movimientos = numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp"));
        for (const char* clave : {"V", " V "}) {
            e.clave_benef = QString::fromLatin1(clave);
            QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_egreso_anticipo(conexion(), e));
        }
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), movimientos);
    }

    // The commissions of a transfer paid from the advance form and its IGTF egress, by account,
    // amount and the surcharge box: "concepto|monto" of the debit notes of each movement number.
    void comisiones_e_igtf_del_egreso_de_anticipo()
    {
        sql(QStringLiteral("UPDATE cuentas_bancarias SET monto_tr = 7, min_ob = 1000, min_bs = 5, porc_ob = 2 WHERE codigo = 'B1'"));
        sql(QStringLiteral("UPDATE cuentas_bancarias SET monto_tr = 0, min_ob = 1000, min_bs = 5, porc_ob = 2 WHERE codigo = 'CJ'"));
        empresa().empresa_porc_igtf = 3;
        const auto notas = [](const QString& numero) {
            QStringList v;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT e.concepto, r.monto FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov "
                                    "WHERE e.tipo_mov = 'ND' AND e.nro_mov = ? ORDER BY e.id_mov"),
                     {numero});
            for (; !rs.eof(); rs.siguiente())
                v << rs.texto(QStringLiteral("concepto")) + u'|' + QString::number(rs.doble(QStringLiteral("monto")), 'f', 2);
            return v;
        };
        struct Caso {
            const char* cuenta;
            const char* numero;
            double monto;
            bool recargo;
            QStringList esperadas;
        };
        const Caso casos[] = {
            {"B1", "71", 2000, true,
             {"Pago a Terceros Movimiento TR 71 PROVEEDOR UNO monto 2.000,00|7.00",
              "RECARGO TX ALTO VALOR TR 71 Proveedores PROVEEDOR UNO monto 5,00|5.00",
              " 2% COMISIÓN TRF OTROS BANCOS TR 71 Proveedores PROVEEDOR UNO monto 40,00|40.00"}},
            // below the threshold: no surcharge, the percentage all the same
            {"B1", "72", 500, true,
             {"Pago a Terceros Movimiento TR 72 PROVEEDOR UNO monto 500,00|7.00",
              " 2% COMISIÓN TRF OTROS BANCOS TR 72 Proveedores PROVEEDOR UNO monto 10,00|10.00"}},
            // without the surcharge box only the transfer fee
            {"B1", "73", 2000, false, {"Pago a Terceros Movimiento TR 73 PROVEEDOR UNO monto 2.000,00|7.00"}},
            // a cash box has no bank: its commission stops with the warning, the payment is saved
            {"CJ", "74", 2000, true, {}},
        };
        for (const Caso& k : casos) {
            EgresoAnticipo e = egreso(QStringLiteral("TR"), QString::fromLatin1(k.numero), k.monto, QStringLiteral("anticipo"));
            e.cuenta = QString::fromLatin1(k.cuenta);
            e.clasificacion = QStringLiteral("Proveedores");
            e.recargo = k.recargo;
            e.generar_igtf = true;
            const bool sin_banco = e.cuenta == QLatin1String("CJ");
            // (the warning comes once the payment is committed)
            bool en_transaccion = false;
            int guardados = 0;
            if (sin_banco)
                guion().esperar_mensaje(QStringLiteral("Uso no válido de Null")).al_mostrarse([&] {
                    en_transaccion = conexion().en_transaccion();
                    guardados = int(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE banco = 'CJ' AND nro_mov = ?"),
                                           {e.numero}));
                });
            const EgresoGuardado g = guardar_egreso_anticipo(conexion(), e);
            guion().verificar();
            QVERIFY(!en_transaccion);
            QCOMPARE(guardados, sin_banco ? 1 : 0);
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE id_mov = ?"), {g.id_mov}), 1.0);
            QCOMPARE(notas(e.numero), k.esperadas);
            // the tax of the payment, linked to it, but not out of a cash box
            QCOMPARE_MONTO(numero(QStringLiteral("SELECT COALESCE(SUM(r.monto), 0) FROM enc_cxp e INNER JOIN ren_cxp r "
                                                 "ON r.id_mov = e.id_mov WHERE e.tipo_mov = 'TF' AND e.id_igtf = ?"),
                                  {g.id_mov}),
                           e.cuenta == QLatin1String("B1") ? k.monto * 0.03 : 0);
        }
        // a supplier payment out of the cash box: the same, the warning once it is committed
        compra(QStringLiteral("K"), 300);
        std::vector<DocumentoPago> docs = documentos_listados();
        marcar(docs, {QStringLiteral("K")});
        PagoProveedor p = pago(300, docs);
        p.cuenta = QStringLiteral("CJ");
        p.forma = QStringLiteral("TR");
        p.numero = QStringLiteral("76");
        bool en_transaccion = true;
        QString estado_k;
        guion().esperar_mensaje(QStringLiteral("Uso no válido de Null")).al_mostrarse([&] {
            en_transaccion = conexion().en_transaccion();
            estado_k = estado(QStringLiteral("K"));
        });
        guardar_pago_proveedor(conexion(), p);
        guion().verificar();
        QVERIFY(!en_transaccion);
        QCOMPARE(estado_k, QStringLiteral("CANCELADO"));
        QCOMPARE(notas(p.numero), QStringList{});
        // no tax when it is not asked for, nor before the day the tax starts
        EgresoAnticipo e = egreso(QStringLiteral("DP"), QStringLiteral("75"), 100, QStringLiteral("anticipo"));
        const EgresoGuardado sin_pregunta = guardar_egreso_anticipo(conexion(), e);
        e.generar_igtf = true;
        empresa().empresa_fecha_igtf = kDia.addDays(1);
        const EgresoGuardado antes = guardar_egreso_anticipo(conexion(), e);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf IN (?, ?)"),
                        {sin_pregunta.id_mov, antes.id_mov}),
                 0.0);

        // a commission or IGTF that cannot be written: the advance's egress is saved without it and
        // each failure is told once it is committed; a supplier payment is refused whole
        empresa().empresa_fecha_igtf = QDate();
        trabar_insercion_si(QStringLiteral("comision_trabada"), QStringLiteral("ren_cxp"), QStringLiteral("NEW.descripcion LIKE 'Pago a Terceros%'"));
        trabar_insercion_si(QStringLiteral("igtf_trabado"), QStringLiteral("enc_cxp"), QStringLiteral("NEW.tipo_mov = 'TF'"));
        EgresoAnticipo f = egreso(QStringLiteral("TR"), QStringLiteral("77"), 500, QStringLiteral("anticipo"));
        f.generar_igtf = true;
        bool abierta = true;
        guion()
            .esperar_mensaje(QStringLiteral("comision_trabada"))
            .al_mostrarse([&] { abierta = conexion().en_transaccion(); })
            .esperar_mensaje(QStringLiteral("igtf_trabado"));
        const EgresoGuardado sin_cargos = guardar_egreso_anticipo(conexion(), f);
        guion().verificar();
        QVERIFY(!abierta);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE id_mov = ?"), {sin_cargos.id_mov}), 500);
        QCOMPARE(notas(f.numero), QStringList{});
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?"), {sin_cargos.id_mov}), 0.0);
        compra(QStringLiteral("L"), 300);
        std::vector<DocumentoPago> listados = documentos_listados();
        marcar(listados, {QStringLiteral("L")});
        PagoProveedor q = pago(300, listados);
        q.forma = QStringLiteral("TR");
        q.numero = QStringLiteral("78");
        const double pagos_antes = numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp"));
        guion().esperar_mensaje(QStringLiteral("comision_trabada"));
        QVERIFY_THROWS_EXCEPTION(ErrorBD, guardar_pago_proveedor(conexion(), q));
        guion().verificar();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), pagos_antes);
        QCOMPARE(estado(QStringLiteral("L")), QStringLiteral("PENDIENTE"));
        quitar_traba(QStringLiteral("comision_trabada"));
        quitar_traba(QStringLiteral("igtf_trabado"));
        sql(QStringLiteral("UPDATE cuentas_bancarias SET monto_tr = 0, min_ob = 0, min_bs = 0, porc_ob = 0"));
    }

    void pago_desde_la_ventana()
    {
        ventana_con_derechos();
        sql(QStringLiteral("DELETE FROM bancos WHERE id_banco = 5"));
        sql(QStringLiteral("INSERT INTO bancos (id_banco, descripcion) VALUES (5, 'Banco Cinco')"));
        compra(QStringLiteral("A"), 300);
        compra(QStringLiteral("B"), 100);
        traspaso().documento_proveedor = QStringLiteral("P1");
        auto* f = qobject_cast<FrmCXP*>(formulario(QStringLiteral("FrmCXP")));
        QVERIFY(f);
        f->leer_proveedor();
        QCOMPARE(f->txtBeneficiario->text(), QStringLiteral("PROVEEDOR UNO"));
        f->cmdVer->click();
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        QCOMPARE(f->txtSaldo->text(), QStringLiteral("400,00"));
        f->Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
        f->seleccionar_documento();
        QCOMPARE(f->txtMonto->text(), QStringLiteral("300"));
        f->cmbFp->setCurrentText(QStringLiteral("DP"));
        elegir_en_lista(f->cmbCB, f->cmbidcb->findText(QStringLiteral("B1")));
        f->txtNroDepCh->setText(QStringLiteral("4321"));
        f->DtpFecha->setDate(kDia);
        f->chkDiferido->setChecked(true);
        // the payee's bank the user picks is the movement's bank
        elegir_en_lista(f->cmbBanco, f->cmbIDB->findText(QStringLiteral("5")));
        salir_de(f->cmbBanco);
        guion().responder_pregunta(Respuesta::No, QStringLiteral("Imprimir"));
        f->cmdAdd->click();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE nro_mov = '4321' AND codprov = 'P1' AND banco = 'B1' "
                                       "AND banco_mov = 5")),
                 1.0);
        QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("CANCELADO"));
        QCOMPARE(f->Lista->topLevelItemCount(), 1);  // the list was refreshed without the paid document

        // the payment of A shown again and annulled from the window
        f->chkTodos->setChecked(true);
        f->listar();
        f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
        f->seleccionar_documento();
        QCOMPARE(f->Lista2->topLevelItemCount(), 1);
        // the stored flags times the dialect's true value: deferred "1", no surcharge "0"
        QCOMPARE(f->Lista2->topLevelItem(0)->text(11), QStringLiteral("1"));
        QCOMPARE(f->Lista2->topLevelItem(0)->text(12), QStringLiteral("0"));
        f->seleccionar_pago(f->Lista2->topLevelItem(0));
        QVERIFY(f->txtIdMov->text().toInt() > 0);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("4321"));
        QVERIFY(f->chkDiferido->isChecked());
        QVERIFY(!f->chkrecargo->isChecked());
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Anular"));
        f->cmdEliminar->click();
        QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("PENDIENTE"));
        QCOMPARE(f->txtIdMov->text(), QStringLiteral("0"));
        delete f;
    }

    // A click on the document list away from its rows totals the ticked rows as a click on a row
    // does; on an empty list it says there is nothing to select.
    void la_carga_sigue_tras_fallar_las_retenciones()
    {
        // the withholding lists that cannot be read warn, and the bank lists are still filled
        ventana_con_derechos();
        sql(QStringLiteral("ALTER TABLE ret_iva RENAME TO ret_iva_aparte"));
        guion().esperar_mensaje();
        auto* f = qobject_cast<FrmCXP*>(formulario(QStringLiteral("FrmCXP")));
        sql(QStringLiteral("ALTER TABLE ret_iva_aparte RENAME TO ret_iva"));
        QVERIFY(f);
        QVERIFY(f->cmbidcb->findText(QStringLiteral("B1")) > 0);
        QVERIFY(f->cmbIDB->count() > 0);
        QCOMPARE(f->Lista->iconSize(), QSize(16, 16));
        delete f;
    }

    void clic_en_la_lista_fuera_de_sus_filas()
    {
        ventana_con_derechos();
        traspaso().documento_proveedor = QStringLiteral("P1");
        auto* f = qobject_cast<FrmCXP*>(formulario(QStringLiteral("FrmCXP")));
        QVERIFY(f);
        f->resize(900, 700);
        f->show();
        f->cmdVer->click();
        QCOMPARE(f->Lista->topLevelItemCount(), 0);
        const auto clic_abajo = [f] {
            QWidget* v = f->Lista->viewport();
            QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(5, v->height() - 3));
        };
        guion().esperar_mensaje(QStringLiteral("No hay documentos seleccionados"));
        clic_abajo();

        compra(QStringLiteral("A"), 100);
        compra(QStringLiteral("B"), 50.5);
        f->cmdVer->click();
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        for (int n = 0; n < 2; ++n)
            f->Lista->topLevelItem(n)->setCheckState(0, Qt::Checked);
        clic_abajo();
        QCOMPARE(f->txtMonto->text(), QStringLiteral("150,5"));
        QCOMPARE(traspaso().saldo_seleccionado, 150.5);

        // each click on a heading reverses the order, the first one descending; cells compare as
        // texts ("50,50" after "100,00" in ascending order)
        // (the user's click on the heading itself)
        const auto primero = [f] { return f->Lista->topLevelItem(0)->text(1); };
        const auto clic_encabezado = [f](int columna) {
            QHeaderView* h = f->Lista->header();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(columna) + h->sectionSize(columna) / 2, h->height() / 2));
        };
        clic_encabezado(5);
        QCOMPARE(primero(), QStringLiteral("B"));
        clic_encabezado(1);
        QCOMPARE(primero(), QStringLiteral("A"));
        clic_encabezado(5);
        QCOMPARE(primero(), QStringLiteral("B"));
        // a listing keeps the order chosen
        f->cmdVer->click();
        QCOMPARE(primero(), QStringLiteral("B"));
        delete f;
    }

    // A payment above what the ticked purchase owes: the real surplus window opened by the save,
    // closed without a choice or accepted as other expense, makes the surplus a "Diferencia en
    // pagos" line of the same payment.
    void excedente_elegido_en_la_ventana()
    {
        ventana_con_derechos();
        compra(QStringLiteral("A"), 300);
        compra(QStringLiteral("B"), 300);
        traspaso().documento_proveedor = QStringLiteral("P1");
        auto* f = qobject_cast<FrmCXP*>(formulario(QStringLiteral("FrmCXP")));
        QVERIFY(f);
        f->leer_proveedor();
        int pagos = 0;
        for (const auto& [documento, elegir] : {std::pair{"A", false}, std::pair{"B", true}}) {
            f->cmdVer->click();
            for (int i = 0; i < f->Lista->topLevelItemCount(); ++i) {
                QTreeWidgetItem* fila = f->Lista->topLevelItem(i);
                fila->setCheckState(0, fila->text(1) == QLatin1String(documento) ? Qt::Checked : Qt::Unchecked);
                if (fila->checkState(0) == Qt::Checked)
                    f->Lista->setCurrentItem(fila);
            }
            f->seleccionar_documento();
            f->cmbFp->setCurrentText(QStringLiteral("DP"));
            f->cmbCB->setCurrentIndex(f->cmbidcb->findText(QStringLiteral("B1")));
            f->cmbidcb->setCurrentIndex(f->cmbCB->currentIndex());
            f->txtNroDepCh->setText(QStringLiteral("432") + QLatin1String(documento));
            f->DtpFecha->setDate(kDia);
            f->txtMonto->setText(QStringLiteral("350,00"));
            guion().responder_modal(
                [elegir](QDialog& d) {
                    auto& s = static_cast<FrmOiAnt&>(d);
                    if (s.txtMonto->text() != QLatin1String("50,00") || !elegir)
                        return int(QDialog::Rejected);
                    s.OptOi->setChecked(true);
                    s.aceptar();
                    return int(QDialog::Accepted);
                },
                QStringLiteral("FrmOiAnt"));
            if (elegir)
                guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma registar el movimiento como Otros Egresos?"));
            guion().responder_pregunta(Respuesta::No, QStringLiteral("Imprimir"));
            f->cmdAdd->click();
            guion().verificar();
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), double(++pagos));
            QCOMPARE(estado(QLatin1String(documento)), QStringLiteral("CANCELADO"));
            QCOMPARE(numero(QStringLiteral("SELECT r.monto FROM ren_cxp r INNER JOIN enc_cxp e ON e.id_mov = r.id_mov "
                                           "WHERE r.descripcion = 'Diferencia en pagos' AND e.nro_mov = ?"),
                            {QStringLiteral("432") + QLatin1String(documento)}),
                     50.0);
        }
        delete f;
    }

    void campos_de_pago_de_la_ventana()
    {
        registrar_formularios_cxp();
        sql(QStringLiteral("DELETE FROM cb_nro_cheques"));
        sql(QStringLiteral("INSERT INTO cb_nro_cheques (id_cb, numero, usado) VALUES ('B1', 7, -1), ('B1', 8, 0), ('B1', 9, 0)"));
        insertar(QStringLiteral("enc_cxc"), {{"id_mov", 60}, {"banco", "CJ"}, {"fecha", kDia}, {"tipo_mov", "EF"}, {"nro_mov", "41"},
                                             {"status", "PENDIENTE"}, {"tipo_benef", 1}});
        insertar(QStringLiteral("enc_cxc"), {{"id_mov", 61}, {"banco", "CJ"}, {"fecha", kDia}, {"tipo_mov", "TR"}, {"nro_mov", "90"},
                                             {"status", "PENDIENTE"}, {"tipo_benef", 1}});
        sql(QStringLiteral("UPDATE cuentas_bancarias SET min_ob = 1000, min_bs = 5, porc_ob = 2 WHERE codigo = 'B1'"));
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne"), QStringLiteral("0"));
        traspaso().documento_proveedor = QStringLiteral("P1");
        auto* f = qobject_cast<FrmCXP*>(formulario(QStringLiteral("FrmCXP")));
        QVERIFY(f);
        QVERIFY(!f->ChkEndosable->isChecked());
        const auto salir = [](QWidget* w, Qt::FocusReason razon = Qt::TabFocusReason) {
            QFocusEvent e(QEvent::FocusOut, razon);
            QApplication::sendEvent(w, &e);
        };
        const int b1 = f->cmbidcb->findText(QStringLiteral("B1")), cj = f->cmbidcb->findText(QStringLiteral("CJ"));
        QVERIFY(b1 > 0 && cj > 0);
        QCOMPARE(f->cmbCB->itemText(b1), QStringLiteral("Banco Uno"));

        // choosing an account loads its transfer surcharges; a cash box has none
        elegir_en_lista(f->cmbCB, b1);
        QCOMPARE(f->cmbidcb->currentText(), QStringLiteral("B1"));
        QCOMPARE_MONTO(traspaso().alto_valor_umbral, 1000);
        QCOMPARE_MONTO(traspaso().alto_valor_recargo, 5);
        QCOMPARE_MONTO(traspaso().alto_valor_porcentaje, 0.02);
        elegir_en_lista(f->cmbCB, cj);
        QCOMPARE_MONTO(traspaso().alto_valor_umbral, 0);
        QCOMPARE_MONTO(traspaso().alto_valor_recargo, 0);
        QCOMPARE_MONTO(traspaso().alto_valor_porcentaje, 0);

        // cheque: a typed number stays; blank or "0" proposes the first free cheque of the account
        f->cmbFp->setCurrentText(QStringLiteral("CH"));
        f->cmbCB->setCurrentIndex(b1);
        f->txtNroDepCh->setText(QStringLiteral("123"));
        salir(f->cmbFp);
        salir(f->cmbCB);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("123"));
        f->txtNroDepCh->setText(QStringLiteral(" 0 "));
        salir(f->cmbFp);  // leaving the payment form proposes only over a blank number
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral(" 0 "));
        salir(f->cmbCB);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("00000008"));
        QCOMPARE(traspaso().banco_cuenta, QStringLiteral("B1"));
        f->txtNroDepCh->setText(QStringLiteral("  "));
        salir(f->cmbFp);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("00000008"));
        // the account's own list opening, or another window taking the focus, is no leaving
        f->txtNroDepCh->clear();
        salir(f->cmbCB, Qt::PopupFocusReason);
        salir(f->cmbCB, Qt::ActiveWindowFocusReason);
        salir(f->cmbFp, Qt::PopupFocusReason);
        QCOMPARE(f->txtNroDepCh->text(), QString());
        // a used-up chequebook proposes zeros
        sql(QStringLiteral("UPDATE cb_nro_cheques SET usado = -1"));
        salir(f->cmbCB);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("00000000"));
        // another payment form proposes nothing when the account is left
        f->cmbFp->setCurrentText(QStringLiteral("TR"));
        f->txtNroDepCh->setText(QStringLiteral("0"));
        salir(f->cmbCB);
        salir(f->cmbFp);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("0"));

        // cash: the next number of the cash income movements of the box, over what was typed
        f->cmbFp->setCurrentText(QStringLiteral("EF"));
        f->cmbCB->setCurrentIndex(cj);
        f->cmbidcb->setCurrentIndex(cj);
        f->txtNroDepCh->setText(QStringLiteral("555"));
        salir(f->cmbFp);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("42"));
        QCOMPARE(traspaso().banco_cuenta, QStringLiteral("CJ"));

        // "No Endosable" is remembered for the next opening
        f->ChkEndosable->click();
        QCOMPARE(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne")).toString(), QStringLiteral("1"));
        delete f;
        f = qobject_cast<FrmCXP*>(formulario(QStringLiteral("FrmCXP")));
        QVERIFY(f->ChkEndosable->isChecked());
        f->ChkEndosable->click();
        QCOMPARE(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("PRO"), QStringLiteral("Ne")).toString(), QStringLiteral("0"));
        delete f;
        f = qobject_cast<FrmCXP*>(formulario(QStringLiteral("FrmCXP")));
        QVERIFY(!f->ChkEndosable->isChecked());
        delete f;
        sql(QStringLiteral("UPDATE cuentas_bancarias SET min_ob = 0, min_bs = 0, porc_ob = 0 WHERE codigo = 'B1'"));
    }

    void retenciones_y_entregas_desde_la_ventana()
    {
        registrar_formularios_cxp();
        registrar_formularios_pagos();
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        compra(QStringLiteral("A"), 1160, {{"subtotal", 1000}, {"tiva", 160}});
        compra(QStringLiteral("B"), 100, {{"fecha_emision", kDia.addDays(1)}});
        traspaso().documento_proveedor = QStringLiteral("P1");
        auto* f = qobject_cast<FrmCXP*>(formulario(QStringLiteral("FrmCXP")));
        QVERIFY(f);
        f->DtpFecha->setDate(QDate(2026, 5, 20));
        f->listar();
        QCOMPARE(f->Lista->topLevelItemCount(), 2);
        // withholding vouchers: nothing chosen, then IVA on the ticked document
        guion().esperar_mensaje(QStringLiteral("Para recalcular debe seleccionar al menos una retención!!"));
        f->cmdActualizar->click();
        f->cmbIVA->setCurrentIndex(1);
        f->Lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("recalcula el monto a pagar"));
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("Seleccionada(s)  ?"));
        f->cmdActualizar->click();
        QCOMPARE(texto(QStringLiteral("SELECT nro_comp_iva FROM enccompra WHERE numero = 'A'")), QStringLiteral("20260500000001"));
        QCOMPARE(f->Lista->topLevelItem(0)->checkState(0), Qt::Checked);
        QCOMPARE(f->Lista->topLevelItem(0)->text(4), QStringLiteral("1.040,00"));
        QCOMPARE(f->txtMonto->text(), QStringLiteral("1040"));

        // the advance hand-off needs a ticked document and an advance balance
        guion().esperar_mensaje(QStringLiteral("No hay anticipos que procesar"));
        f->cmdAnticipo->click();
        f->Lista->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos una factura"));
        f->cmdAnticipo->click();
        // the distribution hands every pending document over, ticked or not
        guion().responder_modal([](QDialog&) { return 0; }, QStringLiteral("FrmAbonos"));
        f->cmdDist->click();
        const auto& sel = traspaso_pagos().pagos_seleccionados;
        QCOMPARE(sel.size(), std::size_t(3));
        QCOMPARE(sel[0].first, QStringLiteral("XF"));
        QCOMPARE(sel[0].second, QStringLiteral("A;1.040,00;1.040,00;10/03/2026"));
        QVERIFY(sel[2].first.isEmpty());
        QCOMPARE(contexto_menu().modo_consulta, short(0));
        f->txtCodigo->clear();
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un proveedor"));
        f->cmdDist->click();
        delete f;
    }

    void montos_en_otra_moneda()
    {
        if (conexion().es_mysql())
            QSKIP("el esquema de monedas del servidor lo comparten las pruebas que corren a la vez");
        registrar_formularios_cxp();
        Conexion& c = conexion();
        monedas::preparar_esquema_monedas(c);
        monedas::actualizarMoneda(c, 0, QStringLiteral("UCXP"), QStringLiteral("Dólar"), QStringLiteral("USD"));
        int usd = 0;
        for (const monedas::Moneda& m : monedas::consultarMonedas(c, 0))
            if (m.codigo == QLatin1String("UCXP"))
                usd = m.id;
        QVERIFY(usd > 0);
        monedas::actualizarMultiMoneda(c, 0, usd, QStringLiteral("Divide"));
        monedas::actualizarMMvalor(c, 0, usd, QDate(2020, 1, 1), 40);
        empresa().mm_activo = 1;
        compra(QStringLiteral("A"), 800);
        traspaso().documento_proveedor = QStringLiteral("P1");
        auto* f = qobject_cast<FrmCXP*>(formulario(QStringLiteral("FrmCXP")));
        QVERIFY(f);
        QVERIFY(f->cmbMoneda->count() > 1);
        f->cmbMoneda->setCurrentIndex(f->cmbMoneda->findData(usd));
        // the listing leaves its conversion in the shared currency values the advances view reads,
        // whatever another form left there
        EstadoMonedas& mm = estado_monedas();
        mm.mm_operacion = QStringLiteral("Multiplica");
        mm.mm_tasa = 7;
        mm.mm_modulo = QStringLiteral("Ventas");
        f->listar();
        QCOMPARE(f->Lista->topLevelItem(0)->text(5), QStringLiteral("20,00"));
        QCOMPARE(mm.mm_moneda_simbolo, QStringLiteral("USD"));
        QCOMPARE(mm.mm_id, usd);
        QCOMPARE(QStringList({mm.mm_modulo, mm.mm_tipo_doc, mm.mm_numero, mm.mm_proveedor}),
                 QStringList({QStringLiteral("Compras"), QStringLiteral("XF"), QStringLiteral("A"), QStringLiteral("P1")}));
        QCOMPARE(mm.mm_operacion, QStringLiteral("Divide"));
        QCOMPARE(mm.mm_tasa, 40.0);
        QCOMPARE(mm.mm_moneda_id2, QStringLiteral("USD"));
        QCOMPARE(f->txtSaldo->text(), QStringLiteral("20,00"));
        QVERIFY(f->lblSaldo->text().startsWith(QStringLiteral("Saldo USD")));
        QVERIFY(!f->cmdAdd->isEnabled());
        QVERIFY(!f->cmdActualizar->isEnabled());
        // the stored status is corrected on the amounts of the company's currency
        QCOMPARE(estado(QStringLiteral("A")), QStringLiteral("PENDIENTE"));
        f->cmbMoneda->setCurrentIndex(0);
        f->listar();
        QCOMPARE(f->Lista->topLevelItem(0)->text(5), QStringLiteral("800,00"));
        QCOMPARE(mm.mm_moneda_simbolo, empresa().empresa_id_mon);
        QCOMPARE(mm.mm_id, 0);
        QVERIFY(f->cmdAdd->isEnabled());
        empresa().mm_activo = 0;
        delete f;
    }

    void anticipo_aplicado_desde_su_ventana()
    {
        registrar_formularios_cxp();
        insertar(QStringLiteral("enc_cxc"), {{"id_mov", 50}, {"banco", "CJ"}, {"fecha", kDia}, {"tipo_mov", "EF"}, {"nro_mov", "3"},
                                             {"codprov", "P1"}, {"status", "PENDIENTE"}, {"tipo_benef", 1}});
        insertar(QStringLiteral("ren_cxc"), {{"id_mov", 50}, {"monto", 80.25}, {"descripcion", "anticipo"}});
        compra(QStringLiteral("A"), 300.5);
        Traspaso& t = traspaso();
        t.documento_proveedor = QStringLiteral("P1");
        t.documento_tipo = QStringLiteral("XF");
        t.documento_numero = QStringLiteral("A");
        t.saldo_seleccionado = 300.5;
        auto* f = new FrmAsoAnt;
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        // (amounts as plain numbers in the regional form)
        QVERIFY(f->windowTitle().endsWith(QStringLiteral("XF A Saldo 300,5")));
        QCOMPARE(f->Lista->topLevelItem(0)->text(4), QStringLiteral("80,25"));
        // No to the question marks nothing; a date that is not valid applies nothing, the advance
        // keeps the reconciliation date it was given first
        guion().responder_pregunta(Respuesta::No, QStringLiteral("a la factura XF A ?"));
        f->aplicar(f->Lista->topLevelItem(0));
        QVERIFY(valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxc WHERE id_mov = 50")).isNull());
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("a la factura XF A ?"));
        guion().responder_entrada(QStringLiteral("31/02/2026"), QStringLiteral("fecha del egreso"));
        guion().esperar_mensaje(QStringLiteral("La fecha seleccionada no es valida"));
        f->aplicar(f->Lista->topLevelItem(0));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0.0);
        QCOMPARE(valor(QStringLiteral("SELECT f_conciliacion FROM enc_cxc WHERE id_mov = 50")).toDate(), hoy());
        delete f;
        f = new FrmAsoAnt;
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("a la factura XF A ?"));
        // (a date typed without leading zeros)
        guion().responder_entrada(QStringLiteral("5/3/2026"), QStringLiteral("fecha del egreso"));
        f->aplicar(f->Lista->topLevelItem(0));
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE numero = 'A'")), 80.25);
        QCOMPARE(valor(QStringLiteral("SELECT fecha FROM enc_cxp")).toDate(), QDate(2026, 3, 5));
        delete f;

        // a dollar invoice with IGTF takes the advance up to the balance the payables list shows:
        // (100 + 3) x 40 = 4.120
        insertar(QStringLiteral("enc_cxc"), {{"id_mov", 51}, {"banco", "CJ"}, {"fecha", kDia}, {"tipo_mov", "EF"}, {"nro_mov", "4"},
                                             {"codprov", "P1"}, {"status", "PENDIENTE"}, {"tipo_benef", 1}});
        insertar(QStringLiteral("ren_cxc"), {{"id_mov", 51}, {"monto", 5000}, {"descripcion", "anticipo"}});
        compra(QStringLiteral("D"), 100, {{"dolar", 40}});
        insertar(QStringLiteral("factura_igtf"), {{"fi_td", "XF"}, {"fi_doc", "D"}, {"fi_cpr", "P1"}, {"fi_adic", 3}});
        FiltroDocumentosCxp filtro;
        filtro.proveedor = QStringLiteral("P1");
        const DocumentoCxp d = buscar(listar_documentos_cxp(conexion(), filtro, kDia), QStringLiteral("D"));
        QCOMPARE_MONTO(d.saldo, 4120);
        double aplicado = 0;
        aplicar_anticipo_factura(conexion(), QStringLiteral("P1"), 51, QStringLiteral("XF"), QStringLiteral("D"), d.saldo, kDia, kDia,
                                 &aplicado);
        QCOMPARE_MONTO(aplicado, 4120);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE numero = 'D'")), 4120);
        // what it owes now is 0: a second application is refused
        QVERIFY_THROWS_EXCEPTION(SaldoExcedido, aplicar_anticipo_factura(conexion(), QStringLiteral("P1"), 51, QStringLiteral("XF"),
                                                                         QStringLiteral("D"), d.saldo, kDia, kDia));
    }

    void ventana_de_anticipo_paga_una_relacion()
    {
        empresa().empresa_porc_igtf = 3;
        compra(QStringLiteral("R1"), 250, {{"id_rel", 8}});
        ventana_con_derechos();
        traspaso().banco_desde_asiento = 0;
        contexto_menu().permiso_relacion_gastos = 8;
        auto* f = new FrmAnticipo;
        QVERIFY(f->ChkCaja->isChecked());
        QVERIFY(!f->cmdReimp->isHidden());
        f->cmbCB->setCurrentIndex(f->cmbidcb->findText(QStringLiteral("B1")));
        f->cmbClasificacion->setCurrentIndex(1);
        f->txtcodBenef->setText(QStringLiteral("P1"));
        f->leer_nombre_beneficiario();
        QCOMPARE(f->txtDescBenef->text(), QStringLiteral("PROVEEDOR UNO"));
        f->txtCC->setText(QStringLiteral("2.1.01"));
        f->txtconcepto->setText(QStringLiteral("Relación de gastos 8"));
        f->txtMonto->setText(QStringLiteral("250"));
        f->DTPFecha->setDate(kDia);
        // a cheque needs its number
        f->cmbFp->setCurrentText(QStringLiteral("CH"));
        guion().esperar_mensaje(QStringLiteral("Debe especificar un número de cheque"));
        f->cmdAdd->click();
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp")), 0.0);
        // the payment form's own list opening is no leaving: a cash type rewrites nothing then
        f->cmbFp->setCurrentText(QStringLiteral("EF"));
        f->txtNroDepCh->setText(QStringLiteral("31"));
        QFocusEvent lista(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(f->cmbFp, &lista);
        QCOMPARE(f->txtNroDepCh->text(), QStringLiteral("31"));
        f->cmbFp->setCurrentText(QStringLiteral("DP"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma Generar IGTF al movimiento?"));
        guion().responder_pregunta(Respuesta::No, QStringLiteral("¿Desea Imprimir el Documento?"));
        f->cmdAdd->click();
        QCOMPARE(numero(QStringLiteral("SELECT id_rel FROM enc_cxp WHERE tipo_mov = 'DP'")), 8.0);
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxp WHERE numero = 'R1'")), 250);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM enc_cxp WHERE tipo_mov = 'TF'")), 0.0);
        QCOMPARE(estado(QStringLiteral("R1")), QStringLiteral("CANCELADO"));
        QCOMPARE(f->id_movimiento_actual, valor(QStringLiteral("SELECT id_mov FROM enc_cxp")).toInt());
        QVERIFY(!f->cmdAdd->isEnabled());
        contexto_menu().permiso_relacion_gastos = 0;
        delete f;
    }

    // A new advance's cheque is printed endorsable whatever the box holds; its reprint follows
    // the box.
    void cheque_de_un_anticipo_nuevo_y_su_reimpresion()
    {
        const double igtf = empresa().empresa_porc_igtf;
        empresa().empresa_porc_igtf = 0;
        ventana_con_derechos();
        traspaso().banco_desde_asiento = 0;
        sql(QStringLiteral("UPDATE cuentas_bancarias SET pos_monto_ch_x = 150, pos_monto_ch_y = 10, pos_benef_ch_x = 20, "
                           "pos_benef_ch_y = 25, pos_cta_end_x = 120, pos_cta_end_y = 60, lineas = 0 WHERE codigo = 'B1'"));
        QPrinter& impresora = impresora_actual();
        impresora.setOutputFormat(QPrinter::PdfFormat);
        const QString al_guardar = carpeta_temporal() + QStringLiteral("/cheque_anticipo.pdf");
        const QString al_reimprimir = carpeta_temporal() + QStringLiteral("/cheque_anticipo_reimpreso.pdf");
        impresora.setOutputFileName(al_guardar);
        auto* f = new FrmAnticipo;
        f->cmbCB->setCurrentIndex(f->cmbidcb->findText(QStringLiteral("B1")));
        f->cmbClasificacion->setCurrentIndex(1);
        f->txtcodBenef->setText(QStringLiteral("P1"));
        f->leer_nombre_beneficiario();
        f->txtCC->setText(QStringLiteral("2.1.01"));
        f->txtconcepto->setText(QStringLiteral("anticipo"));
        f->txtMonto->setText(QStringLiteral("90"));
        f->DTPFecha->setDate(kDia);
        f->cmbFp->setCurrentText(QStringLiteral("CH"));
        f->txtNroDepCh->setText(QStringLiteral("61"));
        f->ChkEndosable->setChecked(true);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Imprimir el Documento?")).responder_impresora(true);
        f->cmdAdd->click();
        guion().verificar();
        const QString guardado = ventas::texto_pdf(al_guardar);
        QVERIFY2(guardado.contains(QStringLiteral("PROVEEDOR UNO")), qPrintable(guardado));
        // the cheque follows the box, when saved and when printed again
        QVERIFY2(guardado.contains(QStringLiteral("NO ENDOSABLE")), qPrintable(guardado));
        f->ChkEndosable->setChecked(false);
        impresora.setOutputFileName(al_reimprimir);
        guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Desea Re-Imprimir el Documento?")).responder_impresora(true);
        f->cmdReimp->click();
        guion().verificar();
        const QString reimpreso = ventas::texto_pdf(al_reimprimir);
        QVERIFY2(!reimpreso.contains(QStringLiteral("NO ENDOSABLE")), qPrintable(reimpreso));
        delete f;
        impresora.setOutputFileName(QString());
        empresa().empresa_porc_igtf = igtf;
    }

    void ventana_de_anticipo_en_cobranza_en_lotes()
    {
        insertar(QStringLiteral("encventa"), {{"tipo_doc", "XV"}, {"numero", 21}, {"tipo", "V"}, {"codcli", "123"},
                                              {"total", 1500}, {"status", "PENDIENTE"}, {"sta_pago", "PENDIENTE"}});
        ventana_con_derechos();
        Traspaso& t = traspaso();
        t.banco_desde_asiento = -1;
        t.banco_cuenta = QStringLiteral("B1");
        t.plantilla_variables = {{}, {QStringLiteral("XV"), QStringLiteral("21"), QStringLiteral("1.500,00")}};
        auto* f = new FrmAnticipo;
        QCOMPARE(f->lblBenef->text(), QStringLiteral("Anticipos Clientes"));
        QVERIFY(f->cmdReimp->isHidden());
        QCOMPARE(f->cmbidcb->currentText(), QStringLiteral("B1"));
        f->cmbClasificacion->setCurrentIndex(2);
        f->txtcodBenef->setText(QStringLiteral("1"));
        f->txtDescBenef->setText(QStringLiteral("COBRADOR"));
        f->cmbFp->setCurrentText(QStringLiteral("DP"));
        f->txtMonto->setText(QStringLiteral("1500"));
        f->txtconcepto->setText(QStringLiteral("Relación de Cobros de Facturas en Lotes"));
        // the required fields first
        guion().esperar_mensaje(QStringLiteral("Los Campos en azules son obligatorios"));
        f->cmdAdd->click();
        f->txtCC->setText(QStringLiteral("1.1.03"));
        f->DTPFecha->setDate(kDia);
        f->cmdAdd->click();
        QCOMPARE_MONTO(numero(QStringLiteral("SELECT SUM(monto) FROM ren_cxc WHERE numero = 21")), 1500);
        QCOMPARE(texto(QStringLiteral("SELECT sta_pago FROM encventa WHERE numero = 21")), QStringLiteral("PAGADO"));
        QVERIFY(!f->cmdAdd->isEnabled());
        delete f;
    }
};

MORVEL_TEST_DB(PruebaCuentasPagar)
#include "prueba_cuentas_pagar.moc"
