#include "sales/caja/cobro_pendientes.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/bancos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/igtf.h"
#include "core/negocio/monto_tasa.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/anticipos_cliente.h"
#include "core/negocio/saldo_documento.h"
#include "core/numeros.h"

#include <algorithm>
#include <cmath>

namespace morvel {

namespace {
constexpr int kVerdadero = -1;
}

std::vector<DocumentoPendiente> documentos_pendientes_cliente(Conexion& c, const QString& tipo, const QString& codigo)
{
    std::vector<DocumentoPendiente> v;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT e.tipo_doc AS tipo_doc, e.numero AS numero, e.fecha_emision AS fecha_emision, e.total AS total, "
                            "p.pagado AS pagado FROM (encventa e INNER JOIN tipo_doc t ON e.tipo_doc = t.td_tipo) "
                            "LEFT JOIN (SELECT r.tipo_doc AS tipo_doc, r.numero AS numero, "
                            "SUM(") + monto_a_su_tasa() + QStringLiteral(") AS pagado "
                            "FROM ren_cxc r INNER JOIN encventa v ON v.tipo_doc = r.tipo_doc AND v.numero = r.numero "
                            "WHERE v.tipo = ? AND v.codcli = ? GROUP BY r.tipo_doc, r.numero) p "
                            "ON p.tipo_doc = e.tipo_doc AND p.numero = e.numero "
                            "WHERE e.tipo = ? AND e.codcli = ? AND t.td_pago = ? AND t.td_nc = 0 AND e.status <> 'ANULADO' "
                            "AND e.mig = 0 ORDER BY e.fecha_emision, e.tipo_doc, e.numero"),
             {tipo, codigo, tipo, codigo, kVerdadero});
    for (; !rs.eof(); rs.siguiente()) {
        const double total = rs.doble(QStringLiteral("total"));
        const double pagado = rs.doble(QStringLiteral("pagado"));
        if (!(redondear(total, 2) > redondear(pagado, 2)))
            continue;
        DocumentoPendiente d;
        d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        d.numero = rs.entero(QStringLiteral("numero"));
        d.fecha = rs.fecha(QStringLiteral("fecha_emision"));
        d.total = total;
        d.saldo = total - pagado;
        v.push_back(d);
    }
    return v;
}

void recalcular_documento_pendiente(DocumentoPendiente& d, double tasa, double aumento, double descuento)
{
    const double s = d.saldo, a = d.abono;
    d.descuento = 0;
    if (tasa > 0) {
        d.saldo_nuevo = redondear(s - a / tasa, 2);
        return;
    }
    const double p = redondear(s - s * descuento / 100.0, 2);
    if (a >= p) {
        d.descuento = redondear(s * descuento / 100.0, 2);
        d.saldo_nuevo = redondear(s - d.descuento - a, 2);
    } else if (a >= s) {
        d.saldo_nuevo = redondear(s - a, 2);
    } else {
        if (aumento > 0 && a > 0)
            d.descuento = std::max(0.0, std::min(redondear(a * aumento / 100.0, 2), redondear(s - a, 2)));
        d.saldo_nuevo = redondear(s - a - d.descuento, 2);
    }
}

double saldo_negativo(const std::vector<DocumentoPendiente>& filas)
{
    double s = 0;
    for (const DocumentoPendiente& d : filas)
        if (d.saldo_nuevo < 0)
            s += d.saldo_nuevo;
    return s;
}

QString caja_cobro_pendientes(const CobroPendientes& cobro)
{
    return cobro.anticipo && !cobro.caja_anticipos.isEmpty() ? cobro.caja_anticipos : cobro.caja;
}

