#include "core/negocio/cobros_cliente.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/bancos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/igtf.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/negocio/saldo_documento.h"
#include "core/negocio/terceros.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"

#include <algorithm>

namespace morvel {

namespace {

QVariant banco_mov_numero(const QVariant& v)
{
    const QString t = v.isNull() ? QString() : v.toString().trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? QVariant(n) : QVariant(t);
}

QString fecha_texto(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

double pendiente_documento_marcado(const DocumentoMarcado& d, int excluir_mov)
{
    return redondear(d.monto_cobrar + sumar_notas_credito_venta(d.tipo_doc, d.numero) -
                         total_cobrado_documento(d.tipo_doc, d.numero, QDate(), excluir_mov),
                     2);
}

double sobrante_cobro_marcados(const EntradaCobroMarcados& e)
{
    double total = 0;
    for (const DocumentoMarcado& d : e.documentos)
        total += pendiente_documento_marcado(d, e.id_mov);
    return total < e.monto ? e.monto - total : 0;
}

ResultadoCobroMarcados guardar_cobro_marcados(Conexion& c, const EntradaCobroMarcados& e)
{
    ResultadoCobroMarcados r;
    const bool nuevo = e.id_mov == 0;
    if (!nuevo) {
        QString numero = QString::number(e.id_mov);
        if (tiene_asiento_contable_documento(QString(), numero, 3, QString(), false, QDate())) {
            r.contabilizado = true;
            r.id_mov = e.id_mov;
            return r;
        }
    }
    const double porc_iva = porcentaje_iva_vigente(QStringLiteral("A"), e.fecha);
    const QString cc_tc = buscar_cuenta_contrapartida(3, QString());
    const QString cc_td = buscar_cuenta_contrapartida(4, QString());
    const QString cc_islr = buscar_cuenta_contrapartida(5, QString());
    cargar_comisiones_cuenta_bancaria(e.cuenta);
    const double porc_tc = traspaso().comision_porc_tc;
    const double porc_td = traspaso().comision_porc_td;
    const double porc_islr = traspaso().comision_porc_islr;
    const QString cc_cliente = buscar_cuenta_contrapartida(1, e.cliente_tipo + QStringLiteral(" ") + e.cliente_codigo);
    const double a_repartir = e.monto - e.notas_credito;
    std::vector<DocumentoSaldo> marcados;
    for (const DocumentoMarcado& d : e.documentos)
        marcados.push_back(documento_venta(d.tipo_doc, d.numero));
    // The payer named on the receipt and in the bank movements: the name the window shows.
    const QString beneficiario = e.cliente_nombre.isNull() ? QStringLiteral("") : e.cliente_nombre;

    unidad_de_trabajo(c, [&] {
        r = ResultadoCobroMarcados();
        // each document takes at most what it owes now, read below with the documents locked;
        // the rest is the surplus
        bloquear_documentos(c, marcados);
        if (nuevo) {
            const QString comprobante = reservar_correlativo(QStringLiteral("comping"));
            const bool numerado = comprobante.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0;
            MovimientoDinero m;
            m.clase = ClaseMovimiento::Ingreso;
            m.multimonedas = true;
            m.encabezado = {{QStringLiteral("tipo"), e.cliente_tipo},
                            {QStringLiteral("codcli"), e.cliente_codigo},
                            {QStringLiteral("banco"), e.cuenta},
                            {QStringLiteral("fecha"), e.fecha},
                            {QStringLiteral("tipo_mov"), e.forma},
                            {QStringLiteral("nro_mov"), e.nro_mov},
                            {QStringLiteral("banco_mov"), banco_mov_numero(e.banco_mov)},
                            {QStringLiteral("beneficiario"), beneficiario},
                            {QStringLiteral("concepto"), e.concepto.toUpper()},
                            {QStringLiteral("nro_recibo"), e.recibo},
                            {QStringLiteral("tipo_benef"), 0},
                            {QStringLiteral("nro_asi"), QVariant()},
                            {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                            {QStringLiteral("comp_ing"), numerado ? QVariant(comprobante.trimmed().toLongLong()) : QVariant()},
                            {QStringLiteral("diferido"), e.diferido ? sesion().dialecto_verdadero : 0}};
            r.id_mov = escribir_movimiento_dinero(c, m);
        } else {
            r.id_mov = e.id_mov;
            c.ejecutar(QStringLiteral("UPDATE enc_cxc SET banco = ?, fecha = ?, banco_mov = ?, tipo_mov = ?, nro_mov = ?, "
                                      "nro_recibo = ?, concepto = ?, diferido = ?, nro_asi = NULL WHERE id_mov = ?"),
                       {e.cuenta, c.valor_para_enlazar(e.fecha), banco_mov_numero(e.banco_mov), e.forma, e.nro_mov, e.recibo,
                        e.concepto, e.diferido ? sesion().dialecto_verdadero : 0, e.id_mov});
            c.ejecutar(QStringLiteral("DELETE FROM ren_cxc WHERE id_mov = ?"), {e.id_mov});
        }

        std::vector<ColumnasMovimiento> lineas;
        const auto linea = [&](const QVariant& tipo, const QVariant& numero, const QString& descripcion, double monto,
                               const QString& cuenta) {
            lineas.push_back({{QStringLiteral("tipo_doc"), tipo},
                              {QStringLiteral("numero"), numero},
                              {QStringLiteral("descripcion"), descripcion},
                              {QStringLiteral("monto"), monto},
                              {QStringLiteral("fecha"), e.fecha},
                              {QStringLiteral("cc_mov"), cuenta}});
        };
        // what each document owes (pendiente_documento_marcado), read once in grouped queries
        // with the documents locked
        std::vector<std::pair<QString, int>> claves;
        for (const DocumentoMarcado& d : e.documentos)
            claves.emplace_back(d.tipo_doc, d.numero);
        const CobrosNotasVentas cifras(c, CobrosNotasVentas::Cobrado | CobrosNotasVentas::NotasCredito, claves);
        std::vector<double> pendientes;
        pendientes.reserve(e.documentos.size());
        double total_marcado = 0;
        for (const DocumentoMarcado& d : e.documentos) {
            pendientes.push_back(
                redondear(d.monto_cobrar + cifras.notas_credito(d.tipo_doc, d.numero) - cifras.cobrado(d.tipo_doc, d.numero), 2));
            total_marcado += pendientes.back();
        }
        double resto = a_repartir;
        for (size_t i = 0; i < e.documentos.size(); ++i) {
            const DocumentoMarcado& d = e.documentos[i];
            const QString cuenta = !d.tipo_ctto.isEmpty() && !d.nro_ctto.isEmpty() ? cuenta_cxc_serie_contrato(c, d.tipo_ctto)
                                                                                     : cc_cliente;
            const double pendiente = pendientes[i];
            if (!(resto > 0) || !(pendiente > 0))
                continue;
            // the number with one leading blank after "Nro. ", as the number's text has it
            const QString sufijo = QStringLiteral("  ") + QString::number(d.numero) + QStringLiteral(" de Fecha ") + fecha_texto(d.emision);
            if (resto >= pendiente) {
                linea(d.tipo_doc, d.numero, QStringLiteral("Pago de Factura Nro.") + sufijo, pendiente, cuenta);
                resto -= pendiente;
            } else {
                linea(d.tipo_doc, d.numero,
                      e.concepto.trimmed().isEmpty() ? QStringLiteral("Abono de Factura Nro.") + sufijo : e.concepto, resto,
                      cuenta);
                resto = 0;
            }
        }
        const QString ultimo = e.documentos.empty()
                                   ? QString()
                                   : e.documentos.back().tipo_doc + QStringLiteral(" ") + QString::number(e.documentos.back().numero);
        if (e.forma == QLatin1String("TC")) {
            if (porc_tc > 0)
                linea({}, {}, QStringLiteral("Comisión % TC Factura ") + ultimo, -redondear(e.monto * porc_tc / 100.0, 2), cc_tc);
            if (porc_islr > 0)
                linea({}, {}, QStringLiteral("Comisión ISLR % TC Factura ") + ultimo,
                      -redondear(comision_islr_tarjeta(e.monto / (porc_iva / 100.0 + 1), porc_islr), 2), cc_islr);
        } else if (e.forma == QLatin1String("TD") && porc_td > 0) {
            linea({}, {}, QStringLiteral("Comisión % TD Factura ") + ultimo, -redondear(e.monto * porc_td / 100.0, 2), cc_td);
        }

        // An earlier save of this receipt may have left a surplus advance: it is replaced.
        if (!nuevo) {
            c.ejecutar(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov IN (SELECT id_mov FROM enc_cxp WHERE id_mov_bi = ?)"),
                       {r.id_mov});
            c.ejecutar(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov_bi = ?"), {r.id_mov});
            c.ejecutar(QStringLiteral("UPDATE enc_cxc SET id_mov_be = NULL WHERE id_mov = ?"), {r.id_mov});
        }
        if (total_marcado < e.monto) {
            r.sobrante = e.monto - total_marcado;
            // only the surplus the user chose how to record is kept
            exigir_sobrante_elegido(marcados, total_marcado, r.sobrante, e.sobrante_elegido);
            if (e.caja_anticipo.isEmpty()) {
                const QString previa = lineas.empty() ? QString() : lineas.back()[2].second.toString();
                linea({}, {}, previa, r.sobrante, empresa().empresa_cc_oi);
            } else {
                const QString concepto = QStringLiteral("ANTICIPO DE CLIENTES ") + beneficiario + QStringLiteral(" de fecha ") +
                                         fecha_texto(e.fecha);
                linea({}, {}, concepto, r.sobrante, buscar_datos_cuenta_bancaria(e.caja_anticipo, false));
                MovimientoDinero a;
                a.clase = ClaseMovimiento::Egreso;
                a.multimonedas = true;
                a.encabezado = {{QStringLiteral("banco"), e.caja_anticipo},
                                {QStringLiteral("fecha"), e.fecha},
                                {QStringLiteral("tipo_mov"), e.forma},
                                {QStringLiteral("nro_mov"), e.nro_mov},
                                {QStringLiteral("id_benef"), QVariant()},
                                {QStringLiteral("banco_ing"), e.banco_mov.isNull() ? QString(QStringLiteral("")) : e.banco_mov.toString()},
                                {QStringLiteral("concepto"), concepto},
                                {QStringLiteral("beneficiario"), beneficiario},
                                {QStringLiteral("id_mov_bi"), r.id_mov},
                                {QStringLiteral("tipo_benef"), 0},
                                {QStringLiteral("codprov"), QVariant()},
                                {QStringLiteral("id_trabajador"), QVariant()},
                                {QStringLiteral("tipo"), e.cliente_tipo},
                                {QStringLiteral("codcli"), e.cliente_codigo},
                                {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                                {QStringLiteral("nro_asi"), QStringLiteral("Contado ** Ventas")}};
                a.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("ANTICIPO DE CLIENTES ") + beneficiario},
                             {QStringLiteral("monto"), r.sobrante},
                             {QStringLiteral("fecha"), e.fecha},
                             {QStringLiteral("cc_mov"), buscar_datos_cuenta_bancaria(e.cuenta, false)}}};
                r.id_anticipo = escribir_movimiento_dinero(c, a);
                c.ejecutar(QStringLiteral("UPDATE enc_cxc SET id_mov_be = ? WHERE id_mov = ?"), {r.id_anticipo, r.id_mov});
            }
        }
        agregar_renglones_movimiento(c, ClaseMovimiento::Ingreso, r.id_mov, lineas);
    });
    return r;
}

AnulacionCobro anular_cobro_cliente(Conexion& c, int id_mov)
{
    AnulacionCobro resultado = AnulacionCobro::Anulado;
    unidad_de_trabajo(c, [&] {
        resultado = AnulacionCobro::Anulado;
        if (id_mov <= 0)
            return;
        // a surplus advance that collections have drawn on is not taken away: the receipt and its
        // client are held while what the client's advances hold is read, so that no other
        // workstation draws on the advance meanwhile
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT tipo, codcli FROM enc_cxc WHERE id_mov = ?") +
                        (c.es_mysql() ? QStringLiteral(" FOR UPDATE") : QString()),
                 {id_mov});
        if (!rs.eof()) {
            AnticipoSaldo anticipo = anticipo_cliente(rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codcli")));
            rs.cerrar();
            bloquear_anticipos(c, anticipo);
        }
        rs.cerrar();
        rs.abrir(c, QStringLiteral("SELECT e.banco AS banco, e.tipo AS tipo, e.codcli AS codcli, SUM(r.monto) AS monto "
                                   "FROM enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov WHERE e.id_mov_bi = ? "
                                   "GROUP BY e.banco, e.tipo, e.codcli"),
                 {id_mov});
        for (; !rs.eof(); rs.siguiente()) {
            const double disponible = saldo_anticipos_cliente(
                rs.texto(QStringLiteral("tipo")) + QStringLiteral(" ") + rs.texto(QStringLiteral("codcli")), rs.texto(QStringLiteral("banco")));
            if (redondear(disponible - rs.doble(QStringLiteral("monto")), 2) < 0) {
                resultado = AnulacionCobro::AnticipoUsado;
                return;
            }
        }
        rs.cerrar();
        c.ejecutar(QStringLiteral("UPDATE enc_cxc SET status = 'ANULADO' WHERE id_mov = ?"), {id_mov});
        c.ejecutar(QStringLiteral("UPDATE encventa SET status = 'PENDIENTE' WHERE status <> 'ANULADO' AND EXISTS "
                                  "(SELECT 1 FROM ren_cxc WHERE ren_cxc.id_mov = ? AND ren_cxc.tipo_doc IS NOT NULL "
                                  "AND ren_cxc.tipo_doc = encventa.tipo_doc AND ren_cxc.numero = encventa.numero)"),
                   {id_mov});
        c.ejecutar(QStringLiteral("UPDATE ren_cxc SET monto = 0, preferencial = 0 WHERE id_mov = ?"), {id_mov});
        c.ejecutar(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov IN (SELECT id_mov FROM enc_cxp WHERE id_mov_bi = ?)"), {id_mov});
        c.ejecutar(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov_bi = ?"), {id_mov});
    });
    return resultado;
}

void repartir_abonos_anticipo(std::vector<DocumentoAnticipo>& documentos, double monto)
{
    double resto = monto;
    for (DocumentoAnticipo& d : documentos) {
        d.abono = resto > 0 ? std::min(resto, d.saldo) : 0;
        resto -= d.saldo;
    }
}

int guardar_pago_anticipo(Conexion& c, const EntradaPagoAnticipo& e)
{
    const QString cuenta = e.cliente ? buscar_cuenta_contrapartida(1, e.cliente_tipo + QStringLiteral(" ") + e.cliente_codigo)
                                     : buscar_cuenta_contrapartida(2, e.proveedor);
    QString lista;
    for (const DocumentoAnticipo& d : e.documentos)
        if (d.abono > 0)
            lista += QStringLiteral(",") + d.tipo_doc + QStringLiteral(" ") + d.numero;
    const QString concepto = (QStringLiteral("Abono a documentos ") + lista).toUpper();
    const auto documento = [&](const DocumentoAnticipo& d) {
        return e.cliente ? documento_venta(d.tipo_doc, d.numero.trimmed().toInt())
                         : documento_compra(d.tipo_doc, d.numero, e.proveedor);
    };
    std::vector<DocumentoSaldo> pagados;
    double total = 0;
    for (const DocumentoAnticipo& d : e.documentos)
        if (d.abono > 0) {
            pagados.push_back(documento(d));
            total += d.abono;
        }
    return unidad_de_trabajo(c, [&] {
        // the advances are drawn on only up to what they hold now, and no document takes more
        // than it owes now: the party and the documents are locked before either is read
        AnticipoSaldo anticipo = e.cliente ? anticipo_cliente(e.cliente_tipo, e.cliente_codigo, e.caja)
                                           : anticipo_proveedor(e.proveedor, e.caja);
        bloquear_anticipos(c, anticipo);
        bloquear_documentos(c, pagados);
        exigir_saldo_anticipo(anticipo, total, saldo_anticipo(c, anticipo));
        for (const DocumentoAnticipo& d : e.documentos)
            if (d.abono > 0)
                exigir_saldo_documento(documento(d), d.abono, saldo_documento(c, documento(d)));
        MovimientoDinero m;
        m.clase = e.cliente ? ClaseMovimiento::Ingreso : ClaseMovimiento::Egreso;
        m.multimonedas = true;
        m.encabezado = {{QStringLiteral("banco"), e.caja},
                        {QStringLiteral("fecha"), e.fecha},
                        {QStringLiteral("tipo_mov"), e.cliente ? QStringLiteral("TF") : QStringLiteral("TR")},
                        {QStringLiteral("nro_mov"), e.fecha.toString(QStringLiteral("ddMMyyyy"))},
                        {QStringLiteral("banco_mov"), QVariant()},
                        {QStringLiteral("beneficiario"), e.beneficiario},
                        {QStringLiteral("concepto"), concepto},
                        {QStringLiteral("nro_asi"), QVariant()},
                        {QStringLiteral("status"), QStringLiteral("PENDIENTE")}};
        if (e.cliente) {
            const QString comprobante = reservar_correlativo(QStringLiteral("comping"));
            const bool numerado = comprobante.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0;
            m.encabezado.insert(m.encabezado.end(),
                                {{QStringLiteral("tipo"), e.cliente_tipo},
                                 {QStringLiteral("codcli"), e.cliente_codigo},
                                 {QStringLiteral("nro_recibo"), QStringLiteral("")},
                                 {QStringLiteral("tipo_benef"), 0},
                                 {QStringLiteral("comp_ing"), numerado ? QVariant(comprobante.trimmed().toLongLong()) : QVariant()}});
        } else {
            m.encabezado.insert(m.encabezado.end(), {{QStringLiteral("codprov"), e.proveedor}, {QStringLiteral("tipo_benef"), 1}});
        }
        for (const DocumentoAnticipo& d : e.documentos) {
            if (!(d.abono > 0))
                continue;
            const QString inicio = d.abono == d.saldo ? QStringLiteral("Pago de Factura Nro. ") : QStringLiteral("Abono de Factura Nro. ");
            const QString fecha = QStringLiteral(" de Fecha ") + fecha_texto(e.fecha);
            ColumnasMovimiento l{{QStringLiteral("tipo_doc"), d.tipo_doc}};
            if (e.cliente) {
                const int numero = d.numero.trimmed().toInt();
                l.insert(l.end(), {{QStringLiteral("numero"), numero},
                                   {QStringLiteral("descripcion"), inicio + QStringLiteral(" ") + QString::number(numero) + fecha}});
            } else {
                l.insert(l.end(), {{QStringLiteral("numero"), d.numero},
                                   {QStringLiteral("codprov"), e.proveedor},
                                   {QStringLiteral("descripcion"), inicio + d.numero + fecha}});
            }
            l.insert(l.end(), {{QStringLiteral("monto"), d.abono}, {QStringLiteral("fecha"), e.fecha}, {QStringLiteral("cc_mov"), cuenta}});
            m.lineas.push_back(l);
        }
        return escribir_movimiento_dinero(c, m);
    });
}

ResultadoAbonos guardar_abonos(Conexion& c, const EntradaAbonos& e)
{
    const QString cuenta_parte = buscar_cuenta_contrapartida(e.cliente ? 1 : 2, e.parte);
    QString lista;
    for (const DocumentoAbono& d : e.documentos)
        if (d.abono > 0)
            lista += QStringLiteral(",") + d.tipo_doc + QStringLiteral(" ") + d.numero;
    const QString generado = QStringLiteral("Abono a documentos ") + lista;
    const auto documento = [&](const DocumentoAbono& d) {
        return e.cliente ? documento_venta(d.tipo_doc, d.numero.trimmed().toInt()) : documento_compra(d.tipo_doc, d.numero, e.parte);
    };
    std::vector<DocumentoSaldo> abonados;
    for (const DocumentoAbono& d : e.documentos)
        if (d.abono > 0)
            abonados.push_back(documento(d));
    ResultadoAbonos r;
    unidad_de_trabajo(c, [&] {
        r = ResultadoAbonos();
        // no document takes more than it owes now
        bloquear_documentos(c, abonados);
        for (const DocumentoAbono& d : e.documentos)
            if (d.abono > 0)
                exigir_saldo_documento(documento(d), d.abono, saldo_documento(c, documento(d)));
        MovimientoDinero m;
        m.clase = e.cliente ? ClaseMovimiento::Ingreso : ClaseMovimiento::Egreso;
        m.multimonedas = true;
        m.encabezado = {{QStringLiteral("banco"), e.cuenta},
                        {QStringLiteral("fecha"), e.fecha},
                        {QStringLiteral("tipo_mov"), e.forma},
                        {QStringLiteral("nro_mov"), e.nro_mov},
                        {QStringLiteral("banco_mov"), QVariant()},
                        {QStringLiteral("beneficiario"), e.beneficiario},
                        {QStringLiteral("nro_asi"), QVariant()},
                        {QStringLiteral("status"), QStringLiteral("PENDIENTE")}};
        if (e.cliente) {
            const QString comprobante = reservar_correlativo(QStringLiteral("comping"));
            const bool numerado = comprobante.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0;
            if (numerado)
                r.comprobante = comprobante.trimmed().rightJustified(10, QLatin1Char('0'));
            m.encabezado.insert(m.encabezado.end(),
                                {{QStringLiteral("tipo"), e.parte.left(1)},
                                 {QStringLiteral("codcli"), e.parte.mid(2)},
                                 {QStringLiteral("concepto"), (e.concepto.trimmed().isEmpty() ? generado : e.concepto).toUpper()},
                                 {QStringLiteral("nro_recibo"), QStringLiteral("")},
                                 {QStringLiteral("tipo_benef"), 0},
                                 {QStringLiteral("comp_ing"), numerado ? QVariant(comprobante.trimmed().toLongLong()) : QVariant()}});
        } else {
            if (empresa().empresa_correlativo != 0) {
                bloquear_fila(c, QStringLiteral("cuentas_bancarias"), QStringLiteral("codigo"), e.cuenta);
                r.comprobante = siguiente_comprobante_egreso(e.forma, e.cuenta).trimmed().rightJustified(10, QLatin1Char('0'));
            } else if (e.forma == QLatin1String("CH")) {
                const QString n = reservar_correlativo(QStringLiteral("compegr"));
                if (n.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0 && !n.trimmed().isEmpty())
                    r.comprobante = QString::number(n.trimmed().toLongLong()).rightJustified(10, QLatin1Char('0'));
                c.ejecutar(QStringLiteral("UPDATE cb_nro_cheques SET usado = ? WHERE numero = ? AND id_cb = ?"),
                           {sesion().dialecto_verdadero, e.nro_mov.trimmed().toLongLong(), e.cuenta});
            }
            m.encabezado.insert(m.encabezado.end(), {{QStringLiteral("codprov"), e.parte},
                                                     {QStringLiteral("concepto"), generado.toUpper()},
                                                     {QStringLiteral("tipo_benef"), 1},
                                                     {QStringLiteral("comp_egr"), r.comprobante}});
        }
        for (const DocumentoAbono& d : e.documentos) {
            if (!(d.abono > 0))
                continue;
            const QString fecha = QStringLiteral(" de Fecha ") + fecha_texto(d.fecha);
            ColumnasMovimiento l{{QStringLiteral("tipo_doc"), d.tipo_doc}};
            if (e.cliente) {
                const int numero = d.numero.trimmed().toInt();
                l.insert(l.end(), {{QStringLiteral("numero"), numero},
                                   {QStringLiteral("descripcion"),
                                    QStringLiteral("Abono de Factura Nro.  ") + QString::number(numero) + fecha}});
            } else {
                l.insert(l.end(), {{QStringLiteral("numero"), d.numero},
                                   {QStringLiteral("codprov"), e.parte},
                                   {QStringLiteral("descripcion"), (d.abono == d.saldo ? QStringLiteral("Pago de Factura Nro. ")
                                                                                       : QStringLiteral("Abono de Factura Nro. ")) +
                                                                       d.numero + fecha}});
            }
            l.insert(l.end(), {{QStringLiteral("monto"), d.abono}, {QStringLiteral("fecha"), e.fecha}, {QStringLiteral("cc_mov"), cuenta_parte}});
            m.lineas.push_back(l);
        }
        r.id_mov = escribir_movimiento_dinero(c, m);
    });
    return r;
}

}  // namespace morvel
