#include "reports/ventas/ventas_semanales.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/hoja/hoja.h"
#include "core/negocio/nomina.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"

#include <QColor>
#include <QHash>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace morvel {

namespace {

const QColor kGris3D(227, 227, 227);

QString monto_sql(const OpcionesVentasSemanales& o) {
    const QString nc = QStringLiteral("b.td_nc");
    QString s = cifra_con_signo_sql(QStringLiteral("(COALESCE(a.subtotal, 0) + COALESCE(a.texcenta, 0) - COALESCE(a.descuento, 0))"), nc);
    if (o.iva) s += QStringLiteral(" + ") + cifra_con_signo_sql(QStringLiteral("COALESCE(a.tiva, 0)"), nc);
    if (o.retenciones)
        s += QStringLiteral(" - ") + cifra_con_signo_sql(QStringLiteral("COALESCE(a.tiva, 0) * COALESCE(a.porc_ret_iva, 0) / 100"), nc);
    return QStringLiteral("SUM(") + s + QLatin1Char(')');
}

// The decimals the server hands monto_sql's sum at: the amounts' five, nine with the withholding's
// quotient.
int decimales_monto(const OpcionesVentasSemanales& o) { return o.retenciones ? 9 : 5; }

const QString kDocumentos = QStringLiteral(
    " FROM encventa a JOIN tipo_doc b ON b.td_tipo = a.tipo_doc WHERE (b.td_nc <> 0 OR b.td_nd <> 0 OR b.td_fiscal <> 0) "
    "AND COALESCE(b.td_ne, 0) = 0 AND a.fecha_emision >= ? AND a.fecha_emision < ?");

void titulo_semana(Hoja& h, int col, int fila, const QString& texto) {
    h.escribir_texto(col, fila, texto.left(2000));
    h.modificar_estilo(col, fila, [](EstiloCelda& e) {
        e.alineacion_h = AlineacionH::Centro;
        e.ajustar = true;
    });
    h.set_ancho_columna(col, 12);
}

QString ddmm(const QDate& d) { return d.toString(QStringLiteral("dd/MM")); }

}  // namespace

int contar_semanas_mes(const QDate& desde) {
    const QDate fin(desde.year(), desde.month(), desde.daysInMonth());
    return int(desde.daysTo(fin) / 7);
}

QList<SemanaReporte> semanas_reporte(const QDate& desde, int semanas, bool solo_mes) {
    // (no week table can be sized for fewer than one week)
    if (semanas < 1) throw std::runtime_error(texto_subindice_fuera_del_intervalo().toStdString());
    QList<SemanaReporte> r;
    QDate primero = desde;
    for (int k = 0; k < semanas; ++k, primero = primero.addDays(7)) r.append({primero, primero.addDays(6)});
    const QDate fin(desde.year(), desde.month(), desde.daysInMonth());
    if (solo_mes && primero.addDays(6) >= fin) r.append({primero, fin});
    return r;
}

double resumen_ventas(Conexion& c, const OpcionesVentasSemanales& o, int vendedor, const QDate& primero, const QDate& ultimo) {
    QVariantList v{primero, ultimo.addDays(1)};
    QString sql = QStringLiteral("SELECT ") + monto_sql(o) + QStringLiteral(" AS monto") + kDocumentos + condicion_sin_anulados(QStringLiteral("a.status"));
    if (vendedor > 0) {
        sql += QStringLiteral(" AND a.vendedor = ?");
        v << vendedor;
    }
    Recordset rs;
    rs.abrir(c, sql, v);
    return rs.eof() ? 0 : suma_de_columna(c, rs.campo(QStringLiteral("monto")), decimales_monto(o));
}

QString no_semana_anno(const QDate& dia) {
    const int previos = dia.dayOfYear() - 1;
    const int semana = previos / 7 + 1 + (previos % 7 != 0 ? 1 : 0);
    return QString::number(dia.year()) + QString::number(semana) + QString::number(dia.dayOfWeek() % 7 + 1);
}