ResultadoCobroCaja guardar_cobro_pendientes(Conexion& c, const CobroPendientes& cobro)
{
    const QString caja = caja_cobro_pendientes(cobro);
    const double sobrante = saldo_negativo(cobro.filas);
    const int rant = cobro.anticipo ? kVerdadero : 0;
    std::vector<DocumentoSaldo> abonados;
    for (const DocumentoPendiente& d : cobro.filas)
        if (d.abono > 0)
            abonados.push_back(documento_venta(d.tipo_doc, d.numero));
    ResultadoCobroCaja r;
    unidad_de_trabajo(c, [&] {
        r = {};
        // paid from the client's advance: no more than it holds now, with the client held
        AnticipoSaldo anticipo = anticipo_cliente(cobro.cliente_tipo, cobro.cliente_codigo, caja);
        double anticipo_antes = 0;
        if (cobro.anticipo)
            bloquear_anticipos(c, anticipo);
        // each document takes at most what it owes now (its surplus becomes the advance)
        bloquear_documentos(c, abonados);
        if (cobro.anticipo)
            anticipo_antes = neto_anticipos_cliente_referencia(c, cobro.cliente_tipo, cobro.cliente_codigo);
        for (const DocumentoPendiente& d : cobro.filas) {
            if (!(d.abono > 0))
                continue;
            const double aplicado = d.saldo_nuevo < 0 ? d.saldo : d.saldo - d.saldo_nuevo;
            exigir_saldo_documento(documento_venta(d.tipo_doc, d.numero), aplicado,
                                   d.total - pagado_documento_caja(c, d.tipo_doc, d.numero));
        }
        const QString cuenta = buscar_cuenta_contrapartida(1, QString());
        MovimientoDinero m;
        m.clase = ClaseMovimiento::Ingreso;
        m.encabezado = {{QStringLiteral("banco"), caja},
                        {QStringLiteral("fecha"), cobro.fecha},
                        {QStringLiteral("tipo_mov"), QStringLiteral("EF")},
                        {QStringLiteral("nro_mov"), cobro.fecha.toString(QStringLiteral("yyyyMMdd"))},
                        {QStringLiteral("banco_mov"), QVariant()},
                        {QStringLiteral("banco_egr"), QStringLiteral("")},
                        {QStringLiteral("concepto"), cobro.concepto},
                        {QStringLiteral("beneficiario"), cobro.cliente_nombre},
                        {QStringLiteral("tipo_benef"), 0},
                        {QStringLiteral("codprov"), QVariant()},
                        {QStringLiteral("id_trabajador"), QVariant()},
                        {QStringLiteral("tipo"), cobro.cliente_tipo},
                        {QStringLiteral("codcli"), cobro.cliente_codigo},
                        {QStringLiteral("id_benef"), QVariant()},
                        {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                        {QStringLiteral("comp_ing"), QStringLiteral("")},
                        {QStringLiteral("observacion"), cobro.concepto},
                        {QStringLiteral("anticipo"), rant}};
        for (const DocumentoPendiente& d : cobro.filas) {
            if (!(d.abono > 0))
                continue;
            m.lineas.push_back({{QStringLiteral("tipo_doc"), d.tipo_doc},
                                {QStringLiteral("numero"), d.numero},
                                {QStringLiteral("descripcion"), cobro.concepto},
                                {QStringLiteral("monto"), d.abono},
                                {QStringLiteral("fecha"), cobro.fecha},
                                {QStringLiteral("cc_mov"), cuenta},
                                {QStringLiteral("tp_id"), cobro.tp_id},
                                {QStringLiteral("nro_mov"), cobro.numero},
                                {QStringLiteral("preferencial"), cobro.tasa},
                                {QStringLiteral("rant"), rant}});
            if (d.descuento > 0)
                m.lineas.push_back({{QStringLiteral("tipo_doc"), d.tipo_doc},
                                    {QStringLiteral("numero"), d.numero},
                                    {QStringLiteral("descripcion"),
                                     QStringLiteral("DESCUENTO PRONTO PAGO DOC# ") + d.tipo_doc + QLatin1Char(' ') + d.numero_texto()},
                                    {QStringLiteral("monto"), d.descuento},
                                    {QStringLiteral("fecha"), cobro.fecha},
                                    {QStringLiteral("cc_mov"), cuenta},
                                    {QStringLiteral("tp_id"), 0},
                                    {QStringLiteral("nro_mov"), cobro.numero},
                                    {QStringLiteral("preferencial"), 0},
                                    {QStringLiteral("rant"), rant}});
        }
        r.id_mov = escribir_movimiento_dinero(c, m);
        // a failed mark leaves the collection stored
        for (const DocumentoPendiente& d : cobro.filas)
            if (d.abono > 0)
                marcar_ventas_pagadas(d.tipo_doc, d.numero);

        if (sobrante < 0) {
            MovimientoDinero a;
            a.clase = ClaseMovimiento::Egreso;
            a.hora_tras_ingreso = r.id_mov;
            a.encabezado = {{QStringLiteral("banco"), cobro.caja_anticipos.isEmpty() ? caja : cobro.caja_anticipos},
                            {QStringLiteral("fecha"), cobro.fecha},
                            {QStringLiteral("tipo_mov"), QStringLiteral("EF")},
                            {QStringLiteral("nro_mov"), cobro.numero},
                            {QStringLiteral("id_benef"), QVariant()},
                            {QStringLiteral("banco_ing"), caja},
                            {QStringLiteral("concepto"), QStringLiteral("ANTICIPO DE CLIENTES ") + cobro.cliente_nombre +
                                                             QStringLiteral(" de fecha ") +
                                                             cobro.fecha.toString(QStringLiteral("dd/MM/yyyy"))},
                            {QStringLiteral("beneficiario"), cobro.cliente_nombre},
                            {QStringLiteral("id_mov_bi"), r.id_mov},
                            {QStringLiteral("tipo_benef"), 0},
                            {QStringLiteral("codprov"), QVariant()},
                            {QStringLiteral("id_trabajador"), QVariant()},
                            {QStringLiteral("tipo"), cobro.cliente_tipo},
                            {QStringLiteral("codcli"), cobro.cliente_codigo},
                            {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                            {QStringLiteral("nro_asi"), QStringLiteral("Contado ** Ventas")},
                            {QStringLiteral("anticipo"), kVerdadero}};
            a.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("ANTICIPO DE CLIENTES ") + cobro.cliente_nombre},
                         {QStringLiteral("monto"), std::fabs(sobrante)},
                         {QStringLiteral("fecha"), cobro.fecha},
                         {QStringLiteral("cc_mov"), buscar_datos_cuenta_bancaria(caja, false)},
                         {QStringLiteral("tp_id"), cobro.tp_id},
                         {QStringLiteral("rant"), kVerdadero}}};
            r.id_anticipo = escribir_movimiento_dinero(c, a);
            c.ejecutar(QStringLiteral("UPDATE enc_cxc SET id_mov_be = ? WHERE id_mov = ?"), {r.id_anticipo, r.id_mov});
            r.sobrante = std::fabs(sobrante);
        }
        if (cobro.anticipo)
            exigir_anticipo_tras_lineas(anticipo, anticipo_antes,
                                        neto_anticipos_cliente_referencia(c, cobro.cliente_tipo, cobro.cliente_codigo));
    });
    return r;
}

