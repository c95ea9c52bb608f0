// The payables summary: the listing at a cut-off date (a document settled after the cut-off
// listed with its balance at that date, a withholding made after the cut-off added back, the
// section of payments of later documents), the period listing of pending documents, the report
// grouped by supplier with its general row, the projection over due-date ranges, and the
// window's switches and double click.
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/marco_reporte.h"
#include "reports/cxc_cxp/agenda_pagos.h"
#include "reports/cxc_cxp/frm_ag_pagos.h"
#include "reports/cxc_cxp/frm_orden_pago.h"
#include "reports/cxc_cxp/frm_rep_cxp.h"
#include "reports/cxc_cxp/orden_pago.h"
#include "reports/bancos/frm_rep_pprov.h"
#include "reports/bancos/pagos_proveedores.h"
#include "config/esquema_monedas.h"
#include "config/servicio_monedas.h"
#include "reports/registro_reportes.h"
#include "reports/cxc_cxp/resumen_cxp.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"
#include "tests/support/vistas_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <bit>
#include <optional>
#include <functional>
#include <tuple>
#include <vector>
#include <QApplication>
#include <QDateEdit>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QGroupBox>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kCorte(2025, 3, 31);

struct Compra {
    QString tipo, numero, prov, status;
    QDate declaracion, vence;
    double total, tiva = 0, porc_iva = 0;
    QDate fecha_iva = {};
    double dolar = 0;
    QString aplica = {};
};

void compra(const Compra& c) {
    sql(QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, fecha_emision, fecha_declaracion, fecha_vence, "
                       "subtotal, total, tiva, status, porc_ret_iva, fecha_iva, total_islr, porc_ret_islr, ret_stndo, fecha_islr2, dolar, "
                       "tipo_doca, numeroa) VALUES (?, ?, ?, 'J', ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?)"),
        {c.tipo, c.numero, c.prov, c.prov == QLatin1String("P1") ? QStringLiteral("111") : QStringLiteral("222"), c.declaracion,
         c.declaracion, c.vence, c.total, c.tiva, c.status, c.porc_iva, c.fecha_iva.isValid() ? QVariant(c.fecha_iva) : QVariant(),
         c.declaracion, c.dolar, c.aplica.isEmpty() ? c.tipo : QStringLiteral("FC"), c.aplica.isEmpty() ? c.numero : c.aplica});
}

void pago(int id, const QDate& dia, const QString& prov, const QString& numero, double monto) {
    sql(QStringLiteral("INSERT INTO enc_cxp (id_mov, codprov, banco, fecha, beneficiario, tipo_mov, nro_mov, status, concepto, anticipo) "
                       "VALUES (?, ?, 'B1', ?, 'Proveedor', 'CH', ?, 'ACTIVO', 'Pago', 0)"),
        {id, prov, dia, QString::number(id)});
    sql(QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, fecha, cc_mov, monto, descripcion) "
                       "VALUES (?, 'FC', ?, ?, ?, '', ?, 'Pago factura')"),
        {id, numero, prov, dia, monto});
}

// The tests of tied documents write 300 of them (MariaDB sorts that many out of the order it read
// them in): the i-th written is the k-th of the ties, an order that is neither theirs nor its
// reverse, with an amount of two decimals (as both back ends keep them) whose sums depend on the
// order they are added in.
int empate(int i) { return (i * 37) % 300; }
double monto_empate(int k) { return redondear(0.01 * ((k * 7919) % 1000) + (k % 3 ? 1e6 * (k % 7) : 0.07)); }
// The rounded amounts added in the order given (nothing paid, withheld or credited).
double suma_redondeada(const std::vector<std::pair<QString, double>>& v) {
    double s = 0;
    for (const auto& [clave, total] : v) s += redondear(total);
    return s;
}

// A currency of this run only (the server's currency schema is shared), with its values by date.
int dolar_de_prueba(Conexion& c, std::initializer_list<std::pair<QDate, double>> valores) {
    const QString codigo = QStringLiteral("R") + QUuid::createUuid().toString(QUuid::Id128).left(6);
    monedas::preparar_esquema_monedas(c);
    monedas::actualizarMoneda(c, 0, codigo, QStringLiteral("Dólar"), QStringLiteral("USD"));
    int id = 0;
    for (const monedas::Moneda& m : monedas::consultarMonedas(c, 0))
        if (m.codigo == codigo) id = m.id;
    for (const auto& [dia, valor] : valores) monedas::actualizarMMvalor(c, 0, id, dia, valor);
    return id;
}

FiltrosCxp filtros(bool pendientes) {
    FiltrosCxp f;
    f.hasta = kCorte;
    f.solo_pendientes = pendientes;
    f.simbolo = QStringLiteral("Bs.");
    f.hoy = QDate(2025, 4, 1);
    return f;
}

}  // namespace

