#include "sales/caja/cobro_caja.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/bancos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/igtf.h"
#include "core/negocio/monto_tasa.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/saldo_documento.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"

#include <QHash>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>

namespace morvel {

namespace {

constexpr int kVerdadero = -1;

QString fecha_dmy(const QDate& f) { return f.toString(QStringLiteral("dd/MM/yyyy")); }

QString doc_texto(const DocumentoCaja& d) { return d.tipo + QLatin1Char(' ') + QString::number(d.numero); }

QString montos(double v) { return formatear_numero(v, empresa().formato_numero); }

ColumnasMovimiento renglon(const DocumentoCaja& d, const QString& descripcion, double monto, int tp_id, double tasa,
                           bool rant, const QDate& fecha, const QString& cuenta, const QString& nro_mov)
{
    return {{QStringLiteral("tipo_doc"), d.tipo},
            {QStringLiteral("numero"), d.numero},
            {QStringLiteral("descripcion"), descripcion},
            {QStringLiteral("monto"), monto},
            {QStringLiteral("fecha"), fecha},
            {QStringLiteral("cc_mov"), cuenta},
            {QStringLiteral("tp_id"), tp_id},
            {QStringLiteral("nro_mov"), nro_mov},
            {QStringLiteral("preferencial"), tasa},
            {QStringLiteral("rant"), rant ? kVerdadero : 0}};
}

void encabezado_recibo(ReciboCaja& r, const DocumentoCaja& d, int id_mov, const QDate& fecha)
{
    agregar_linea_impresion(r.encabezado, QString(), QStringLiteral("COMPROBANTE DE PAGO"));
    agregar_linea_impresion(r.encabezado, QStringLiteral("Número"),
                            (id_mov >= 0 ? QStringLiteral(" ") : QString()) + QString::number(id_mov));
    agregar_linea_impresion(r.encabezado, QStringLiteral("Documento"), QString::number(d.numero));
    agregar_linea_impresion(r.encabezado, QStringLiteral("Fecha"), fecha_dmy(fecha));
    agregar_linea_impresion(r.encabezado, QStringLiteral("Cliente"), d.cliente_nombre);
    agregar_linea_impresion(r.detalle, QStringLiteral("DESCRIPCIÓN"), QStringLiteral("MONTO"));
}

void linea_recibo(ReciboCaja& r, const QString& texto, double monto, bool vista = true)
{
    agregar_linea_impresion(r.detalle, texto.left(50), monto);
    if (vista)
        r.vista.emplace_back(texto, monto);
}

}  // namespace

ColumnasMovimiento encabezado_cobro(const DocumentoCaja& d, const QString& banco, const QDate& fecha, const QString& nro_mov,
                                    const QString& concepto, bool anticipo)
{
    return {{QStringLiteral("banco"), banco},
            {QStringLiteral("fecha"), fecha},
            {QStringLiteral("tipo_mov"), QStringLiteral("EF")},
            {QStringLiteral("nro_mov"), nro_mov},
            {QStringLiteral("banco_mov"), QVariant()},
            {QStringLiteral("banco_egr"), QStringLiteral("")},
            {QStringLiteral("concepto"), concepto},
            {QStringLiteral("beneficiario"), d.cliente_nombre},
            {QStringLiteral("tipo_benef"), 0},
            {QStringLiteral("codprov"), QVariant()},
            {QStringLiteral("id_trabajador"), QVariant()},
            {QStringLiteral("tipo"), d.cliente_tipo},
            {QStringLiteral("codcli"), d.cliente_codigo},
            {QStringLiteral("id_benef"), QVariant()},
            {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
            {QStringLiteral("comp_ing"), QStringLiteral("")},
            {QStringLiteral("observacion"), concepto},
            {QStringLiteral("anticipo"), anticipo ? kVerdadero : 0}};
}

DocumentoCaja documento_caja_traspaso()
{
    const Traspaso& t = traspaso();
    DocumentoCaja d;
    d.tipo = t.documento_tipo;
    d.numero = t.documento_numero.toInt();
    d.total = t.documento_total;
    d.cliente_tipo = t.documento_tipo_pago;
    d.cliente_codigo = t.documento_cliente;
    d.cliente_nombre = t.documento_cliente_nombre;
    return d;
}

void calcular_linea_pago(LineaPagoCaja& l, double pendiente)
{
    const double d = l.porc_descuento, v = l.aumento, a = l.monto;
    const double p2 = d > 0 ? redondear(pendiente - pendiente * d / 100.0, 2) : pendiente;
    l.descuento = 0;
    l.valor1 = 0;
    l.total = l.convertido();
    if (l.tasa == 0 && v > 0) {
        if (a > p2) {
            l.total = a;
            l.descuento = redondear(pendiente - p2, 2);
        } else {
            l.descuento = redondear(v * a / 100.0, 2);
            l.valor1 = a + l.descuento;
        }
    }
    if (d > 0 && l.valor1 > 0)
        l.total = redondear(l.valor1 - l.valor1 * d / 100.0, 2);
}

TotalesCobroCaja totales_cobro_caja(const std::vector<LineaPagoCaja>& lineas, double pendiente)
{
    TotalesCobroCaja t;
    t.pendiente = pendiente;
    for (const LineaPagoCaja& l : lineas) {
        t.cobrado += l.total;
        t.descuento += l.descuento;
    }
    const double cubierto = t.cobrado + t.descuento;
    t.sobrante = pendiente > cubierto ? 0 : cubierto - pendiente;
    t.saldo = pendiente <= cubierto ? 0 : pendiente - cubierto;
    return t;
}

double descuento_pronto_pago(const std::vector<LineaPagoCaja>& lineas)
{
    double s = 0;
    for (const LineaPagoCaja& l : lineas)
        if (l.aumento > 0)
            s += l.descuento;
    return s;
}

void distribuir_sobrantes(std::vector<LineaPagoCaja>& lineas, double pendiente)
{
    vaciar_lista_anticipos();
    double p = pendiente;
    for (LineaPagoCaja& l : lineas) {
        const double t = l.tasa;
        const double x = t != 0 ? l.convertido() : l.total;
        double s = 0;
        if (x > 0) {
            if (p > 0) {
                p = p - l.descuento - x;
                s = p < 0 ? std::fabs(p) : 0;
            } else {
                s = x;
            }
        }
        l.saldo = p;
        l.sobrante = s;
        if (s != 0)
            agregar_anticipo_lista(l.tp_id, QString(), t > 0 ? std::fabs(s * t) : std::fabs(s), t, 0, 0);
    }
}

double pagado_documento_caja(Conexion& c, const QString& tipo, int numero)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT SUM(") + monto_a_su_tasa(QString()) +
                                 QStringLiteral(") AS pagado FROM ren_cxc WHERE tipo_doc = ? AND numero = ?"),
             {tipo, numero});
    return rs.eof() ? 0 : rs.doble(QStringLiteral("pagado"));
}

double sobrante_cobro_caja(const CobroCaja& cobro)
{
    if (cobro.tp_unico > 0)
        return 0;
    return redondear(totales_cobro_caja(cobro.lineas, cobro.pendiente).sobrante, 2);
}

ResultadoCobroCaja guardar_cobro_caja(Conexion& c, const CobroCaja& cobro)
{
    const DocumentoCaja& d = cobro.documento;
    const QString nro_mov = cobro.fecha.toString(QStringLiteral("yyyyMMdd"));
    const QString concepto = QStringLiteral("Pago documento ") + doc_texto(d);
    const double sobrante = cobro.anticipo_sobrante ? sobrante_cobro_caja(cobro) : 0;

    // The surplus entries, in each line's own currency.
    std::vector<LineaPagoCaja> lineas = cobro.lineas;
    std::vector<AnticipoDisponible> entradas;
    if (cobro.tp_unico <= 0) {
        distribuir_sobrantes(lineas, cobro.pendiente);
        const auto& lista = anticipos_seleccionados();
        entradas.assign(lista.begin(), lista.end() - 1);
    }

    // What the collection takes from the document's balance; the rest is the surplus.
    double aplicado = cobro.monto_unico + cobro.descuento_unico;
    if (cobro.tp_unico <= 0) {
        const TotalesCobroCaja t = totales_cobro_caja(cobro.lineas, cobro.pendiente);
        aplicado = t.cobrado + t.descuento;
    }
    if (cobro.pendiente > 0)
        aplicado = std::min(aplicado, cobro.pendiente);
    const DocumentoSaldo documento = documento_venta(d.tipo, d.numero);

    ResultadoCobroCaja r;
    unidad_de_trabajo(c, [&] {
        r = {};
        // the balance the collection was computed on must still be owed
        bloquear_documentos(c, {documento});
        exigir_saldo_documento(documento, aplicado, d.total - pagado_documento_caja(c, d.tipo, d.numero));
        const QString cuenta = buscar_cuenta_contrapartida(1, QString());
        MovimientoDinero m;
        m.clase = ClaseMovimiento::Ingreso;
        m.encabezado = encabezado_cobro(d, cobro.caja, cobro.fecha, nro_mov, concepto, false);
        if (cobro.tp_unico > 0) {
            m.lineas.push_back(renglon(d, QStringLiteral("Pago ") + cobro.tipo_unico + QStringLiteral(" Doc ") + doc_texto(d),
                                       cobro.monto_unico, cobro.tp_unico, 0, false, cobro.fecha, cuenta, nro_mov));
            if (cobro.descuento_unico > 0)
                m.lineas.push_back(renglon(d, QStringLiteral("DESCUENTO PRONTO PAGO ") + doc_texto(d), cobro.descuento_unico, 0, 0,
                                           false, cobro.fecha, cuenta, nro_mov));
        } else {
            for (const LineaPagoCaja& l : lineas) {
                if (!(l.convertido() > 0))
                    continue;
                const double t = l.tasa;
                const QString desc = QStringLiteral("Abono ") + l.tipo + QStringLiteral(" Doc ") + doc_texto(d);
                if (l.descuento == 0) {
                    m.lineas.push_back(renglon(d, desc, t > 0 ? l.monto : l.convertido(), l.tp_id, t, false, cobro.fecha, cuenta,
                                               nro_mov));
                } else {
                    const double monto = l.valor1 != 0 ? l.monto : redondear(cobro.pendiente - l.descuento, 2);
                    m.lineas.push_back(renglon(d, desc, monto, l.tp_id, t, false, cobro.fecha, cuenta, nro_mov));
                    m.lineas.push_back(renglon(d, QStringLiteral("DESCUENTO PRONTO PAGO  Doc ") + doc_texto(d), l.descuento, 0, t,
                                               false, cobro.fecha, cuenta, nro_mov));
                }
            }
        }
        r.id_mov = escribir_movimiento_dinero(c, m);

        if (sobrante > 0 && !entradas.empty()) {
            const QString banco = cobro.caja_anticipos.isEmpty() ? cobro.caja : cobro.caja_anticipos;
            const QString cc = buscar_datos_cuenta_bancaria(banco, false);
            MovimientoDinero a;
            a.clase = ClaseMovimiento::Egreso;
            a.hora_tras_ingreso = r.id_mov;  // written one second after the collection
            a.encabezado = {{QStringLiteral("banco"), banco},
                            {QStringLiteral("fecha"), cobro.fecha},
                            {QStringLiteral("tipo_mov"), QStringLiteral("EF")},
                            {QStringLiteral("nro_mov"), nro_mov},
                            {QStringLiteral("id_benef"), QVariant()},
                            {QStringLiteral("banco_ing"), cobro.caja},
                            {QStringLiteral("concepto"), QStringLiteral("ANTICIPO DE CLIENTES ") + d.cliente_nombre +
                                                             QStringLiteral(" de fecha ") + fecha_dmy(cobro.fecha)},
                            {QStringLiteral("beneficiario"), d.cliente_nombre},
                            {QStringLiteral("id_mov_bi"), r.id_mov},
                            {QStringLiteral("tipo_benef"), 0},
                            {QStringLiteral("codprov"), QVariant()},
                            {QStringLiteral("id_trabajador"), QVariant()},
                            {QStringLiteral("tipo"), d.cliente_tipo},
                            {QStringLiteral("codcli"), d.cliente_codigo},
                            {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                            {QStringLiteral("nro_asi"), QStringLiteral("Contado ** Ventas")},
                            {QStringLiteral("anticipo"), kVerdadero}};
            for (const AnticipoDisponible& e : entradas)
                a.lineas.push_back({{QStringLiteral("descripcion"), QStringLiteral("ANTICIPO DE CLIENTES ") + d.cliente_nombre},
                                    {QStringLiteral("monto"), std::fabs(e.saldo)},
                                    {QStringLiteral("fecha"), cobro.fecha},
                                    {QStringLiteral("cc_mov"), cc},
                                    {QStringLiteral("tp_id"), e.tp_id},
                                    {QStringLiteral("rant"), kVerdadero},
                                    {QStringLiteral("preferencial"), e.tasa_dolar}});
            r.id_anticipo = escribir_movimiento_dinero(c, a);
            c.ejecutar(QStringLiteral("UPDATE enc_cxc SET id_mov_be = ? WHERE id_mov = ?"), {r.id_anticipo, r.id_mov});
            r.sobrante = sobrante;
        }

        marcar_ventas_pagadas(d.tipo, d.numero);  // a failed mark leaves the collection stored
        if (!cobro.texto_auditoria.isEmpty())
            registrar_auditoria(c, sesion().usuario_nombre, cobro.texto_auditoria, cobro.modulo_auditoria);
        r.saldo_documento = d.total - pagado_documento_caja(c, d.tipo, d.numero);
    });
    return r;
}

ResultadoAsociacion asociar_anticipos_documento(Conexion& c, const AsociacionAnticipos& a)
{
    ResultadoAsociacion r;
    r.saldo = a.saldo;
    if (redondear(a.saldo, 2) == 0)
        return r;
    const DocumentoCaja& d = a.documento;
    const QString banco = a.caja_anticipos.isEmpty() ? a.caja : a.caja_anticipos;
    const QString nro_mov = a.fecha.toString(QStringLiteral("ddMMyyyy"));
    const QString texto = QStringLiteral("Anticipo a Doc ") + doc_texto(d);
    const DocumentoSaldo documento = documento_venta(d.tipo, d.numero);
    unidad_de_trabajo(c, [&] {
        r = {};
        // the client's advances and the document are held while what each holds or owes is read
        // again: what another workstation drew or collected meanwhile is not taken twice
        AnticipoSaldo anticipo = anticipo_cliente(d.cliente_tipo, d.cliente_codigo, banco);
        bloquear_anticipos(c, anticipo);
        bloquear_documentos(c, {documento});
        const double debe = d.total - pagado_documento_caja(c, d.tipo, d.numero);
        QHash<int, double> disponible;  // by payment type
        QHash<int, QString> descripcion;
        for (const AnticipoDisponible& x : anticipos_cliente_por_pago(d.cliente_tipo, d.cliente_codigo)) {
            disponible[x.tp_id] += x.saldo;
            descripcion.insert(x.tp_id, x.descripcion);
        }
        QHash<int, double> usado;
        std::vector<int> tipos;
        double resto = a.saldo;
        const QString cuenta = buscar_cuenta_contrapartida(1, QString());
        MovimientoDinero m;
        m.clase = ClaseMovimiento::Ingreso;
        m.encabezado = encabezado_cobro(d, banco, a.fecha, nro_mov, texto, true);
        int auditorias = 0;
        for (const AnticipoDisponible& e : a.anticipos) {
            if (!(resto > 0) || !e.seleccionado)
                continue;
            const double s = e.saldo;
            double aplicado = 0;
            if (e.porc_aumento != 0) {
                r.descuento = 0;
                if (redondear(resto - resto * e.porc_descuento / 100.0, 2) < s) {
                    r.descuento = redondear(resto * e.porc_descuento / 100.0, 2);
                    aplicado = resto - r.descuento;
                    resto = 0;
                } else {
                    aplicado = s;
                    r.descuento = redondear(s * e.porc_aumento / 100.0, 2);
                    resto = resto - s - r.descuento;
                }
                r.porcentaje += aplicado;
                if (!usado.contains(e.tp_id))
                    tipos.push_back(e.tp_id);
                usado[e.tp_id] += aplicado;
                m.lineas.push_back(renglon(d, texto, aplicado, e.tp_id, 0, true, a.fecha, cuenta, nro_mov));
                m.lineas.push_back(renglon(d, QStringLiteral("DESCUENTO PRONTO PAGO  Doc ") + doc_texto(d), r.descuento, 0, 0,
                                           false, a.fecha, cuenta, nro_mov));
            } else {
                if (resto >= s) {
                    aplicado = s;
                    resto -= s;
                } else {
                    aplicado = resto;
                    resto = 0;
                }
                r.completo += aplicado;
                if (!usado.contains(e.tp_id))
                    tipos.push_back(e.tp_id);
                usado[e.tp_id] += aplicado;
                m.lineas.push_back(renglon(d, texto, aplicado, e.tp_id, 0, true, a.fecha, cuenta, nro_mov));
                ++auditorias;
            }
        }
        r.saldo = resto;
        if (m.lineas.empty())
            return;
        for (const int tp : tipos) {
            AnticipoSaldo de_tipo = anticipo;
            const QString texto = descripcion.value(tp).trimmed();
            if (tp != 0 || (!texto.isEmpty() && texto != QLatin1String("-")))
                de_tipo.detalle = QStringLiteral("pagado en ") + (texto.isEmpty() ? QString::number(tp) : texto);
            exigir_saldo_anticipo(de_tipo, usado.value(tp), disponible.value(tp));
        }
        exigir_saldo_documento(documento, a.saldo - resto, debe);
        // the sales document itself is not touched: its paid mark stays as it was
        r.id_mov = escribir_movimiento_dinero(c, m);
        if (!a.texto_auditoria.isEmpty())
            for (int i = 0; i < auditorias; ++i)
                registrar_auditoria(c, sesion().usuario_nombre, a.texto_auditoria, a.modulo_auditoria);
    });
    return r;
}

ReciboCaja recibo_cobro_nuevo(const DocumentoCaja& d, int id_mov, const QDate& fecha, const QString& descripcion_pago,
                              double unico, double descuento, double completo, const std::vector<LineaPagoCaja>& lineas)
{
    ReciboCaja r;
    encabezado_recibo(r, d, id_mov, fecha);
    if (completo > 0)
        linea_recibo(r, QStringLiteral("Anticipo de Pagos en BS. Doc ") + doc_texto(d), completo, false);
    if (unico > 0) {
        linea_recibo(r, QStringLiteral("Pago ") + descripcion_pago + QStringLiteral(" Doc ") + doc_texto(d), unico, false);
    } else {
        for (const LineaPagoCaja& l : lineas) {
            if (!(l.convertido() > 0))
                continue;
            const QString t = QStringLiteral("Abono ") + l.tipo + QStringLiteral(" Doc ") + doc_texto(d);
            if (l.tasa > 0) {
                linea_recibo(r, t, l.convertido());
                agregar_linea_impresion(r.detalle, QString(), QStringLiteral("Cambio ") + montos(l.tasa));
            } else {
                linea_recibo(r, t, l.monto);
                if (l.descuento > 0)
                    agregar_linea_impresion(r.detalle, (QStringLiteral("DESCUENTO PRONTO PAGO ") + doc_texto(d)).left(50),
                                            montos(l.descuento));
            }
        }
    }
    if (descuento > 0)
        linea_recibo(r, QStringLiteral("DESCUENTO PRONTO PAGO ") + doc_texto(d), descuento, false);
    return r;
}

void recibo_cobro_registrado(Conexion& c, const DocumentoCaja& d, int id_mov, const QDate& fecha, double saldo_pendiente,
                             ReciboCaja& r)
{
    r = ReciboCaja{};
    encabezado_recibo(r, d, id_mov, fecha);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT descripcion, monto, preferencial FROM ren_cxc WHERE id_mov = ? ORDER BY id_registro"), {id_mov});
    for (; !rs.eof(); rs.siguiente()) {
        const QString desc = rs.texto(QStringLiteral("descripcion"));
        const double pref = rs.doble(QStringLiteral("preferencial"));
        const double monto = rs.doble(QStringLiteral("monto"));
        if (pref > 0) {
            linea_recibo(r, desc, monto / pref);
            const QString cambio = QStringLiteral("Cambio ") + montos(pref);
            agregar_linea_impresion(r.detalle, QString(), cambio);
            r.vista.emplace_back(cambio, std::numeric_limits<double>::quiet_NaN());
        } else {
            linea_recibo(r, desc, monto);
        }
    }
    const QString cierre = QStringLiteral("Saldo pendiente (") + montos(saldo_pendiente) + QStringLiteral(")");
    agregar_linea_impresion(r.detalle, QString(), cierre);
    r.vista.emplace_back(cierre, std::numeric_limits<double>::quiet_NaN());
}

}  // namespace morvel
