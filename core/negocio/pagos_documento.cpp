#include "core/negocio/pagos_documento.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/cobros.h"
#include "core/negocio/igtf.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/pagos.h"
#include "core/negocio/saldo_documento.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"

#include <cmath>

namespace morvel {

namespace {

QVariant banco_mov_o_nulo(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QString t = v.toString().trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

int bandera(bool marcado)
{
    return marcado ? sesion().dialecto_verdadero : 0;
}

QString fecha_texto(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

bool tiene_asiento(int clase, int id_mov)
{
    QString numero = QString::number(id_mov);
    return tiene_asiento_contable_documento(QString(), numero, clase, QString(), false, QDate());
}

// Brings the sales document's paid status up to date from what it owes and what it has collected.
void actualizar_estado_venta(Conexion& c, const QString& tipo, int numero, ResultadoPagoDocumento& r)
{
    r.pagado = total_cobrado_documento(tipo, numero, QDate());
    r.deuda = calcular_deuda_venta(tipo, numero) + sumar_notas_credito_venta(tipo, numero) +
              sumar_notas_debito_venta(tipo, numero);
    if (redondear(r.deuda - r.pagado, 2) <= 0)
        c.ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = 'PAGADO', status = 'CANCELADO' "
                                  "WHERE tipo_doc = ? AND numero = ? AND status <> 'ANULADO'"),
                   {tipo, numero});
    else
        c.ejecutar(QStringLiteral("UPDATE encventa SET sta_pago = 'PENDIENTE', status = 'PENDIENTE' "
                                  "WHERE tipo_doc = ? AND numero = ? AND status <> 'ANULADO' AND mig = 0"),
                   {tipo, numero});
}

void actualizar_estado_compra(Conexion& c, const QString& tipo, const QString& numero, const QString& proveedor,
                              ResultadoPagoDocumento& r)
{
    r.deuda = calcular_deuda_compra(tipo, numero, proveedor) + calcular_nota_credito_compra(tipo, numero, proveedor);
    r.pagado = total_pagado_proveedor(tipo, numero, proveedor, QDate(), QStringLiteral("(Todos)"));
    if (redondear(r.deuda, 2) - redondear(r.pagado, 2) <= 0)
        c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO' "
                                  "WHERE tipo_doc = ? AND numero = ? AND codprov = ? AND status <> 'ANULADO'"),
                   {tipo, numero, proveedor});
    else
        c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'PENDIENTE' "
                                  "WHERE tipo_doc = ? AND numero = ? AND codprov = ? AND status <> 'ANULADO' AND mig = 0"),
                   {tipo, numero, proveedor});
}

QString diez_digitos(const QString& numero)
{
    return numero.trimmed().rightJustified(10, QLatin1Char('0'));
}

}  // namespace

TraspasoPagos& traspaso_pagos()
{
    static TraspasoPagos t;
    return t;
}

ResultadoPagoDocumento estado_cobro_documento(const QString& tipo, const QString& numero)
{
    ResultadoPagoDocumento r;
    const int n = numero.trimmed().toInt();
    r.pagado = total_cobrado_documento(tipo, n, QDate());
    r.deuda = calcular_deuda_venta(tipo, n) + sumar_notas_credito_venta(tipo, n) + sumar_notas_debito_venta(tipo, n);
    return r;
}

ResultadoPagoDocumento estado_pago_documento(const QString& tipo, const QString& numero, const QString& proveedor)
{
    ResultadoPagoDocumento r;
    r.deuda = calcular_deuda_compra(tipo, numero, proveedor) + calcular_nota_credito_compra(tipo, numero, proveedor);
    r.pagado = total_pagado_proveedor(tipo, numero, proveedor, QDate(), QStringLiteral("(Todos)"));
    return r;
}

