// A consignment fixture: delivery notes with dollar lines, their special payments, the credit
// notes and returns applied to them and the invoices made from them.
#pragma once

#include "tests/sales/datos_ventas.h"

namespace morvel::prueba::ventas {

inline const QDate kHoyNE(2031, 3, 31);

// "DN": credit note that moves no stock; "DV": return (credit note that moves stock); both
// not fiscal.
inline void tipos_consignacion() {
    conexion().ejecutar(QStringLiteral(
        "INSERT INTO tipo_doc (td_tipo, td_desc, td_aplica, td_venta, td_fiscal, td_nro_control, td_inventario, td_cc_iva_v, "
        "td_cc_iva_c, td_nc, td_nd, td_automatico, td_tamano, td_pago, td_ne) VALUES "
        "('DN', 'Descuento NE', 'NE', -1, 0, 0, 0, '', '', -1, 0, 0, 0, 0, 0), "
        "('DV', 'Devolución NE', 'NE', -1, 0, 0, -1, '', '', -1, 0, 0, 0, 0, 0)"));
    articulo("A", "Caja de galletas", "Inventario", 10);
    articulo("B", "Caja de refrescos", "Inventario", 20);
    articulo("X", "Descuento", "Servicio", 0);
}

inline void linea_dolar(const QString& tipo, int numero, const QString& art, double cantidad, double dolar, double precio = 0,
                        const QVariant& almacen = {}, const QDate& fecha = kHoyNE) {
    conexion().ejecutar(QStringLiteral("INSERT INTO renventa (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, "
                                       "porc_iva, id_cod_alm, dcto, fecha, dolar_ref) VALUES (?, ?, ?, ?, 'E', ?, ?, 0, ?, 0, ?, ?)"),
                        {tipo, numero, art, QStringLiteral("Artículo ") + art, cantidad, precio, almacen, fecha, dolar});
}

// A document of the client V-1 (or the one given), linked to a note when asked.
inline void documento(const QString& tipo, int numero, double total, const QString& status = QStringLiteral("PENDIENTE"),
                      const QString& aplica_tipo = {}, int aplica_numero = 0, const QString& origen_tipo = {}, int origen_numero = 0,
                      const QString& codigo = QStringLiteral("1"), const QDate& emision = kHoyNE, const QDate& vence = {}) {
    Venta v;
    v.tipo = tipo;
    v.numero = numero;
    v.cliente = codigo;
    v.emision = emision;
    v.vence = vence;
    v.total = total;
    v.status = status;
    venta(v);
    if (!aplica_tipo.isEmpty())
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = ?, numeroa = ? WHERE tipo_doc = ? AND numero = ?"),
                            {aplica_tipo, aplica_numero, tipo, numero});
    if (!origen_tipo.isEmpty())
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET td_pre = ?, nro_pre = ? WHERE tipo_doc = ? AND numero = ?"),
                            {origen_tipo, origen_numero, tipo, numero});
}

inline void abono(const QString& tipo, int numero, double monto, const QDate& fecha = kHoyNE) {
    conexion().ejecutar(QStringLiteral("INSERT INTO abonone (fp, numero, id_banco, fecha, monto, concepto, tipo_doc, num_doc) "
                                       "VALUES ('EF', '77', 1, ?, ?, 'abono', ?, ?)"),
                        {fecha, monto, tipo, numero});
}

// Note NE 1 of V-1 (48 $): A 10 x 2 $, B 5 x 4 $, A 4 x 2 $; two identical payments of 5; a
// discount note of 3 (stored negative) and an annulled one; a return of 2 A; an invoice made
// from it of 9 A and 1 B; an invoice unlinked from it (dnc 0) of 3 B.
// The clients V-1 and V-2 and the types and articles of the notes.
inline void base_consignacion() {
    cliente("V", "1", "Bodega La Esquina", "C1");
    cliente("V", "2", "Abasto Dos", "C2");
    conexion().ejecutar(QStringLiteral("UPDATE clientes SET nombre = razonsocial"));
    tipos_consignacion();
}

inline void nota_con_movimientos() {
    documento("NE", 1, 0);
    linea_dolar("NE", 1, "A", 10, 2, 70);
    linea_dolar("NE", 1, "B", 5, 4, 140);
    linea_dolar("NE", 1, "A", 4, 2, 70);
    abono("NE", 1, 5);
    abono("NE", 1, 5);
    documento("DN", 1, -3, QStringLiteral("PENDIENTE"), QStringLiteral("NE"), 1);
    linea_dolar("DN", 1, "X", 1, 0, 3);
    documento("DN", 2, 100, QStringLiteral("ANULADO"), QStringLiteral("NE"), 1);
    documento("DV", 1, 4, QStringLiteral("PENDIENTE"), QStringLiteral("NE"), 1, QStringLiteral("NE"), 1);
    linea_dolar("DV", 1, "A", 2, 2);
    documento("FV", 10, 0, QStringLiteral("PENDIENTE"), {}, 0, QStringLiteral("NE"), 1);
    linea_dolar("FV", 10, "A", 9, 2);
    linea_dolar("FV", 10, "B", 1, 4);
    documento("FV", 11, 0, QStringLiteral("PENDIENTE"), {}, 0, QStringLiteral("NE"), 1);
    linea_dolar("FV", 11, "B", 3, 4);
    conexion().ejecutar(QStringLiteral("UPDATE encventa SET dnc = 0 WHERE tipo_doc = 'FV' AND numero = 11"));
}

}  // namespace morvel::prueba::ventas
