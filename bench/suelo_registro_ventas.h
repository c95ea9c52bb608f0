// The raw floor of writing a new sales document as the program stores it: the type's row and the
// highest number read (for update on MariaDB), the header with every column a registration
// writes, its lines many to a statement with every column the line writer writes, the type's
// control counter moved and the audit row, all in one transaction that is then rolled back.
#pragma once

#include "banco.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace morvel::banco {

// One line of the floor's document: code, description, VAT type, quantity, price and VAT rate.
struct RenglonSuelo {
    QString codart, desc_art, tipo_iva;
    double cantidad = 1, precio = 0, porc_iva = 0;
};

// With `complemento` the header also carries the figures the sales form's save writes besides a
// registration's (var_iva, direnvio, precinto, factor, codven, cho_id, consignacion).
inline void escribir_venta_suelo(Conexion& c, const QString& tipo, int numero, const QDate& fecha, const QString& tipo_doca,
                                 int numeroa, const std::vector<RenglonSuelo>& renglones, bool complemento = false)
{
    const QString bloqueo = c.es_sqlite() ? QString() : QStringLiteral(" FOR UPDATE");
    leer_filas_suelo(c, QStringLiteral("SELECT td_nc, td_nd, td_ne, td_op, td_nci, td_aplica, mask_factura, td_nro_control FROM tipo_doc "
                                       "WHERE td_tipo = ?") + bloqueo,
                     {tipo});
    leer_filas_suelo(c, QStringLiteral("SELECT MAX(numero) FROM encventa WHERE tipo_doc = ?") + bloqueo, {tipo});
    const QStringList columnas = QStringLiteral(
        "tipo_doc,numero,tipo,codcli,numcontrol,fecha_emision,subtotal,total,tiva,direccion,fecha_vence,comentarios,contado,texcenta,"
        "piva,tipo_doca,numeroa,ret_iva,ret_islr,porc_ret_iva,porc_ret_islr,fecha_islr,fecha_iva,vendedor,instalador,cobrador,biva_red,"
        "piva_red,tiva_red,biva_adi,piva_adi,tiva_adi,descuento,nro_fact_z,nro_maquina,inicial,ret_islr2,fecha_islr2,porc_ret_islr2,"
        "nro_comp_islr,nro_comp_iva,nro_comp_islr2,porc_dcto,total_islr,total_islr2,medico,tipo_pac,cod_pac,nro_orden,almacen,"
        "sel_precio,condicion,vigencia,entrega,dirigido,dolar,status,num_fact,ret_stndo,tipo_ctto,nro_ctto,fecha_dec_iva,"
        "fecha_aprobado,td_pre,nro_pre,hr,usuario").split(QLatin1Char(','));
    const QVariant nulo;
    const QString vacio = QStringLiteral("");
    QStringList todas = columnas;
    QVariantList valores{tipo, numero, QStringLiteral("J"), QStringLiteral("1"), 1, fecha, 100.5, 116.58, 16.08, vacio, fecha,
                         vacio, 0, 0, 0, tipo_doca, numeroa, 0, 0, 0, 0, fecha, fecha, nulo, nulo, nulo, 0, 0, 0, 0, 0, 0,
                         0, vacio, vacio, 0, 0, fecha, 0, nulo, nulo, nulo, 0, 0, 0, nulo, nulo, nulo, vacio, nulo,
                         1, vacio, vacio, vacio, vacio, 0, QStringLiteral("PENDIENTE"), QStringLiteral("000001"),
                         0, vacio, vacio, fecha, nulo, nulo, nulo, QStringLiteral("10:00:00"), QStringLiteral("CONTABLE")};
    if (complemento) {
        todas << QStringLiteral("var_iva") << QStringLiteral("direnvio") << QStringLiteral("precinto") << QStringLiteral("factor")
              << QStringLiteral("codven") << QStringLiteral("cho_id") << QStringLiteral("consignacion");
        valores << 0 << vacio << vacio << 0.0 << 0 << 0 << 0;
    }
    c.ejecutar(QStringLiteral("INSERT INTO encventa (") + todas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                   QStringList(int(todas.size()), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')'),
               valores);
    Lote l(c,
           QStringLiteral("INSERT INTO renventa (codart,desc_art,tipo_iva,cantidad,precio,porc_iva,id_cod_alm,id_ubicacion,id_cc,dcto,nota,"
                          "cod_uni,cod_aux,nro_lote,fecha_vcto,alerta,cod_pre,cant_pre,requisicion,id_comi,comision,descontar,dolar_ref,"
                          "tipo_doc,numero,fecha,cant_alm) VALUES "),
           27, 500);
    for (const RenglonSuelo& r : renglones)
        l.agregar({r.codart, r.desc_art, r.tipo_iva, r.cantidad, r.precio, r.porc_iva, 1, nulo, nulo, 0, vacio, nulo, nulo, nulo, nulo,
                   0, nulo, 0, vacio, 0, 0, 0, 0, tipo, numero, fecha, r.cantidad});
    l.vaciar();
    c.ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = COALESCE(td_nro_control, 0) + 1 WHERE td_tipo = ?"), {tipo});
    c.ejecutar(QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) "
                              "VALUES ('CONTABLE', '192.0.2.2', ?, 'Movimientos', ?, ?)"),
               {QStringLiteral("Registró Ventas %1 %2").arg(tipo).arg(numero), fecha, QDateTime(fecha, QTime(10, 0))});
}

}  // namespace morvel::banco
