#include "sales/caja/abono_caja.h"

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
#include "core/permisos.h"
#include "core/sesion.h"

#include <algorithm>
#include <cmath>

namespace morvel {

namespace {
constexpr int kVerdadero = -1;

// The paid mark once the payments reach the total (a failed mark leaves the save as it is; a
// mark is never taken back). Returns what is paid on the document.
double marcar_pagado(Conexion& c, const DocumentoCaja& d)
{
    marcar_ventas_pagadas(d.tipo, d.numero);
    return pagado_documento_caja(c, d.tipo, d.numero);
}

}  // namespace

std::vector<MovimientoDocumentoCaja> movimientos_documento_caja(Conexion& c, const QString& tipo, int numero)
{
    std::vector<MovimientoDocumentoCaja> v;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT e.id_mov AS id_mov, MAX(e.nro_mov) AS nro_mov, MAX(e.fecha) AS fecha, MAX(e.concepto) AS concepto, "
                               "SUM(") + monto_a_su_tasa() + QStringLiteral(") AS monto "
                               "FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov WHERE r.tipo_doc = ? AND r.numero = ? "
                               "GROUP BY e.id_mov ORDER BY e.id_mov"),
             {tipo, numero});
    for (; !rs.eof(); rs.siguiente())
        v.push_back({rs.entero(QStringLiteral("id_mov")), rs.texto(QStringLiteral("nro_mov")), rs.fecha(QStringLiteral("fecha")),
                     rs.doble(QStringLiteral("monto")), rs.texto(QStringLiteral("concepto"))});
    return v;
}

std::vector<LineaAbonoCaja> lineas_abono_caja(Conexion& c, int id_mov, const QString& tipo, int numero)
{
    std::vector<LineaAbonoCaja> v;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT r.id_registro, r.fecha, r.nro_mov, r.tp_id, t.tp_descripcion, r.monto, r.descripcion, "
                               "r.preferencial, r.rant FROM ren_cxc r INNER JOIN tipo_pago t ON t.tp_id = r.tp_id "
                               "WHERE r.id_mov = ? AND r.tipo_doc = ? AND r.numero = ? ORDER BY r.id_registro"),
             {id_mov, tipo, numero});
    for (; !rs.eof(); rs.siguiente()) {
        LineaAbonoCaja l;
        l.id_registro = rs.entero(QStringLiteral("id_registro"));
        l.tp_id = rs.entero(QStringLiteral("tp_id"));
        l.fp = rs.texto(QStringLiteral("tp_descripcion")) + QString(500, QLatin1Char(' ')) + QString::number(l.tp_id);
        l.numero = rs.texto(QStringLiteral("nro_mov"));
        l.fecha = rs.fecha(QStringLiteral("fecha"));
        l.monto = rs.doble(QStringLiteral("monto"));
        l.concepto = rs.texto(QStringLiteral("descripcion"));
        l.tasa = rs.doble(QStringLiteral("preferencial"));
        l.rant = rs.entero(QStringLiteral("rant"));
        v.push_back(l);
    }
    return v;
}

