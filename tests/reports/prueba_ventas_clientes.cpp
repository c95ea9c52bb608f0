// Sales per client: the detailed report with its days late, payment condition and client
// subtotals, the collections of the period with "Total Período", the per-document summary,
// the document and quantity options, and the window.
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "reports/ventas/frm_ring_cte.h"
#include "reports/registro_reportes.h"
#include "reports/ventas/ventas_clientes.h"
#include "tests/core/apoyo_negocio.h"
#include "tests/support/guion_ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScopeGuard>

using namespace morvel;
using namespace morvel::prueba;

namespace {

void venta(const QString& tipo, int numero, const QString& cliente, const QDate& emision, const QDate& vence, const QString& status,
           const QString& usuario = QStringLiteral("ana")) {
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, "
                       "texcenta, descuento, tiva, total, total_islr, total_islr2, porc_ret_iva, piva, dolar, status, contado, inicial, "
                       "fecha_islr2, tipo_doca, numeroa, usuario, comentarios, direccion, nro_orden) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, ?, 0, 0, ?, ?, ?, ?, '', '', ?)"),
        {tipo, numero, numero, cliente.left(1), cliente.mid(1), numero, emision, vence, status, emision, tipo, numero, usuario,
         QStringLiteral("P-%1").arg(numero)});
}

void renglon(const QString& tipo, int numero, const QString& art, double cantidad, double precio, double iva, const QVariant& almacen) {
    sql(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm) "
                       "VALUES (?, ?, ?, ?, 'G', ?, ?, ?, ?)"),
        {tipo, numero, art, art, cantidad, precio, iva, almacen});
}

void cobro(int id, const QDate& dia, const QString& tipo, int numero, double monto, const QString& cliente = QStringLiteral("JC1")) {
    sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, nro_mov) VALUES (?, ?, ?, ?, 0, 'EF', ?)"),
        {id, cliente.left(1), cliente.mid(1), dia, QStringLiteral("R%1").arg(id)});
    sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion) VALUES (?, ?, ?, ?, ?, 'Cobro')"),
        {id, tipo, numero, monto, dia});
}

FiltrosVentasClientes filtros(bool detallado, bool pagos = false) {
    FiltrosVentasClientes f;
    f.desde = QDate(2025, 3, 1);
    f.hasta = QDate(2025, 3, 31);
    f.hoy = QDate(2025, 4, 10);
    f.detallado = detallado;
    f.pagos = pagos;
    return f;
}

int fila(const Hoja& h, int col, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

}  // namespace