class PruebaResumenCxp : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '111', 'Proveedor Uno'), "
                           "('P2', 'J', '222', 'Proveedor Dos')"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('B1', 'Banco Uno', 0)"));
        // A-1: pending, IVA withheld after the cut-off, partly paid, with a credit note.
        compra({QStringLiteral("FC"), QStringLiteral("A-1"), QStringLiteral("P1"), QStringLiteral("PENDIENTE"), QDate(2025, 3, 1),
                QDate(2025, 3, 20), 1160, 160, 75, QDate(2025, 4, 5)});
        // the note is saved pending, as every purchase: it is no document to pay
        compra({QStringLiteral("DC"), QStringLiteral("N-1"), QStringLiteral("P1"), QStringLiteral("PENDIENTE"), QDate(2025, 3, 2),
                QDate(2025, 3, 2), -100, 0, 0, {}, 0, QStringLiteral("A-1")});
        // an annulled note takes nothing off
        compra({QStringLiteral("DC"), QStringLiteral("N-2"), QStringLiteral("P1"), QStringLiteral("ANULADO"), QDate(2025, 3, 3),
                QDate(2025, 3, 3), -50, 0, 0, {}, 0, QStringLiteral("A-1")});
        pago(1, QDate(2025, 3, 15), QStringLiteral("P1"), QStringLiteral("A-1"), 600);
        // A-3: settled after the cut-off; A-4: settled before it; A-2: annulled.
        compra({QStringLiteral("FC"), QStringLiteral("A-3"), QStringLiteral("P1"), QStringLiteral("CANCELADO"), QDate(2025, 3, 5),
                QDate(2025, 4, 4), 500});
        pago(2, QDate(2025, 3, 10), QStringLiteral("P1"), QStringLiteral("A-3"), 200);
        pago(3, QDate(2025, 4, 10), QStringLiteral("P1"), QStringLiteral("A-3"), 300);
        compra({QStringLiteral("FC"), QStringLiteral("A-4"), QStringLiteral("P1"), QStringLiteral("CANCELADO"), QDate(2025, 3, 6),
                QDate(2025, 3, 6), 100});
        pago(4, QDate(2025, 3, 20), QStringLiteral("P1"), QStringLiteral("A-4"), 100);
        compra({QStringLiteral("FC"), QStringLiteral("A-2"), QStringLiteral("P1"), QStringLiteral("ANULADO"), QDate(2025, 3, 7),
                QDate(2025, 3, 7), 999});
        // B-9: declared after the cut-off, paid in part before it.
        compra({QStringLiteral("FC"), QStringLiteral("B-9"), QStringLiteral("P1"), QStringLiteral("PENDIENTE"), QDate(2025, 4, 2),
                QDate(2025, 5, 2), 80});
        pago(5, QDate(2025, 3, 30), QStringLiteral("P1"), QStringLiteral("B-9"), 50);
        // C-1: another supplier, kept in dollars.
        compra({QStringLiteral("FC"), QStringLiteral("C-1"), QStringLiteral("P2"), QStringLiteral("PENDIENTE"), QDate(2025, 3, 10),
                QDate(2025, 4, 15), 100, 0, 0, {}, 36});
    }
    void cleanupTestCase() { empresa_.reset(); }

    // The grouped reading gives each document the figures of the per-document lookups; a document
    // whose only payment has no date shows an empty "Ult. pago", not "-" (it has a payment).
    void cifras_agrupadas_iguales() {
        sql(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_doc, fi_cpr, fi_igtf, fi_monto, fi_porc, fi_adic) "
                           "VALUES ('FC', 'A-1', 'P1', 0, 250, 3, 7.5)"));
        compra({QStringLiteral("FC"), QStringLiteral("D-1"), QStringLiteral("P2"), QStringLiteral("PENDIENTE"), QDate(2025, 3, 12),
                QDate(2025, 3, 12), 40});
        pago(90, kCorte, QStringLiteral("P2"), QStringLiteral("D-1"), 15);
        sql(QStringLiteral("UPDATE enc_cxp SET fecha = NULL WHERE id_mov = 90"));
        int sin_fecha = 0;
        sql(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro_fc, imp_codprov, imp_porc, imp_stndo, imp_nro_comp, imp_fecha, imp_base) "
                           "VALUES ('FC', 'A-3', 'P1', 1, 0, '1', ?, 500), ('FC', 'A-3', 'P1', 1, 0, '2', ?, 500)"),
            {QDate(2025, 3, 20), QDate(2025, 4, 20)});
        FiltrosCxp f = filtros(false);
        for (const std::optional<QDate>& limite : {std::optional<QDate>(kCorte), std::optional<QDate>()}) {
            const CifrasComprasCxp todas(conexion(), QString(), kCorte, limite);
            // without the newest payment (the projection and the schedule) the amounts are the same
            const CifrasComprasCxp sin_ultimo(conexion(), QString(), kCorte, limite, false);
            for (const QString& prov : {QStringLiteral("P1"), QStringLiteral("P2")}) {
                for (const DocumentoResumenCxp& d : documentos_abiertos_cxp(conexion(), f, prov)) {
                    const CifrasCxp a = cifras_documento_cxp(d, kCorte, limite, true), b = todas.cifras(d, true);
                    QCOMPARE(b.pagado, a.pagado);
                    QCOMPARE(b.notas, a.notas);
                    QCOMPARE(b.municipal, a.municipal);
                    QCOMPARE(b.igtf, a.igtf);
                    QCOMPARE(b.pendientes, a.pendientes);
                    QCOMPARE(b.ultimo_pago, a.ultimo_pago);
                    if (d.numero == QLatin1String("D-1")) {
                        QCOMPARE(a.ultimo_pago, QString());
                        QCOMPARE(a.pagado, limite ? 0.0 : 15.0);
                        ++sin_fecha;
                    }
                    const CifrasCxp s = sin_ultimo.cifras(d, true);
                    QCOMPARE(s.pagado, a.pagado);
                    QCOMPARE(s.notas, a.notas);
                    QCOMPARE(s.municipal, a.municipal);
                    QCOMPARE(s.igtf, a.igtf);
                }
            }
        }
        QCOMPARE(sin_fecha, 2);
        sql(QStringLiteral("DELETE FROM factura_igtf"));
        sql(QStringLiteral("DELETE FROM imp_mun"));
        sql(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov = 90"));
        sql(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov = 90"));
        sql(QStringLiteral("DELETE FROM enccompra WHERE numero = 'D-1'"));
    }

    // The currency values of many documents read together are those read one by one: one stored
    // value replaces the currency's own, two leave it, another currency's value does not count,
    // the document named in other letter case is the same document.
    void monedas_agrupadas_iguales() {
        sql(QStringLiteral("INSERT INTO multimonedas (id, modulo, tipo_doc, nro_fc, codprov, mm_con, mm_fac, mm_valor) VALUES "
                           "('m1', 'Compras', 'FC', 'A-1', 'P1', 5, 'Divide', 40), ('m2', 'Compras', 'FC', 'A-3', 'P1', 5, 'Divide', 41), "
                           "('m3', 'Compras', 'FC', 'A-3', 'P1', 5, 'Divide', 42), ('m4', 'Compras', 'FC', 'C-1', 'P2', 7, 'Divide', 43), "
                           "('m5', 'Compras', 'fc', 'c-1', 'p2', 5, 'Multiplica', 44), ('m6', 'Ventas', 'FC', 'B-9', 'P1', 5, 'Divide', 45)"));
        MonedaReporte m;
        m.id = 5;
        m.tasa = 36;
        m.operacion = QStringLiteral("Divide");
        empresa().mm_activo = 1;
        const MonedasComprasCxp todas(conexion(), m);
        QStringList vistos;
        for (const QString& prov : {QStringLiteral("P1"), QStringLiteral("P2")})
            for (const DocumentoResumenCxp& d : documentos_abiertos_cxp(conexion(), filtros(false), prov)) {
                const MonedaReporte a = moneda_documento_compra(conexion(), m, d.tipo_doc, d.numero, d.codprov);
                const MonedaReporte b = todas.de(d.tipo_doc, d.numero, d.codprov);
                QCOMPARE(b.operacion, a.operacion);
                QCOMPARE(b.tasa, a.tasa);
                QCOMPARE(MonedasComprasCxp(conexion(), m, prov).de(d.tipo_doc, d.numero, d.codprov).tasa, a.tasa);
                vistos << d.numero + QLatin1Char('|') + b.operacion + QLatin1Char('|') + QString::number(b.tasa);
            }
        vistos.sort();
        QCOMPARE(vistos, (QStringList{"A-1|Divide|40", "A-3|Divide|36", "C-1|Multiplica|44"}));
        // with the company's multi-currency switch off no stored value counts
        empresa().mm_activo = 0;
        const MonedasComprasCxp apagadas(conexion(), m);
        for (const auto& [tipo, numero, prov] : {std::tuple{"FC", "A-1", "P1"}, std::tuple{"FC", "C-1", "P2"}}) {
            QCOMPARE(apagadas.de(tipo, numero, prov).tasa, 36.0);
            QCOMPARE(moneda_documento_compra(conexion(), m, tipo, numero, prov).tasa, 36.0);
        }
        sql(QStringLiteral("DELETE FROM multimonedas"));
    }

    void listado_al_corte() {
        FiltrosCxp f = filtros(false);
        f.codprov = QStringLiteral("P1");
        QCOMPARE(modo_resumen_cxp(f), ModoResumenCxp::Documentos);
        Hoja h;
        const TotalesResumenCxp t = generar_resumen_cxp(conexion(), h, f);
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN CXP AL31/03/2025"));
        // the supplier's code titles the headings, which then freeze nothing
        QCOMPARE(h.texto(1, 6), QStringLiteral("P1"));
        QVERIFY(h.estilo(1, 6).negrita);
        QCOMPARE(h.estilo(1, 6).tamano, 10);
        QCOMPARE(h.texto(1, 7), QStringLiteral("Factura"));
        QCOMPARE(h.filas_fijas(), 0);
        QCOMPARE(int(t.filas.size()), 2);
        QCOMPARE(h.texto(1, 8), QStringLiteral("FC A-1"));
        QCOMPARE(h.numero(6, 8), 1160.0);  // the IVA withheld after the cut-off is added back
        QCOMPARE(h.numero(7, 8), -100.0);
        QCOMPARE(h.numero(9, 8), 600.0);
        QCOMPARE(h.texto(10, 8), QStringLiteral("460,00"));
        QCOMPARE(h.texto(1, 9), QStringLiteral("FC A-3"));
        QCOMPARE(h.numero(9, 9), 200.0);  // paid up to the cut-off
        QCOMPARE(h.texto(10, 9), QStringLiteral("300,00"));
        QCOMPARE(h.texto(8, 9), QStringLiteral("10/04/2025"));  // its newest payment, after the cut-off
        QCOMPARE(t.saldo, 760.0);
        QCOMPARE(t.documentos, 1660.0);
        QCOMPARE(h.texto(4, 10), QStringLiteral("TOTAL GENERAL: Bs."));
        QCOMPARE(h.texto(10, 10), QStringLiteral("760,00"));
        // the payments up to the cut-off of documents declared after it
        QCOMPARE(h.texto(1, 11), QStringLiteral("Pago Documentos Posteriores a 31/03/2025"));
        QCOMPARE(h.texto(1, 13), QStringLiteral("FC B-9"));
        QCOMPARE(h.numero(10, 13), 50.0);
        QCOMPARE(h.numero(10, 14), 50.0);
        // every supplier: no title, the headings on row 6 frozen with the heading above them
        f.codprov.clear();
        Hoja todos;
        generar_resumen_cxp(conexion(), todos, f);
        QCOMPARE(todos.texto(1, 6), QStringLiteral("Factura"));
        QCOMPARE(todos.filas_fijas(), 6);
        QCOMPARE(todos.texto(1, 7), QStringLiteral("FC A-1"));
    }

    // The balance column and the totals row are the company's amount mask as text, with its
    // decimals; a total of nothing is the mask's zero, never an empty cell.
    void montos_en_la_mascara_de_la_empresa() {
        const QString antes = empresa().formato_numero;
        const struct {
            const char* mascara;
            const char* saldo;
            const char* notas;
            const char* cero;
        } casos[] = {{"###,###.00", "460,00", "-100,00", ",00"}, {"###,###.000", "460,000", "-100,000", ",000"}};
        for (const auto& k : casos) {
            empresa().formato_numero = QString::fromLatin1(k.mascara);
            FiltrosCxp f = filtros(false);
            f.codprov = QStringLiteral("P1");
            Hoja h;
            generar_resumen_cxp(conexion(), h, f);
            QVERIFY(h.tipo(10, 8) == TipoCelda::Texto);
            QCOMPARE(h.texto(10, 8), QString::fromLatin1(k.saldo));
            QVERIFY(h.estilo(10, 8).alineacion_h == AlineacionH::Derecha);
            QVERIFY(h.tipo(6, 8) == TipoCelda::Numero);  // Total and Pagos stay numbers
            QCOMPARE(h.texto(7, 10), QString::fromLatin1(k.notas));
            QVERIFY(h.tipo(7, 10) == TipoCelda::Texto);
            f.codprov = QStringLiteral("P2");  // nothing paid, no notes
            Hoja g;
            generar_resumen_cxp(conexion(), g, f);
            QCOMPARE(g.texto(4, 9), QStringLiteral("TOTAL GENERAL: Bs."));
            QCOMPARE(g.texto(7, 9), QString::fromLatin1(k.cero));
            QCOMPARE(g.texto(9, 9), QString::fromLatin1(k.cero));
        }
        empresa().formato_numero = antes;
    }

    // The section of payments after the cut-off: rows in size 8; in a report currency a payment
    // with one value stored for it is converted at that value, the totals row at the rate of the day.
    void seccion_de_pagos_en_moneda() {
        sql(QStringLiteral("INSERT INTO multimonedas (id, modulo, id_mov, mm_con, mm_fac, mm_valor) VALUES ('e1', 'Egresos', 5, 5, 'Divide', 25)"));
        FiltrosCxp f = filtros(false);
        f.codprov = QStringLiteral("P1");
        f.moneda.id = 5;
        f.moneda.tasa = 10;
        f.moneda.operacion = QStringLiteral("Divide");
        f.simbolo = QStringLiteral("$");
        empresa().mm_activo = 1;
        Hoja h;
        generar_resumen_cxp(conexion(), h, f);
        QCOMPARE(h.texto(1, 13), QStringLiteral("FC B-9"));
        QCOMPARE(h.estilo(1, 13).tamano, 8);
        QVERIFY(!h.estilo(1, 13).negrita);
        QCOMPARE(h.numero(10, 13), 2.0);  // 50 at the stored 25
        QCOMPARE(h.texto(9, 14), QStringLiteral("Totales $"));
        QCOMPARE(h.numero(10, 14), 5.0);  // 50 at the rate of the day, 10
        QCOMPARE(h.estilo(10, 14).tamano, 8);
        // with the multi-currency switch off the stored value counts for nothing
        empresa().mm_activo = 0;
        Hoja apagada;
        generar_resumen_cxp(conexion(), apagada, f);
        QCOMPARE(apagada.numero(10, 13), 5.0);
        sql(QStringLiteral("DELETE FROM multimonedas"));
    }

    void periodo_pendientes() {
        FiltrosCxp f = filtros(true);
        f.codprov = QStringLiteral("P1");
        QCOMPARE(modo_resumen_cxp(f), ModoResumenCxp::Periodo);
        Hoja h;
        const TotalesResumenCxp t = generar_resumen_cxp(conexion(), h, f);
        // cancelled documents are left out; an annulled one of the period is listed like any other
        QCOMPARE(int(t.filas.size()), 2);
        QCOMPARE(h.texto(1, 8), QStringLiteral("FC A-1"));
        QCOMPARE(h.numero(6, 8), 1040.0);
        QCOMPARE(h.texto(10, 8), QStringLiteral("340,00"));
        QCOMPARE(h.texto(1, 9), QStringLiteral("FC A-2"));
        QCOMPARE(h.numero(6, 9), 999.0);
        QCOMPARE(h.texto(4, 10), QStringLiteral("TOTAL GENERAL: Bs."));
        QCOMPARE(h.filas(), 10);  // no payment section with pending only
    }

    // An amount that is Null stops either listing at its document: the rows before it stay, with
    // no totals row, no lock and no audit row.
    void listado_detenido_por_monto_nulo() {
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P5', 'J', '555', 'Proveedor Cinco')"));
        for (const auto& [numero, dia] : {std::pair{"Q-1", 1}, std::pair{"Q-2", 2}})
            compra({QStringLiteral("FC"), QString::fromLatin1(numero), QStringLiteral("P5"), QStringLiteral("PENDIENTE"),
                    QDate(2025, 3, dia), QDate(2025, 3, dia), 100});
        sql(QStringLiteral("UPDATE enccompra SET porc_ret_iva = NULL WHERE numero = 'Q-2'"));
        for (const bool pendientes : {false, true}) {
            FiltrosCxp f = filtros(pendientes);
            f.codprov = QStringLiteral("P5");
            Hoja h;
            QVERIFY_THROWS_EXCEPTION(ErrorBD, generar_resumen_cxp(conexion(), h, f));
            QCOMPARE(h.texto(1, 8), QStringLiteral("FC Q-1"));
            QCOMPARE(h.filas(), 8);
        }
        auto* f = qobject_cast<FrmRepCxP*>(formulario(QStringLiteral("FrmRepCxP")));
        QVERIFY(f);
        f->chkpagos->setChecked(false);
        f->txtCodigo->setText(QStringLiteral("P5"));
        f->DTPHasta->setDate(kCorte);
        guion().esperar_mensaje(QStringLiteral("Uso no válido de Null"));
        QCOMPARE(f->construir(), ResultadoReporte::Fallido);
        guion().verificar();
        QCOMPARE(f->hoja().texto(1, 8), QStringLiteral("FC Q-1"));
        QVERIFY(!f->hoja().bloqueada(1, 8));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"), {QStringLiteral("Seleccionó Resumen Cxp%")}),
                 0.0);
        delete f;
        sql(QStringLiteral("DELETE FROM enccompra WHERE codprov = 'P5'"));
        sql(QStringLiteral("DELETE FROM proveedor WHERE codprov = 'P5'"));
    }

    // The schedule and the payments report write their entry row as they load.
    void entrada_auditada() {
        for (const char* nombre : {"FrmAgPagos", "FrmRepPProv"}) {
            sql(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_accion LIKE 'Entró %'"));
            QWidget* f = formulario(QString::fromLatin1(nombre));
            QVERIFY(f);
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                            {QStringLiteral("Entró ") + f->windowTitle()}),
                     1.0);
            delete f;
        }
    }

    void agrupado_por_proveedor() {
        FiltrosCxp f = filtros(false);
        f.agrupado = true;
        Hoja h;
        const TotalesResumenCxp t = generar_resumen_cxp(conexion(), h, f);
        QCOMPARE(h.texto(1, 6), QStringLiteral("J 222 Proveedor Dos"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("FC C-1"));
        QCOMPARE(h.numero(6, 8), 3600.0);  // in dollars at 36
        QCOMPARE(h.texto(5, 8), QStringLiteral("-14"));  // due in 14 days
        QCOMPARE(t.saldo, 4360.0);
        QCOMPARE(t.documentos, 5260.0);
        const int ultima = h.filas();
        QCOMPARE(h.texto(4, ultima), QStringLiteral("TOTAL GENERAL: Bs."));
        QCOMPARE(h.texto(10, ultima), QStringLiteral("4.360,00"));
        QCOMPARE(h.texto(6, ultima), QStringLiteral("5.260,00"));  // every supplier, not the last one's figures
        QCOMPARE(h.texto(10, ultima - 1), QStringLiteral("760,00"));  // "Total Proveedor" of the last supplier
    }

    // Suppliers of the same name come by code; a supplier whose only document paid after the
    // cut-off is annulled is not listed, one with a cancelled document paid after it is.
    void agrupado_orden_y_proveedores_listados() {
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P5', 'J', '555', 'Proveedor Igual'), "
                           "('P4', 'J', '444', 'Proveedor Igual'), ('P6', 'J', '666', 'Proveedor Anulado'), "
                           "('P7', 'J', '777', 'Proveedor Cancelado')"));
        compra({QStringLiteral("FC"), QStringLiteral("E-5"), QStringLiteral("P5"), QStringLiteral("PENDIENTE"), QDate(2025, 3, 1),
                QDate(2025, 3, 1), 50});
        compra({QStringLiteral("FC"), QStringLiteral("E-4"), QStringLiteral("P4"), QStringLiteral("PENDIENTE"), QDate(2025, 3, 2),
                QDate(2025, 3, 2), 40});
        compra({QStringLiteral("FC"), QStringLiteral("E-6"), QStringLiteral("P6"), QStringLiteral("ANULADO"), QDate(2025, 3, 3),
                QDate(2025, 3, 3), 60});
        pago(20, QDate(2025, 4, 20), QStringLiteral("P6"), QStringLiteral("E-6"), 60);
        compra({QStringLiteral("FC"), QStringLiteral("E-7"), QStringLiteral("P7"), QStringLiteral("CANCELADO"), QDate(2025, 3, 4),
                QDate(2025, 3, 4), 70});
        pago(21, QDate(2025, 4, 21), QStringLiteral("P7"), QStringLiteral("E-7"), 70);
        FiltrosCxp f = filtros(false);
        f.agrupado = true;
        Hoja h;
        generar_resumen_cxp(conexion(), h, f);
        QStringList titulos;
        for (int r = 6; r <= h.filas(); ++r)
            if (h.texto(1, r).startsWith(QLatin1String("J "))) titulos << h.texto(1, r);
        QCOMPARE(titulos, (QStringList{QStringLiteral("J 777 Proveedor Cancelado"), QStringLiteral("J 222 Proveedor Dos"),
                                       QStringLiteral("J 444 Proveedor Igual"), QStringLiteral("J 555 Proveedor Igual"),
                                       QStringLiteral("J 111 Proveedor Uno")}));
        sql(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov IN (20, 21)"));
        sql(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov IN (20, 21)"));
        sql(QStringLiteral("DELETE FROM enccompra WHERE numero IN ('E-4', 'E-5', 'E-6', 'E-7')"));
        sql(QStringLiteral("DELETE FROM proveedor WHERE codprov IN ('P4', 'P5', 'P6', 'P7')"));
    }

    // A pending document also paid after the cut-off is open for both reasons: it is listed
    // once, with the same figures.
    void pendiente_pagado_despues_del_corte() {
        pago(9, QDate(2025, 4, 20), QStringLiteral("P1"), QStringLiteral("A-1"), 10);
        FiltrosCxp f = filtros(false);
        f.agrupado = true;
        Hoja h;
        const TotalesResumenCxp t = generar_resumen_cxp(conexion(), h, f);
        int veces = 0;
        for (int r = 1; r <= h.filas(); ++r) veces += h.texto(1, r) == QStringLiteral("FC A-1") ? 1 : 0;
        QCOMPARE(veces, 1);
        QCOMPARE(t.saldo, 4360.0);
        QCOMPARE(t.documentos, 5260.0);
        FiltrosCxp p = filtros(false);
        const auto docs = documentos_abiertos_cxp(conexion(), p, QStringLiteral("P1"));
        QCOMPARE(int(std::count_if(docs.begin(), docs.end(), [](const DocumentoResumenCxp& d) { return d.numero == QStringLiteral("A-1"); })), 1);
        p.codprov = QStringLiteral("P1");
        QCOMPARE(int(generar_resumen_cxp(conexion(), h, p).filas.size()), 2);
        sql(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov = 9"));
        sql(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov = 9"));
    }

    void proyeccion_por_vencimiento() {
        struct Caso {
            int dias, rango;
        };
        for (const Caso& c : {Caso{-3, 0}, {0, 0}, {1, 1}, {7, 1}, {8, 2}, {15, 2}, {16, 3}, {30, 3}, {31, 4}, {45, 4}, {46, 5},
                              {60, 5}, {61, 6}})
            QCOMPARE(rango_vencimiento(c.dias), c.rango);
        FiltrosCxp f = filtros(true);
        f.proyeccion = true;
        Hoja h;
        generar_resumen_cxp(conexion(), h, f);
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN CXP AL 31/03/2025"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("Rif"));
        QCOMPARE(h.texto(2, 6), QStringLiteral("Razón Social"));
        QCOMPARE(h.texto(10, 6), QStringLiteral("Total Bs."));
        QCOMPARE(h.texto(1, 7), QStringLiteral("J 111"));
        QCOMPARE(h.numero(3, 7), 30.0);   // B-9, not due yet
        QCOMPARE(h.numero(5, 7), 340.0);  // A-1, 11 days overdue
        QCOMPARE(h.numero(10, 7), 370.0);
        QCOMPARE(h.texto(1, 8), QStringLiteral("J 222"));
        QCOMPARE(h.numero(3, 8), 3600.0);
        QCOMPARE(h.texto(2, 9), QStringLiteral("Totales Bs."));
        QCOMPARE(h.numero(10, 9), 3970.0);
        // A credit note declared after the cut-off counts with pending only (every payment and
        // note, whatever its date), and not when the figures are taken at the cut-off.
        compra({QStringLiteral("DC"), QStringLiteral("N-3"), QStringLiteral("P1"), QStringLiteral("PENDIENTE"), QDate(2025, 4, 3),
                QDate(2025, 4, 3), -40, 0, 0, {}, 0, QStringLiteral("A-1")});
        struct Quitar {
            ~Quitar() { sql(QStringLiteral("DELETE FROM enccompra WHERE tipo_doc = 'DC' AND numero = 'N-3'")); }
        } quitar;
        for (const auto& [pendientes, a1] : {std::pair{true, 300.0}, std::pair{false, 340.0}}) {
            f.solo_pendientes = pendientes;
            Hoja n;
            generar_resumen_cxp(conexion(), n, f);
            QCOMPARE(n.texto(1, 7), QStringLiteral("J 111"));
            QCOMPARE(n.numero(5, 7), a1);
        }
    }

    // Documents of one supplier tied on due and declaration date are added to their range in one
    // fixed order (the order they were written on SQLite, by type and number on MariaDB), so the
    // range's figure, whose sum depends on the order, is the same in every run: the projection
    // and the payment schedule.
    void proyeccion_empates_en_orden_fijo() {
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P4', 'J', '444', 'Proveedor Cuatro')"));
        std::vector<std::pair<QString, double>> escritas;
        for (int i = 0; i < 300; ++i) {
            const int k = empate(i);
            const QString numero = QStringLiteral("T-%1").arg(k, 3, 10, QLatin1Char('0'));
            const double total = monto_empate(k);
            compra({QStringLiteral("FC"), numero, QStringLiteral("P4"), QStringLiteral("PENDIENTE"), QDate(2025, 3, 10), QDate(2025, 3, 12),
                    total});
            escritas.push_back({numero, total});
        }
        sql(QStringLiteral("UPDATE enccompra SET codcli = '444' WHERE codprov = 'P4'"));
        std::vector<std::pair<QString, double>> por_numero = escritas;
        std::sort(por_numero.begin(), por_numero.end());
        const auto suma = suma_redondeada;
        const double esperada = conexion().es_sqlite() ? suma(escritas) : suma(por_numero);
        QVERIFY(std::bit_cast<quint64>(suma(escritas)) != std::bit_cast<quint64>(suma(por_numero)));
        FiltrosCxp f = filtros(true);
        f.proyeccion = true;
        f.codprov = QStringLiteral("P4");
        for (int vez = 0; vez < 3; ++vez) {
            Hoja h;
            generar_resumen_cxp(conexion(), h, f);
            QCOMPARE(h.texto(1, 7), QStringLiteral("J 444"));
            QCOMPARE(std::bit_cast<quint64>(h.numero(6, 7)), std::bit_cast<quint64>(esperada));  // 19 days overdue
        }
        // the payment schedule adds them as they come too
        const auto suma_agenda = [](const std::vector<std::pair<QString, double>>& v) {
            double s = 0;
            for (const auto& [numero, total] : v) s += total - (0.0 + 0.0) + 0.0;
            return s;
        };
        QVERIFY(std::bit_cast<quint64>(suma_agenda(escritas)) != std::bit_cast<quint64>(suma_agenda(por_numero)));
        OpcionesAgendaPagos o;
        o.codprov = QStringLiteral("P4");
        o.desde = kCorte;
        o.vencidas = true;
        o.hoy = kCorte;
        for (int vez = 0; vez < 3; ++vez) {
            Hoja h;
            generar_agenda_pagos(conexion(), h, o);
            QCOMPARE(h.texto(1, 8), QStringLiteral("J 444"));
            QCOMPARE(std::bit_cast<quint64>(h.numero(6, 8)),
                     std::bit_cast<quint64>(conexion().es_sqlite() ? suma_agenda(escritas) : suma_agenda(por_numero)));
        }
        sql(QStringLiteral("DELETE FROM enccompra WHERE codprov = 'P4'"));
        sql(QStringLiteral("DELETE FROM proveedor WHERE codprov = 'P4'"));
    }

    // Documents of several suppliers with the same declaration date, type and number: the listing at
    // a cut-off and the period listing add them in a fixed order (on SQLite the order of its plan,
    // on MariaDB by supplier), so their totals, whose sums depend on the order, are the same in
    // every run.
    void listados_empates_en_orden_fijo() {
        const QDate dia(2024, 6, 15);
        std::vector<std::pair<QString, double>> escritas;
        for (int i = 0; i < 300; ++i) {
            const int k = empate(i);
            const QString prov = QStringLiteral("Q%1").arg(k, 3, 10, QLatin1Char('0'));
            sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES (?, 'J', ?, ?)"),
                {prov, QString::number(5000 + k), QStringLiteral("Empate %1").arg(k)});
            const double total = monto_empate(k);
            compra({QStringLiteral("FC"), QStringLiteral("Q-1"), prov, QStringLiteral("PENDIENTE"), dia, dia.addDays(2), total});
            escritas.push_back({prov, total});
        }
        std::vector<std::pair<QString, double>> por_proveedor = escritas;
        std::sort(por_proveedor.begin(), por_proveedor.end());
        const auto suma = suma_redondeada;
        QVERIFY(std::bit_cast<quint64>(suma(escritas)) != std::bit_cast<quint64>(suma(por_proveedor)));
        FiltrosCxp corte = filtros(false);
        corte.hasta = dia;
        FiltrosCxp periodo = filtros(true);
        periodo.desde = dia;
        periodo.hasta = dia;
        for (const FiltrosCxp& f : {corte, periodo}) {
            // SQLite's plan reads them by supplier here too, in every run
            std::optional<quint64> primera;
            for (int vez = 0; vez < 3; ++vez) {
                Hoja h;
                const TotalesResumenCxp t = generar_resumen_cxp(conexion(), h, f);
                const quint64 bits = std::bit_cast<quint64>(t.documentos);
                if (!conexion().es_sqlite()) QCOMPARE(bits, std::bit_cast<quint64>(suma(por_proveedor)));
                if (primera) QCOMPARE(bits, *primera);
                QCOMPARE(std::bit_cast<quint64>(t.saldo), bits);
                primera = bits;
            }
        }
        sql(QStringLiteral("DELETE FROM enccompra WHERE numero = 'Q-1'"));
        sql(QStringLiteral("DELETE FROM proveedor WHERE codprov LIKE 'Q%'"));
    }

    void agenda_de_pagos() {
        OpcionesAgendaPagos o;
        o.desde = kCorte;
        o.vencidas = true;
        o.hoy = kCorte;
        Hoja h;
        QCOMPARE(generar_agenda_pagos(conexion(), h, o), 4070.0);
        QCOMPARE(h.texto(1, 6), QStringLiteral("Vencidas"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("J 111"));
        QCOMPARE(h.numero(5, 8), 440.0);  // A-1, 11 days overdue, net of withholding and payment (its credit note not taken off)
        QCOMPARE(h.texto(11, 8), QStringLiteral("P1"));
        QCOMPARE(h.numero(10, 9), 440.0);
        QVERIFY(h.texto(1, 10).isEmpty());
        QCOMPARE(h.texto(1, 11), QStringLiteral("Próximas a Vencer"));
        QCOMPARE(h.numero(7, 13), 30.0);    // B-9, due in 32 days
        QCOMPARE(h.numero(5, 14), 3600.0);  // C-1, due in 15 days
        QCOMPARE(h.numero(10, 15), 3630.0);
        // each section: its titles, the hidden code column, a totals row that adds from its
        // titles row down
        for (const auto& [titulos, totales] : {std::pair{7, 9}, std::pair{12, 15}}) {
            QCOMPARE(h.texto(3, titulos), QStringLiteral("Período"));
            QCOMPARE(h.texto(10, titulos), QStringLiteral("Total "));
            QCOMPARE(h.texto(2, totales), QStringLiteral("Totales"));
            QCOMPARE(h.formula(3, totales), QStringLiteral("=SUM(C%1:C%2)").arg(titulos).arg(totales - 1));
            QCOMPARE(h.formula(10, totales), QStringLiteral("=SUM(J%1:J%2)").arg(titulos).arg(totales - 1));
        }
        QCOMPARE(h.ancho_columna(11), 0.0);
        QCOMPARE(h.filas(), 15);
        // without the overdue section the one coming due starts the sheet
        o.vencidas = false;
        Hoja sola;
        traspaso().documento_proveedor.clear();
        QCOMPARE(generar_agenda_pagos(conexion(), sola, o), 3630.0);
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("P2"));  // the supplier of the last document read
        QCOMPARE(sola.texto(1, 6), QStringLiteral("Próximas a Vencer"));
        QCOMPARE(sola.texto(1, 8), QStringLiteral("J 111"));
        QCOMPARE(sola.texto(11, 8), QStringLiteral("P1"));
        QCOMPARE(sola.texto(11, 9), QStringLiteral("P2"));  // each row the code of its own supplier
        QCOMPARE(sola.formula(10, 10), QStringLiteral("=SUM(J7:J9)"));
        QCOMPARE(sola.numero(10, 10), 3630.0);
        QCOMPARE(sola.filas(), 10);
        o.vencidas = true;
        // With only the end date the overdue documents (A-1 and C-1, before 30/04) are listed again
        // as coming due, a section then without a lower bound.
        o.desde.reset();
        o.hasta = QDate(2025, 4, 30);
        QCOMPARE(generar_agenda_pagos(conexion(), h, o), 2 * (440.0 + 3600.0));
        QCOMPARE(h.texto(1, 12), QStringLiteral("Próximas a Vencer"));
        QCOMPARE(h.numero(7, 14), 440.0);  // A-1 again, 41 days back from "Hasta"
        // the window: no date at all is refused; a supplier row opens the payables form
        auto* f = qobject_cast<FrmAgPagos*>(formulario(QStringLiteral("FrmAgPagos")));
        QVERIFY(f);
        f->DTPDesde->setDate(kCorte);
        f->chkVencidas->setChecked(false);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->total(), 3630.0);
        guion().esperar_mensaje(QStringLiteral("FrmCXP"));
        f->abrir_celda(1, 8);
        guion().verificar();
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("P1"));
        delete f;
    }

    // The schedule reads what is paid and nothing else (no municipal tax, IGTF or credit note),
    // inside the section that lists a document: a failure there is said once the waiting label
    // and the hourglass are put away, over the section started afresh, and the next section is
    // built all the same.
    void agenda_con_pagos_ilegibles() {
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P7', 'J', '777', 'Proveedor Siete')"));
        compra({QStringLiteral("FC"), QStringLiteral("S-1"), QStringLiteral("P7"), QStringLiteral("PENDIENTE"), QDate(2025, 3, 1),
                QDate(2025, 3, 1), 100});
        auto* f = qobject_cast<FrmAgPagos*>(formulario(QStringLiteral("FrmAgPagos")));
        QVERIFY(f);
        f->DTPDesde->setDate(kCorte);
        f->chkVencidas->setChecked(true);
        f->txtCodigo->setText(QStringLiteral("P7"));
        for (const char* tabla : {"imp_mun", "factura_igtf"}) sql(QStringLiteral("ALTER TABLE %1 RENAME TO %1_fuera").arg(QLatin1String(tabla)));
        const ResultadoReporte sin_otras = f->construir();
        for (const char* tabla : {"imp_mun", "factura_igtf"}) sql(QStringLiteral("ALTER TABLE %1_fuera RENAME TO %1").arg(QLatin1String(tabla)));
        QCOMPARE(sin_otras, ResultadoReporte::Hecho);
        QCOMPARE(f->total(), 100.0);
        QCOMPARE(f->hoja().texto(1, 8), QStringLiteral("J 222"));  // (the RIF its document keeps)
        sql(QStringLiteral("ALTER TABLE ren_cxp RENAME TO ren_cxp_fuera"));
        bool esperando = true;
        guion().esperar_mensaje().al_mostrarse([&] {
            esperando = !f->lblProcesar->isHidden() || QApplication::overrideCursor() != nullptr;
        });
        const ResultadoReporte r = f->construir();
        sql(QStringLiteral("ALTER TABLE ren_cxp_fuera RENAME TO ren_cxp"));
        guion().verificar();
        QVERIFY(!esperando);
        QCOMPARE(r, ResultadoReporte::Hecho);
        // the overdue section stops at its headings; the one coming due (no document) follows
        QCOMPARE(f->hoja().texto(1, 6), QStringLiteral("Vencidas"));
        QVERIFY(f->hoja().texto(1, 8).isEmpty());
        QCOMPARE(f->hoja().texto(1, 9), QStringLiteral("Próximas a Vencer"));
        QCOMPARE(f->hoja().texto(2, 11), QStringLiteral("Totales"));
        QCOMPARE(f->hoja().filas(), 11);
        QVERIFY(f->lblProcesar->isHidden());
        delete f;
        sql(QStringLiteral("DELETE FROM enccompra WHERE codprov = 'P7'"));
        sql(QStringLiteral("DELETE FROM proveedor WHERE codprov = 'P7'"));
    }

    void pagos_a_proveedores() {
        Conexion& c = conexion();
        const int id = dolar_de_prueba(c, {{QDate(2025, 3, 1), 36}, {QDate(2025, 3, 15), 40}});
        OpcionesPagosProveedores o;
        o.codprov = QStringLiteral("P1");
        o.desde = QDate(2025, 3, 1);
        o.hasta = kCorte;
        o.moneda = id;
        o.simbolo = QStringLiteral("USD");
        Hoja h;
        auto p = generar_pagos_proveedores(c, h, o);
        QCOMPARE(int(p.size()), 1);
        QCOMPARE(p[0].movimientos, 4);
        QCOMPARE(p[0].total, -950.0);
        QCOMPARE(p[0].total_moneda, -(200.0 / 36 + 600.0 / 40 + 100.0 / 40 + 50.0 / 40));
        QCOMPARE(h.texto(1, 6), QStringLiteral("P1 Proveedor Uno"));
        QCOMPARE(h.texto(5, 7), QStringLiteral("Total USD"));
        QCOMPARE(h.numero(6, 8), 36.0);  // the first payment, 10/03, at the value of that day
        QCOMPARE(h.alto_fila(8), h.alto_necesario_fila(8) + 4);  // the concept's row: its text and 4 more
        // the supplier's totals row: its label and both totals bold, in the sheet's own type
        int total = 0;
        for (int r = 8; r <= h.filas() && !total; ++r)
            if (h.texto(3, r) == QLatin1String("Total Proveedor:")) total = r;
        QVERIFY(total > 8);
        for (int col : {3, 4, 5}) {
            const EstiloCelda& e = h.estilo(col, total);
            QVERIFY(e.negrita);
            QCOMPARE(e.tamano, 10.0);
            QCOMPARE(e.alineacion_v, AlineacionV::Abajo);
        }
        QCOMPARE(h.numero(4, total), -950.0);
        // a currency without any value, or with a value of zero, stops the run
        // with the error's own words
        for (const auto& [valor, error] : {std::pair{-1.0, QStringLiteral("Uso no válido de Null")},
                                           std::pair{0.0, QStringLiteral("División por cero")}}) {
            OpcionesPagosProveedores sin = o;
            sin.moneda = valor < 0 ? dolar_de_prueba(c, {}) : dolar_de_prueba(c, {{QDate(2025, 3, 1), 0}});
            Hoja s;
            QString visto;
            try {
                generar_pagos_proveedores(c, s, sin);
            } catch (const std::exception& e) {
                visto = QString::fromStdString(e.what());
            }
            QCOMPARE(visto, error);
        }
        // With the purchases: the annulled one counts nothing, the credit note lowers them.
        o.compras = true;
        p = generar_pagos_proveedores(c, h, o);
        QCOMPARE(p[0].movimientos, 8);
        QCOMPARE(p[0].total, 710.0);
        // the window asks for the currency first
        auto* f = qobject_cast<FrmRepPProv*>(formulario(QStringLiteral("FrmRepPProv")));
        QVERIFY(f);
        f->cmbMoneda->setCurrentIndex(0);
        estado_monedas().mm_moneda_id = 7;
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar un tipo de moneda"));
        f->construir();
        guion().verificar();
        // the heading is written before the check, and the refused sheet stays open
        QCOMPARE(f->hoja().texto(2, 4), QStringLiteral("Pagos a proveedores"));
        QCOMPARE(f->hoja().filas(), 5);
        QVERIFY(!f->hoja().bloqueada(1, 5));
        QCOMPARE(estado_monedas().mm_moneda_id, 0);
        QCOMPARE(estado_monedas().mm_moneda_simbolo, empresa().empresa_id_mon);
        // a chosen currency is left in the shared values after the run
        // (the currency of this run offered in the box, without touching the server's shared list)
        const QList<MonedaEnUso> antes = estado_monedas().mm_monedas;
        MonedaEnUso usd;
        usd.mm_con = id;
        usd.mon_des = QStringLiteral("Dólar");
        usd.mm_fac = QStringLiteral("Divide");
        usd.sim_mm = QStringLiteral("USD");
        usd.valor = 40;
        estado_monedas().mm_monedas = {usd};
        f->cmbMoneda->clear();
        f->cmbMoneda->addItems({QStringLiteral("(Selecccione Moneda)"), QStringLiteral("Dólar(USD)")});
        f->cmbMoneda->setCurrentIndex(1);
        f->txtCodigo->setText(QStringLiteral("P1"));
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->DTPHasta->setDate(kCorte);
        // a window of the workspace opened narrower than the built sheet keeps its size: the
        // sheet scrolls
        QMdiArea area;
        area.resize(1600, 900);
        QMdiSubWindow* sub = area.addSubWindow(f);
        area.show();
        sub->show();
        sub->resize(300, 400);
        QCoreApplication::processEvents();
        const QSize tam = sub->size();
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        estado_monedas().mm_monedas = antes;
        QCOMPARE(estado_monedas().mm_moneda_id, id);
        QCOMPARE(estado_monedas().mm_operacion, QStringLiteral("Divide"));
        QCOMPARE(estado_monedas().mm_moneda_simbolo, QStringLiteral("USD"));
        QCOMPARE(f->hoja().texto(5, 7), QStringLiteral("Total USD"));
        QVERIFY(f->hoja().bloqueada(1, 5));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(f->fpReporte->sizeHint().width() > f->fpReporte->width());
        QCOMPARE(sub->size(), tam);
    }

    // The summary leaves its report currency for the forms that follow: the chosen currency's
    // rate and operation word, and the symbol, which the documents' currency box overrides.
    void moneda_del_resumen() {
        const QList<MonedaEnUso> antes = estado_monedas().mm_monedas;
        MonedaEnUso usd;
        usd.mm_con = 9;
        usd.mon_des = QStringLiteral("Dólar");
        usd.mm_fac = QStringLiteral("Multiplica");
        usd.sim_mm = QStringLiteral("USD");
        usd.valor = 36.5;
        estado_monedas().mm_monedas = {usd};
        ServiciosMarcoReporte& servicios = servicios_marco_reporte();
        const auto moneda_antes = servicios.moneda;
        servicios.moneda = [](int indice) { return moneda_reporte(indice); };
        FrmRepCxP f;
        f.cmbMoneda->clear();
        f.cmbMoneda->addItems({QStringLiteral("(Selecccione Moneda)"), QStringLiteral("Dólar(USD)")});
        struct Caso {
            int moneda, tipo;
            QString simbolo;
            double tasa;
            QString operacion;
        };
        for (const Caso& c : {Caso{1, 0, QStringLiteral("USD"), 36.5, QStringLiteral("Multiplica")},
                              Caso{1, 2, QStringLiteral("$"), 36.5, QStringLiteral("Multiplica")},
                              Caso{0, 1, QStringLiteral("Bs."), 4, QStringLiteral("Divide")},
                              Caso{0, 0, empresa().empresa_id_mon, 4, QStringLiteral("Divide")}}) {
            // a run without a currency keeps the rate and word the last form left
            estado_monedas().mm_tasa = 4;
            estado_monedas().mm_operacion = QStringLiteral("Divide");
            estado_monedas().mm_moneda_simbolo = QStringLiteral("?");
            f.cmbMoneda->setCurrentIndex(c.moneda);
            f.cmbTM->setCurrentIndex(c.tipo);
            QCOMPARE(f.construir(), ResultadoReporte::Hecho);
            QCOMPARE(estado_monedas().mm_moneda_simbolo, c.simbolo);
            QCOMPARE(estado_monedas().mm_tasa, c.tasa);
            QCOMPARE(estado_monedas().mm_operacion, c.operacion);
        }
        servicios.moneda = moneda_antes;
        estado_monedas().mm_monedas = antes;
        sql(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_accion LIKE ?"), {QStringLiteral("Seleccionó Resumen Cxp%")});
    }

    // The payment order's figures of many documents are those looked up one by one, to the last
    // bit, though a look-up is skipped where its table does not name the document: a credit note
    // without an amount (its message at each look-up), annulled notes in both letter cases,
    // payments of Null, negative and inexact amounts, one without a date, one naming its document
    // with trailing spaces, a type in small letters (the payments' in capitals), IGTF and
    // municipal tax before and after the cut-off.
    void cifras_de_la_orden_iguales() {
        sql(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P3', 'J', '333', 'Proveedor Tres')"));
        const auto numero = [](int i) { return QStringLiteral("Z-%1").arg(i); };
        for (int i = 1; i <= 230; ++i)
            compra({i % 7 == 0 ? QStringLiteral("fc") : QStringLiteral("FC"), numero(i), QStringLiteral("P3"),
                    QStringLiteral("PENDIENTE"), QDate(2025, 3, 1 + i % 28), QDate(2025, 3, 1 + i % 28), 100.1 + i, 16.5, 75,
                    QDate(2025, 3, 1 + i % 40 % 30)});
        int id = 100;
        const double montos[] = {0.1, 0.7, -75.5, 0.2};
        for (int i = 1; i <= 230; i += 3) {
            for (double m : montos) pago(++id, QDate(2025, 3, 1).addDays(i % 50), QStringLiteral("P3"), numero(i), m);
            if (i % 2) sql(QStringLiteral("UPDATE ren_cxp SET monto = NULL WHERE id_mov = ?"), {id});
        }
        // one or two inexact payments
        for (int i = 2; i <= 230; i += 3) {
            pago(++id, QDate(2025, 3, 1).addDays(i % 50), QStringLiteral("P3"), numero(i), 0.1);
            if (i % 2) pago(++id, QDate(2025, 3, 1).addDays(i % 45), QStringLiteral("P3"), numero(i), i % 4 == 1 ? 0.2 : -0.7);
        }
        // a payment naming its document with trailing spaces (the same document on MariaDB)
        pago(++id, kCorte, QStringLiteral("P3"), numero(8) + QStringLiteral("  "), 3.3);
        // a payment without a date, on a document paid also with dates and on one paid only so
        pago(++id, kCorte, QStringLiteral("P3"), numero(4), 5);
        pago(++id, kCorte, QStringLiteral("P3"), numero(5), 6);
        sql(QStringLiteral("UPDATE enc_cxp SET fecha = NULL WHERE id_mov >= ?"), {id - 1});
        compra({QStringLiteral("DC"), QStringLiteral("NZ-1"), QStringLiteral("P3"), QStringLiteral("PENDIENTE"), QDate(2025, 3, 2),
                QDate(2025, 3, 2), -10.1, 0, 0, {}, 0, numero(10)});
        compra({QStringLiteral("DC"), QStringLiteral("NZ-2"), QStringLiteral("P3"), QStringLiteral("anulado"), QDate(2025, 3, 2),
                QDate(2025, 3, 2), -20.2, 0, 0, {}, 0, numero(10)});
        compra({QStringLiteral("DC"), QStringLiteral("NZ-3"), QStringLiteral("P3"), QStringLiteral("PENDIENTE"), QDate(2025, 4, 2),
                QDate(2025, 4, 2), -0.7, 0, 0, {}, 0, numero(10)});
        compra({QStringLiteral("DC"), QStringLiteral("NZ-4"), QStringLiteral("P3"), QStringLiteral("PENDIENTE"), QDate(2025, 3, 3),
                QDate(2025, 3, 3), 0, 0, 0, {}, 0, numero(13)});
        sql(QStringLiteral("UPDATE enccompra SET total = NULL WHERE numero = 'NZ-4'"));
        // four notes whose sum is exact in any order, three whose sum is not, one without an amount
        // beside another
        int nota = 10;
        for (const auto& [doc, montos] : {std::pair{16, std::vector<double>{-1, -2.5, -4, -0.25}}, {19, {-0.1, -0.2, -0.3}}, {22, {-5, 0}}}) {
            for (const double m : montos)
                compra({QStringLiteral("DC"), QStringLiteral("NZ-%1").arg(++nota), QStringLiteral("P3"), QStringLiteral("PENDIENTE"),
                        QDate(2025, 3, 4), QDate(2025, 3, 4), m, 0, 0, {}, 0, numero(doc)});
        }
        sql(QStringLiteral("UPDATE enccompra SET total = NULL WHERE numero = ?"), {QStringLiteral("NZ-%1").arg(nota)});
        for (int i = 1; i <= 230; i += 5)
            sql(QStringLiteral("INSERT INTO factura_igtf (fi_td, fi_doc, fi_cpr, fi_igtf, fi_monto, fi_porc, fi_adic) "
                               "VALUES ('FC', ?, 'P3', 0, 10, 3, 0.3), ('FC', ?, 'P3', 0, 10, 3, 0.1)"),
                {numero(i), numero(i)});
        for (int i = 2; i <= 230; i += 9)
            sql(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro_fc, imp_codprov, imp_porc, imp_stndo, imp_nro_comp, imp_fecha, imp_base) "
                               "VALUES ('FC', ?, 'P3', 1.5, 0, 'M', ?, 77.77), ('FC', ?, 'P3', 1, 0.01, 'N', ?, 10.1)"),
                {numero(i), QDate(2025, 3, 5), numero(i), QDate(2025, 4, 5)});
        FiltrosCxp f = filtros(false);
        f.codprov = QStringLiteral("P3");
        const std::vector<DocumentoResumenCxp> docs = documentos_abiertos_cxp(conexion(), f, f.codprov);
        QVERIFY(docs.size() > 200);
        const auto bits = [](double x) { return std::bit_cast<quint64>(x); };
        // an empty date as the limit limits nothing, as in the look-up by document
        for (const std::optional<QDate>& limite : {std::optional<QDate>(kCorte), std::optional<QDate>(), std::optional<QDate>(QDate())}) {
            const CifrasDocumentosCxp juntas(conexion(), docs, kCorte, limite);
            int nulas = 0;
            for (size_t i = 0; i < docs.size(); ++i) {
                const bool nula = docs[i].numero == numero(13) || docs[i].numero == numero(22);
                nulas += nula;
                if (nula) guion().esperar_mensaje(QStringLiteral("Null")).esperar_mensaje(QStringLiteral("Null"));
                const CifrasCxp a = cifras_documento_cxp(docs[i], kCorte, limite, true), b = juntas.cifras(i, true);
                guion().verificar();
                QCOMPARE(bits(b.pagado), bits(a.pagado));
                QCOMPARE(bits(b.notas), bits(a.notas));
                QCOMPARE(bits(b.municipal), bits(a.municipal));
                QCOMPARE(bits(b.igtf), bits(a.igtf));
                QCOMPARE(bits(b.pendientes), bits(a.pendientes));
                QCOMPARE(b.ultimo_pago, a.ultimo_pago);
            }
            QCOMPARE(nulas, 2);
        }
        sql(QStringLiteral("DELETE FROM factura_igtf"));
        sql(QStringLiteral("DELETE FROM imp_mun"));
        sql(QStringLiteral("DELETE FROM ren_cxp WHERE codprov = 'P3'"));
        sql(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov > 100"));
        sql(QStringLiteral("DELETE FROM enccompra WHERE codprov = 'P3'"));
        sql(QStringLiteral("DELETE FROM proveedor WHERE codprov = 'P3'"));
    }

    void orden_de_pago() {
        FiltrosCxp f = filtros(false);
        f.codprov = QStringLiteral("P1");
        Hoja h;
        // the order number in ten digits; the counter keeps the plain number taken
        sql(QStringLiteral("UPDATE cy_correlativos SET compegr = '0000000'"));
        const ResultadoOrdenPago r = generar_orden_pago(conexion(), h, f);
        QCOMPARE(r.numero, QStringLiteral("0000000001"));
        QCOMPARE(valor(QStringLiteral("SELECT compegr FROM cy_correlativos")).toString(), QStringLiteral("1"));
        QCOMPARE(h.texto(6, 6), r.numero);
        QCOMPARE(h.texto(1, 4), QStringLiteral("Ordenes de pago31/03/2025"));
        QCOMPARE(h.texto(2, 6), QStringLiteral("J 111"));
        QVERIFY(!h.bloqueada(6, 7));  // the order date is typed by the user
        QCOMPARE(h.texto(1, 11), QStringLiteral("# Factura"));
        QCOMPARE(r.fila_primer_documento, 12);
        QCOMPARE(r.documentos, 2);
        QCOMPARE(h.texto(1, 12), QStringLiteral("FC A-1"));
        QCOMPARE(h.numero(4, 12), 1160.0);
        QCOMPARE(h.formula(6, 12), QStringLiteral("=D12-E12"));
        QVERIFY(!h.bloqueada(5, 12));
        QCOMPARE(h.numero(4, 13), 500.0);
        QCOMPARE(h.texto(3, 14), QStringLiteral("TOTALES"));
        QCOMPARE(h.formula(4, 14), QStringLiteral("=SUM(D12:D13)"));
        QCOMPARE(h.numero(6, 14), 1660.0);
        QCOMPARE(r.saldo, 760.0);
        // something owed: the empty row of the block and one more
        QCOMPARE(h.filas(), 16);
        QVERIFY(h.texto(1, 15).isEmpty() && h.texto(1, 16).isEmpty());
        // documents picked by hand, as a block of their own
        int primera = r.fila_primer_documento;
        agregar_documentos_orden(h, {{QStringLiteral("OC 7"), QDate(2025, 3, 3), 250}, {QStringLiteral("OC 8"), QDate(2025, 3, 4), 50}},
                                 primera, kCorte);
        QCOMPARE(primera, 18);
        QCOMPARE(h.texto(1, 19), QStringLiteral("OC 8"));
        QCOMPARE(h.numero(4, 20), 300.0);
        // each order takes the next number
        const ResultadoOrdenPago r2 = generar_orden_pago(conexion(), h, f);
        QCOMPARE(r2.numero, QStringLiteral("0000000002"));
        QCOMPARE(valor(QStringLiteral("SELECT compegr FROM cy_correlativos")).toString(), QStringLiteral("2"));
        // nothing owed: the block takes an advance
        f.codprov = QStringLiteral("P2");
        f.hasta = QDate(2025, 3, 1);
        const ResultadoOrdenPago r3 = generar_orden_pago(conexion(), h, f);
        QCOMPARE(r3.documentos, 0);
        QCOMPARE(h.texto(6, 11), QStringLiteral("Abonar"));
        QCOMPARE(h.texto(1, 12), QStringLiteral("ANTICIPO"));
        QCOMPARE(h.filas(), 13);  // nothing owed: the block's own empty row only
        // a counter that is no number is shown as it is, and the counter then holds 0
        sql(QStringLiteral("UPDATE cy_correlativos SET compegr = 'FAC0099'"));
        QCOMPARE(generar_orden_pago(conexion(), h, f).numero, QStringLiteral("FAC0100"));
        QCOMPARE(h.texto(6, 6), QStringLiteral("FAC0100"));
        QCOMPARE(valor(QStringLiteral("SELECT compegr FROM cy_correlativos")).toString(), QStringLiteral("0"));
        // the picker lists the supplier's documents of a type the order does not list, not annulled
        compra({QStringLiteral("OC"), QStringLiteral("O-1"), QStringLiteral("P1"), QStringLiteral("PENDIENTE"), QDate(2025, 3, 3),
                QDate(2025, 3, 3), 1234.5678});
        compra({QStringLiteral("OC"), QStringLiteral("O-2"), QStringLiteral("P1"), QStringLiteral("ANULADO"), QDate(2025, 3, 4),
                QDate(2025, 3, 4), 10});
        const auto docs = documentos_para_orden(conexion(), QStringLiteral("P1"), QStringLiteral("OC"));
        QCOMPARE(int(docs.size()), 1);
        QCOMPARE(docs[0].etiqueta, QStringLiteral("OC O-1"));
        QCOMPARE(docs[0].total, 1234.5678);
        traspaso().documento_proveedor = QStringLiteral("P1");
        // the total in the company's amount mask
        const QString mascara = empresa().formato_numero;
        empresa().formato_numero = QStringLiteral("###,###.000");
        FrmDocOP picker;
        for (int i = 0; i < picker.cmbTD->count(); ++i)
            if (picker.cmbTD->itemText(i).trimmed().endsWith(QLatin1String("OC"))) picker.cmbTD->setCurrentIndex(i);
        empresa().formato_numero = mascara;
        QCOMPARE(picker.ListOP->topLevelItemCount(), 1);
        QCOMPARE(picker.ListOP->topLevelItem(0)->text(3), QStringLiteral("1.234,568"));
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar al menos un documento para continuar"));
        picker.agregar();
        guion().verificar();
        picker.ListOP->topLevelItem(0)->setCheckState(0, Qt::Checked);
        picker.agregar();
        QCOMPARE(int(traspaso().renglones_documento.size()), 2);
        QCOMPARE(traspaso().renglones_documento[0].descripcion.toString(), QStringLiteral("OC O-1"));
        QCOMPARE(traspaso().renglones_documento[0].monto, 1234.568);  // the amount as listed
        // "Agregar" of the order window opens the picker by name on the typed supplier and
        // appends what it hands back: the label, the issue date as both dates, the total; a
        // picker closed without a choice appends nothing
        auto* orden = qobject_cast<FrmOrdenPago*>(formulario(QStringLiteral("FrmOrdenPago")));
        QVERIFY(orden);
        QCOMPARE(orden->fraSeleccion->title(), QStringLiteral("Seleccione Proveedor"));
        QVERIFY(!orden->findChild<QLineEdit*>(QStringLiteral("txtValor")));
        orden->txtCodigo->setText(QStringLiteral("P1"));
        const int antes = orden->hoja().filas();
        guion().responder_modal([](QDialog&) { return int(QDialog::Rejected); }, QStringLiteral("FrmDocOP"));
        orden->cmdAdd->click();
        guion().verificar();
        QCOMPARE(orden->hoja().filas(), antes);
        guion().responder_modal(
            [](QDialog& d) {
                auto& p = static_cast<FrmDocOP&>(d);
                for (int i = 0; i < p.cmbTD->count(); ++i)
                    if (p.cmbTD->itemText(i).trimmed().endsWith(QLatin1String("OC"))) p.cmbTD->setCurrentIndex(i);
                p.ListOP->topLevelItem(0)->setCheckState(0, Qt::Checked);
                p.agregar();
                return p.result();
            },
            QStringLiteral("FrmDocOP"));
        orden->cmdAdd->click();
        guion().verificar();
        QCOMPARE(orden->hoja().texto(1, antes + 1), QStringLiteral("# Factura"));
        QCOMPARE(orden->hoja().texto(1, antes + 2), QStringLiteral("OC O-1"));
        QCOMPARE(orden->hoja().dato(2, antes + 2).toDate(), QDate(2025, 3, 3));
        QCOMPARE(orden->hoja().dato(3, antes + 2).toDate(), QDate(2025, 3, 3));
        QCOMPARE(orden->hoja().numero(4, antes + 2), 1234.57);
        QCOMPARE(orden->hoja().texto(3, antes + 3), QStringLiteral("TOTALES"));
        delete orden;
        sql(QStringLiteral("DELETE FROM enccompra WHERE tipo_doc = 'OC'"));
    }

    // In a report currency each document of the order takes the value stored with it, else the
    // currency's value in force at its issue date; with the multi-currency switch off, the
    // currency's own rate.
    void orden_en_moneda() {
        Conexion& c = conexion();
        const int id = dolar_de_prueba(c, {{QDate(2025, 3, 1), 36}, {QDate(2025, 3, 4), 40}});
        sql(QStringLiteral("INSERT INTO multimonedas (id, modulo, tipo_doc, nro_fc, codprov, mm_con, mm_fac, mm_valor) VALUES "
                           "('o1', 'Compras', 'FC', 'A-3', 'P1', ?, 'Divide', 25)"),
            {id});
        FiltrosCxp f = filtros(false);
        f.codprov = QStringLiteral("P1");
        f.moneda.id = id;
        f.moneda.tasa = 50;
        f.moneda.operacion = QStringLiteral("Divide");
        struct Caso {
            short activo;
            double a1, a3;
        };
        for (const Caso& k : {Caso{1, 1160.0 / 36, 500.0 / 25}, Caso{0, 1160.0 / 50, 500.0 / 50}}) {
            empresa().mm_activo = k.activo;
            Hoja h;
            generar_orden_pago(c, h, f);
            QCOMPARE(h.texto(1, 12), QStringLiteral("FC A-1"));  // issued 01/03, nothing stored
            QCOMPARE(h.numero(4, 12), k.a1);
            QCOMPARE(h.texto(1, 13), QStringLiteral("FC A-3"));  // issued 05/03, one value stored
            QCOMPARE(h.numero(4, 13), k.a3);
        }
        // the summary by supplier converts the same way: A-1, with nothing stored, at the value
        // of its issue date while the currencies are on, at the currency's own value otherwise
        double total_a1[2] = {};
        for (const short activo : {short(1), short(0)}) {
            empresa().mm_activo = activo;
            FiltrosCxp g = f;
            g.agrupado = true;
            Hoja h;
            generar_resumen_cxp(c, h, g);
            int r = 0;
            for (int i = 1; i <= h.filas() && !r; ++i)
                if (h.texto(1, i) == QLatin1String("FC A-1")) r = i;
            QVERIFY(r > 0);
            total_a1[activo] = h.numero(6, r);
        }
        QVERIFY(total_a1[0] != 0);
        // (the cells hold the converted figure at two decimals)
        QVERIFY(std::abs(total_a1[1] * 36 - total_a1[0] * 50) < 0.2);
        // and so does the projection: A-1 (11 days overdue) at the value of its issue date, A-3 at
        // its stored value and B-9 (issued 02/04) at 40, both not due yet
        struct Proyectado {
            short activo;
            double periodo, dias_8_15;
        };
        for (const Proyectado& k : {Proyectado{1, 300.0 / 25 + 30.0 / 40, 340.0 / 36}, Proyectado{0, 330.0 / 50, 340.0 / 50}}) {
            empresa().mm_activo = k.activo;
            FiltrosCxp g = f;
            g.proyeccion = true;
            Hoja h;
            generar_resumen_cxp(c, h, g);
            QCOMPARE(h.texto(1, 7), QStringLiteral("J 111"));
            QCOMPARE(h.numero(3, 7), k.periodo);
            QCOMPARE(h.numero(5, 7), k.dias_8_15);
        }
        // a payment movement with nothing stored: at the value of its document's issue date (B-9,
        // 02/04, at 40) while the currencies are on, at the currency's own value otherwise
        for (const auto& [activo, esperado] : {std::pair{short(1), 50.0 / 40}, std::pair{short(0), 50.0 / 50}}) {
            empresa().mm_activo = activo;
            Hoja h;
            generar_resumen_cxp(c, h, f);
            int r = 0;
            for (int i = 1; i <= h.filas(); ++i)
                if (h.texto(1, i) == QLatin1String("FC B-9")) r = i;
            QVERIFY(r > 0);
            QCOMPARE(h.numero(10, r), esperado);
        }
        empresa().mm_activo = 0;
        sql(QStringLiteral("DELETE FROM multimonedas"));
    }

    // The supplier forms label only their dates and the filter list ("Filtrar por:", lblFiltro).
    void etiquetas_de_los_filtros() {
        for (const char* nombre : {"FrmRepCxP", "FrmOrdenPago", "FrmAgPagos", "FrmRepPProv"}) {
            auto* f = qobject_cast<MarcoReporte*>(formulario(QString::fromLatin1(nombre)));
            QVERIFY2(f, nombre);
            QStringList etiquetas;
            for (auto* l : f->fraSeleccion->findChildren<QLabel*>()) etiquetas << l->text();
            for (const char* t : {"Proveedor:", "Moneda:", "Moneda Doc.:", "Clasificación:"})
                QVERIFY2(!etiquetas.contains(QString::fromUtf8(t)), (QByteArray(nombre) + ' ' + t).constData());
            const bool filtro = QByteArray(nombre) == "FrmRepCxP" || QByteArray(nombre) == "FrmOrdenPago";
            auto* l = f->findChild<QLabel*>(QStringLiteral("lblFiltro"));
            QCOMPARE(l != nullptr, filtro);
            if (l) QCOMPARE(l->text(), QStringLiteral("Filtrar por:"));
            // the payment order has a type box beside the code; the schedule's waiting label is bold
            QCOMPARE(f->txtTipo != nullptr, QByteArray(nombre) == "FrmOrdenPago");
            QCOMPARE(f->lblProcesar->font().bold(), QByteArray(nombre) == "FrmAgPagos");
            // the schedule and the payments to suppliers name the pickers' labels Label1, Label2
            if (QByteArray(nombre) == "FrmAgPagos" || QByteArray(nombre) == "FrmRepPProv") {
                auto* desde = f->findChild<QLabel*>(QStringLiteral("Label1"));
                auto* hasta = f->findChild<QLabel*>(QStringLiteral("Label2"));
                QVERIFY2(desde && hasta, nombre);
                QCOMPARE(desde->text(), QStringLiteral("Desde:"));
                QCOMPARE(hasta->text(), QStringLiteral("Hasta:"));
            }
            delete f;
        }
    }

    // A filter refused: the box comes once the waiting label and the hourglass are put away, and
    // the sheet stays as it was.
    void rechazos_sin_espera() {
        const auto sin_fechas = [](MarcoReporte* f) {
            f->DTPDesde->setDate(f->DTPDesde->minimumDate());
            f->DTPHasta->setDate(f->DTPHasta->minimumDate());
        };
        const auto proyeccion_sin_corte = [](MarcoReporte* f) {
            static_cast<FrmRepCxP*>(f)->chkProyeccion->setChecked(true);
            f->DTPHasta->setDate(f->DTPHasta->minimumDate());
        };
        const auto nada = [](MarcoReporte*) {};
        const std::vector<std::tuple<const char*, std::function<void(MarcoReporte*)>, const char*>> casos{
            {"FrmAgPagos", sin_fechas, "Debe seleccionar al menos una fecha"},
            {"FrmOrdenPago", nada, "Debe especificar un proveedor"},
            {"FrmRepCxP", proyeccion_sin_corte, "Debe seleccionar una fecha para continuar"},
            {"FrmRepPProv", nada, "Debe seleccionar un tipo de moneda"}};
        for (const auto& [nombre, preparar, aviso] : casos) {
            auto* f = qobject_cast<MarcoReporte*>(formulario(QString::fromLatin1(nombre)));
            QVERIFY2(f, nombre);
            preparar(f);
            const int filas = f->hoja().filas();
            bool esperando = true;
            guion().esperar_mensaje(QString::fromUtf8(aviso)).al_mostrarse([&] {
                esperando = !f->lblProcesar->isHidden() || QApplication::overrideCursor() != nullptr;
            });
            QCOMPARE(f->construir(), ResultadoReporte::Rechazado);
            guion().verificar();
            QVERIFY2(!esperando, nombre);
            // (the payments to suppliers write their heading before the check)
            if (QByteArray(nombre) != "FrmRepPProv") QCOMPARE(f->hoja().filas(), filas);
            delete f;
        }
    }

    // F5 and "Ver" give the sheet the focus in the summary and the payment order; the schedule
    // and the payments to suppliers leave it on the filter that had it.
    void foco_al_ver() {
        for (const auto& [nombre, a_la_hoja, aviso] :
             {std::tuple{"FrmRepCxP", true, ""}, std::tuple{"FrmOrdenPago", true, "Debe especificar un proveedor"},
              std::tuple{"FrmAgPagos", false, ""}, std::tuple{"FrmRepPProv", false, "Debe seleccionar un tipo de moneda"}}) {
            auto* f = qobject_cast<MarcoReporte*>(formulario(QString::fromLatin1(nombre)));
            QVERIFY2(f, nombre);
            if (*aviso) guion().esperar_mensaje(QString::fromUtf8(aviso));
            QWidget* control = nullptr;
            QWidget* foco = foco_tras_ver<QDateEdit>(*f, control);
            guion().verificar();
            QVERIFY2(control, nombre);
            QVERIFY2(foco == (a_la_hoja ? static_cast<QWidget*>(f->fpReporte) : control), nombre);
            delete f;
        }
        sql(QStringLiteral("DELETE FROM trab_auditoria"));  // (the window's test counts its own rows)
    }

    void ventana() {
        auto* f = qobject_cast<FrmRepCxP*>(formulario(QStringLiteral("FrmRepCxP")));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Resumen Cxp"));
        QVERIFY(f->chkpagos->isChecked());
        f->chkProv->click();
        f->chkProyeccion->click();
        QVERIFY(!f->chkProv->isChecked());
        f->chkProv->click();
        QVERIFY(!f->chkProyeccion->isChecked());
        f->chkProv->click();
        // Enter on a text naming one supplier fills in its code and moves on to the cut-off date;
        // F4 always opens the search, and a search left without a choice empties the box
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        f->txtCodigo->setText(QStringLiteral("Uno"));
        QTest::keyClick(f->txtCodigo, Qt::Key_Return);
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("P1"));
        QCOMPARE(f->lblNombre->text(), QStringLiteral("Proveedor Uno"));
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->DTPHasta));
        QString buscado;
        guion().responder_modal(
            [&](QDialog&) {
                buscado = traspaso().busqueda_texto;
                return int(QDialog::Rejected);
            },
            QStringLiteral("FrmBusAsi"));
        f->txtCodigo->setText(QStringLiteral("Uno"));
        QTest::keyRelease(f->txtCodigo, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(buscado, QStringLiteral("Uno"));
        QVERIFY(f->txtCodigo->text().isEmpty());
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->txtCodigo));
        // F4 with a supplier chosen: the code in the box, the name once the box is left
        f->lblNombre->clear();
        guion().responder_modal(
            [](QDialog&) {
                traspaso().busqueda_codigo = QStringLiteral("P1");
                return int(QDialog::Accepted);
            },
            QStringLiteral("FrmBusAsi"));
        QTest::keyRelease(f->txtCodigo, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("P1"));
        QVERIFY(f->lblNombre->text().isEmpty());
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f->txtCodigo, &fuera);
        QCOMPARE(f->lblNombre->text(), QStringLiteral("Proveedor Uno"));
        f->chkpagos->setChecked(false);
        f->txtCodigo->setText(QStringLiteral("P1"));
        f->DTPHasta->setDate(kCorte);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->totales().saldo, 760.0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Seleccionó Resumen Cxp Período 31/03/2025")}),
                 1.0);
        // a heading row opens nothing; a document row hands its key to the purchase form
        traspaso().documento_numero.clear();
        f->abrir_celda(1, 7);
        QVERIFY(traspaso().documento_numero.isEmpty());
        guion().esperar_mensaje(QStringLiteral("FrmCompras"));  // the purchase form opens by name
        f->abrir_celda(1, 9);
        guion().verificar();
        QCOMPARE(traspaso().documento_numero, QStringLiteral("A-3"));
        QCOMPARE(traspaso().documento_proveedor, QStringLiteral("P1"));
        // the grouped report and the projection write no audit row, not even an empty one
        f->chkProv->setChecked(true);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        f->chkProv->setChecked(false);
        f->chkProyeccion->setChecked(true);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ? OR ta_accion = ''"),
                        {QStringLiteral("Seleccionó Resumen Cxp%")}),
                 1.0);
        delete f;
    }
};

MORVEL_TEST_DB(PruebaResumenCxp)
#include "prueba_resumen_cxp.moc"
