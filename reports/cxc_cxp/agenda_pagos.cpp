#include "reports/cxc_cxp/agenda_pagos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "reports/hoja_tabla.h"
#include "reports/cxc_cxp/proyeccion_vencimientos.h"
#include "reports/cxc_cxp/resumen_cxp.h"

#include <cstdlib>

namespace morvel {

namespace {

// `pagos`: what is paid on every document, read at the first document listed (a failure there is
// the section's) and kept for the next section.
double seccion(Conexion& c, Hoja& h, const OpcionesAgendaPagos& o, std::optional<CifrasComprasCxp>& pagos, bool vencidas,
               const std::function<void(bool)>& espera) {
    const QDate r = o.referencia();
    FormatoProyeccion formato;
    formato.seccion = vencidas ? QStringLiteral("Vencidas") : QStringLiteral("Próximas a Vencer");
    formato.hoja_nueva = vencidas || !o.vencidas;
    formato.columna_codigo = true;
    ProyeccionVencimientos p(h, QStringLiteral("RESUMEN CXP AL ") + fecha_hoja(o.hasta.value_or(o.hoy)), titulos_vencimiento(),
                             QStringLiteral("Total "), formato);
    // Credit-note types are marked as paid but owe nothing: they are not listed as debts of
    // their own.
    QString sql = QStringLiteral(
        "SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, c.nombre AS razonsocial, a.fecha_vence, c.codprov, "
        "a.total * (CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END) AS total, "
        "((a.porc_ret_islr / 100 * a.subtotal * (CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END)) + (a.porc_ret_islr2 / 100 * a.subtotal * "
        "(CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END)) + (a.porc_ret_iva / 100 * %1) - (a.ret_stndo + a.ret_stndo2)) "
        "AS ret FROM proveedor c INNER JOIN enccompra a ON a.codprov = c.codprov INNER JOIN tipo_doc b ON a.tipo_doc = b.td_tipo "
        "WHERE b.td_pago <> 0 AND COALESCE(b.td_nc, 0) = 0 AND a.status <> 'CANCELADO' AND a.status <> 'ANULADO'")
        .arg(iva_retenible_compra_sql(QStringLiteral("a.")));
    QVariantList v;
    if (!o.codprov.isEmpty()) {
        sql += QStringLiteral(" AND c.codprov = ?");
        v << o.codprov;
    }
    if (vencidas) {
        sql += QStringLiteral(" AND a.fecha_vence < ?");
        v << r;
    } else {
        if (o.desde) {
            sql += QStringLiteral(" AND a.fecha_vence >= ?");
            v << *o.desde;
        }
        if (o.hasta) {
            sql += QStringLiteral(" AND a.fecha_vence < ?");
            v << o.hasta->addDays(1);
        }
    }
    // the documents of a supplier due on one day are added in one fixed order (a sum of doubles
    // depends on it): on SQLite the order they were written, the one its plan gives them in, on
    // MariaDB by type and number
    sql += QStringLiteral(" ORDER BY c.codprov, a.fecha_vence, ") +
           (c.es_sqlite() ? QStringLiteral("a.rowid") : QStringLiteral("a.tipo_doc, a.numero"));
    if (espera) espera(true);
    Recordset rs;
    rs.abrir(c, sql, v);
    QString anterior;
    for (; !rs.eof(); rs.siguiente()) {
        const QString clave = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"));
        // the first document of a supplier's row after another's rounds what it takes off as one
        // sum; every other document, the section's first too, rounds each part
        const bool primera_tras_cambio = !anterior.isNull() && clave != anterior;
        anterior = clave;
        p.cambiar(clave, rs.texto(QStringLiteral("razonsocial")), rs.texto(QStringLiteral("codprov")));
        const double total = rs.doble(QStringLiteral("total")), ret = rs.doble(QStringLiteral("ret"));
        DocumentoResumenCxp d;
        d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        d.numero = rs.texto(QStringLiteral("numero"));
        d.codprov = rs.texto(QStringLiteral("codprov"));
        traspaso().documento_proveedor = d.codprov;  // after a run: the supplier of the last document read
        // what is still owed: the document less its withholdings and every payment made on it
        if (!pagos) pagos.emplace(c, o.codprov, std::nullopt, std::nullopt, false, false, true);
        const double pagado = pagos->cifras(d, false).pagado;
        const double saldo = total - (ret + pagado);
        const double pendiente = primera_tras_cambio ? redondear(redondear(total) - redondear(ret + pagado))
                                                     : redondear(redondear(total) - (redondear(ret) + redondear(pagado)));
        if (pendiente <= 0) continue;
        const QDate vence = rs.fecha(QStringLiteral("fecha_vence"));
        const int dias = vence.isValid() ? int(std::llabs(vence.daysTo(r))) : 0;
        p.sumar(dias, saldo);
    }
    p.terminar(QStringLiteral("Totales"));
    bloquear_hoja_reporte(h);
    return p.saldo();
}

}  // namespace

double generar_agenda_pagos(Conexion& c, Hoja& h, const OpcionesAgendaPagos& o, const std::function<void(bool)>& espera) {
    double total = 0;
    std::optional<CifrasComprasCxp> pagos;
    if (o.vencidas) {
        // a failure in the overdue section is shown and leaves its rows as far as they got; the
        // section coming due follows all the same
        const auto avisar = [&espera](const QString& error) {
            if (espera) espera(false);
            mostrar_advertencia(QString(), error);
        };
        try {
            total += seccion(c, h, o, pagos, true, espera);
        } catch (const ErrorBD& e) {
            avisar(e.mensaje());
        } catch (const std::exception& e) {
            avisar(QString::fromUtf8(e.what()));
        }
        // one empty row, then the next section's title
        agregar_fila_hoja(h);
        agregar_fila_hoja(h);
    }
    total += seccion(c, h, o, pagos, false, espera);
    return total;
}

}  // namespace morvel
