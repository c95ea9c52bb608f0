#include "reports/cxc_cxp/agenda_pagos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "reports/hoja_tabla.h"
#include "reports/cxc_cxp/resumen_cxp.h"

#include <QColor>

#include <cstdlib>

namespace morvel {

namespace {

void titulos(Hoja& h, bool nueva, const QString& seccion, int& fila_titulos) {
    if (nueva) {
        h.set_filas(0);
        dimensionar_hoja_reporte(h, 6, 11);
    }
    int fila = h.filas();
    if (!seccion.isEmpty()) {
        escribir_celda_texto(h, 1, fila, seccion, true, 12, true, false, false, false);
        agregar_fila_hoja(h);
        fila = h.filas();
    }
    fila_titulos = fila;
    const double anchos[] = {10, 34.25, 9.5, 9.5, 9.5, 9.5, 9.5, 9.5, 9.5, 9.5, 0};
    for (int col = 1; col <= 11; ++col) h.set_ancho_columna(col, anchos[col - 1]);
    h.escribir_texto(1, fila, QStringLiteral("Rif"));
    h.escribir_texto(2, fila, QStringLiteral("Razón Social"));
    for (int i = 0; i < 7; ++i) h.escribir_texto(3 + i, fila, QString::fromUtf8(kRangosVencimiento[i]));
    h.escribir_texto(10, fila, QStringLiteral("Total "));
    for (int col = 1; col <= 11; ++col)
        h.modificar_estilo(col, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
        });
    h.set_bordes(Rango{1, fila, 10, fila}, EstiloBorde::Fino, false, QColor(Qt::black));
}

double seccion(Conexion& c, Hoja& h, const OpcionesAgendaPagos& o, const CifrasComprasCxp& cifras, bool vencidas) {
    const QDate r = o.referencia();
    const bool nueva = vencidas || !o.vencidas;
    int fila_titulos = 0;
    titulos(h, nueva, vencidas ? QStringLiteral("Vencidas") : QStringLiteral("Próximas a Vencer"), fila_titulos);
    if (nueva)
        preparar_encabezado_reporte(h, QStringLiteral("RESUMEN CXP AL ") + fecha_hoja(o.hasta.value_or(o.hoy)), 7, false, 1, 1, 2, 3, false,
                                    2);
    // Credit-note types are marked as paid but owe nothing: they come off their document (the
    // notes applied, below), and are not listed as debts of their own.
    QString sql = QStringLiteral(
        "SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, c.nombre AS razonsocial, a.fecha_vence, c.codprov, "
        "a.total * (CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END) AS total, (CASE WHEN a.dolar > 0 THEN a.dolar ELSE 1 END) AS factor, "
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
        // with the overdue section and no start date, what it listed is not listed again
        const std::optional<QDate> desde = o.desde ? o.desde : (o.vencidas ? std::optional<QDate>(r) : std::nullopt);
        if (desde) {
            sql += QStringLiteral(" AND a.fecha_vence >= ?");
            v << *desde;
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
    QString clave, nombre, codprov;
    double cubos[7] = {};
    double total_seccion = 0;
    auto cerrar = [&] {
        double suma = 0;
        for (double x : cubos) suma += x;
        if (suma == 0) return;
        agregar_fila_hoja(h);
        const int f = h.filas();
        h.escribir_texto(1, f, clave);
        h.escribir_texto(2, f, nombre);
        for (int i = 0; i < 7; ++i) escribir_monto(h, 3 + i, f, cubos[i]);
        h.escribir_formula(10, f, QStringLiteral("SUM(C%1:I%1)").arg(f));
        h.set_formato(10, f, QStringLiteral("#,##0.00"));
        h.escribir_texto(11, f, codprov);
        total_seccion += suma;
    };
    Recordset rs;
    rs.abrir(c, sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const QString k = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"));
        if (clave.isEmpty() || k != clave) {
            if (!clave.isEmpty()) cerrar();
            clave = k;
            nombre = rs.texto(QStringLiteral("razonsocial"));
            codprov = rs.texto(QStringLiteral("codprov"));
            std::fill(std::begin(cubos), std::end(cubos), 0.0);
        }
        const double total = rs.doble(QStringLiteral("total")), ret = rs.doble(QStringLiteral("ret"));
        DocumentoResumenCxp d;
        d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        d.numero = rs.texto(QStringLiteral("numero"));
        d.codprov = rs.texto(QStringLiteral("codprov"));
        // what is still owed: the payments and the credit notes applied taken off, as the payables
        // summary and the payables window take them
        const CifrasCxp cx = cifras.cifras(d, false);
        const double notas = cx.notas * rs.doble(QStringLiteral("factor"));  // at the document's rate, as its total
        const double saldo = total - (ret + cx.pagado) + notas;
        if (redondear(redondear(total) - (redondear(ret) + redondear(cx.pagado)) + redondear(notas)) <= 0) continue;
        const QDate vence = rs.fecha(QStringLiteral("fecha_vence"));
        const int dias = vence.isValid() ? int(std::llabs(vence.daysTo(r))) : 0;
        cubos[rango_vencimiento(dias)] += saldo;
    }
    if (!clave.isEmpty()) cerrar();
    agregar_fila_hoja(h);
    const int t = h.filas();
    h.escribir_texto(2, t, QStringLiteral("Totales"));
    h.modificar_estilo(2, t, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    for (int col = 3; col <= 10; ++col) {
        const QChar l(QLatin1Char(char('A' + col - 1)));
        h.escribir_formula(col, t, QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(fila_titulos).arg(t - 1));
        h.set_formato(col, t, QStringLiteral("#,##0.00"));
    }
    for (int col = 1; col <= 10; ++col) h.modificar_estilo(col, t, [](EstiloCelda& e) { e.negrita = true; });
    bloquear_hoja_reporte(h);
    return total_seccion;
}

}  // namespace

double generar_agenda_pagos(Conexion& c, Hoja& h, const OpcionesAgendaPagos& o) {
    double total = 0;
    // what is paid and credited on every document, read once for both sections
    const CifrasComprasCxp cifras(c, o.codprov, std::nullopt, std::nullopt, false);
    if (o.vencidas) {
        total += seccion(c, h, o, cifras, true);
        // one empty row, then the next section's title
        agregar_fila_hoja(h);
        agregar_fila_hoja(h);
    }
    total += seccion(c, h, o, cifras, false);
    return total;
}

}  // namespace morvel