ReciboCaja recibo_cobro_pendientes(const CobroPendientes& cobro, int id_mov, const QString& forma_pago, double& monto_abono)
{
    const QString& mascara = empresa().formato_numero;
    ReciboCaja r;
    agregar_linea_impresion(r.encabezado, QString(), QStringLiteral("COMPROBANTE DE PAGO"));
    agregar_linea_impresion(r.encabezado, QStringLiteral("Número"), QString::number(id_mov));
    agregar_linea_impresion(r.encabezado, QStringLiteral("Forma Pago"), forma_pago.left(150).trimmed());
    agregar_linea_impresion(r.encabezado, QStringLiteral("Fecha"), cobro.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    agregar_linea_impresion(r.encabezado, QStringLiteral("Cliente"), cobro.cliente_nombre);
    agregar_linea_impresion(r.detalle, QStringLiteral("DESCRIPCIÓN"), QStringLiteral("MONTO"));
    monto_abono = 0;
    for (const DocumentoPendiente& d : cobro.filas) {
        if (!(d.abono > 0))
            continue;
        monto_abono += d.saldo_nuevo;
        const double monto = cobro.tasa > 0 ? d.abono / cobro.tasa : d.abono;
        const QString texto = QStringLiteral("Abono a documento ") + d.tipo_doc + QLatin1Char(' ') + d.numero_texto();
        agregar_linea_impresion(r.detalle, texto.left(50), monto);
        r.vista.emplace_back(texto, monto);
        if (d.descuento > 0) {
            const QString t = QStringLiteral("Descuento pronto pago ") + d.tipo_doc + QLatin1Char(' ') + d.numero_texto();
            agregar_linea_impresion(r.detalle, t.left(50), d.descuento);
            r.vista.emplace_back(t, d.descuento);
        }
    }
    const double nan = std::nan("");
    if (cobro.tasa > 0) {
        const QString t = QStringLiteral("Cambio (") + formatear_numero(cobro.tasa, mascara) + QStringLiteral(")");
        agregar_linea_impresion(r.detalle, QString(), t);
        r.vista.emplace_back(t, nan);
    }
    const QString t = QStringLiteral("Saldo doc afectados (") + formatear_numero(monto_abono, mascara) + QStringLiteral(")");
    agregar_linea_impresion(r.detalle, QString(), t);
    r.vista.emplace_back(t, nan);
    return r;
}

}  // namespace morvel
