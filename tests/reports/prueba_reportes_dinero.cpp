// The money reports over one small company: a supplier's account statement, advances of clients
// and suppliers, the relation of vouchers, invoices against collections and payments, and the
// payments of a month; credit notes reduce, annulled documents and movements count nothing.
#include "core/hoja/hoja.h"
#include "core/ui/formularios.h"
#include "reports/cxc_cxp/estado_cuenta.h"
#include "reports/cxc_cxp/frm_edo_cta_cte.h"
#include "reports/bancos/frm_reportes_dinero.h"
#include "reports/registro_reportes.h"
#include "reports/bancos/reportes_dinero.h"
#include "tests/core/apoyo_negocio.h"

#include <QDateEdit>
#include <QLineEdit>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kDesde(2025, 3, 1), kHasta(2025, 3, 31);

void venta(const QString& tipo, int numero, const QDate& dia, double total, double tiva, double porc_ret, double islr,
           const QString& status = QStringLiteral("PENDIENTE"), int aplica = 0) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, texcenta, "
                       "descuento, tiva, total, piva, dolar, status, contado, inicial, fecha_islr2, tipo_doca, numeroa, porc_ret_iva, "
                       "total_islr, total_islr2) VALUES (?, ?, 'J', '1', ?, ?, ?, 0, 0, 0, ?, ?, 16, 0, ?, 0, 0, ?, ?, ?, ?, ?, 0)"),
        {tipo, numero, numero, dia, dia, tiva, total, status, dia, aplica ? QStringLiteral("FV") : tipo, aplica ? aplica : numero,
         porc_ret, islr});
}

void compra(const QString& tipo, const QString& numero, const QString& prov, const QDate& dia, double total, double tiva,
            double porc_ret_iva, double base_islr, double porc_islr, double dolar = 0,
            const QString& status = QStringLiteral("PENDIENTE"), const QString& aplica = {}) {
    sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, subtotal, total, tiva, status, porc_ret_iva, "
                       "total_islr, porc_ret_islr, ret_stndo, fecha_islr2, dolar, tipo_doca, numeroa) "
                       "VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"),
        {tipo, numero, prov, dia, total, tiva, status, porc_ret_iva, base_islr, porc_islr, dia, dolar,
         aplica.isEmpty() ? tipo : QStringLiteral("FC"), aplica.isEmpty() ? numero : aplica});
}

// A money movement with one line. `cxc`: income (enc_cxc / ren_cxc), else expense.
void movimiento(bool cxc, int id, const QString& banco, const QDate& dia, const QString& tipo, const QString& codcli,
                const QString& codprov, const QString& doc, const QString& numero, double monto, const QString& descripcion,
                const QString& status = QStringLiteral("ACTIVO")) {
    const QString t = cxc ? QStringLiteral("cxc") : QStringLiteral("cxp");
    sql(QStringLiteral("INSERT INTO enc_%1 (id_mov, tipo, codcli, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto, "
                       "anticipo, %2) VALUES (?, ?, ?, ?, ?, ?, ?, 'DP', ?, ?, ?, 0, ?)")
            .arg(t, cxc ? QStringLiteral("comp_ing") : QStringLiteral("comp_egr")),
        {id, tipo.isEmpty() ? QVariant() : QVariant(tipo), codcli.isEmpty() ? QVariant() : QVariant(codcli),
         codprov.isEmpty() ? QVariant() : QVariant(codprov), banco, dia,
         codprov.isEmpty() ? QStringLiteral("Cliente Uno") : QStringLiteral("Beneficiario ") + codprov, QString::number(id), status,
         QStringLiteral("Concepto ") + QString::number(id), QStringLiteral("C-%1").arg(id)});
    if (cxc)
        sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, cc_mov, monto, descripcion) VALUES (?, ?, ?, '', ?, ?)"),
            {id, doc, numero.toInt(), monto, descripcion});
    else
        sql(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, cc_mov, monto, descripcion) VALUES (?, ?, ?, ?, '', ?, ?)"),
            {id, doc, numero, codprov, monto, descripcion});
}

}  // namespace

