#include "reports/ventas/ventas_mes_clientes.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "reports/condicion_sql.h"

#include <QColor>
#include <QHash>

namespace morvel {

namespace {

const QColor kGris3D(227, 227, 227);

int clave_mes(int anio, int mes) { return anio * 100 + mes; }

// A client as "tipo codigo", without case or trailing blanks as the database compares them (a
// document that spells the client's code otherwise is the same client's).
QString clave_cliente(const QString& tipo, const QString& codigo) {
    return clave_como_bd(tipo) + QLatin1Char(' ') + clave_como_bd(codigo);
}

// The values of the clients' documents from the first day of `desde`'s month to the last of
// `hasta`'s, keyed by clave_cliente and year*100+month.
QHash<QString, QHash<int, double>> ventas(Conexion& c, const FiltrosVentasMes& f, const QDate& desde, const QDate& hasta,
                                           const QString& tipo = {}, const QString& codigo = {}) {
    QVariantList v{QDate(desde.year(), desde.month(), 1), QDate(hasta.year(), hasta.month(), 1).addMonths(1)};
    QString sql = QStringLiteral(
        "SELECT a.tipo AS tipo, a.codcli AS codcli, YEAR(a.fecha_emision) AS anio, MONTH(a.fecha_emision) AS mes, "
        "MAX(c.td_nc) AS td_nc, MAX(COALESCE(a.tiva, 0)) AS tiva, MAX(COALESCE(a.descuento, 0)) AS descuento, %1 AS total "
        "FROM encventa a JOIN renventa b ON b.tipo_doc = a.tipo_doc AND b.numero = a.numero JOIN tipo_doc c ON c.td_tipo = a.tipo_doc "
        "WHERE a.fecha_emision >= ? AND a.fecha_emision < ? AND c.td_fiscal <> 0 AND COALESCE(c.td_ne, 0) = 0")
                      .arg(f.base == BaseVentasMes::Cantidad ? QStringLiteral("SUM(b.cantidad)") : QStringLiteral("SUM(b.cantidad * b.precio)")) +
                  condicion_sin_anulados(QStringLiteral("a.status"));
    if (!codigo.isEmpty()) {
        sql += QStringLiteral(" AND a.tipo = ? AND a.codcli = ?");
        v << tipo << codigo;
    }
    if (!f.codart.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND b.codart = ?");
        v << f.codart.trimmed();
    }
    if (!f.tipo_doc.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND c.td_tipo = ?");
        v << f.tipo_doc.trimmed();
    }
    Recordset rs;
    rs.abrir(c, sql + QStringLiteral(" GROUP BY a.tipo, a.codcli, YEAR(a.fecha_emision), MONTH(a.fecha_emision), a.tipo_doc, a.numero"), v);
    QHash<QString, QHash<int, double>> r;
    for (; !rs.eof(); rs.siguiente()) {
        if (rs.nulo(QStringLiteral("total"))) continue;
        double valor = rs.doble(QStringLiteral("total"));
        if (f.base == BaseVentasMes::ConIva) valor += rs.doble(QStringLiteral("tiva"));
        if (f.base != BaseVentasMes::Cantidad) valor -= rs.doble(QStringLiteral("descuento"));
        const QString cliente = clave_cliente(rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codcli")));
        r[cliente][clave_mes(rs.entero(QStringLiteral("anio")), rs.entero(QStringLiteral("mes")))] +=
            cifra_con_signo(valor, rs.entero(QStringLiteral("td_nc")) != 0);
    }
    return r;
}

void titulo(Hoja& h, int col, const QString& texto, double ancho) {
    h.escribir_texto(col, 6, texto);
    h.modificar_estilo(col, 6, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kGris3D;
    });
    if (ancho > 0) h.set_ancho_columna(col, ancho);
}

}  // namespace

double cargar_ventas(Conexion& c, const FiltrosVentasMes& f, const QDate& mes, const QString& cliente) {
    const QString tipo = cliente.left(1);
    const QString codigo = cliente.mid(1).trimmed();
    const auto r = ventas(c, f, mes, mes, tipo, codigo);
    return r.value(clave_cliente(tipo, codigo)).value(clave_mes(mes.year(), mes.month()));
}

int generar_ventas_por_mes(Conexion& c, Hoja& h, const FiltrosVentasMes& f) {
    dimensionar_hoja_reporte(h, 0, 2);
    dimensionar_hoja_reporte(h, 5, 2);
    preparar_encabezado_reporte(h, QStringLiteral("Resumen de ventas  al ") + f.hasta.toString(QStringLiteral("dd/MM/yyyy")), 1, false, 0, 0, 0,
                                0, false, 2);
    agregar_fila_hoja(h);
    titulo(h, 1, QStringLiteral("Rif"), 12);
    titulo(h, 2, QStringLiteral("Razón Social"), 35);
    // One column per month reached from the start, a calendar month at a time (the same day of the
    // next month, or its last day when that month is shorter), while the date is not after the
    // end; each column counts its whole calendar month.
    QList<QDate> meses;
    for (QDate m = f.desde; m <= f.hasta; m = m.addMonths(1)) meses << QDate(m.year(), m.month(), 1);
    h.set_columnas(int(meses.size()) + 3);
    for (int i = 0; i < meses.size(); ++i) titulo(h, 3 + i, meses[i].toString(QStringLiteral("MM/yyyy")), 10);
    const int total_col = int(meses.size()) + 3;
    titulo(h, total_col, QStringLiteral("Total General"), 12);

    QVariantList v{f.desde, f.hasta.addDays(1)};
    QString sql = QStringLiteral("SELECT DISTINCT a.tipo AS tipo, a.codigo AS codigo, a.razonsocial AS razonsocial FROM clientes a "
                                 "JOIN encventa b ON a.tipo = b.tipo AND a.codigo = b.codcli WHERE b.fecha_emision >= ? AND b.fecha_emision < ?") +
                  condicion_sin_anulados(QStringLiteral("b.status"));
    if (!f.codcli.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND a.codcli = ?");
        v << f.codcli.trimmed();
    }
    const auto valores = meses.isEmpty() ? QHash<QString, QHash<int, double>>() : ventas(c, f, meses.first(), meses.last());
    Recordset rs;
    rs.abrir(c, sql + QStringLiteral(" ORDER BY a.tipo, a.codigo"), v);
    int n = 0;
    for (; !rs.eof(); rs.siguiente(), ++n) {
        agregar_fila_hoja(h);
        const int fila = h.filas();
        const QString cliente = rs.texto(QStringLiteral("tipo")).trimmed() + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")).trimmed();
        h.escribir_texto(1, fila, cliente);
        h.escribir_texto(2, fila, rs.texto(QStringLiteral("razonsocial")));
        const auto porMes = valores.value(clave_cliente(rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codigo"))));
        double total = 0;
        for (int i = 0; i < meses.size(); ++i) {
            const double x = porMes.value(clave_mes(meses[i].year(), meses[i].month()));
            h.escribir_numero(3 + i, fila, x);
            h.set_formato(3 + i, fila, QStringLiteral("#,##0.00"));
            total += x;
        }
        h.escribir_numero(total_col, fila, total);
        h.set_formato(total_col, fila, QStringLiteral("#,##0.00"));
        h.modificar_estilo(total_col, fila, [](EstiloCelda& e) { e.negrita = true; });
    }
    agregar_fila_hoja(h);
    const int fila = h.filas();
    h.escribir_texto(2, fila, QStringLiteral("Totales :"));
    for (int col = 3; col <= total_col; ++col) {
        // with no client row the totals are plain zeros
        if (fila > 7)
            h.escribir_formula(col, fila, QStringLiteral("=SUM(%1%2:%1%3)").arg(letras_columna(col)).arg(7).arg(fila - 1));
        else
            h.escribir_numero(col, fila, 0);
        h.set_formato(col, fila, QStringLiteral("#,##0.00"));
    }
    h.modificar_estilo(Rango{2, fila, total_col, fila}, [](EstiloCelda& e) { e.negrita = true; });
    return n;
}

}  // namespace morvel