int generar_ventas_semanales(Conexion& c, Hoja& h, const OpcionesVentasSemanales& o, const std::function<bool()>& avanzar) {
    // The heading stands before the week table is sized: with fewer than one week the build
    // fails there and the sheet keeps the fresh heading, not the previous build's rows.
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, long(o.semanas) + 1);
    h.set_filas_fijas(5);
    preparar_encabezado_reporte(h, QString(), 1, false, 0, 0, 0, 0, false, 2);
    const QList<SemanaReporte> semanas = semanas_reporte(o.desde, o.semanas, o.solo_mes);
    const int total_col = int(semanas.size()) + 2;
    h.set_columnas(total_col);

    agregar_fila_hoja(h);
    h.escribir_texto(1, 6, QStringLiteral("Vendedor"));
    h.set_ancho_columna(1, 25);
    for (int k = 0; k < semanas.size(); ++k)
        titulo_semana(h, k + 2, 6,
                      QStringLiteral("Semana %1\r\n[%2-%3]").arg(k + 1).arg(ddmm(semanas[k].first), ddmm(semanas[k].second)));
    titulo_semana(h, total_col, 6, QStringLiteral("Total\r\nVendedor"));
    h.set_alto_fila(6, h.alto_necesario_fila(6));
    h.modificar_estilo(Rango{1, 6, total_col, 6}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kGris3D;
    });

    // The amounts of every seller in each week: one query grouped by week and seller over the
    // days from the first week's start to the latest week's end (the month's partial week may end
    // before the weeks that run past the month); a document in no week is left out.
    QList<QHash<int, double>> montos;
    {
        QString semana = QStringLiteral("CASE");
        QVariantList v;
        QDate ultimo = semanas.front().second;
        for (int k = 0; k < semanas.size(); ++k) {
            semana += QStringLiteral(" WHEN a.fecha_emision >= ? AND a.fecha_emision < ? THEN %1").arg(k);
            v << semanas[k].first << semanas[k].second.addDays(1);
            ultimo = std::max(ultimo, semanas[k].second);
        }
        semana += QStringLiteral(" ELSE -1 END");
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT ") + semana + QStringLiteral(" AS semana, COALESCE(a.vendedor, 0) AS vendedor, ") + monto_sql(o) +
                     QStringLiteral(" AS monto") + kDocumentos + condicion_sin_anulados(QStringLiteral("a.status")) +
                     QStringLiteral(" GROUP BY 1, COALESCE(a.vendedor, 0) ORDER BY 1, COALESCE(a.vendedor, 0)"),
                 v + QVariantList{semanas.front().first, ultimo.addDays(1)});
        std::vector<double> todos(size_t(semanas.size()), 0.0);
        for (int k = 0; k < semanas.size(); ++k) montos.append(QHash<int, double>());
        for (; !rs.eof(); rs.siguiente()) {
            const int k = rs.entero(QStringLiteral("semana"));
            if (k < 0 || k >= semanas.size()) continue;
            const double monto = suma_de_columna(c, rs.campo(QStringLiteral("monto")), decimales_monto(o));
            montos[k][rs.entero(QStringLiteral("vendedor"))] = monto;
            todos[size_t(k)] += monto;
        }
        for (int k = 0; k < semanas.size(); ++k) montos[k][-1] = todos[size_t(k)];
    }
    const auto fila_vendedor = [&](int id, const QString& etiqueta) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        h.escribir_texto(1, f, id > 0 ? QString::number(id) + QLatin1Char(' ') + etiqueta : etiqueta);
        double total = 0;
        for (int k = 0; k < semanas.size(); ++k) {
            const double v = montos[k].value(id > 0 ? id : -1);
            h.escribir_numero(k + 2, f, v);
            h.set_formato(k + 2, f, QStringLiteral("#,##0.00"));
            total += v;
        }
        h.escribir_numero(total_col, f, total);
        h.set_formato(total_col, f, QStringLiteral("#,##0.00"));
        h.modificar_estilo(total_col, f, [](EstiloCelda& e) { e.negrita = true; });
    };

    if (o.resumido) {
        fila_vendedor(0, QStringLiteral("Total de Ventas"));
        bloquear_hoja_reporte(h);
        return 0;
    }
    QVariantList v{o.desde};
    // MariaDB would walk the index by seller and date to have the sellers in order, reading each
    // document's row for its status: over months of documents a scan of the dates (or of the
    // table) and a sort of the few sellers costs far less. The seller as a number keeps it off
    // that index; on SQLite the plain column (whose values need not all be numbers there).
    const QString vendedor = c.es_sqlite() ? QStringLiteral("a.vendedor") : QStringLiteral("a.vendedor + 0");
    QString sql = QStringLiteral("SELECT DISTINCT %1 AS vendedor FROM encventa a WHERE a.vendedor IS NOT NULL AND a.fecha_emision >= ?").arg(vendedor) +
                  condicion_sin_anulados(QStringLiteral("a.status"));
    if (o.vendedor > 0) {
        sql += QStringLiteral(" AND a.vendedor = ?");
        v << o.vendedor;
    }
    Recordset rs;
    rs.abrir(c, sql + QStringLiteral(" ORDER BY 1"), v);
    int n = 0;
    for (; !rs.eof(); rs.siguiente(), ++n) {
        const int id = rs.entero(QStringLiteral("vendedor"));
        fila_vendedor(id, describir_trabajador(id));
        if (avanzar && !avanzar()) return n;
    }
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, QStringLiteral("Total Semanas: "));
    for (int col = 2; col <= total_col; ++col) {
        // with no seller row the totals are plain zeros
        if (f > 7)
            h.escribir_formula(col, f, QStringLiteral("=SUM(%1%2:%1%3)").arg(letras_columna(col)).arg(7).arg(f - 1));
        else
            h.escribir_numero(col, f, 0);
        h.set_formato(col, f, QStringLiteral("#,##0.00"));
    }
    h.modificar_estilo(Rango{1, f, total_col, f}, [](EstiloCelda& e) {
        e.negrita = true;
        e.arriba = Borde{EstiloBorde::Fino, kGris3D};
    });
    bloquear_hoja_reporte(h);
    return n;
}

}  // namespace morvel