ResultadoPagoDocumento guardar_cobro_documento(Conexion& c, const EntradaPagoDocumento& e)
{
    ResultadoPagoDocumento r;
    const bool nuevo = e.id_mov == 0;
    if (!nuevo && tiene_asiento(3, e.id_mov)) {
        r.contabilizado = true;
        r.id_mov = e.id_mov;
        return r;
    }
    const double monto = nuevo ? e.monto - e.cambio : e.monto;
    const QString clave = e.cliente_tipo + QStringLiteral(" ") + e.cliente_codigo;
    const double porc_iva = porcentaje_iva_vigente(QStringLiteral("A"), e.fecha);
    const QString cc_tc = buscar_cuenta_contrapartida(3, QString());
    const QString cc_td = buscar_cuenta_contrapartida(4, QString());
    const QString cc_islr = buscar_cuenta_contrapartida(5, QString());
    cargar_comisiones_cuenta_bancaria(e.cuenta);
    const double porc_tc = traspaso().comision_porc_tc;
    const double porc_td = traspaso().comision_porc_td;
    const double porc_islr = traspaso().comision_porc_islr;
    const QString cc_cxc = buscar_cuenta_contrapartida(1, clave);
    const int numero = e.documento_numero.trimmed().toInt();
    const QString sufijo = e.documento_tipo + QStringLiteral(" ") + e.documento_numero;

    const DocumentoSaldo documento = documento_venta(e.documento_tipo, numero);

    unidad_de_trabajo(c, [&] {
        r = ResultadoPagoDocumento();
        // what the document owes now, another workstation's collections included
        exigir_saldo_documento(documento, monto, saldo_documento(c, documento, e.id_mov));
        QString descripcion;
        if (nuevo) {
            const QString comprobante = reservar_correlativo(QStringLiteral("comping"));
            const bool numerado = comprobante.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0;
            r.comprobante = numerado ? diez_digitos(comprobante) : QString();
            descripcion = QStringLiteral("Pago de Factura ") + e.documento_tipo + QStringLiteral(" ") +
                          e.documento_numero + QStringLiteral(" / ") + e.beneficiario;
            MovimientoDinero m;
            m.clase = ClaseMovimiento::Ingreso;
            m.multimonedas = true;
            m.encabezado = {{QStringLiteral("tipo"), e.cliente_tipo},
                            {QStringLiteral("codcli"), e.cliente_codigo},
                            {QStringLiteral("banco"), e.cuenta},
                            {QStringLiteral("fecha"), e.fecha},
                            {QStringLiteral("tipo_mov"), e.forma},
                            {QStringLiteral("nro_mov"), e.nro_mov},
                            {QStringLiteral("banco_mov"), banco_mov_o_nulo(e.banco_mov)},
                            {QStringLiteral("beneficiario"), e.beneficiario},
                            {QStringLiteral("concepto"), descripcion.toUpper()},
                            {QStringLiteral("nro_recibo"), QStringLiteral("")},
                            {QStringLiteral("tipo_benef"), 0},
                            {QStringLiteral("nro_asi"), QVariant()},
                            {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                            {QStringLiteral("f_conciliacion"), QVariant()},
                            {QStringLiteral("comp_ing"), numerado ? QVariant(comprobante.trimmed().toLongLong()) : QVariant()},
                            {QStringLiteral("diferido"), bandera(e.diferido)},
                            {QStringLiteral("recargo"), bandera(e.recargo)}};
            r.id_mov = escribir_movimiento_dinero(c, m);
        } else {
            r.id_mov = e.id_mov;
            c.ejecutar(QStringLiteral("UPDATE enc_cxc SET banco = ?, fecha = ?, banco_mov = ?, tipo_mov = ?, nro_mov = ?, "
                                      "diferido = ?, recargo = ?, nro_asi = NULL WHERE id_mov = ?"),
                       {e.cuenta, c.valor_para_enlazar(e.fecha), banco_mov_o_nulo(e.banco_mov), e.forma, e.nro_mov,
                        bandera(e.diferido), bandera(e.recargo), e.id_mov});
            descripcion = (monto == e.saldo ? QStringLiteral("Pago de Factura Nro. ") : QStringLiteral("Abono de Factura Nro. ")) +
                          e.documento_numero.trimmed() + QStringLiteral(" de Fecha ") + fecha_texto(e.fecha);
        }

        std::vector<ColumnasMovimiento> lineas;
        lineas.push_back({{QStringLiteral("tipo_doc"), e.documento_tipo},
                          {QStringLiteral("numero"), numero},
                          {QStringLiteral("descripcion"), descripcion},
                          {QStringLiteral("monto"), monto},
                          {QStringLiteral("fecha"), e.fecha},
                          {QStringLiteral("cc_mov"), cc_cxc}});
        const auto sin_documento = [&](const QString& texto, double valor, const QString& cuenta) {
            lineas.push_back({{QStringLiteral("tipo_doc"), QVariant()},
                              {QStringLiteral("numero"), QVariant()},
                              {QStringLiteral("descripcion"), texto},
                              {QStringLiteral("monto"), valor},
                              {QStringLiteral("fecha"), e.fecha},
                              {QStringLiteral("cc_mov"), cuenta}});
        };
        if (e.forma != QLatin1String("EF") && e.cambio > 0)
            sin_documento(descripcion, e.cambio, empresa().empresa_cc_oi);
        if (e.forma == QLatin1String("TC")) {
            const double tc = redondear(monto * porc_tc / 100.0, 2);
            const double islr = redondear(comision_islr_tarjeta(monto / (1 + porc_iva / 100.0), porc_islr), 2);
            if (tc > 0)
                sin_documento(QStringLiteral("Comisión % TC Factura ") + sufijo, -tc, cc_tc);
            if (islr > 0)
                sin_documento(QStringLiteral("Comisión ISLR % TC Factura ") + sufijo, -islr, cc_islr);
        } else if (e.forma == QLatin1String("TD")) {
            const double td = redondear(monto * porc_td / 100.0, 2);
            if (td > 0)
                sin_documento(QStringLiteral("Comisión % TD Factura ") + sufijo, -td, cc_td);
        }
        if (nuevo)
            agregar_renglones_movimiento(c, ClaseMovimiento::Ingreso, r.id_mov, lineas);
        else
            reemplazar_renglones_movimiento(c, ClaseMovimiento::Ingreso, r.id_mov, lineas);
        r.descripcion = lineas.back()[2].second.toString();
        actualizar_estado_venta(c, e.documento_tipo, numero, r);
    });
    return r;
}

double monto_pago_documento(const EntradaPagoDocumento& e)
{
    return e.id_mov == 0 ? e.monto + (e.cambio < 0 ? e.cambio : 0) : e.monto;
}

double monto_cheque_pago_documento(const EntradaPagoDocumento& e)
{
    const double monto = monto_pago_documento(e);
    return e.incluir_islr ? monto - e.islr_monto : monto;
}

ResultadoPagoDocumento guardar_pago_documento(Conexion& c, const EntradaPagoDocumento& e)
{
    ResultadoPagoDocumento r;
    const bool nuevo = e.id_mov == 0;
    if (!nuevo && tiene_asiento(4, e.id_mov)) {
        r.contabilizado = true;
        r.id_mov = e.id_mov;
        return r;
    }
    const QString cc_cxp = buscar_cuenta_contrapartida(2, e.proveedor);
    const double monto = monto_pago_documento(e);
    const QString concepto =
        (QStringLiteral("Pago de Factura a proveedor ") + e.beneficiario + QStringLiteral(" ") + e.islr_concepto_nombre).toUpper();
    const QString descripcion =
        (monto == e.saldo ? QStringLiteral("Pago de ") : QStringLiteral("Abono de ")) +
        (es_tipo_doc_fiscal(e.documento_tipo) ? QStringLiteral("Factura") : QStringLiteral("Recibo")) + QStringLiteral(" Nro. ") +
        e.documento_numero + QStringLiteral(" ") + fecha_texto(e.fecha_documento) + QStringLiteral(" ") + e.islr_concepto_nombre;
    const bool con_islr = e.incluir_islr && e.islr_monto > 0;
    const QString cc_islr = con_islr ? cuenta_contable_retencion(e.islr_concepto_id, 1, 2) : QString();
    const bool cheque = e.forma == QLatin1String("CH");
    const QString monto_texto = formatear_numero(e.monto, empresa().formato_numero);
    const QString lado = e.forma + QStringLiteral(" ") + e.nro_mov + QStringLiteral(" Proveedor ") + e.beneficiario +
                         QStringLiteral(" monto ");

    const DocumentoSaldo documento = documento_compra(e.documento_tipo, e.documento_numero, e.proveedor);

    QStringList avisos;  // (told once the payment is saved)
    unidad_de_trabajo(c, [&] {
        r = ResultadoPagoDocumento();
        avisos.clear();
        // what the document owes now, another workstation's payments included
        exigir_saldo_documento(documento, monto, saldo_documento(c, documento, e.id_mov));
        if (nuevo) {
            if (empresa().empresa_correlativo != 0) {
                // the account's row serialises its egress voucher numbers
                bloquear_fila(c, QStringLiteral("cuentas_bancarias"), QStringLiteral("codigo"), e.cuenta);
                r.comprobante = diez_digitos(siguiente_comprobante_egreso(e.forma, e.cuenta));
            } else if (cheque) {
                // a counter that gives no number leaves the voucher without one
                bool ok = false;
                const qlonglong n = reservar_correlativo(QStringLiteral("compegr")).toLongLong(&ok);
                if (ok) r.comprobante = diez_digitos(QString::number(n));
            }
            MovimientoDinero m;
            m.clase = ClaseMovimiento::Egreso;
            m.multimonedas = true;
            m.encabezado = {{QStringLiteral("codprov"), e.proveedor},
                            {QStringLiteral("banco"), e.cuenta},
                            {QStringLiteral("fecha"), e.fecha},
                            {QStringLiteral("beneficiario"), e.beneficiario},
                            {QStringLiteral("tipo_mov"), e.forma},
                            {QStringLiteral("nro_mov"), e.nro_mov},
                            {QStringLiteral("comp_egr"), r.comprobante.isEmpty() ? QStringLiteral("") : r.comprobante},
                            {QStringLiteral("id_benef"), QVariant()},
                            {QStringLiteral("concepto"), concepto},
                            {QStringLiteral("tipo_benef"), 1},
                            {QStringLiteral("nro_asi"), QVariant()},
                            {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                            {QStringLiteral("banco_mov"), banco_mov_o_nulo(e.banco_mov)},
                            {QStringLiteral("f_conciliacion"), QVariant()},
                            {QStringLiteral("diferido"), bandera(e.diferido)},
                            {QStringLiteral("recargo"), bandera(e.recargo)}};
            r.id_mov = escribir_movimiento_dinero(c, m);
        } else {
            r.id_mov = e.id_mov;
            c.ejecutar(QStringLiteral("UPDATE enc_cxp SET banco = ?, fecha = ?, beneficiario = ?, tipo_mov = ?, concepto = ?, "
                                      "nro_mov = ?, diferido = ?, recargo = ?, banco_mov = ?, nro_asi = NULL WHERE id_mov = ?"),
                       {e.cuenta, c.valor_para_enlazar(e.fecha), e.beneficiario, e.forma, concepto, e.nro_mov,
                        bandera(e.diferido), bandera(e.recargo), banco_mov_o_nulo(e.banco_mov), e.id_mov});
        }

        std::vector<ColumnasMovimiento> lineas;
        lineas.push_back({{QStringLiteral("tipo_doc"), e.documento_tipo},
                          {QStringLiteral("numero"), e.documento_numero},
                          {QStringLiteral("descripcion"), descripcion.toUpper()},
                          {QStringLiteral("monto"), monto},
                          {QStringLiteral("codprov"), e.proveedor},
                          {QStringLiteral("fecha"), QVariant()},  // (the document's and the ISLR line carry no date)
                          {QStringLiteral("cc_mov"), cc_cxp}});
        if (con_islr)
            lineas.push_back({{QStringLiteral("tipo_doc"), QVariant()},
                              {QStringLiteral("numero"), QVariant()},
                              {QStringLiteral("descripcion"), e.islr_concepto},
                              {QStringLiteral("monto"), -e.islr_monto},
                              {QStringLiteral("codprov"), e.proveedor},
                              {QStringLiteral("fecha"), QVariant()},
                              {QStringLiteral("cc_mov"), cc_islr}});
        if (e.forma != QLatin1String("EF") && e.cambio < 0)
            lineas.push_back({{QStringLiteral("tipo_doc"), QVariant()},
                              {QStringLiteral("numero"), QVariant()},
                              {QStringLiteral("descripcion"), QStringLiteral("Diferencia en pagos")},
                              {QStringLiteral("monto"), std::fabs(e.cambio)},
                              {QStringLiteral("codprov"), QVariant()},
                              {QStringLiteral("fecha"), e.fecha},
                              {QStringLiteral("cc_mov"), empresa().empresa_cc_oe}});
        if (nuevo)
            agregar_renglones_movimiento(c, ClaseMovimiento::Egreso, r.id_mov, lineas);
        else
            reemplazar_renglones_movimiento(c, ClaseMovimiento::Egreso, r.id_mov, lineas);
        r.descripcion = lineas.back()[2].second.toString();
        actualizar_estado_compra(c, e.documento_tipo, e.documento_numero, e.proveedor, r);

        if (cheque)
            c.ejecutar(QStringLiteral("UPDATE cb_nro_cheques SET usado = ? WHERE numero = ? AND id_cb = ?"),
                       {sesion().dialecto_verdadero, e.nro_mov.trimmed().toLongLong(), e.cuenta});

        if (e.forma == QLatin1String("TR")) {
            if (!registrar_comision_bancaria(e.cuenta, banco_mov_o_nulo(e.banco_mov),
                                             QStringLiteral("Pago a Terceros Movimiento ") + lado + monto_texto, e.fecha,
                                             e.nro_mov, e.proveedor, e.beneficiario, 1, 0, &avisos))
                throw GuardadoInterrumpido{};
            if (e.alto_valor_umbral > 0 && e.recargo) {
                if (e.monto >= e.alto_valor_umbral &&
                    !registrar_comision_bancaria(e.cuenta, banco_mov_o_nulo(e.banco_mov),
                                                 QStringLiteral("RECARGO TX ALTO VALOR ") + lado +
                                                     formatear_numero(e.alto_valor_recargo, empresa().formato_numero),
                                                 e.fecha, e.nro_mov, e.proveedor, e.beneficiario, 1, e.alto_valor_recargo,
                                                 &avisos))
                    throw GuardadoInterrumpido{};
                if (e.alto_valor_porcentaje > 0) {
                    const double comision = e.monto * e.alto_valor_porcentaje;
                    const QString texto = numero_editable(e.alto_valor_porcentaje * 100) +
                                          QStringLiteral("% COMISIÓN TRF OTROS BANCOS ") + lado +
                                          formatear_numero(comision, empresa().formato_numero);
                    if (!registrar_comision_bancaria(e.cuenta, QString(), texto, e.fecha, e.nro_mov, e.proveedor,
                                                     e.beneficiario, 1, comision, &avisos))
                        throw GuardadoInterrumpido{};
                }
            }
        }

        const AjustesEmpresa& em = empresa();
        if (em.empresa_porc_igtf > 0 && (em.empresa_fecha_igtf.isNull() || em.empresa_fecha_igtf <= e.fecha)) {
            const QString texto = QStringLiteral("Impuesto a las Grandes Transacciones Financieras ") + e.forma +
                                  QStringLiteral(" ") + e.nro_mov + QStringLiteral(" ") + e.beneficiario +
                                  QStringLiteral(" monto ") + monto_texto;
            if (!registrar_egreso_igtf_banco(e.cuenta, texto, e.fecha, e.nro_mov, e.monto, r.id_mov, e.proveedor,
                                             e.beneficiario, 1, QStringLiteral("0")))
                throw GuardadoInterrumpido{};
        }
    });
    mostrar_avisos_comision(avisos);
    return r;
}

ResultadoPagoDocumento anular_cobro_documento(Conexion& c, const QString& tipo, const QString& numero, int id_mov, bool anular)
{
    ResultadoPagoDocumento r;
    r.id_mov = id_mov;
    if (id_mov > 0 && tiene_asiento(3, id_mov)) {
        r.contabilizado = true;
        return r;
    }
    unidad_de_trabajo(c, [&] {
        if (anular && id_mov > 0) {
            c.ejecutar(QStringLiteral("UPDATE enc_cxc SET status = 'ANULADO' WHERE id_mov = ?"), {id_mov});
            c.ejecutar(QStringLiteral("UPDATE ren_cxc SET monto = 0, preferencial = 0 WHERE id_mov = ?"), {id_mov});
        }
        actualizar_estado_venta(c, tipo, numero.trimmed().toInt(), r);
    });
    return r;
}

ResultadoPagoDocumento anular_pago_documento(Conexion& c, const QString& tipo, const QString& numero,
                                             const QString& proveedor, int id_mov, bool anular)
{
    ResultadoPagoDocumento r;
    r.id_mov = id_mov;
    if (id_mov > 0 && tiene_asiento(4, id_mov)) {
        r.contabilizado = true;
        return r;
    }
    unidad_de_trabajo(c, [&] {
        if (anular && id_mov > 0) {
            c.ejecutar(QStringLiteral("UPDATE enc_cxp SET status = 'ANULADO' WHERE id_mov = ?"), {id_mov});
            c.ejecutar(QStringLiteral("UPDATE ren_cxp SET monto = 0, preferencial = 0 WHERE id_mov = ?"), {id_mov});
            // the IGTF movement of the payment goes with it, lines first
            c.ejecutar(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov IN "
                                      "(SELECT id_mov FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?)"),
                       {id_mov});
            c.ejecutar(QStringLiteral("DELETE FROM enc_cxp WHERE tipo_mov = 'TF' AND id_igtf = ?"), {id_mov});
        }
        actualizar_estado_compra(c, tipo, numero, proveedor, r);
    });
    return r;
}

std::vector<PagoDocumentoCompra> pagos_documento_compra(const QString& tipo, const QString& numero, const QString& proveedor)
{
    std::vector<PagoDocumentoCompra> v;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ren_cxp.monto AS monto, enc_cxp.id_mov AS id_mov, enc_cxp.banco AS banco, "
                            "enc_cxp.tipo_mov AS tipo_mov, enc_cxp.nro_mov AS nro_mov, enc_cxp.fecha AS fecha, "
                            "enc_cxp.beneficiario AS beneficiario, enc_cxp.comp_egr AS comp_egr, "
                            "enc_cxp.banco_mov AS banco_mov, enc_cxp.diferido AS diferido, enc_cxp.recargo AS recargo "
                            "FROM enc_cxp INNER JOIN ren_cxp ON enc_cxp.id_mov = ren_cxp.id_mov "
                            "WHERE ren_cxp.tipo_doc = ? AND ren_cxp.numero = ? AND ren_cxp.codprov = ? "
                            "AND enc_cxp.status <> 'ANULADO'"),
             {tipo, numero, proveedor});
    const int verdadero = sesion().dialecto_verdadero;
    for (; !rs.eof(); rs.siguiente()) {
        PagoDocumentoCompra p;
        p.fecha = rs.campo(QStringLiteral("fecha")).toDate();
        p.banco = rs.texto(QStringLiteral("banco"));
        p.tipo_mov = rs.texto(QStringLiteral("tipo_mov"));
        p.nro_mov = rs.texto(QStringLiteral("nro_mov"));
        p.banco_mov = rs.texto(QStringLiteral("banco_mov"));
        p.beneficiario = rs.texto(QStringLiteral("beneficiario"));
        p.comp_egr = rs.texto(QStringLiteral("comp_egr"));
        p.monto = rs.doble(QStringLiteral("monto"));
        p.id_mov = rs.entero(QStringLiteral("id_mov"));
        p.diferido = rs.entero(QStringLiteral("diferido")) * verdadero;
        p.recargo = rs.entero(QStringLiteral("recargo")) * verdadero;
        v.push_back(p);
    }
    return v;
}

}  // namespace morvel
