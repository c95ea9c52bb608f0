#include "reports/cxc_cxp/estado_cuenta.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "reports/hoja_tabla.h"
#include "reports/bancos/reportes_dinero.h"

#include <algorithm>
#include <cmath>

namespace morvel {

namespace {

struct Renglon {
    MovimientoEstadoCuenta m;
    int orden = 0;  // documents, then their withholdings, then receipts, on one day
};

// Date order; on one day documents, then their withholdings, then money movements. The
// movements before the period make the balance brought forward.
EstadoCuenta ordenar(std::vector<Renglon>& r, const OpcionesEstadoCuenta& o) {
    std::stable_sort(r.begin(), r.end(), [](const Renglon& a, const Renglon& b) {
        if (a.m.fecha != b.m.fecha) return a.m.fecha < b.m.fecha;
        if (a.orden != b.orden) return a.orden < b.orden;
        return a.m.documento < b.m.documento;
    });
    EstadoCuenta e;
    for (const Renglon& x : r) {
        if (o.desde.isValid() && x.m.fecha < o.desde) {
            e.anterior += x.m.cargo - x.m.abono;
            continue;
        }
        e.movimientos.push_back(x.m);
        e.cargos += x.m.cargo;
        e.abonos += x.m.abono;
    }
    e.saldo = e.anterior + e.cargos - e.abonos;
    return e;
}

// The money movements of the party (receipts or payments) with the sum of their lines.
void agregar_movimientos(Conexion& c, std::vector<Renglon>& r, const QString& sql, const QVariantList& valores,
                         const QString& concepto_vacio) {
    Recordset rs;
    rs.abrir(c, sql, valores);
    for (; !rs.eof(); rs.siguiente()) {
        const double m = rs.doble(QStringLiteral("monto"));
        if (m == 0) continue;
        const QString concepto = rs.texto(QStringLiteral("concepto")).trimmed();
        r.push_back({{rs.fecha(QStringLiteral("fecha")),
                      rs.texto(QStringLiteral("tipo_mov")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nro_mov")),
                      concepto.isEmpty() ? concepto_vacio : concepto, 0, m},
                     2});
    }
}

// The document on the current row (its date, type, number, total and whether its type is a credit
// note) with the retentions withheld from it, `iva` and `islr`, each a line of its own when not zero.
void agregar_documento(std::vector<Renglon>& r, const Recordset& rs, double iva, double islr) {
    const QDate dia = rs.fecha(QStringLiteral("fecha_emision"));
    const QString doc = rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero"));
    const double total = std::abs(rs.doble(QStringLiteral("total")));
    if (rs.entero(QStringLiteral("td_nc")) != 0) {
        // a credit note lowers the debt whatever sign it was stored with
        r.push_back({{dia, doc, QStringLiteral("Nota de Crédito"), 0, total}, 0});
        return;
    }
    r.push_back({{dia, doc, QStringLiteral("Documento"), total, 0}, 0});
    if (iva != 0) r.push_back({{dia, doc, QStringLiteral("Retención IVA"), 0, iva}, 1});
    if (islr != 0) r.push_back({{dia, doc, QStringLiteral("Retención ISLR"), 0, islr}, 1});
}

double anticipos_disponibles(Conexion& c, bool cliente, const OpcionesEstadoCuenta& o) {
    const auto filas = saldos_anticipos(c, cliente, o.hasta, cliente ? o.tipo + QLatin1Char(' ') + o.codigo : o.codigo);
    return filas.empty() ? 0 : filas.front().saldo();
}

}  // namespace

EstadoCuenta estado_cuenta_cliente(Conexion& c, const OpcionesEstadoCuenta& o) {
    std::vector<Renglon> r;
    {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT e.tipo_doc, e.numero, e.fecha_emision, e.total, e.tiva, e.porc_ret_iva, e.total_islr, "
                                "e.total_islr2, t.td_nc FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                "WHERE e.tipo = ? AND e.codcli = ? AND (e.status IS NULL OR e.status <> 'ANULADO') "
                                "AND (t.td_pago <> 0 OR t.td_nc <> 0) AND e.fecha_emision < ?"),
                 {o.tipo, o.codigo, o.hasta.addDays(1)});
        for (; !rs.eof(); rs.siguiente())
            agregar_documento(r, rs, redondear(rs.doble(QStringLiteral("tiva")) * rs.doble(QStringLiteral("porc_ret_iva")) / 100, 2),
                              rs.doble(QStringLiteral("total_islr")) + rs.doble(QStringLiteral("total_islr2")));
    }
    agregar_movimientos(c, r,
                        QStringLiteral("SELECT a.id_mov, a.fecha, a.tipo_mov, a.nro_mov, a.concepto, SUM(b.monto) AS monto FROM enc_cxc a "
                                       "INNER JOIN ren_cxc b ON b.id_mov = a.id_mov WHERE a.tipo = ? AND a.codcli = ? "
                                       "AND (a.status IS NULL OR a.status <> 'ANULADO') AND a.fecha < ? "
                                       "GROUP BY a.id_mov, a.fecha, a.tipo_mov, a.nro_mov, a.concepto"),
                        {o.tipo, o.codigo, o.hasta.addDays(1)}, QStringLiteral("Cobro"));
    EstadoCuenta e = ordenar(r, o);
    e.anticipos = anticipos_disponibles(c, true, o);
    return e;
}

