#include "taxes/islr_retenido_compras.h"

#include "core/db/recordset.h"
#include "core/rutinas/reportes.h"

namespace morvel {

std::vector<FilaIslrRetenido> leer_islr_retenido_compras(int anio, int mes, bool todas_las_compras) {
    std::vector<FilaIslrRetenido> filas;
    // every purchase of the month by its declaration date: no purchase is declared in month 0
    if (todas_las_compras && (mes < 1 || mes > 12)) return filas;
    const QDate desde = mes >= 1 && mes <= 12 ? QDate(anio, mes, 1) : QDate(anio, 1, 1);
    const QDate hasta = mes >= 1 && mes <= 12 ? desde.addMonths(1) : desde.addYears(1);
    const QString fecha = todas_las_compras ? QStringLiteral("a.fecha_declaracion") : QStringLiteral("a.fecha_islr");
    QString sql = QStringLiteral(
        "SELECT a.tipo_doc, a.numero, a.tipo, a.codcli, a.porc_ret_islr, a.fecha_islr, a.fecha_declaracion, a.total_islr, b.nombre, "
        "r.ret_descripcion, a.total, a.ret_stndo, a.status, c.td_nc "
        "FROM ((enccompra a INNER JOIN proveedor b ON b.codprov = a.codprov) ");
    sql += todas_las_compras ? QStringLiteral("LEFT JOIN ") : QStringLiteral("INNER JOIN ");
    sql += QStringLiteral("ret_islr r ON r.ret_id = a.ret_islr) LEFT JOIN tipo_doc c ON c.td_tipo = a.tipo_doc WHERE ");
    if (!todas_las_compras) sql += QStringLiteral("a.total_islr > 0 AND ");
    sql += fecha + QStringLiteral(" >= ? AND ") + fecha + QStringLiteral(" < ? ORDER BY ") + fecha +
           QStringLiteral(", a.tipo_doc, a.numero");
    Recordset rs;
    rs.abrir(sql, {desde, hasta});
    for (; !rs.eof(); rs.siguiente()) {
        // the amount withheld as the total counts it: 0 on an annulled document, minus its size
        // on a credit note; the document's total and base as stored
        const QString status = rs.texto(QStringLiteral("status"));
        const bool nc = rs.entero(QStringLiteral("td_nc")) != 0;
        const auto contada = [&](double x) { return cifra_documento_reporte(x, status, nc); };
        FilaIslrRetenido f;
        f.fecha_declaracion = rs.fecha(QStringLiteral("fecha_declaracion"));
        f.fecha_islr = rs.fecha(QStringLiteral("fecha_islr"));
        f.rif = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli"));
        f.nombre = rs.texto(QStringLiteral("nombre"));
        f.documento = rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero"));
        f.total = rs.doble(QStringLiteral("total"));
        f.porcentaje = rs.doble(QStringLiteral("porc_ret_islr"));
        f.concepto = rs.texto(QStringLiteral("ret_descripcion"));
        const double base = rs.doble(QStringLiteral("total_islr"));
        f.base = base;
        f.retenido = contada(base * f.porcentaje / 100 - rs.doble(QStringLiteral("ret_stndo")));
        filas.push_back(std::move(f));
    }
    return filas;
}

}  // namespace morvel
