// Sales documents for the sales report tests: document types, headers, lines and collections.
#pragma once

#include <cmath>

#include "tests/core/apoyo_negocio.h"

#include "core/hoja/hoja.h"

#include <QDate>
#include <QList>
#include <QTest>

namespace morvel::prueba {

// X1 invoice, X2 credit note (fiscal), X3 delivery note, X4 non-fiscal order.
inline void tipos_venta() {
    sql(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_inventario, td_nc, td_nd, td_automatico, "
                       "td_pago, td_ne) VALUES ('X1', 'Factura', -1, -1, -1, 0, 0, 0, -1, 0), "
                       "('X2', 'Nota de Crédito', -1, -1, 1, -1, 0, 0, -1, 0), ('X3', 'Nota de Entrega', -1, 0, -1, 0, 0, 0, -1, -1), "
                       "('X4', 'Pedido', -1, 0, 0, 0, 0, 0, 0, 0)"));
}

struct Venta {
    QString tipo_doc;
    int numero = 0;
    QDate emision, vence;
    QString status = QStringLiteral("PENDIENTE");
    QString codcli = QStringLiteral("C1");
    double subtotal = 0, texcenta = 0, tiva = 0, total = 0;
    double porc_ret_iva = 0, total_islr = 0;
    QDate fecha_iva, fecha_islr;
    int vendedor = 1, cobrador = 1;
    QString usuario = QStringLiteral("ana");
};

inline void venta(const Venta& v) {
    const QDate vence = v.vence.isValid() ? v.vence : v.emision;
    sql(QStringLiteral("INSERT INTO encventa (tipo_doc, numero, num_fact, tipo, codcli, numcontrol, fecha_emision, fecha_vence, subtotal, "
                       "texcenta, descuento, tiva, total, total_islr, total_islr2, porc_ret_iva, piva, dolar, status, contado, inicial, "
                       "fecha_islr2, tipo_doca, numeroa, usuario, comentarios, direccion, vendedor, cobrador, fecha_iva, fecha_islr) VALUES "
                       "(?, ?, ?, 'J', ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, 0, ?, 16, 0, ?, 0, 0, ?, ?, ?, ?, '', 'Calle 1', ?, ?, ?, ?)"),
        {v.tipo_doc, v.numero, QStringLiteral("F-%1").arg(v.numero), v.codcli, v.numero, v.emision, vence, v.subtotal, v.texcenta, v.tiva,
         v.total, v.total_islr, v.porc_ret_iva, v.status, v.emision, v.tipo_doc, v.numero, v.usuario, v.vendedor, v.cobrador,
         v.fecha_iva.isValid() ? QVariant(v.fecha_iva) : QVariant(), v.fecha_islr.isValid() ? QVariant(v.fecha_islr) : QVariant()});
}

inline void renglon(const QString& tipo, int numero, const QString& art, double cantidad, double precio, double iva = 16) {
    sql(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, id_cod_alm) "
                       "VALUES (?, ?, ?, ?, 'G', ?, ?, ?, 1)"),
        {tipo, numero, art, art, cantidad, precio, iva});
}

inline void cobro(int id, const QDate& dia, const QString& tipo, int numero, double monto, const QString& tipo_mov = QStringLiteral("EF"),
                  double preferencial = 0) {
    sql(QStringLiteral("INSERT INTO enc_cxc (id_mov, tipo, codcli, fecha, anticipo, tipo_mov, nro_mov) VALUES (?, 'J', 'C1', ?, 0, ?, ?)"),
        {id, dia, tipo_mov, QStringLiteral("R%1").arg(id)});
    sql(QStringLiteral("INSERT INTO ren_cxc (id_mov, tipo_doc, numero, monto, fecha, descripcion, preferencial) "
                       "VALUES (?, ?, ?, ?, ?, 'Cobro', ?)"),
        {id, tipo, numero, monto, dia, preferencial});
}

// Amounts whose sums in double precision carry noise in their last digits, for the reports' sums
// of fixed-decimal columns: "piezas" are the documents' amounts in order (a negative one a credit
// note stored positive), "facturas" the exact sum of the positive ones, "suma" of them all, and
// "decimales" the most decimals at which that sum is still the double of its exact figure (ten
// million at nine decimals needs more digits than a double holds: there the server hands the
// noise of its additions that reach the ninth decimal).
inline void piezas_con_ruido() {
    QTest::addColumn<QList<double>>("piezas");
    QTest::addColumn<double>("facturas");
    QTest::addColumn<double>("suma");
    QTest::addColumn<int>("decimales");
    QTest::newRow("0,1 + 0,2") << QList<double>{0.1, 0.2} << 0.3 << 0.3 << 9;
    QTest::newRow("10000000,9 en partes") << QList<double>{5000000.3, 5000000.6} << 10000000.9 << 10000000.9 << 5;
    QTest::newRow("suma cero") << QList<double>{0.7, 0.1, -0.8} << 0.8 << 0.0 << 9;
}

// A figure to the last bit (a sum with noise differs from the exact one only there; a zero's
// sign too).
inline QString exacta(double v) { return v == 0 && std::signbit(v) ? QStringLiteral("-0") : QString::number(v, 'g', 17); }

inline int buscar_fila(const Hoja& h, int col, const QString& texto) {
    for (int r = 1; r <= h.filas(); ++r)
        if (h.texto(col, r) == texto) return r;
    return 0;
}

}  // namespace morvel::prueba