class PruebaVentasClientes : public QObject {
    Q_OBJECT
    std::unique_ptr<EmpresaIniciada> empresa_;

private slots:
    void initTestCase() {
        empresa_ = std::make_unique<EmpresaIniciada>();
        registrar_formularios_reportes();
        sin_claves_foraneas();
        sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                           "td_pago, td_ne) VALUES ('X1', 'Factura', -1, -1, -1, 0, 0, 0, -1, 0), "
                           "('X2', 'Nota de Crédito', -1, -1, 1, -1, 0, 0, -1, 0), ('X3', 'Nota de Entrega', -1, 0, -1, 0, 0, 0, -1, -1)"));
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli, direccion, tel1) VALUES "
                           "('J', 'C1', 'Pedro', 'Cliente Uno', -1, 'C1', 'Calle 1', '0212'), ('V', 'C2', 'Rosa', 'Beta', 0, 'C2', 'Calle 2', '0414')"));
        const QDate m(2025, 3, 1);
        venta(QStringLiteral("X1"), 1, QStringLiteral("JC1"), m.addDays(4), m.addDays(4), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 1, QStringLiteral("A1"), 2, 100, 16, 1);
        renglon(QStringLiteral("X1"), 1, QStringLiteral("S1"), 1, 50, 0, QVariant());  // a service without warehouse
        venta(QStringLiteral("X1"), 2, QStringLiteral("JC1"), m.addDays(9), m.addDays(19), QStringLiteral("CANCELADO"));
        renglon(QStringLiteral("X1"), 2, QStringLiteral("A1"), 1, 200, 0, 1);
        venta(QStringLiteral("X2"), 3, QStringLiteral("JC1"), m.addDays(11), m.addDays(11), QStringLiteral("CANCELADO"));
        renglon(QStringLiteral("X2"), 3, QStringLiteral("A1"), 1, 100, 16, 1);
        venta(QStringLiteral("X1"), 4, QStringLiteral("VC2"), m.addDays(14), m.addDays(14), QStringLiteral("PENDIENTE"), QStringLiteral("luis"));
        renglon(QStringLiteral("X1"), 4, QStringLiteral("A1"), 3, 10, 0, 1);
        venta(QStringLiteral("X3"), 5, QStringLiteral("VC2"), m.addDays(15), m.addDays(15), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X3"), 5, QStringLiteral("A1"), 1, 1000, 0, 1);
        venta(QStringLiteral("X1"), 6, QStringLiteral("JC1"), m.addDays(16), m.addDays(16), QStringLiteral("ANULADO"));
        renglon(QStringLiteral("X1"), 6, QStringLiteral("A1"), 9, 9, 0, 1);
        cobro(1, QDate(2025, 3, 25), QStringLiteral("X1"), 2, 200);
        cobro(2, QDate(2025, 4, 2), QStringLiteral("X1"), 1, 100);  // after the period
        // an advance of 50 paid to client C2 from the cash box
        sql(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('CJ', 'Caja', -1, 1)"));
        insertar(QStringLiteral("enc_cxp"), {{"id_mov", 50}, {"banco", "CJ"}, {"fecha", QDate(2025, 3, 3)}, {"status", "PENDIENTE"}, {"tipo", "V"},
                                             {"codcli", "C2"}, {"tipo_mov", "AN"}, {"nro_mov", "55"}});
        insertar(QStringLiteral("ren_cxp"), {{"id_mov", 50}, {"monto", 50}});
    }
    void cleanupTestCase() { empresa_.reset(); }

    void detallado_por_cliente() {
        Hoja h;
        const TotalesVentasClientes t = generar_ventas_clientes(conexion(), h, filtros(true));
        QCOMPARE(h.texto(1, 4), QStringLiteral("INGRESOS POR CLIENTES Desde El 01/03/2025 Al 31/03/2025"));
        QCOMPARE(h.texto(1, 6), QStringLiteral("J C1 Cliente Uno"));
        QCOMPARE(h.estilo(1, 6).tamano, 11);  // the client line: size 11, not bold
        QVERIFY(!h.estilo(1, 6).negrita);
        QCOMPARE(h.texto(1, 7), QStringLiteral("Documento"));
        // the column titles: bold on the 3-D light colour, the amounts' titles right-aligned
        QVERIFY(h.estilo(1, 7).negrita);
        QCOMPARE(h.estilo(1, 7).color_fondo, QColor(227, 227, 227));
        QCOMPARE(h.estilo(10, 7).alineacion_h, AlineacionH::General);  // the others where the sheet leaves them
        QCOMPARE(h.estilo(1, 7).alineacion_h, AlineacionH::General);
        QCOMPARE(h.estilo(1, 7).tamano, 10.0);
        QCOMPARE(h.estilo(11, 7).alineacion_h, AlineacionH::Derecha);
        QCOMPARE(h.estilo(14, 7).alineacion_h, AlineacionH::Derecha);
        QCOMPARE(h.texto(1, 8), QStringLiteral("X1 1"));
        QCOMPARE(h.texto(10, 8), QStringLiteral("CONTADO"));
        QCOMPARE(h.texto(4, 8), QStringLiteral("02/04/2025"));  // its newest receipt, after the period
        QCOMPARE(h.numero(7, 8), 28.0);
        QCOMPARE(h.texto(1, 10), QStringLiteral("X1 2"));
        QCOMPARE(h.texto(10, 10), QStringLiteral("CRÉDITO"));
        QCOMPARE(h.numero(7, 10), 5.0);  // paid five days after it fell due
        QCOMPARE(h.texto(9, 10), QStringLiteral("CANCELADO"));
        QCOMPARE(h.numero(14, 11), -116.0);  // the credit note subtracts
        QCOMPARE(h.numero(14, 12), 366.0);   // the client's subtotal: 232 + 50 + 200 - 116
        QCOMPARE(h.numero(11, 12), 3.0);
        // each a formula over the client's rows, as the exported workbook keeps it
        for (const auto& [col, letra] : {std::pair{11, 'K'}, std::pair{14, 'N'}})
            QCOMPARE(h.formula(col, 12), QStringLiteral("=SUM(%1:%2)").arg(QLatin1Char(letra) + QStringLiteral("8"), QLatin1Char(letra) + QStringLiteral("11")));
        QVERIFY(h.estilo(14, 12).negrita);
        QCOMPARE(h.texto(1, 14), QStringLiteral("V C2 Beta"));  // after one empty row
        QCOMPARE(fila(h, 1, QStringLiteral("X3 5")), 0);       // a delivery note without "Todos los Documentos"
        QCOMPARE(fila(h, 1, QStringLiteral("X1 6")), 0);       // annulled
        const int g = fila(h, 4, QStringLiteral("TOTAL GENERAL:"));
        QCOMPARE(g, 20);  // two empty rows below the last subtotal line (17)
        QCOMPARE(h.numero(14, g), 396.0);
        // the label plain in the sheet's own type over columns 4 and 5; only the amounts bold
        QVERIFY(!h.estilo(4, g).negrita);
        QCOMPARE(h.estilo(4, g).tamano, 10.0);
        QCOMPARE(h.estilo(4, g).alineacion_v, AlineacionV::Abajo);
        QVERIFY(h.union_en(4, g) && *h.union_en(4, g) == (Rango{4, g, 5, g}));
        QCOMPARE(t.total, 396.0);
        QCOMPARE(t.clientes, 2);
        // a document whose client has no row lists no client
        sql(QStringLiteral("UPDATE encventa SET codcli = 'ZZ' WHERE tipo_doc = 'X1' AND numero = 4"));
        const auto volver = qScopeGuard([] { sql(QStringLiteral("UPDATE encventa SET codcli = 'C2' WHERE tipo_doc = 'X1' AND numero = 4")); });
        Hoja sin;
        const TotalesVentasClientes u = generar_ventas_clientes(conexion(), sin, filtros(true));
        QCOMPARE(u.clientes, 1);
        QCOMPARE(fila(sin, 1, QStringLiteral("X1 4")), 0);
        QCOMPARE(u.total, 366.0);
    }

    // A client's lines come by date, number and line, as the database orders them: written out of
    // order, numbers 7 and 40 of one date (40 before 7 as texts) and an invoice and a credit note
    // of the same number and date.
    void detalle_en_orden_de_fecha_numero_y_renglon() {
        const QDate d(2025, 6, 10);
        const struct { const char* tipo; int numero; QDate dia; } docs[] = {
            {"X1", 40, d}, {"X1", 7, d}, {"X2", 41, d.addDays(-2)}, {"X1", 41, d.addDays(-2)}, {"X1", 42, d.addDays(-5)}};
        for (const auto& x : docs) {
            venta(QString::fromLatin1(x.tipo), x.numero, QStringLiteral("JC1"), x.dia, x.dia, QStringLiteral("PENDIENTE"));
            renglon(QString::fromLatin1(x.tipo), x.numero, QStringLiteral("B%1").arg(x.numero), 1, 10, 0, 1);
            renglon(QString::fromLatin1(x.tipo), x.numero, QStringLiteral("A%1").arg(x.numero), 2, 10, 0, 1);
        }
        FiltrosVentasClientes f = filtros(true);
        f.desde = d.addDays(-5);
        f.hasta = d;
        Hoja h;
        generar_ventas_clientes(conexion(), h, f);
        QStringList hoja, base;
        for (int r = 8; r <= h.filas() && !h.texto(1, r).isEmpty(); ++r) hoja << h.texto(1, r) + QLatin1Char('|') + h.texto(5, r);
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT e.tipo_doc, e.numero, r.codart FROM renventa r INNER JOIN encventa e ON "
                                            "e.tipo_doc = r.tipo_doc AND e.numero = r.numero WHERE e.fecha_emision >= ? AND "
                                            "e.fecha_emision < ? ORDER BY e.fecha_emision, e.numero, r.id_renglon"),
                 {f.desde, f.hasta.addDays(1)});
        for (; !rs.eof(); rs.siguiente())
            base << rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")) + QLatin1Char('|') +
                        rs.texto(QStringLiteral("codart"));
        QCOMPARE(base.size(), 10);
        QCOMPARE(hoja, base);
        sql(QStringLiteral("DELETE FROM renventa WHERE numero IN (7, 40, 41, 42)"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (7, 40, 41, 42)"));
    }

    // Each line's texts, dates and figures as the lines read them, on odd values: Null due date,
    // order number, status, description, quantity, price and rate; an empty description; accents,
    // "|" and ":" in texts; two documents of one day, the later number at the earlier hour.
    void lineas_con_valores_raros() {
        venta(QStringLiteral("X1"), 60, QStringLiteral("JC1"), QDate(2025, 7, 3), QDate(2025, 7, 3), QStringLiteral("PENDIENTE"));
        sql(QStringLiteral("UPDATE encventa SET fecha_emision = ?, fecha_vence = NULL, nro_orden = NULL, status = NULL WHERE numero = 60"),
            {QDateTime(QDate(2025, 7, 3), QTime(15, 30))});
        renglon(QStringLiteral("X1"), 60, QStringLiteral("Ñ1"), 2, 10.5, 16, 1);
        sql(QStringLiteral("UPDATE renventa SET desc_art = ? WHERE numero = 60"), {QStringLiteral("Ñandú | Müller: 3|4")});
        renglon(QStringLiteral("X1"), 60, QStringLiteral("Z"), 0, 0, 0, 1);
        sql(QStringLiteral("UPDATE renventa SET desc_art = NULL, cantidad = NULL, precio = NULL, porc_iva = NULL WHERE numero = 60 AND codart = 'Z'"));
        venta(QStringLiteral("X1"), 61, QStringLiteral("JC1"), QDate(2025, 7, 3), QDate(2025, 7, 3), QStringLiteral("pendiente"));
        renglon(QStringLiteral("X1"), 61, QStringLiteral("B"), 1, 3, 0, 1);
        sql(QStringLiteral("UPDATE renventa SET desc_art = '' WHERE numero = 61"));
        FiltrosVentasClientes f = filtros(true);
        f.desde = QDate(2025, 7, 1);
        f.hasta = QDate(2025, 7, 31);
        f.hoy = QDate(2025, 7, 13);
        Hoja h;
        const TotalesVentasClientes t = generar_ventas_clientes(conexion(), h, f);
        QStringList filas;
        for (int r = 8; r <= 11; ++r) {
            QStringList celdas;
            for (int c = 1; c <= 14; ++c) celdas << QString::number(int(h.tipo(c, r))) + QLatin1Char(' ') + h.texto(c, r);
            filas << celdas.join(QStringLiteral(" / "));
        }
        // (1 text, 2 number, 3 date, 0 empty)
        const QStringList esperadas = {
            "1 X1 61 / 3 03/07/2025 / 1 03/07/2025 / 1 - / 1 B / 0  / 2 10 / 1 P-61 / 1 PENDIENTE / 1 CONTADO / 2 1.00 / 2 3.00 / 2 0.00 / 2 3.00",
            "1 X1 60 / 3 03/07/2025 / 0  / 1 - / 1 Ñ1 / 1 Ñandú | Müller: 3|4 / 2 0 / 0  / 0  / 1 CRÉDITO / 2 2.00 / 2 21.00 / 2 3.36 / 2 24.36",
            "1 X1 60 / 3 03/07/2025 / 0  / 1 - / 1 Z / 0  / 2 0 / 0  / 0  / 1 CRÉDITO / 2 0.00 / 2 0.00 / 2 0.00 / 2 0.00",
            "0  / 0  / 0  / 0  / 0  / 0  / 0  / 0  / 0  / 0  / 2 3.00 / 2 24.00 / 2 3.36 / 2 27.36"};
        QCOMPARE(filas.join(QLatin1Char('\n')), esperadas.join(QLatin1Char('\n')));
        QCOMPARE(h.dato(2, 9).toDate(), QDate(2025, 7, 3));
        QCOMPARE(t.total, 27.36);
        sql(QStringLiteral("DELETE FROM renventa WHERE numero IN (60, 61)"));
        sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (60, 61)"));
    }

    void cobros_del_periodo() {
        Hoja h;
        generar_ventas_clientes(conexion(), h, filtros(true, true));
        QCOMPARE(h.texto(8, 14), QStringLiteral("Tipo"));  // one empty row, then the block header
        QVERIFY(h.estilo(12, 14).negrita);
        QCOMPARE(h.estilo(12, 14).color_fondo, QColor(227, 227, 227));
        QCOMPARE(h.estilo(12, 14).alineacion_h, AlineacionH::Derecha);
        QCOMPARE(h.texto(11, 15), QStringLiteral("X1 2"));
        QCOMPARE(h.numero(12, 15), -200.0);
        QCOMPARE(h.texto(11, 16), QStringLiteral("Total Pagos:"));
        QCOMPARE(h.numero(12, 17), 166.0);  // Total Período: 366 - 200
        // both rows bold in the sheet's own type, as the amounts beside them
        for (int r : {16, 17})
            for (int col : {11, 12}) {
                QVERIFY(h.estilo(col, r).negrita);
                QCOMPARE(h.estilo(col, r).tamano, 10.0);
                QCOMPARE(h.estilo(col, r).alineacion_v, AlineacionV::Abajo);
            }
        QCOMPARE(h.texto(11, 17), QStringLiteral("Total Período:"));
        QCOMPARE(h.texto(1, 19), QStringLiteral("V C2 Beta"));
        // the advance balance right below the subtotal line, without a block header
        QCOMPARE(h.numero(14, 22), 30.0);
        QCOMPARE(h.texto(8, 23), QStringLiteral("AN"));
        QCOMPARE(h.texto(9, 23), QStringLiteral("AN 55"));
        QCOMPARE(h.numero(12, 23), -50.0);
        QCOMPARE(h.texto(11, 24), QStringLiteral("Total Pagos:"));
        QCOMPARE(h.numero(12, 25), -20.0);  // Total Período: 30 - 50
        QCOMPARE(fila(h, 4, QStringLiteral("TOTAL GENERAL:")), 0);
    }

    // A receipt is the client's when the database takes its client code as the client's: stored
    // with a trailing blank or with an accent the documents lack, it is listed and counted.
    void cobros_con_el_codigo_como_lo_compara_la_base() {
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) VALUES ('V', 'JOSE', 'José', 'Jose', 0, 'JOSE')"));
        venta(QStringLiteral("X1"), 70, QStringLiteral("VJOSE"), QDate(2025, 3, 8), QDate(2025, 3, 8), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 70, QStringLiteral("A1"), 1, 100, 0, 1);
        cobro(70, QDate(2025, 3, 20), QStringLiteral("X1"), 1, 30, QStringLiteral("JC1 "));
        cobro(71, QDate(2025, 3, 21), QStringLiteral("X1"), 70, 40, QStringLiteral("VJOSÉ"));
        const auto volver = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov IN (70, 71)"));
            sql(QStringLiteral("DELETE FROM enc_cxc WHERE id_mov IN (70, 71)"));
            sql(QStringLiteral("DELETE FROM renventa WHERE numero = 70"));
            sql(QStringLiteral("DELETE FROM encventa WHERE numero = 70"));
            sql(QStringLiteral("DELETE FROM clientes WHERE codigo = 'JOSE'"));
        });
        Hoja h;
        generar_ventas_clientes(conexion(), h, filtros(true, true));
        const int uno = fila(h, 11, QStringLiteral("X1 1"));
        QVERIFY(uno > 0);
        QCOMPARE(h.texto(9, uno), QStringLiteral("R70"));
        QCOMPARE(h.numero(12, uno), -30.0);
        QCOMPARE(h.texto(11, uno + 1), QStringLiteral("X1 2"));  // by date: the receipt of the 20th first
        QCOMPARE(h.texto(11, uno + 2), QStringLiteral("Total Pagos:"));
        QCOMPARE(h.numero(12, uno + 2), -230.0);
        QCOMPARE(h.numero(12, uno + 3), 136.0);  // Total Período: 366 - 230
        const int jose = fila(h, 11, QStringLiteral("X1 70"));
        QVERIFY(jose > 0);
        QCOMPARE(h.texto(9, jose), QStringLiteral("R71"));
        QCOMPARE(h.numero(12, jose), -40.0);
        QCOMPARE(h.texto(11, jose + 1), QStringLiteral("Total Pagos:"));
        QCOMPARE(h.numero(12, jose + 1), -40.0);
        QCOMPARE(h.texto(11, jose + 2), QStringLiteral("Total Período:"));
        QCOMPARE(h.numero(12, jose + 2), 60.0);
    }

    // A document is its client's when the database takes its client code as the client's: one
    // client whose documents are stored as "C1" and "C1 ", or "JOSE" and "JOSÉ", is listed once
    // with the lines of every spelling, in its subtotal and the general total; the advance
    // balance of a client named "MARÍA" by its documents and "MARIA" by its own row is its own.
    void lineas_con_el_codigo_como_lo_compara_la_base() {
        sql(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, juridico, codcli) VALUES "
                           "('V', 'JOSE', 'José', 'Jose', 0, 'JOSE'), ('V', 'MARIA', 'María', 'Maria', 0, 'MARIA')"));
        const struct { int numero; const char* cliente; int dia; double precio; } docs[] = {
            {80, "VJOSE", 5, 100}, {81, "VJOSÉ", 6, 40}, {82, "JC1 ", 7, 25}, {83, "VMARÍA", 8, 10}};
        for (const auto& d : docs) {
            const QDate dia(2025, 3, d.dia);
            venta(QStringLiteral("X1"), d.numero, QString::fromUtf8(d.cliente), dia, dia, QStringLiteral("PENDIENTE"));
            renglon(QStringLiteral("X1"), d.numero, QStringLiteral("A1"), 1, d.precio, 0, 1);
        }
        insertar(QStringLiteral("enc_cxp"), {{"id_mov", 51}, {"banco", "CJ"}, {"fecha", QDate(2025, 3, 4)}, {"status", "PENDIENTE"}, {"tipo", "V"},
                                             {"codcli", "MARIA"}, {"tipo_mov", "AN"}, {"nro_mov", "56"}});
        insertar(QStringLiteral("ren_cxp"), {{"id_mov", 51}, {"monto", 5}});
        const auto volver = qScopeGuard([] {
            sql(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov = 51"));
            sql(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov = 51"));
            sql(QStringLiteral("DELETE FROM renventa WHERE numero IN (80, 81, 82, 83)"));
            sql(QStringLiteral("DELETE FROM encventa WHERE numero IN (80, 81, 82, 83)"));
            sql(QStringLiteral("DELETE FROM clientes WHERE codigo IN ('JOSE', 'MARIA')"));
        });
        Hoja h;
        const TotalesVentasClientes t = generar_ventas_clientes(conexion(), h, filtros(true));
        QStringList nombres;
        for (int r = 6; r <= h.filas(); ++r)
            if (h.texto(1, r).startsWith(QLatin1String("J C1")) || h.texto(1, r).startsWith(QLatin1String("V JOS"))) nombres << h.texto(1, r);
        QCOMPARE(nombres.size(), 2);
        // C1: its own lines with the one stored under "C1 " among them by date
        QCOMPARE(h.texto(1, 6), QStringLiteral("J C1 Cliente Uno"));
        QCOMPARE(h.texto(1, 10), QStringLiteral("X1 82"));
        QCOMPARE(h.texto(1, 11), QStringLiteral("X1 2"));
        QCOMPARE(h.numero(14, 13), 391.0);  // 366 + 25
        const int jose = fila(h, 1, nombres.at(1));
        QCOMPARE(h.texto(1, jose + 2), QStringLiteral("X1 80"));
        QCOMPARE(h.texto(1, jose + 3), QStringLiteral("X1 81"));
        QCOMPARE(h.numero(14, jose + 4), 140.0);
        QCOMPARE(t.clientes, 4);
        QCOMPARE(t.total, 571.0);  // 396 + 140 + 25 + 10
        QCOMPARE(h.numero(14, fila(h, 4, QStringLiteral("TOTAL GENERAL:"))), 571.0);
        // with the collections: María's advance directly below her subtotal line
        Hoja p;
        generar_ventas_clientes(conexion(), p, filtros(true, true));
        const int maria = fila(p, 1, QStringLiteral("X1 83"));
        QVERIFY(maria > 0);
        QCOMPARE(p.numero(14, maria + 1), 10.0);
        QCOMPARE(p.texto(8, maria + 2), QStringLiteral("AN"));
        QCOMPARE(p.texto(9, maria + 2), QStringLiteral("AN 56"));
        QCOMPARE(p.numero(12, maria + 2), -5.0);
        QCOMPARE(p.texto(11, maria + 3), QStringLiteral("Total Pagos:"));
        QCOMPARE(p.numero(12, maria + 4), 5.0);  // Total Período: 10 - 5
    }

    void resumen_por_documento_data() {
        QTest::addColumn<bool>("validar");
        QTest::addColumn<bool>("todos");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<int>("documentos");
        QTest::addColumn<double>("cantidad");
        QTest::addColumn<double>("subtotal");
        QTest::newRow("fiscales") << false << false << QString() << 4 << 6.0 << 380.0;
        QTest::newRow("validar cantidad") << true << false << QString() << 4 << 5.0 << 380.0;
        QTest::newRow("todos") << false << true << QString() << 5 << 7.0 << 1380.0;
        QTest::newRow("un cliente") << false << false << QStringLiteral("C2") << 1 << 3.0 << 30.0;
    }
    void resumen_por_documento() {
        QFETCH(bool, validar);
        QFETCH(bool, todos);
        QFETCH(QString, cliente);
        QFETCH(int, documentos);
        QFETCH(double, cantidad);
        QFETCH(double, subtotal);
        FiltrosVentasClientes f = filtros(false, true);
        f.validar_cantidad = validar;
        f.todos = todos;
        f.tipo = QStringLiteral("V");
        f.codcli = cliente;
        Hoja h;
        const TotalesVentasClientes t = generar_ventas_clientes(conexion(), h, f);
        QCOMPARE(t.documentos, documentos);
        QCOMPARE(h.texto(5, h.filas()), QStringLiteral("Totales"));
        QVERIFY(h.estilo(5, h.filas()).negrita);  // bold in the sheet's own type
        QCOMPARE(h.estilo(5, h.filas()).tamano, 10.0);
        QCOMPARE(h.estilo(5, h.filas()).alineacion_v, AlineacionV::Abajo);
        // the column titles: bold on the 3-D light colour, "Cantidad" and "Sub Total" right-aligned
        QCOMPARE(h.texto(6, 6), QStringLiteral("Cantidad"));
        QVERIFY(h.estilo(1, 6).negrita);
        QCOMPARE(h.estilo(1, 6).color_fondo, QColor(227, 227, 227));
        for (int col = 1; col <= 5; ++col) QCOMPARE(h.estilo(col, 6).alineacion_h, AlineacionH::General);
        QCOMPARE(h.estilo(1, 6).tamano, 10.0);
        QCOMPARE(h.estilo(6, 6).alineacion_h, AlineacionH::Derecha);
        QCOMPARE(h.estilo(7, 6).alineacion_h, AlineacionH::Derecha);
        QCOMPARE(h.numero(6, h.filas()), cantidad);
        QCOMPARE(h.numero(7, h.filas()), subtotal);
        if (documentos > 0) QCOMPARE(h.formula(7, h.filas()), QStringLiteral("=SUM(G7:G%1)").arg(h.filas() - 1));
        if (cliente.isEmpty()) QCOMPARE(h.texto(2, 7), QStringLiteral("J C1Cliente Uno"));
    }

    // One client's documents in the summary come by type and number on both back ends, whatever
    // their dates and the order they were stored in (MariaDB gave them in any order).
    void resumen_ordena_los_documentos_de_cada_cliente() {
        const QDate m(2025, 5, 1);
        struct Doc {
            const char* tipo;
            int numero;
            int dia;
        };
        for (const Doc& d : {Doc{"X1", 31, 19}, Doc{"X2", 30, 1}, Doc{"X1", 29, 9}, Doc{"X1", 8, 9}, Doc{"X1", 32, 1}, Doc{"X2", 7, 9}}) {
            venta(QLatin1String(d.tipo), d.numero, QStringLiteral("JC1"), m.addDays(d.dia), m.addDays(d.dia), QStringLiteral("PENDIENTE"));
            renglon(QLatin1String(d.tipo), d.numero, QStringLiteral("A1"), 1, 10, 0, 1);
        }
        venta(QStringLiteral("X1"), 33, QStringLiteral("VC2"), m.addDays(3), m.addDays(3), QStringLiteral("PENDIENTE"));
        renglon(QStringLiteral("X1"), 33, QStringLiteral("A1"), 1, 10, 0, 1);
        FiltrosVentasClientes f = filtros(false);
        f.desde = m;
        f.hasta = QDate(2025, 5, 31);
        const QStringList uno{QStringLiteral("X1 8"),  QStringLiteral("X1 29"), QStringLiteral("X1 31"),
                              QStringLiteral("X1 32"), QStringLiteral("X2 7"),  QStringLiteral("X2 30")};
        const QString dos = QStringLiteral("X1 33");
        for (const OrdenClientes orden : {OrdenClientes::Rif, OrdenClientes::Codigo, OrdenClientes::Nombre, OrdenClientes::Ninguno}) {
            f.orden = orden;
            Hoja h;
            generar_ventas_clientes(conexion(), h, f);
            QStringList documentos;
            for (int r = 7; r < h.filas(); ++r) documentos << h.texto(1, r);
            // by name "Beta" (C2) comes before "Cliente Uno" (C1); without a client order, by type and number
            const QStringList esperado = orden == OrdenClientes::Nombre    ? QStringList{dos} + uno
                                         : orden == OrdenClientes::Ninguno ? QStringList{uno.mid(0, 4)} + QStringList{dos} + uno.mid(4)
                                                                           : uno + QStringList{dos};
            QCOMPARE(documentos.join(QStringLiteral(", ")), esperado.join(QStringLiteral(", ")));
        }
        for (const char* t : {"encventa", "renventa"})
            sql(QStringLiteral("DELETE FROM %1 WHERE numero >= 7").arg(QLatin1String(t)));
    }

    void ventana() {
        auto* w = new FrmRIngCte;
        QVERIFY(w->chkDetalle->isChecked());
        const QStringList etiquetas = [&] {
            QStringList t;
            for (const QLabel* l : w->fraSeleccion->findChildren<QLabel*>()) t << l->text();
            return t;
        }();
        QVERIFY(etiquetas.contains(QStringLiteral("Cliente")));
        QVERIFY(!etiquetas.contains(QStringLiteral("Cliente:")));
        w->DTPDesde->setDate(QDate(2025, 3, 1));
        w->DTPHasta->setDate(QDate(2025, 3, 31));
        w->txtTipo->setText(QStringLiteral("V"));
        w->txtCodigo->setText(QStringLiteral("C2"));
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->totales().total, 30.0);
        QVERIFY(w->txtCodigo->text().isEmpty());  // the next build covers every client
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion = ?"),
                        {QStringLiteral("Seleccionó Ventas por Clientes Período 01/03/2025 31/03/2025")}),
                 1.0);
        QCOMPARE(w->construir(), ResultadoReporte::Hecho);
        QCOMPARE(w->totales().clientes, 2);
        delete w;
        // the saved order: an item of the list is chosen; any other value stops the load with
        // the warning, before the entry audit row, the lists and the heading
        guardar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepCxC"), QStringLiteral("Ordenar"), QStringLiteral("1"));
        auto* codigo = new FrmRIngCte;
        QCOMPARE(codigo->cmbOrdenar->currentIndex(), 1);
        QVERIFY(codigo->cmbtipodoc->count() > 0);
        delete codigo;
        const auto volver = qScopeGuard(
            [] { guardar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepCxC"), QStringLiteral("Ordenar"), QStringLiteral("2")); });
        for (const char* guardado : {"4", "x"}) {
            guardar_ajuste(QStringLiteral("Melquin"), QStringLiteral("RepCxC"), QStringLiteral("Ordenar"), QString::fromLatin1(guardado));
            const double entradas = numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Entró%'"));
            guion().esperar_mensaje(QString::fromLatin1(guardado) == QLatin1String("x") ? QStringLiteral("No coinciden los tipos")
                                                                                         : QStringLiteral("Valor de propiedad no válido"));
            auto* d = new FrmRIngCte;
            guion().verificar();
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM trab_auditoria WHERE ta_accion LIKE 'Entró%'")), entradas);
            QCOMPARE(d->cmbtipodoc->count(), 0);
            QCOMPARE(d->hoja().texto(1, 4), QString());
            delete d;
        }
    }
};

MORVEL_TEST_DB(PruebaVentasClientes)
#include "prueba_ventas_clientes.moc"
