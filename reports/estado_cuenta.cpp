#include "reports/estado_cuenta.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace morvel {

namespace {

QString dmy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

struct Renglon {
    MovimientoEstadoCuenta m;
    int orden = 0;  // documents, then their withholdings, then receipts, on one day
};

void monto(Hoja& h, int col, int fila, double v, bool negrita = false) {
    h.escribir_numero(col, fila, v);
    h.modificar_estilo(col, fila, [&](EstiloCelda& e) {
        e.formato = QStringLiteral("#,##0.00");
        e.alineacion_h = AlineacionH::Derecha;
        if (negrita) e.negrita = true;
    });
}

}  // namespace

EstadoCuenta estado_cuenta_cliente(Conexion& c, const OpcionesEstadoCuenta& o) {
    std::vector<Renglon> r;
    {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT e.tipo_doc, e.numero, e.fecha_emision, e.total, e.tiva, e.porc_ret_iva, e.total_islr, "
                                "e.total_islr2, t.td_nc FROM encventa e INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                "WHERE e.tipo = ? AND e.codcli = ? AND COALESCE(e.status, '') <> 'ANULADO' "
                                "AND (t.td_pago <> 0 OR t.td_nc <> 0) AND e.fecha_emision < ?"),
                 {o.tipo, o.codigo, o.hasta.addDays(1)});
        for (; !rs.eof(); rs.siguiente()) {
            const QDate dia = rs.fecha(QStringLiteral("fecha_emision"));
            const QString doc = rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero"));
            const double total = std::abs(rs.doble(QStringLiteral("total")));
            if (rs.entero(QStringLiteral("td_nc")) != 0) {
                // a credit note lowers the debt whatever sign it was stored with
                r.push_back({{dia, doc, QStringLiteral("Nota de Crédito"), 0, total}, 0});
                continue;
            }
            r.push_back({{dia, doc, QStringLiteral("Documento"), total, 0}, 0});
            const double iva = redondear(rs.doble(QStringLiteral("tiva")) * rs.doble(QStringLiteral("porc_ret_iva")) / 100, 2);
            if (iva != 0) r.push_back({{dia, doc, QStringLiteral("Retención IVA"), 0, iva}, 1});
            const double islr = rs.doble(QStringLiteral("total_islr")) + rs.doble(QStringLiteral("total_islr2"));
            if (islr != 0) r.push_back({{dia, doc, QStringLiteral("Retención ISLR"), 0, islr}, 1});
        }
    }
    {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT a.id_mov, a.fecha, a.tipo_mov, a.nro_mov, a.concepto, SUM(b.monto) AS monto FROM enc_cxc a "
                                "INNER JOIN ren_cxc b ON b.id_mov = a.id_mov WHERE a.tipo = ? AND a.codcli = ? "
                                "AND COALESCE(a.status, '') <> 'ANULADO' AND a.fecha < ? "
                                "GROUP BY a.id_mov, a.fecha, a.tipo_mov, a.nro_mov, a.concepto"),
                 {o.tipo, o.codigo, o.hasta.addDays(1)});
        for (; !rs.eof(); rs.siguiente()) {
            const double m = rs.doble(QStringLiteral("monto"));
            if (m == 0) continue;
            const QString concepto = rs.texto(QStringLiteral("concepto")).trimmed();
            r.push_back({{rs.fecha(QStringLiteral("fecha")), rs.texto(QStringLiteral("tipo_mov")) + QLatin1Char(' ') +
                                                               rs.texto(QStringLiteral("nro_mov")),
                          concepto.isEmpty() ? QStringLiteral("Cobro") : concepto, 0, m},
                         2});
        }
    }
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

void escribir_estado_cuenta(Hoja& h, const EstadoCuenta& e, const OpcionesEstadoCuenta& o, const QString& nombre) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 6);
    const QString periodo = o.desde.isValid() ? QStringLiteral(" Desde ") + dmy(o.desde) + QStringLiteral(" Hasta ") + dmy(o.hasta)
                                              : QStringLiteral(" al ") + dmy(o.hasta);
    preparar_encabezado_reporte(h, QStringLiteral("Estado de Cuenta ") + o.tipo + QLatin1Char(' ') + o.codigo + QLatin1Char(' ') +
                                       nombre + periodo,
                                3, false, 1, 1, 2, 3, false, 2);
    const char* const titulos[] = {"Fecha", "Documento", "Concepto", "Cargos", "Abonos", "Saldo"};
    const double anchos[] = {11, 16, 40, 14, 14, 15};
    for (int col = 1; col <= 6; ++col) {
        escribir_celda_texto(h, col, 6, QString::fromUtf8(titulos[col - 1]), true, 9, true, false, true, false);
        h.modificar_estilo(col, 6, [](EstiloCelda& s) { s.color_fondo = QColor(192, 192, 192); });
        h.set_ancho_columna(col, anchos[col - 1]);
    }
    h.set_filas_fijas(6);
    int fila = 7;
    h.set_filas(fila);
    escribir_celda_texto(h, 3, fila, QStringLiteral("Saldo Anterior"), true, 9, true, false, false, false);
    monto(h, 6, fila, e.anterior, true);
    double saldo = e.anterior;
    for (const MovimientoEstadoCuenta& m : e.movimientos) {
        ++fila;
        h.set_filas(fila);
        h.escribir_texto(1, fila, dmy(m.fecha));
        h.escribir_texto(2, fila, m.documento);
        h.escribir_texto(3, fila, m.concepto);
        monto(h, 4, fila, m.cargo);
        monto(h, 5, fila, m.abono);
        saldo += m.cargo - m.abono;
        monto(h, 6, fila, saldo);
    }
    ++fila;
    h.set_filas(fila);
    escribir_celda_texto(h, 3, fila, QStringLiteral("Totales"), true, 9, true, false, false, false);
    monto(h, 4, fila, e.cargos, true);
    monto(h, 5, fila, e.abonos, true);
    monto(h, 6, fila, e.saldo, true);
    for (int col = 4; col <= 6; ++col)
        h.modificar_estilo(col, fila, [](EstiloCelda& s) { s.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)}; });
    bloquear_hoja_reporte(h);
}

}  // namespace morvel