class PruebaReportesDinero : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, razonsocial, juridico, fec_ncto) VALUES ('J', '1', 'Cliente Uno', 0, ?)"),
            {QDate(2000, 1, 1)});
        sql(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'Proveedor Uno'), ('P2', 'Proveedor Dos')"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('B1', 'Banco Uno', 0), ('C1', 'Anticipos', 1)"));
        // Sales: an invoice with withholdings and a credit note against it, an annulled one, another invoice.
        venta(QStringLiteral("FV"), 1, QDate(2025, 3, 5), 1160, 160, 75, 20);
        venta(QStringLiteral("NC"), 2, QDate(2025, 3, 6), -116, -16, 0, 0, QStringLiteral("PENDIENTE"), 1);
        venta(QStringLiteral("FV"), 3, QDate(2025, 3, 7), 999, 0, 0, 0, QStringLiteral("ANULADO"));
        venta(QStringLiteral("FV"), 4, QDate(2025, 3, 20), 580, 80, 0, 0);
        movimiento(true, 1, QStringLiteral("B1"), QDate(2025, 3, 10), QStringLiteral("J"), QStringLiteral("1"), {}, QStringLiteral("FV"),
                   QStringLiteral("1"), 500, QStringLiteral("Cobro FV 1"));
        movimiento(true, 2, QStringLiteral("B1"), QDate(2025, 3, 11), QStringLiteral("J"), QStringLiteral("1"), {}, QStringLiteral("FV"),
                   QStringLiteral("1"), 300, QStringLiteral("Cobro anulado"), QStringLiteral("ANULADO"));
        movimiento(true, 3, QStringLiteral("B1"), QDate(2025, 3, 25), QStringLiteral("J"), QStringLiteral("1"), {}, QStringLiteral("FV"),
                   QStringLiteral("4"), 200, QStringLiteral("Cobro FV 4"));
        // Purchases: an invoice with withholdings and a credit note (stored positive), an annulled
        // one, one in dollars of another supplier.
        compra(QStringLiteral("FC"), QStringLiteral("A-1"), QStringLiteral("P1"), QDate(2025, 3, 3), 1160, 160, 75, 1000, 2);
        compra(QStringLiteral("DC"), QStringLiteral("N-9"), QStringLiteral("P1"), QDate(2025, 3, 4), 100, 0, 0, 0, 0, 0,
               QStringLiteral("PENDIENTE"), QStringLiteral("A-1"));
        compra(QStringLiteral("FC"), QStringLiteral("A-2"), QStringLiteral("P1"), QDate(2025, 3, 8), 500, 0, 0, 0, 0, 0,
               QStringLiteral("ANULADO"));
        compra(QStringLiteral("FC"), QStringLiteral("B-1"), QStringLiteral("P2"), QDate(2025, 3, 9), 100, 0, 0, 0, 0, 36);
        movimiento(false, 10, QStringLiteral("B1"), QDate(2025, 3, 15), {}, {}, QStringLiteral("P1"), QStringLiteral("FC"),
                   QStringLiteral("A-1"), 600, QStringLiteral("Pago factura"));
        movimiento(false, 11, QStringLiteral("B1"), QDate(2025, 3, 16), {}, {}, QStringLiteral("P1"), QStringLiteral("FC"),
                   QStringLiteral("A-1"), 400, QStringLiteral("Pago anulado"), QStringLiteral("ANULADO"));
        movimiento(false, 12, QStringLiteral("B1"), QDate(2025, 3, 20), {}, {}, QStringLiteral("P2"), QStringLiteral("FC"),
                   QStringLiteral("B-1"), 1000, QStringLiteral("Abono"));
        // Advances: the client's held in the box and partly applied, a later one after the cut;
        // the supplier's given and partly applied to its invoice.
        movimiento(false, 20, QStringLiteral("C1"), QDate(2025, 3, 2), QStringLiteral("J"), QStringLiteral("1"), {}, {}, {}, 300,
                   QStringLiteral("Anticipo"));
        movimiento(true, 21, QStringLiteral("C1"), QDate(2025, 3, 12), QStringLiteral("J"), QStringLiteral("1"), {}, QStringLiteral("FV"),
                   QStringLiteral("4"), 120, QStringLiteral("Uso de anticipo"));
        movimiento(false, 24, QStringLiteral("C1"), QDate(2025, 4, 10), QStringLiteral("J"), QStringLiteral("1"), {}, {}, {}, 50,
                   QStringLiteral("Anticipo"));
        movimiento(true, 22, QStringLiteral("C1"), QDate(2025, 3, 1), {}, {}, QStringLiteral("P1"), {}, QStringLiteral("0"), 250,
                   QStringLiteral("Anticipo a proveedor"));
        movimiento(false, 23, QStringLiteral("C1"), QDate(2025, 3, 25), {}, {}, QStringLiteral("P1"), QStringLiteral("FC"),
                   QStringLiteral("A-1"), 100, QStringLiteral("Aplicación anticipo"));
    }
    void cleanupTestCase() { empresa_.reset(); }

    void estado_cuenta_de_proveedor() {
        OpcionesEstadoCuenta o{QString(), QStringLiteral("P1"), QDate(2025, 3, 4), kHasta};
        const EstadoCuenta e = estado_cuenta_proveedor(conexion(), o);
        QCOMPARE(e.anterior, 1020.0);  // 1160 - IVA 120 - ISLR 20
        QCOMPARE(e.cargos, 0.0);
        QCOMPARE(e.abonos, 800.0);  // the note, the payment and the advance applied; the annulled payment left out
        QCOMPARE(e.saldo, 220.0);
        QCOMPARE(e.movimientos.front().concepto, QStringLiteral("Nota de Crédito"));
        QCOMPARE(e.anticipos, 150.0);  // the advance given and not yet applied
        OpcionesEstadoCuenta oc{QStringLiteral("J"), QStringLiteral("1"), kDesde, kHasta};
        QCOMPARE(estado_cuenta_cliente(conexion(), oc).anticipos, 180.0);
        // The window, by name from the purchase reports menu.
        auto* f = qobject_cast<FrmEdoCtaCte*>(formulario(QStringLiteral("FrmEdoCtaProv")));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Estado de Cuenta Proveedores"));
        f->txtCodigo->setText(QStringLiteral("P1"));
        f->DTPDesde->setDate(kDesde);
        f->DTPHasta->setDate(kHasta);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->estado().cargos, 1160.0);
        QCOMPARE(f->estado().saldo, 220.0);
        delete f;
    }

    // The advances are the movements of every cash account, however their lines spell its code;
    // with no cash account there are none.
    void anticipos_de_cada_caja() {
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('C2', 'Caja Dos', -1)"));
        movimiento(false, 30, QStringLiteral("c2"), QDate(2025, 3, 6), QStringLiteral("J"), QStringLiteral("1"), {}, {}, {}, 40,
                   QStringLiteral("Anticipo"));
        movimiento(true, 31, QStringLiteral("c1"), QDate(2025, 3, 13), QStringLiteral("J"), QStringLiteral("1"), {}, QStringLiteral("FV"),
                   QStringLiteral("4"), 15, QStringLiteral("Uso de anticipo"));
        movimiento(false, 32, QStringLiteral("B1"), QDate(2025, 3, 6), QStringLiteral("J"), QStringLiteral("1"), {}, {}, {}, 70,
                   QStringLiteral("Pago por banco"));
        const auto c = saldos_anticipos(conexion(), true, kHasta);
        QCOMPARE(int(c.size()), 1);
        QCOMPARE(c[0].anticipos, 340.0);
        QCOMPARE(c[0].aplicado, 135.0);
        OpcionesEstadoCuenta o{QStringLiteral("J"), QStringLiteral("1"), kDesde, kHasta};
        QCOMPARE(estado_cuenta_cliente(conexion(), o).anticipos, 205.0);
        sql(QStringLiteral("UPDATE cuentas_bancarias SET caja = 0 WHERE codigo IN ('C1', 'C2')"));
        QVERIFY(saldos_anticipos(conexion(), true, kHasta).empty());
        QVERIFY(saldos_anticipos(conexion(), false, kHasta).empty());
        QCOMPARE(estado_cuenta_cliente(conexion(), o).anticipos, 0.0);
        sql(QStringLiteral("UPDATE cuentas_bancarias SET caja = 1 WHERE codigo = 'C1'"));
        sql(QStringLiteral("DELETE FROM cuentas_bancarias WHERE codigo = 'C2'"));
        for (const char* t : {"enc_cxc", "ren_cxc", "enc_cxp", "ren_cxp"})
            sql(QStringLiteral("DELETE FROM %1 WHERE id_mov IN (30, 31, 32)").arg(QLatin1String(t)));
        QCOMPARE(saldos_anticipos(conexion(), true, kHasta)[0].saldo(), 180.0);
    }

    void anticipos_por_parte() {
        const auto c = saldos_anticipos(conexion(), true, kHasta);
        QCOMPARE(int(c.size()), 1);
        QCOMPARE(c[0].clave, QStringLiteral("J 1"));
        QCOMPARE(c[0].nombre, QStringLiteral("Cliente Uno"));
        QCOMPARE(c[0].anticipos, 300.0);  // the April advance is after the cut
        QCOMPARE(c[0].aplicado, 120.0);
        QCOMPARE(c[0].saldo(), 180.0);
        QCOMPARE(saldos_anticipos(conexion(), true, QDate(2025, 4, 30), QStringLiteral("J1"))[0].saldo(), 230.0);
        const auto p = saldos_anticipos(conexion(), false, kHasta);
        QCOMPARE(int(p.size()), 1);
        QCOMPARE(p[0].clave, QStringLiteral("P1"));
        QCOMPARE(p[0].saldo(), 150.0);
        QVERIFY(saldos_anticipos(conexion(), false, kHasta, QStringLiteral("P2")).empty());
        // The window writes one row per party and the totals.
        auto* f = qobject_cast<FrmRepAnticipos*>(formulario(QStringLiteral("FrmRepAntP")));
        QVERIFY(f);
        f->DTPDesde->setDate(kHasta);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->hoja().texto(2, 7), QStringLiteral("Proveedor Uno"));
        QCOMPARE(f->hoja().numero(5, 8), 150.0);
        delete f;
    }

    void relacion_de_comprobantes() {
        const RelacionComprobantes r = relacion_comprobantes(conexion(), kDesde, kHasta);
        QCOMPARE(int(r.filas.size()), 10);  // the April advance is outside the period
        QCOMPARE(r.ingresos, 1070.0);
        QCOMPARE(r.egresos, 2000.0);
        const auto anulado = std::find_if(r.filas.begin(), r.filas.end(), [](const ComprobanteDinero& d) { return d.anulado; });
        QVERIFY(anulado != r.filas.end());
        QCOMPARE(anulado->monto, 0.0);
        QCOMPARE(r.filas.front().comprobante, QStringLiteral("C-22"));
        auto* f = qobject_cast<FrmRelComp*>(formulario(QStringLiteral("FrmRelComp")));
        QVERIFY(f);
        f->DTPDesde->setDate(kDesde);
        f->DTPHasta->setDate(kHasta);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->relacion().egresos, 2000.0);
        delete f;
    }

    void facturas_contra_cobros_y_pagos() {
        const FacturasContraPagos v = facturas_contra_pagos(conexion(), true, kDesde, kHasta);
        QCOMPARE(int(v.documentos.size()), 2);  // the note and the annulled invoice are not listed
        const DocumentoContraPagos& f1 = v.documentos[0];
        QCOMPARE(f1.documento, QStringLiteral("FV 1"));
        QCOMPARE(f1.retenciones, 140.0);
        QCOMPARE(f1.notas, 116.0);
        QCOMPARE(int(f1.pagos.size()), 1);
        QCOMPARE(f1.saldo(), 404.0);
        QCOMPARE(v.documentos[1].pagado, 320.0);  // a collection and the advance applied
        QCOMPARE(v.saldo, 664.0);
        const FacturasContraPagos c = facturas_contra_pagos(conexion(), false, kDesde, kHasta, {}, QStringLiteral("P1"));
        QCOMPARE(int(c.documentos.size()), 1);
        QCOMPARE(c.documentos[0].notas, 100.0);
        QCOMPARE(c.documentos[0].pagado, 700.0);
        QCOMPARE(c.documentos[0].saldo(), 220.0);
        auto* f = qobject_cast<FrmFacturasPagos*>(formulario(QStringLiteral("FrmFacXPag")));
        QVERIFY(f);
        f->DTPDesde->setDate(kDesde);
        f->DTPHasta->setDate(kHasta);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(int(f->resultado().documentos.size()), 2);
        QCOMPARE(f->resultado().documentos[1].total, 3600.0);  // in dollars at 36
        QCOMPARE(f->resultado().saldo, 2820.0);
        delete f;
    }

    void pagos_del_mes_por_proveedor() {
        const PagosDelMes p = pagos_del_mes(conexion(), kDesde, kHasta);
        QCOMPARE(p.total, 2000.0);
        QCOMPARE(int(p.proveedores.size()), 3);
        const PagosProveedor& uno = p.proveedores[2];
        QCOMPARE(uno.proveedor, QStringLiteral("Proveedor Uno"));
        QCOMPARE(int(uno.conceptos.size()), 2);
        QCOMPARE(uno.total, 700.0);
        auto* f = qobject_cast<FrmRepPagoMes*>(formulario(QStringLiteral("FrmRepPagoMes")));
        QVERIFY(f);
        f->DTPDesde->setDate(kDesde);
        f->DTPHasta->setDate(kHasta);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->pagos().total, 2000.0);
        delete f;
    }
};

MORVEL_TEST_DB(PruebaReportesDinero)
#include "prueba_reportes_dinero.moc"