ResultadoCobroCaja guardar_abono_caja(Conexion& c, const AbonoCaja& a)
{
    const DocumentoCaja& d = a.documento;
    const QString concepto = QStringLiteral("Registro de movimientos a caja ") + a.caja;
    const DocumentoSaldo documento = documento_venta(d.tipo, d.numero);
    ResultadoCobroCaja r;
    bool del_anticipo = a.anticipo;  // lines paid from the client's advance
    for (const LineaAbonoCaja& l : a.lineas)
        del_anticipo = del_anticipo || l.rant != 0;
    unidad_de_trabajo(c, [&] {
        r = {};
        // the client's advance, when the lines draw on it, and the document's balance now, held
        // until the lines are written
        AnticipoSaldo anticipo = anticipo_cliente(d.cliente_tipo, d.cliente_codigo, a.caja);
        if (del_anticipo)
            bloquear_anticipos(c, anticipo);
        bloquear_documentos(c, {documento});
        const double antes = d.total - pagado_documento_caja(c, d.tipo, d.numero);
        const double anticipo_antes = del_anticipo ? neto_anticipos_cliente_referencia(c, d.cliente_tipo, d.cliente_codigo) : 0;
        const QString cuenta = buscar_cuenta_contrapartida(1, QString());
        r.id_mov = a.id_mov;
        if (r.id_mov == 0) {
            MovimientoDinero m;
            m.clase = ClaseMovimiento::Ingreso;
            m.encabezado = encabezado_cobro(d, a.caja, a.fecha, a.fecha.toString(QStringLiteral("yyyyMMdd")), concepto, a.anticipo);
            r.id_mov = escribir_movimiento_dinero(c, m);
        }
        std::vector<ColumnasMovimiento> nuevas;
        for (const LineaAbonoCaja& l : a.lineas) {
            const QString desc = l.concepto.trimmed().isEmpty()
                                     ? QStringLiteral("Abono a documento ") + d.tipo + QLatin1Char(' ') + QString::number(d.numero)
                                     : l.concepto;
            if (l.id_registro != 0) {
                c.ejecutar(QStringLiteral("UPDATE ren_cxc SET descripcion = ?, nro_mov = ?, monto = ?, fecha = ?, tp_id = ?, "
                                          "preferencial = ?, rant = ? WHERE id_registro = ? AND id_mov = ?"),
                           {desc, l.numero, l.monto, l.fecha, l.tp_id, l.tasa, l.rant, l.id_registro, r.id_mov});
            } else {
                nuevas.push_back({{QStringLiteral("tipo_doc"), d.tipo},
                                  {QStringLiteral("numero"), d.numero},
                                  {QStringLiteral("descripcion"), desc},
                                  {QStringLiteral("monto"), l.monto},
                                  {QStringLiteral("fecha"), l.fecha},
                                  {QStringLiteral("cc_mov"), cuenta},
                                  {QStringLiteral("tp_id"), l.tp_id},
                                  {QStringLiteral("nro_mov"), l.numero},
                                  {QStringLiteral("preferencial"), l.tasa},
                                  {QStringLiteral("rant"), l.rant}});
            }
        }
        if (!nuevas.empty())
            agregar_renglones_movimiento(c, ClaseMovimiento::Ingreso, r.id_mov, nuevas);

        if (a.sobrante != 0 && !a.lineas.empty()) {
            const LineaAbonoCaja& ultima = a.lineas.back();
            MovimientoDinero m;
            m.clase = ClaseMovimiento::Egreso;
            // one second after the income it comes from, when that income is written now
            if (a.id_mov == 0)
                m.hora_tras_ingreso = r.id_mov;
            m.encabezado = {{QStringLiteral("banco"), a.caja},
                            {QStringLiteral("fecha"), a.fecha},
                            {QStringLiteral("tipo_mov"), QStringLiteral("EF")},
                            {QStringLiteral("nro_mov"), ultima.numero},
                            {QStringLiteral("id_benef"), QVariant()},
                            {QStringLiteral("banco_ing"), a.caja},
                            {QStringLiteral("concepto"), QStringLiteral("ANTICIPO DE CLIENTES ") + d.cliente_nombre +
                                                             QStringLiteral(" de fecha ") + a.fecha.toString(QStringLiteral("dd/MM/yyyy"))},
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
            m.lineas = {{{QStringLiteral("descripcion"), QStringLiteral("ANTICIPO DE CLIENTES ") + d.cliente_nombre},
                         {QStringLiteral("monto"), std::fabs(a.sobrante)},
                         {QStringLiteral("fecha"), a.fecha},
                         {QStringLiteral("cc_mov"), buscar_datos_cuenta_bancaria(a.caja, false)},
                         {QStringLiteral("tp_id"), ultima.tp_id},
                         {QStringLiteral("rant"), kVerdadero}}};
            r.id_anticipo = escribir_movimiento_dinero(c, m);
            c.ejecutar(QStringLiteral("UPDATE enc_cxc SET id_mov_be = ? WHERE id_mov = ?"), {r.id_anticipo, r.id_mov});
            r.sobrante = std::fabs(a.sobrante);
        }

        // The lines may take the document down to zero, and beyond it only by the surplus kept
        // as an advance.
        const double despues = d.total - pagado_documento_caja(c, d.tipo, d.numero);
        const double sobrante = a.lineas.empty() ? 0 : std::fabs(a.sobrante);
        if (redondear(despues + sobrante, 2) < std::min(0.0, redondear(antes, 2)))
            throw SaldoExcedido(documento, antes - despues - sobrante, antes);
        if (del_anticipo)
            exigir_anticipo_tras_lineas(anticipo, anticipo_antes,
                                        neto_anticipos_cliente_referencia(c, d.cliente_tipo, d.cliente_codigo));

        const double pagado = marcar_pagado(c, d);
        if (!a.texto_auditoria.isEmpty())
            registrar_auditoria(c, sesion().usuario_nombre, a.texto_auditoria, a.modulo_auditoria);
        r.saldo_documento = d.total - pagado;
    });
    return r;
}

void quitar_linea_abono_caja(Conexion& c, int id_mov, int id_registro)
{
    c.ejecutar(QStringLiteral("DELETE FROM ren_cxc WHERE id_registro = ? AND id_mov = ?"), {id_registro, id_mov});
}

ReciboCaja recibo_abono_caja(const DocumentoCaja& d, int id_mov, const QDate& fecha, const std::vector<LineaAbonoCaja>& lineas,
                             double saldo)
{
    ReciboCaja r;
    agregar_linea_impresion(r.encabezado, QString(), QStringLiteral("COMPROBANTE DE PAGO"));
    agregar_linea_impresion(r.encabezado, QStringLiteral("Número"), QString::number(id_mov));
    agregar_linea_impresion(r.encabezado, QStringLiteral("Documento"), QString::number(d.numero));
    agregar_linea_impresion(r.encabezado, QStringLiteral("Fecha"), fecha.toString(QStringLiteral("dd/MM/yyyy")));
    agregar_linea_impresion(r.encabezado, QStringLiteral("Cliente"), d.cliente_nombre);
    agregar_linea_impresion(r.detalle, QStringLiteral("DESCRIPCIÓN"), QStringLiteral("MONTO"));
    for (const LineaAbonoCaja& l : lineas) {
        if (l.id_registro <= 0)
            continue;
        const QString desc = l.fp.left(100).trimmed().toUpper();
        r.vista.emplace_back(desc, l.acreditado());
        if (l.tasa > 0) {
            agregar_linea_impresion(r.detalle, desc.left(50), l.acreditado());
            agregar_linea_impresion(r.detalle, QString(), QStringLiteral("Cambio ") + numero_editable(l.tasa));
        } else {
            agregar_linea_impresion(r.detalle, desc.left(50), l.monto);
        }
    }
    const QString cierre = QStringLiteral("Saldo pendiente (") + formatear_numero(saldo, empresa().formato_numero) + QStringLiteral(")");
    r.vista.emplace_back(cierre, std::nan(""));
    return r;
}

}  // namespace morvel
