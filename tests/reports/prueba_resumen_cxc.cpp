// The receivables summary: the listing of what was pending at a cut-off date (documents
// settled after it by a collection, a withholding or a credit note listed with their balance at
// that date), the notes of the period on documents outside it, the projection over the periods
// of days past due, and the window's switches, refusal without a cut-off and double click.
#include "config/esquema_monedas.h"
#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "reports/cxc_cxp/frm_rep_cxc.h"
#include "reports/registro_reportes.h"
#include "reports/cxc_cxp/resumen_cxc.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/reports/apertura_ventas.h"
#include "tests/support/guion_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QUuid>

#include <algorithm>
#include <bit>
#include <optional>
#include <tuple>

using namespace morvel;
using namespace morvel::prueba;

namespace {

const QDate kCorte(2025, 3, 31);

struct Venta {
    QString tipo_doc;
    int numero;
    QString codigo, status;
    QDate emision, vence;
    double total, tiva = 0, porc_iva = 0;
    QDate fecha_iva = {};
    QString aplica = {};
    int numeroa = 0;
};

void venta(const Venta& v) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, tipo, codcli, fecha_emision, fecha_vence, subtotal, total, tiva, status, "
                       "porc_ret_iva, fecha_iva, total_islr, total_islr2, contado, inicial, fecha_islr2, fecha_dec_iva, tipo_doca, "
                       "numeroa, factor) VALUES (?, ?, 'J', ?, ?, ?, 0, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, ?, 0)"),
        {v.tipo_doc, v.numero, v.codigo, v.emision, v.vence, v.total, v.tiva, v.status, v.porc_iva,
         v.fecha_iva.isValid() ? QVariant(v.fecha_iva) : QVariant(), v.emision, v.emision,
         v.aplica.isEmpty() ? QVariant() : QVariant(v.aplica), v.numeroa ? QVariant(v.numeroa) : QVariant()});
}

void cobro(int id, const QDate& dia, const QString& codigo, int numero, double monto) {
    sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, status) VALUES (?, 'J', ?, ?, 0, 'EF', 'ACTIVO')"),
        {id, codigo, dia});
    sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, fecha, monto, descripcion) VALUES (?, 'FV', ?, ?, ?, 'Cobro')"),
        {id, numero, dia, monto});
}

FiltrosCxc filtros() {
    FiltrosCxc f;
    f.hasta = kCorte;
    f.simbolo = QStringLiteral("Bs.");
    return f;
}

// The document rows of the listing: column 1 text -> balance.
QMap<QString, double> saldos(const Hoja& h) {
    QMap<QString, double> m;
    for (int r = 7; r < h.filas(); ++r) m.insert(h.texto(1, r), h.numero(12, r));
    return m;
}

}  // namespace