EstadoCuenta estado_cuenta_proveedor(Conexion& c, const OpcionesEstadoCuenta& o) {
    std::vector<Renglon> r;
    {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT e.tipo_doc, e.numero, e.fecha_emision, e.total * (CASE WHEN e.dolar > 0 THEN e.dolar ELSE 1 END) "
                                "AS total, %1 * e.porc_ret_iva / 100 AS ret_iva, "
                                "(e.total_islr * e.porc_ret_islr / 100 - e.ret_stndo) + (e.total_islr2 * e.porc_ret_islr2 / 100 "
                                "- e.ret_stndo2) AS ret_islr, t.td_nc FROM enccompra e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                "WHERE e.codprov = ? AND (e.status IS NULL OR e.status <> 'ANULADO') "
                                "AND (t.td_pago <> 0 OR t.td_nc <> 0) AND e.fecha_emision < ?")
                     .arg(iva_retenible_compra_sql(QStringLiteral("e."))),
                 {o.codigo, o.hasta.addDays(1)});
        for (; !rs.eof(); rs.siguiente())
            agregar_documento(r, rs, redondear(rs.doble(QStringLiteral("ret_iva")), 2), redondear(rs.doble(QStringLiteral("ret_islr")), 2));
    }
    agregar_movimientos(c, r,
                        QStringLiteral("SELECT a.id_mov, a.fecha, a.tipo_mov, a.nro_mov, a.concepto, SUM(b.monto) AS monto FROM enc_cxp a "
                                       "INNER JOIN ren_cxp b ON b.id_mov = a.id_mov WHERE b.codprov = ? "
                                       "AND (a.status IS NULL OR a.status <> 'ANULADO') AND a.fecha < ? "
                                       "GROUP BY a.id_mov, a.fecha, a.tipo_mov, a.nro_mov, a.concepto"),
                        {o.codigo, o.hasta.addDays(1)}, QStringLiteral("Pago"));
    EstadoCuenta e = ordenar(r, o);
    e.anticipos = anticipos_disponibles(c, false, o);
    return e;
}

void escribir_estado_cuenta(Hoja& h, const EstadoCuenta& e, const OpcionesEstadoCuenta& o, const QString& nombre) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 6);
    const QString periodo = o.desde.isValid()
                                ? QStringLiteral(" Desde ") + fecha_hoja(o.desde) + QStringLiteral(" Hasta ") + fecha_hoja(o.hasta)
                                : QStringLiteral(" al ") + fecha_hoja(o.hasta);
    const QString parte = o.tipo.isEmpty() ? o.codigo : o.tipo + QLatin1Char(' ') + o.codigo;
    preparar_encabezado_reporte(h, QStringLiteral("Estado de Cuenta ") + parte + QLatin1Char(' ') + nombre + periodo, 3, false, 1, 1, 2,
                                3, false, 2);
    escribir_titulos_tabla(h, 6, {{"Fecha", 11}, {"Documento", 16}, {"Concepto", 40}, {"Cargos", 14}, {"Abonos", 14}, {"Saldo", 15}});
    int fila = 7;
    h.set_filas(fila);
    escribir_etiqueta(h, 3, fila, QStringLiteral("Saldo Anterior"));
    escribir_monto(h, 6, fila, e.anterior, true);
    double saldo = e.anterior;
    for (const MovimientoEstadoCuenta& m : e.movimientos) {
        ++fila;
        h.set_filas(fila);
        h.escribir_texto(1, fila, fecha_hoja(m.fecha));
        h.escribir_texto(2, fila, m.documento);
        h.escribir_texto(3, fila, m.concepto);
        escribir_monto(h, 4, fila, m.cargo);
        escribir_monto(h, 5, fila, m.abono);
        saldo += m.cargo - m.abono;
        escribir_monto(h, 6, fila, saldo);
    }
    ++fila;
    h.set_filas(fila);
    escribir_etiqueta(h, 3, fila, QStringLiteral("Totales"));
    escribir_monto(h, 4, fila, e.cargos, true);
    escribir_monto(h, 5, fila, e.abonos, true);
    escribir_monto(h, 6, fila, e.saldo, true);
    subrayar_totales(h, fila, 4, 6);
    if (e.anticipos != 0) {
        ++fila;
        h.set_filas(fila);
        escribir_etiqueta(h, 3, fila, QStringLiteral("Anticipos disponibles al ") + fecha_hoja(o.hasta));
        escribir_monto(h, 6, fila, e.anticipos, true);
    }
    bloquear_hoja_reporte(h);
}

}  // namespace morvel