class PruebaResumenCxc : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, fec_ncto) VALUES "
                           "('J', '111', 'Uno', 'Cliente Uno', -1, '2000-01-01'), ('J', '222', 'Dos', 'Cliente Dos', -1, '2000-01-01')"));
        const QString uno = QStringLiteral("111"), dos = QStringLiteral("222");
        const QString P = QStringLiteral("PENDIENTE"), C = QStringLiteral("CANCELADO");
        // 1: pending, collected in part before the cut-off
        venta({QStringLiteral("FV"), 1, uno, P, {2025, 3, 1}, {2025, 3, 15}, 1000});
        cobro(1, {2025, 3, 10}, uno, 1, 300);
        // 2: settled by a collection after the cut-off
        venta({QStringLiteral("FV"), 2, uno, C, {2025, 3, 2}, {2025, 3, 20}, 500});
        cobro(2, {2025, 3, 5}, uno, 2, 200);
        cobro(3, {2025, 4, 5}, uno, 2, 300);
        // 3: settled by an IVA withholding dated after the cut-off (120 of 160 withheld)
        venta({QStringLiteral("FV"), 3, uno, C, {2025, 3, 3}, {2025, 3, 25}, 1160, 160, 75, {2025, 4, 2}});
        cobro(4, {2025, 3, 20}, uno, 3, 1040);
        // 4: issued before the period, settled by a credit note after the cut-off
        venta({QStringLiteral("FV"), 4, dos, C, {2025, 1, 10}, {2025, 1, 10}, 400});
        venta({QStringLiteral("NC"), 10, dos, C, {2025, 4, 3}, {2025, 4, 3}, -400, 0, 0, {}, QStringLiteral("FV"), 4});
        // 5: collected in full before the cut-off; 6: pending but its collection leaves nothing
        venta({QStringLiteral("FV"), 5, uno, C, {2025, 3, 4}, {2025, 3, 4}, 100});
        cobro(5, {2025, 3, 25}, uno, 5, 100);
        venta({QStringLiteral("FV"), 6, dos, P, {2025, 3, 5}, {2025, 3, 5}, 50});
        cobro(6, {2025, 3, 30}, dos, 6, 50);
        // 8: pending, long overdue; 9: due after the cut-off
        venta({QStringLiteral("FV"), 8, dos, P, {2025, 1, 5}, {2025, 1, 15}, 200});
        venta({QStringLiteral("FV"), 9, uno, P, {2025, 4, 10}, {2025, 4, 20}, 70});
    }
    void cleanupTestCase() { empresa_.reset(); }

    void pendientes_al_corte() {
        Hoja h;
        const TotalesResumenCxc t = resumen_cxc_documentos(conexion(), h, filtros());
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN CXC AL 31/03/2025"));
        QCOMPARE(h.texto(12, 6), QStringLiteral("Saldo Bs."));
        const QMap<QString, double> s = saldos(h);
        QCOMPARE(s.keys(), (QStringList{QStringLiteral("FV 000001"), QStringLiteral("FV 000002"), QStringLiteral("FV 000003"),
                                        QStringLiteral("FV 000004"), QStringLiteral("FV 000008")}));
        QCOMPARE(s.value(QStringLiteral("FV 000001")), 700.0);
        QCOMPARE(s.value(QStringLiteral("FV 000002")), 300.0);  // only the collection up to the cut-off
        QCOMPARE(s.value(QStringLiteral("FV 000003")), 120.0);  // the later withholding is not deducted
        QCOMPARE(s.value(QStringLiteral("FV 000004")), 400.0);  // the later credit note does not count
        QCOMPARE(s.value(QStringLiteral("FV 000008")), 200.0);
        // FV 3: collected 1040, "Ret IVA" 0; client identification in column 4
        int r3 = 0;
        for (int r = 7; r < h.filas(); ++r)
            if (h.texto(1, r) == QLatin1String("FV 000003")) r3 = r;
        QCOMPARE(h.numero(10, r3), 0.0);
        QCOMPARE(h.numero(11, r3), 1040.0);
        QCOMPARE(h.texto(4, r3), QStringLiteral("J-111"));
        QCOMPARE(h.texto(5, r3), QStringLiteral("Cliente Uno"));
        QCOMPARE(h.texto(5, h.filas()), QStringLiteral("TOTAL GENERAL:"));
        QVERIFY(h.estilo(5, h.filas()).negrita);
        QCOMPARE(h.estilo(5, h.filas()).tamano, h.estilo(5, r3).tamano);  // in the rows' own size
        QCOMPARE(t.saldo, 1720.0);
        QCOMPARE(t.total_documentos, 3260.0);
        QCOMPARE(t.pagado, 1540.0);
        QCOMPARE(t.filas_documento, 5);

        // the amounts as the company's amount mask leaves them (FV 1: 1000 less 300 collected)
        const QString mascara = empresa().formato_numero;
        empresa().formato_numero = QStringLiteral("###,###");
        sql(QStringLiteral("UPDATE ren_cxc SET monto = 300.4 WHERE id_mov = 1"));
        Hoja redondeada;
        resumen_cxc_documentos(conexion(), redondeada, filtros());
        sql(QStringLiteral("UPDATE ren_cxc SET monto = 300 WHERE id_mov = 1"));
        empresa().formato_numero = mascara;
        int r1 = 0;
        for (int r = 7; r < redondeada.filas(); ++r)
            if (redondeada.texto(1, r) == QLatin1String("FV 000001")) r1 = r;
        QCOMPARE(redondeada.numero(11, r1), 300.0);
        QCOMPARE(redondeada.numero(12, r1), 700.0);

        // an annulled credit note takes nothing off
        venta({QStringLiteral("NC"), 13, QStringLiteral("111"), QStringLiteral("ANULADO"), {2025, 3, 11}, {2025, 3, 11}, -200, 0, 0, {},
               QStringLiteral("FV"), 1});
        Hoja anulada;
        resumen_cxc_documentos(conexion(), anulada, filtros());
        sql(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'NC' AND numero = 13"));
        QCOMPARE(saldos(anulada).value(QStringLiteral("FV 000001")), 700.0);

        // the withholding is deducted once the cut-off passes its date
        FiltrosCxc g = filtros();
        g.hasta = QDate(2025, 4, 2);
        Hoja h2;
        resumen_cxc_documentos(conexion(), h2, g);
        QVERIFY(!saldos(h2).contains(QStringLiteral("FV 000003")));
    }

    void filtros_del_listado() {
        struct Caso {
            const char* nombre;
            std::function<void(FiltrosCxc&)> ajustar;
            QStringList documentos;
        };
        const QList<Caso> casos = {
            {"un cliente",
             [](FiltrosCxc& f) {
                 f.tipo = QStringLiteral("J");
                 f.codigo = QStringLiteral("222");
             },
             {QStringLiteral("FV 000004"), QStringLiteral("FV 000008")}},
            // the credit-note settled document is listed outside the period
            {"periodo", [](FiltrosCxc& f) { f.desde = QDate(2025, 3, 1); },
             {QStringLiteral("FV 000001"), QStringLiteral("FV 000002"), QStringLiteral("FV 000003"), QStringLiteral("FV 000004")}},
            // collections to date: a document open only by a later withholding is left out
            {"pagos a la fecha", [](FiltrosCxc& f) { f.incluir_pagos = true; },
             {QStringLiteral("FV 000001"), QStringLiteral("FV 000002"), QStringLiteral("FV 000004"), QStringLiteral("FV 000008")}},
            {"documentos en dólares", [](FiltrosCxc& f) { f.tipo_moneda = 2; }, {}},
            {"otro tipo", [](FiltrosCxc& f) { f.tipo_doc = QStringLiteral("ND"); }, {}},
        };
        for (const Caso& c : casos) {
            FiltrosCxc f = filtros();
            c.ajustar(f);
            Hoja h;
            resumen_cxc_documentos(conexion(), h, f);
            QVERIFY2(saldos(h).keys() == c.documentos, c.nombre);
        }
    }

    void notas_del_periodo() {
        // a fiscal note of the period on a document issued before it
        venta({QStringLiteral("NC"), 11, QStringLiteral("111"), QStringLiteral("CANCELADO"), {2025, 3, 12}, {2025, 3, 12}, -50, 0, 0, {},
               QStringLiteral("FV"), 4});
        FiltrosCxc f = filtros();
        f.desde = QDate(2025, 3, 1);
        f.excluir_retenciones = true;
        Hoja h;
        const TotalesResumenCxc t = resumen_cxc_documentos(conexion(), h, f);
        sql(QStringLiteral("DELETE FROM encventa WHERE tipo_doc = 'NC' AND numero = 11"));
        const int r = h.filas() - 1;
        QCOMPARE(h.texto(1, r), QStringLiteral("NC 000011"));
        QCOMPARE(h.texto(5, r), QStringLiteral("Cliente Dos"));  // the client of the document it falls on
        QCOMPARE(h.numero(6, r), -50.0);
        QCOMPARE(h.numero(7, r), 0.0);
        QCOMPARE(h.numero(12, r), -50.0);
        // FV 4 shows the note issued up to the cut-off; the note's row enters the totals
        QCOMPARE(saldos(h).value(QStringLiteral("FV 000004")), 350.0);
        QCOMPARE(t.saldo, 700.0 + 300 + 120 + 350 - 50);
    }

    void resumen_general_del_periodo() {
        // FV 12, due before the period: its IVA withholding and a collection fall within it
        venta({QStringLiteral("FV"), 12, QStringLiteral("222"), QStringLiteral("CANCELADO"), {2025, 2, 1}, {2025, 2, 10}, 116, 16, 75,
               {2025, 3, 8}});
        cobro(12, {2025, 3, 12}, QStringLiteral("222"), 12, 104);
        // FV 13 alike, its withholding naming no class: not listed among the withholdings
        sql(QStringLiteral("INSERT INTO ret_iva (ret_id, ret_descripcion, ret_porc) VALUES (775, 'Retención 75%', 75)"));
        venta({QStringLiteral("FV"), 13, QStringLiteral("222"), QStringLiteral("CANCELADO"), {2025, 2, 1}, {2025, 2, 10}, 116, 16, 75,
               {2025, 3, 8}});
        sql(QStringLiteral("UPDATE encventa SET ret_iva = CASE numero WHEN 12 THEN 775 ELSE 776 END WHERE numero IN (12, 13)"));
        // an advance of the period; a line naming a document is no advance
        sql(QStringLiteral("INSERT INTO enc_cxp (id_mov, tipo, codcli, banco, fecha, tipo_mov, status, anticipo, mig, concepto) VALUES "
                           "(903, 'J', '222', 'B1', '2025-03-20', 'EF', 'ACTIVO', -1, 0, 'Anticipo')"));
        sql(QStringLiteral("INSERT INTO ren_cxp (id_mov, monto, descripcion, fecha, numero) VALUES (903, 60, 'Anticipo', '2025-03-20', NULL), "
                           "(903, 5, 'Otro', '2025-03-20', '7')"));
        // the receivable account before the period
        sql(QStringLiteral("UPDATE empresa SET cc_cxc = '1.1.03'"));
        sql(QStringLiteral("INSERT INTO enc_asiento (as_id, as_fecha, as_modulo, as_cierre, as_plantilla) VALUES (7001, '2025-02-15', "
                           "'Contabilidad', 0, 0)"));
        sql(QStringLiteral("INSERT INTO ren_asiento (das_cc_asi, das_debe, das_haber, das_id) VALUES ('1.1.03', 900, 0, 7001), "
                           "('4.1.01', 0, 900, 7001)"));
        FiltrosCxc f = filtros();
        f.desde = QDate(2025, 3, 1);
        f.excluir_retenciones = true;
        Hoja h;
        const TotalesResumenCxc t = resumen_cxc_documentos(conexion(), h, f);
        const ResumenGeneralCxc g = resumen_general_cxc(conexion(), h, f, t);
        sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (12, 13)"));
        sql(QStringLiteral("DELETE FROM ret_iva WHERE ret_id = 775"));
        sql(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov = 12"));
        sql(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov = 12"));
        sql(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov = 903"));
        sql(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov = 903"));
        QCOMPARE(t.total_documentos, 3060.0);
        QCOMPARE(t.pagado, 1540.0);
        QCOMPARE(g.ret_iva_anteriores, 12.0);
        QCOMPARE(g.pagos_anteriores, 104.0);
        QCOMPARE(g.anticipos, 60.0);
        QCOMPARE(g.saldo_inicial, 900.0);
        QCOMPARE(g.cierre, 900.0 + 3060 - 1540 - 12 - 104 + 60);
        QStringList columna1;
        for (int r = 1; r <= h.filas(); ++r) columna1 << h.texto(1, r);
        // a section row: its description locked, the client's name not
        const int pago = int(columna1.indexOf(QStringLiteral("Pago Documentos Anteriores"))) + 3;
        QVERIFY(pago > 2);
        QVERIFY(!h.texto(5, pago).isEmpty());
        QVERIFY(!h.bloqueada(5, pago));
        QVERIFY(h.bloqueada(6, pago));
        for (const char* titulo : {"Retenciones de IVA Documentos anteriores", "Pago Documentos Anteriores",
                                   "Anticipos Realizados en el Periodo", "RESUMEN GENERAL", "Saldo Inicial al 01/03/2025",
                                   "Ventas En el Periodo", "Pagos a Facturas En el Periodo", "Anticipos Generados En el Periodo"})
            QVERIFY2(columna1.contains(QString::fromUtf8(titulo)), titulo);
        QVERIFY(!columna1.contains(QStringLiteral("Retenciones de ISLR Documentos anteriores")));  // an empty section writes nothing
        QCOMPARE(h.texto(4, h.filas()), QStringLiteral("Totales"));
        QCOMPARE(h.numero(5, h.filas()), g.cierre);
        // the figures in the size of the summary's texts
        QCOMPARE(h.estilo(5, h.filas()).tamano, 8.0);
        QVERIFY(h.estilo(5, h.filas()).negrita);
    }

    void agrupado_por_cliente() {
        // advances received in the cash box: Cliente Uno (listed) and Cliente Tres (owes nothing)
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, fec_ncto, codcli) VALUES "
                           "('J', '333', 'Tres', 'Cliente Tres', -1, '2000-01-01', 'C3')"));
        sql(QStringLiteral("UPDATE clientes SET codcli = CASE codigo WHEN '111' THEN 'C1' WHEN '222' THEN 'C2' ELSE codcli END"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('CJ', 'Caja', -1)"));
        for (const auto& [id, codigo, monto] : {std::tuple{901, "111", 150.0}, std::tuple{902, "333", 80.0}}) {
            sql(QStringLiteral("INSERT INTO enc_cxp (id_mov, tipo, codcli, banco, fecha, tipo_mov, status, anticipo, mig, concepto) "
                               "VALUES (?, 'J', ?, 'CJ', '2025-03-01', 'EF', 'ACTIVO', -1, 0, 'Anticipo')"),
                {id, QString::fromLatin1(codigo)});
            sql(QStringLiteral("INSERT INTO ren_cxp (id_mov, monto, descripcion, fecha) VALUES (?, ?, 'Anticipo', '2025-03-01')"), {id, monto});
        }
        FiltrosCxc f = filtros();
        f.agrupado = true;
        f.hoy = QDate(2025, 4, 1);
        f.pendientes_ne = true;
        Hoja h;
        const TotalesResumenCxc t = resumen_cxc_por_cliente(conexion(), h, f);
        QCOMPARE(h.texto(1, 4), QStringLiteral("RESUMEN CXC AL31/03/2025"));
        // Cliente Dos first (by name): FV 4 and FV 8; FV 6 owes nothing
        QCOMPARE(h.texto(1, 6), QStringLiteral("J 222 Cliente Dos ( C2 )"));
        QCOMPARE(h.texto(4, 7), QStringLiteral("Días Vencidos"));
        QCOMPARE(h.texto(1, 8), QStringLiteral("FV 4"));
        QCOMPARE(h.texto(4, 8), QStringLiteral("81 Días"));  // counted to today
        QCOMPARE(h.numero(12, 8), 400.0);
        QCOMPARE(h.texto(1, 9), QStringLiteral("FV 8"));
        QCOMPARE(h.texto(10, 10), QStringLiteral("TOTAL GENERAL Bs.:"));  // no advance: one row
        QCOMPARE(h.texto(12, 10), QStringLiteral("600,00"));
        // Cliente Uno: three documents, its advance and the net
        QCOMPARE(h.texto(1, 11), QStringLiteral("J 111 Cliente Uno ( C1 )"));
        QCOMPARE(h.texto(10, 16), QStringLiteral("TOTAL DOCUMENTOS:"));
        QCOMPARE(h.texto(12, 16), QStringLiteral("1.120,00"));
        QCOMPARE(h.texto(10, 17), QStringLiteral("ANTICIPOS Bs.:"));
        QCOMPARE(h.texto(12, 17), QStringLiteral("150,00"));
        QCOMPARE(h.texto(12, 18), QStringLiteral("970,00"));
        // the report's block; its amounts are texts in the company's number form, right-aligned
        QCOMPARE(h.estilo(12, 19).alineacion_h, AlineacionH::Derecha);
        QVERIFY(h.estilo(12, 19).negrita);
        QCOMPARE(h.texto(12, 19), QStringLiteral("1.720,00"));
        QCOMPARE(h.texto(12, 20), QStringLiteral("150,00"));
        QCOMPARE(h.texto(12, 21), QStringLiteral("1.570,00"));
        QCOMPARE(t.saldo, 1720.0);
        // the advance of the client not listed
        QCOMPARE(h.texto(1, 22), QStringLiteral("Anticipos Pendientes por Procesar Bs."));
        QCOMPARE(h.texto(1, 23), QStringLiteral("J 333 Cliente Tres ( C3)"));
        QCOMPARE(h.numero(9, 23), 80.0);
        QCOMPARE(h.texto(7, 24), QStringLiteral("Total Anticipos"));
        QCOMPARE(h.texto(1, 25), QStringLiteral("Documentos Pendientes por Procesar "));
        QCOMPARE(h.texto(7, 26), QStringLiteral("Total Pendientes"));
        QVERIFY(h.estilo(9, 26).negrita);
        // the closing labels bold, in the size of the client lines
        for (const auto& [col, fila] : {std::pair{7, 24}, std::pair{7, 26}}) {
            QVERIFY(h.estilo(col, fila).negrita);
            QCOMPARE(h.estilo(col, fila).tamano, h.estilo(1, 23).tamano);
        }

        // one client that owes nothing: its line, its advance and a zero total
        FiltrosCxc g = f;
        g.tipo = QStringLiteral("J");
        g.codigo = QStringLiteral("333");
        g.nombre_cliente = QStringLiteral("Cliente Tres");
        g.pendientes_ne = false;
        Hoja h2;
        // the advance in the company's amount mask
        const QString mascara = empresa().formato_numero;
        empresa().formato_numero = QStringLiteral("#,##0.000");
        resumen_cxc_por_cliente(conexion(), h2, g);
        empresa().formato_numero = mascara;
        QCOMPARE(h2.texto(1, 6), QStringLiteral("J 333 Cliente Tres"));
        QCOMPARE(h2.texto(1, 8), QStringLiteral("Anticipo de Clientes 80,000"));
        QVERIFY(h2.estilo(1, 8).negrita);
        QCOMPARE(h2.estilo(1, 8).tamano, h2.estilo(10, 8).tamano);
        QCOMPARE(h2.texto(10, 8), QStringLiteral("TOTAL GENERAL Bs.:"));
        QCOMPARE(h2.texto(12, 8), QStringLiteral("0,000"));
        QCOMPARE(h2.filas(), 8);

        // without a cut-off date: today's date in the title, no withholding deducted, every
        // collection counted, and what was settled after today still open
        FiltrosCxc sin_corte = f;
        sin_corte.hasta.reset();
        sin_corte.tipo = QStringLiteral("J");
        sin_corte.codigo = QStringLiteral("111");
        sin_corte.pendientes_ne = false;
        Hoja h3;
        const TotalesResumenCxc s = resumen_cxc_por_cliente(conexion(), h3, sin_corte);
        QCOMPARE(h3.texto(1, 4), QStringLiteral("RESUMEN CXC AL01/04/2025"));
        QStringList docs;
        for (int r = 8; r <= h3.filas(); ++r)
            if (h3.texto(1, r).startsWith(QLatin1String("FV "))) docs << h3.texto(1, r) + QLatin1Char('=') + QString::number(h3.numero(12, r));
        QCOMPARE(docs, (QStringList{QStringLiteral("FV 1=700"), QStringLiteral("FV 3=120"), QStringLiteral("FV 9=70")}));
        QCOMPARE(s.saldo, 890.0);
        // with neither date every cancelled document is read: FV 3, its withholding dated before
        // today, is still listed with what the withholding left
        sql(QStringLiteral("UPDATE encventa SET fecha_iva = '2025-03-25' WHERE tipo_doc = 'FV' AND numero = 3"));
        Hoja h4;
        resumen_cxc_por_cliente(conexion(), h4, sin_corte);
        sql(QStringLiteral("UPDATE encventa SET fecha_iva = '2025-04-02' WHERE tipo_doc = 'FV' AND numero = 3"));
        QStringList docs4;
        for (int r = 8; r <= h4.filas(); ++r)
            if (h4.texto(1, r).startsWith(QLatin1String("FV "))) docs4 << h4.texto(1, r) + QLatin1Char('=') + QString::number(h4.numero(12, r));
        QCOMPARE(docs4, docs);
        sql(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov IN (901, 902)"));
        sql(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov IN (901, 902)"));
    }

    // Which documents each layout lists for the less usual reasons, and under which client: a
    // credit note after the cut-off of another client, municipal tax and a second ISLR
    // withholding dated after it, with and without a start of the period.
    void documentos_abiertos_por_otras_razones() {
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, fec_ncto, codcli) VALUES "
                           "('J', '444', 'Cuatro', 'Cliente Cuatro', -1, '2000-01-01', 'C4'), "
                           "('J', '555', 'Cinco', 'Cliente Cinco', -1, '2000-01-01', 'C5')"));
        const QString C = QStringLiteral("CANCELADO");
        // FV 20 (Cinco, due before March): settled after the cut-off by a note of Cliente Uno
        venta({QStringLiteral("FV"), 20, QStringLiteral("555"), C, {2025, 2, 1}, {2025, 2, 10}, 300});
        cobro(20, {2025, 2, 5}, QStringLiteral("555"), 20, 100);
        venta({QStringLiteral("NC"), 21, QStringLiteral("111"), C, {2025, 4, 5}, {2025, 4, 5}, -200, 0, 0, {}, QStringLiteral("FV"), 20});
        // FV 22 (Cuatro): settled after the cut-off by its own note
        venta({QStringLiteral("FV"), 22, QStringLiteral("444"), C, {2025, 3, 6}, {2025, 3, 16}, 300});
        cobro(22, {2025, 3, 10}, QStringLiteral("444"), 22, 100);
        venta({QStringLiteral("NC"), 23, QStringLiteral("444"), C, {2025, 4, 6}, {2025, 4, 6}, -200, 0, 0, {}, QStringLiteral("FV"), 22});
        // FV 24 (Cuatro): municipal tax withheld after the cut-off
        venta({QStringLiteral("FV"), 24, QStringLiteral("444"), C, {2025, 3, 7}, {2025, 3, 17}, 100});
        cobro(24, {2025, 3, 12}, QStringLiteral("444"), 24, 90);
        sql(QStringLiteral("INSERT INTO imp_mun (imp_td, imp_nro, imp_porc, imp_stndo, imp_nro_comp, imp_fecha, imp_base) VALUES "
                           "('FV', 24, 1, 0, 'M1', '2025-04-04', 1000)"));
        // FV 25 (Cuatro): a second ISLR withholding dated after the cut-off
        venta({QStringLiteral("FV"), 25, QStringLiteral("444"), C, {2025, 3, 8}, {2025, 3, 18}, 100});
        cobro(25, {2025, 3, 13}, QStringLiteral("444"), 25, 80);
        sql(QStringLiteral("UPDATE encventa SET total_islr2 = 20, fecha_islr2 = '2025-04-03' WHERE tipo_doc = 'FV' AND numero = 25"));

        // column 1 from the first title on: client titles and documents
        auto columna1 = [](const Hoja& h) {
            QStringList l;
            for (int r = 6; r <= h.filas(); ++r) {
                const QString t = h.texto(1, r);
                if (t.startsWith(QLatin1String("J ")) || t.startsWith(QLatin1String("FV "))) l << t;
            }
            return l;
        };
        const QStringList dos{QStringLiteral("J 222 Cliente Dos ( C2 )"), QStringLiteral("FV 4"), QStringLiteral("FV 8")};
        const QStringList cuatro{QStringLiteral("J 444 Cliente Cuatro ( C4 )"), QStringLiteral("FV 22"), QStringLiteral("FV 24"),
                                 QStringLiteral("FV 25")};
        const QStringList uno{QStringLiteral("J 111 Cliente Uno ( C1 )"), QStringLiteral("FV 1"), QStringLiteral("FV 2"),
                              QStringLiteral("FV 3")};
        FiltrosCxc f = filtros();
        f.agrupado = true;
        f.hoy = QDate(2025, 4, 1);
        Hoja h;
        resumen_cxc_por_cliente(conexion(), h, f);
        // Cinco owes at the cut-off only through another client's note: left out
        QCOMPARE(columna1(h), cuatro + dos + uno);
        int r24 = 0;
        for (int r = 6; r <= h.filas(); ++r)
            if (h.texto(1, r) == QLatin1String("FV 24")) r24 = r;
        QCOMPARE(h.numero(9, r24), 0.0);  // the municipal tax is withheld after the cut-off
        QCOMPARE(h.numero(12, r24), 10.0);

        // due from March on: every cancelled document of the period (FV 5 owes nothing), FV 8 is
        // outside it, FV 4 is listed for its note, and Cinco's title stays without documents
        f.desde = QDate(2025, 3, 1);
        Hoja h2;
        resumen_cxc_por_cliente(conexion(), h2, f);
        QCOMPARE(columna1(h2), QStringList{QStringLiteral("J 555 Cliente Cinco ( C5 )")} + cuatro + dos.mid(0, 2) + uno);

        // the listing of documents: FV 20 is listed, the second ISLR withholding is not looked at
        Hoja h3;
        resumen_cxc_documentos(conexion(), h3, filtros());
        const QMap<QString, double> s = saldos(h3);
        QCOMPARE(s.value(QStringLiteral("FV 000020")), 200.0);
        QCOMPARE(s.value(QStringLiteral("FV 000022")), 200.0);
        QCOMPARE(s.value(QStringLiteral("FV 000024")), 10.0);
        QVERIFY(!s.contains(QStringLiteral("FV 000025")));

        sql(QStringLiteral("DELETE FROM imp_mun WHERE imp_nro = 24"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero >= 20 AND numero <= 25"));
        sql(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov >= 20 AND id_mov <= 25"));
        sql(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov >= 20 AND id_mov <= 25"));
        sql(QStringLiteral("DELETE FROM clientes WHERE codigo IN ('444', '555')"));
    }

    void moneda_del_reporte() {
        Conexion& c = conexion();
        // the server's currency schema is shared: a currency of this run only
        const QString codigo = QStringLiteral("C") + QUuid::createUuid().toString(QUuid::Id128).left(6);
        monedas::preparar_esquema_monedas(c);
        monedas::actualizarMoneda(c, 0, codigo, QStringLiteral("Dólar"), QStringLiteral("USD"));
        int id = 0;
        for (const monedas::Moneda& m : monedas::consultarMonedas(c, 0))
            if (m.codigo == codigo) id = m.id;
        monedas::actualizarMMvalor(c, 0, id, QDate(2025, 3, 1), 36);
        monedas::actualizarMMvalor(c, 0, id, QDate(2025, 3, 15), 40);
        // FV 1 keeps the value stored with it
        sql(QStringLiteral("INSERT INTO multimonedas (id, modulo, tipo_doc, nro_fv, fecha, mm_con, mm_fac, mm_valor) VALUES "
                           "('v1', 'Ventas', 'FV', 1, '2025-03-01', ?, 'Divide', 35)"),
            {id});
        empresa().mm_activo = 1;
        FiltrosCxc f = filtros();
        f.tipo = QStringLiteral("J");
        f.codigo = QStringLiteral("111");
        f.moneda = {id, QStringLiteral("Dólar"), QStringLiteral("USD"), 40, QStringLiteral("Divide")};
        Hoja h;
        resumen_cxc_documentos(c, h, f);
        const MonedaReporte m = moneda_documento_venta(c, f.moneda, QStringLiteral("FV"), 1, QDate(2025, 3, 1));
        empresa().mm_activo = 0;
        sql(QStringLiteral("DELETE FROM multimonedas WHERE id = 'v1'"));
        QCOMPARE(m.tasa, 35.0);
        QCOMPARE(saldos(h).value(QStringLiteral("FV 000001")), convertir_cifra_reporte(700, m));
        QVERIFY(saldos(h).value(QStringLiteral("FV 000001")) < 700);
    }

    void proyeccion_por_dias() {
        Hoja h;
        FiltrosCxc f = filtros();
        f.proyeccion = true;
        proyeccion_cxc(conexion(), h, f);
        QCOMPARE(h.texto(3, 6), QStringLiteral("No Vencidas Bs."));
        QCOMPARE(h.texto(9, 6), QStringLiteral(">60 Días Bs."));
        // Cliente Dos: FV 8 overdue 75 days; FV 6 settled
        QCOMPARE(h.texto(1, 7), QStringLiteral("J 222"));
        QCOMPARE(h.numero(9, 7), 200.0);
        // Cliente Uno: FV 1, 16 days (16-30); FV 9 not due; collections after the cut-off count
        QCOMPARE(h.texto(1, 8), QStringLiteral("J 111"));
        QCOMPARE(h.texto(2, 8), QStringLiteral("Cliente Uno"));
        QCOMPARE(h.numero(6, 8), 700.0);
        QCOMPARE(h.numero(3, 8), 70.0);
        QCOMPARE(h.texto(2, 9), QStringLiteral("Totales Bs."));
        FiltrosCxc sin = filtros();
        sin.hasta.reset();
        QVERIFY_THROWS_EXCEPTION(ErrorSinCorte, proyeccion_cxc(conexion(), h, sin));
    }

    // The IGTF that cannot be read counts 0 and every layout goes on without a message.
    void igtf_ilegible_cuenta_cero() {
        sql(QStringLiteral("ALTER TABLE factura_igtf RENAME TO factura_igtf_fuera"));
        Hoja documentos, agrupado, proyeccion;
        FiltrosCxc p = filtros();
        p.proyeccion = true;
        FiltrosCxc g = filtros();
        g.agrupado = true;
        bool leido = true;
        try {
            resumen_cxc_documentos(conexion(), documentos, filtros());
            resumen_cxc_por_cliente(conexion(), agrupado, g);
            proyeccion_cxc(conexion(), proyeccion, p);
        } catch (const std::exception&) {
            leido = false;
        }
        sql(QStringLiteral("ALTER TABLE factura_igtf_fuera RENAME TO factura_igtf"));
        QVERIFY(leido);
        QCOMPARE(saldos(documentos).value(QStringLiteral("FV 000001")), 700.0);
        QCOMPARE(proyeccion.numero(6, 8), 700.0);
        bool fv1 = false;
        for (int r = 1; r <= agrupado.filas(); ++r) fv1 = fv1 || agrupado.texto(1, r) == QLatin1String("FV 1");
        QVERIFY(fv1);
    }

    // A client's documents due on the same day are added to its range in a fixed order (on SQLite
    // the order of its plan, on MariaDB by number), so the range's figure, whose sum depends
    // on the order, is the same in every run.
    void proyeccion_empates_en_orden_fijo() {
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, fec_ncto) VALUES "
                           "('J', '444', 'Cuatro', 'Cliente Cuatro', -1, '2000-01-01')"));
        // invoices and debit notes of interleaved numbers: neither their key's order nor the order
        // they were written in is that of their numbers
        struct Escrita {
            int numero;
            QString tipo;
            double total;
        };
        std::vector<Escrita> escritas;
        for (int i = 0; i < 300; ++i) {
            const int k = (i * 37) % 300;
            const double total = redondear(0.01 * ((k * 7919) % 1000) + (k % 3 ? 1e6 * (k % 7) : 0.07));
            const QString tipo = k % 2 ? QStringLiteral("ND") : QStringLiteral("FV");
            venta({tipo, 5000 + k, QStringLiteral("444"), QStringLiteral("PENDIENTE"), {2025, 3, 1}, {2025, 3, 12}, total});
            escritas.push_back({5000 + k, tipo, total});
        }
        std::vector<Escrita> por_numero = escritas, por_clave = escritas;
        std::sort(por_numero.begin(), por_numero.end(), [](const Escrita& a, const Escrita& b) { return a.numero < b.numero; });
        std::sort(por_clave.begin(), por_clave.end(),
                  [](const Escrita& a, const Escrita& b) { return std::pair(a.tipo, a.numero) < std::pair(b.tipo, b.numero); });
        const auto suma = [](const std::vector<Escrita>& v) {
            double s = 0;
            for (const Escrita& e : v) s += e.total - (0.0 + 0.0 + 0.0);  // nothing collected or withheld
            return s;
        };
        QVERIFY(std::bit_cast<quint64>(suma(escritas)) != std::bit_cast<quint64>(suma(por_numero)));
        QVERIFY(std::bit_cast<quint64>(suma(por_clave)) != std::bit_cast<quint64>(suma(por_numero)));
        FiltrosCxc f = filtros();
        f.proyeccion = true;
        std::optional<quint64> primera;
        for (int vez = 0; vez < 3; ++vez) {
            Hoja h;
            proyeccion_cxc(conexion(), h, f);
            QCOMPARE(h.texto(1, 7), QStringLiteral("J 444"));  // first by name
            const quint64 bits = std::bit_cast<quint64>(h.numero(6, 7));  // 19 days overdue
            if (!conexion().es_sqlite()) QCOMPARE(bits, std::bit_cast<quint64>(suma(por_numero)));
            if (primera) QCOMPARE(bits, *primera);
            primera = bits;
        }
        sql(QStringLiteral("DELETE FROM encventa WHERE codcli = '444'"));
        sql(QStringLiteral("DELETE FROM clientes WHERE codigo = '444'"));
    }

    // The advances of a client the grouped report does not list add the client's payments in a
    // fixed order (on SQLite the order of its plan, on MariaDB by amount), so the figure, whose
    // sum depends on the order, is the same in every run.
    void anticipos_no_listados_en_orden_fijo() {
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, fec_ncto, codcli) VALUES "
                           "('J', '555', 'Cinco', 'Cliente Cinco', -1, '2000-01-01', 'C5')"));
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja) VALUES ('CJ5', 'Caja Cinco', -1)"));
        std::vector<std::pair<int, double>> escritos;
        for (int i = 0; i < 300; ++i) {
            const int k = (i * 37) % 300;
            const double monto = redondear(0.01 * ((k * 7919) % 1000) + (k % 3 ? 1e8 * (k % 7) : 0.07));
            sql(QStringLiteral("INSERT INTO enc_cxp (id_mov, tipo, codcli, banco, fecha, tipo_mov, status, anticipo, mig, concepto) "
                               "VALUES (?, 'J', '555', 'CJ5', '2025-03-01', 'EF', 'ACTIVO', -1, 0, 'Anticipo')"),
                {5000 + i});
            sql(QStringLiteral("INSERT INTO ren_cxp (id_mov, monto, descripcion, fecha) VALUES (?, ?, 'Anticipo', '2025-03-01')"), {5000 + i, monto});
            escritos.push_back({5000 + i, monto});
        }
        std::vector<std::pair<double, int>> por_monto;
        for (const auto& [id, monto] : escritos) por_monto.push_back({monto, id});
        std::sort(por_monto.begin(), por_monto.end());
        double en_orden = 0, por_montos = 0;
        for (const auto& [id, monto] : escritos) en_orden += monto;
        for (const auto& [monto, id] : por_monto) por_montos += monto;
        QVERIFY(std::bit_cast<quint64>(en_orden) != std::bit_cast<quint64>(por_montos));
        FiltrosCxc f = filtros();
        f.agrupado = true;
        f.hoy = QDate(2025, 4, 1);
        std::optional<quint64> primera;
        for (int vez = 0; vez < 3; ++vez) {
            Hoja h;
            resumen_cxc_por_cliente(conexion(), h, f);
            int fila = 0;
            for (int r = 1; r <= h.filas() && !fila; ++r)
                if (h.texto(1, r).startsWith(QStringLiteral("J 555 "))) fila = r;
            QVERIFY(fila > 0);
            const quint64 bits = std::bit_cast<quint64>(h.numero(9, fila));
            if (!conexion().es_sqlite()) QCOMPARE(bits, std::bit_cast<quint64>(por_montos));
            if (primera) QCOMPARE(bits, *primera);
            primera = bits;
        }
        sql(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov BETWEEN 5000 AND 5299"));
        sql(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov BETWEEN 5000 AND 5299"));
        sql(QStringLiteral("DELETE FROM cuentas_bancarias WHERE codigo = 'CJ5'"));
        sql(QStringLiteral("DELETE FROM clientes WHERE codigo = '555'"));
    }

    void ventana() {
        auto* f = new FrmRepCxc;
        QCOMPARE(f->windowTitle().left(11), QStringLiteral("Resumen CxC"));
        QVERIFY(!f->desde());
        QVERIFY(!f->chkRet->isChecked());
        f->chkProv->setChecked(true);
        f->chkProyeccion->setChecked(true);
        QVERIFY(!f->chkProv->isChecked());
        f->chkProyeccion->setChecked(false);
        // the listing refuses to run without a cut-off date: no finished build, no audit row
        f->DTPHasta->setDate(f->DTPHasta->minimumDate());
        QVERIFY(!f->hasta());
        bool esperando = true;  // the box comes once the waiting label is gone
        guion().esperar_mensaje(QStringLiteral("Debe seleccionar una fecha para continuar")).al_mostrarse([&] {
            esperando = !f->lblProcesar->isHidden();
        });
        QCOMPARE(f->construir(), ResultadoReporte::Rechazado);
        guion().verificar();
        QVERIFY(!esperando);
        // the pickers DtpDesde and DtpHasta, the client's name Label1
        QCOMPARE(f->DTPDesde->objectName(), QStringLiteral("DtpDesde"));
        QCOMPARE(f->DTPHasta->objectName(), QStringLiteral("DtpHasta"));
        QCOMPARE(f->lblNombre->objectName(), QStringLiteral("Label1"));
        // F4: the client chosen goes into the box; its type and name wait until the box is left
        registrar_formulario(QStringLiteral("FrmBusAsi"), [] {
            auto* d = new QDialog;
            d->setObjectName(QStringLiteral("FrmBusAsi"));
            return d;
        });
        guion().responder_modal([](QDialog&) {
            traspaso().busqueda_codigo = QStringLiteral("111");
            return 1;
        });
        QTest::keyRelease(f->txtCodigo, Qt::Key_F4);
        guion().verificar();
        QCOMPARE(f->txtCodigo->text(), QStringLiteral("111"));
        QVERIFY(f->txtTipo->text().isEmpty() && f->lblNombre->text().isEmpty());
        f->txtCodigo->clear();
        QCOMPARE(f->totales().filas_documento, 0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"), {QStringLiteral("Seleccionó Resumen CxC%")}),
                 0.0);
        f->DTPHasta->setDate(kCorte);
        f->txtCodigo->setText(QStringLiteral("111"));
        f->txtTipo->setText(QStringLiteral("J"));
        estado_monedas().mm_moneda_simbolo = QStringLiteral("otro");
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(f->totales().saldo, 1120.0);
        // the build leaves the report's symbol for the forms that read it
        QCOMPARE(estado_monedas().mm_moneda_simbolo, empresa().empresa_id_mon);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Seleccionó Resumen CxC Período 31/03/2025")}),
                 1.0);
        // a heading row opens nothing; a document row hands its type and number to the sales form
        traspaso().documento_numero.clear();
        f->abrir_celda(1, 6);
        QVERIFY(traspaso().documento_numero.isEmpty());
        guion().esperar_mensaje(QStringLiteral("FrmVentas"));
        f->abrir_celda(1, 8);
        guion().verificar();
        QCOMPARE(traspaso().documento_tipo, QStringLiteral("FV"));
        QCOMPARE(traspaso().documento_numero, QStringLiteral("2"));
        // the real sales form, opened by the double-click, shows the document of the row
        QCOMPARE(venta_abierta([&] { f->abrir_celda(1, 8); }), QStringLiteral("FrmVentas|2"));
        // only the pending-documents layout writes the audit row
        const auto auditados = [] {
            return numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE ?"), {QStringLiteral("Seleccionó Resumen CxC%")});
        };
        const double antes = auditados();
        for (QCheckBox* c : {f->chkProv, f->chkProyeccion}) {
            c->setChecked(true);
            QCOMPARE(f->construir(), ResultadoReporte::Hecho);
            c->setChecked(false);
        }
        QCOMPARE(auditados(), antes);
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(auditados(), antes + 1);
        // the row names the caption the window has (the house style adds the user's branch to it)
        f->setWindowTitle(QStringLiteral("Resumen CxC / Centro"));
        QCOMPARE(f->construir(), ResultadoReporte::Hecho);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Seleccionó Resumen CxC / Centro Período 31/03/2025")}),
                 1.0);
        // a listing that fails says why and ends unfinished, and the general summary still follows
        f->txtCodigo->clear();
        f->txtTipo->clear();
        f->DTPDesde->setDate(QDate(2025, 3, 1));
        f->chkRet->setChecked(true);
        f->chkPagos->setChecked(false);
        const double auditadas = auditados();
        sql(QStringLiteral("ALTER TABLE imp_mun RENAME TO imp_mun_fuera"));
        bool espera_a_la_vista = true;  // its box comes with the normal pointer and the label gone
        guion().esperar_mensaje().al_mostrarse([&] {
            espera_a_la_vista = !f->lblProcesar->isHidden() || QApplication::overrideCursor() != nullptr;
        });
        const ResultadoReporte fallido = f->construir();
        sql(QStringLiteral("ALTER TABLE imp_mun_fuera RENAME TO imp_mun"));
        guion().verificar();
        QCOMPARE(fallido, ResultadoReporte::Rechazado);
        QVERIFY(!espera_a_la_vista);
        QCOMPARE(auditados(), auditadas);
        bool general = false;
        for (int r = 1; r <= f->hoja().filas(); ++r) general = general || f->hoja().texto(1, r) == QLatin1String("RESUMEN GENERAL");
        QVERIFY(general);
        // the listing done, its audit row is written before the general summary, which then fails
        sql(QStringLiteral("ALTER TABLE ren_cxp RENAME TO ren_cxp_fuera"));
        guion().esperar_mensaje();
        const ResultadoReporte sin_general = f->construir();
        sql(QStringLiteral("ALTER TABLE ren_cxp_fuera RENAME TO ren_cxp"));
        guion().verificar();
        QCOMPARE(sin_general, ResultadoReporte::Fallido);
        QCOMPARE(auditados(), auditadas + 1);
        // the listing's rows are locked; the summary after it keeps its figures and its lines
        // open, only the description cells locked
        cobro(908, {2025, 3, 12}, QStringLiteral("222"), 8, 50);  // a collection in the period on a January document
        const ResultadoReporte con_general = f->construir();
        sql(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov = 908"));
        sql(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov = 908"));
        QCOMPARE(con_general, ResultadoReporte::Hecho);
        {
            const Hoja& h = f->hoja();
            QVERIFY(h.texto(1, 8).startsWith(QLatin1String("FV")));
            QVERIFY(!h.editable(1, 8) && !h.editable(12, 8));
            int resumen = 0, descripcion = 0;
            for (int r = 1; r <= h.filas(); ++r) {
                if (h.texto(1, r) == QLatin1String("RESUMEN GENERAL")) resumen = r;
                if (!descripcion && h.texto(6, r) == QLatin1String("Cobro")) descripcion = r;
            }
            QVERIFY(resumen > 8 && descripcion > 8);
            QVERIFY(!h.editable(6, descripcion));
            QVERIFY(h.editable(5, descripcion) && h.editable(11, descripcion) && h.editable(1, descripcion));
            QVERIFY(h.editable(1, resumen) && h.editable(1, resumen + 1) && h.editable(5, resumen + 1));
            QCOMPARE(h.texto(4, h.filas()), QStringLiteral("Totales"));
            QVERIFY(h.editable(5, h.filas()));
        }
        // the grouped layout and the projection lock what they build
        for (QCheckBox* c : {f->chkProv, f->chkProyeccion}) {
            c->setChecked(true);
            QCOMPARE(f->construir(), ResultadoReporte::Hecho);
            QVERIFY2(!f->hoja().editable(1, f->hoja().filas()) && !f->hoja().editable(2, 8), qPrintable(c->objectName()));
            c->setChecked(false);
        }
        f->chkRet->setChecked(false);
        // leaving the client box empty empties the type letter
        f->txtCodigo->clear();
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f->txtCodigo, &fuera);
        QVERIFY(f->txtTipo->text().isEmpty());
        delete f;
    }
};

MORVEL_TEST_DB(PruebaResumenCxc)
#include "prueba_resumen_cxc.moc"
