#include "reports/contabilidad/presupuesto_gastos.h"

#include "accounting/centros_costo.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"

#include <QDate>
#include <QLocale>
#include <QPalette>

#include <vector>

namespace morvel {

namespace {

QString nombre_mes(int mes) {
    static const char* const meses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre",
                                        "Octubre", "Noviembre", "Diciembre"};
    return mes >= 1 && mes <= 12 ? QString::fromLatin1(meses[mes - 1]) : QString();
}

// Purchase lines "r." of headers "e." (of type "t.") of the month, annulled documents left out.
QString lineas_del_mes(QVariantList& v, int anio, int mes) {
    const QDate inicio(anio, mes, 1);
    v << inicio << inicio.addMonths(1);
    return QStringLiteral(" FROM rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero AND e.codprov = r.codprov "
                          "LEFT JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE e.fecha_declaracion >= ? AND e.fecha_declaracion < ?") +
           condicion_sin_anulados(QStringLiteral("e.status"));
}

// A line's expense; a credit note's (a return to the supplier) takes it back, whatever the sign
// it was stored with.
const QString kMonto = cifra_con_signo_sql(QStringLiteral("COALESCE(r.cantidad, 0) * COALESCE(r.precio, 0)"), QStringLiteral("t.td_nc")) +
                       QStringLiteral(" * (1 + COALESCE(r.porc_iva, 0) / 100)");

}  // namespace

int generar_presupuesto_gastos(Conexion& c, Hoja& h, const OpcionesPresupuestoGastos& o, const std::function<bool()>& avanzar) {
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 10);
    h.set_ancho_columna(9, 10);
    h.set_ancho_columna(10, 10);
    const QString anio = QString::number(o.anio);
    preparar_encabezado_reporte(h, QStringLiteral("Presupuesto año ") + anio + QStringLiteral(" mes ") + nombre_mes(o.mes), 10, false, 1, 1,
                                2, 3, false, 2);

    struct Centro {
        int id;
        QString tipo, nombre;
    };
    std::vector<Centro> centros;
    {
        QVariantList v;
        QString sql = QStringLiteral("SELECT DISTINCT k.cc_id, k.descripcion, t.descripcion AS tipo FROM centro_costo k "
                                     "INNER JOIN tipo_centro_costo t ON t.tcc_id = k.tcc_id WHERE k.cc_id IN (SELECT r.id_cc") +
                      lineas_del_mes(v, o.anio, o.mes) + QLatin1Char(')');
        if (o.tipo > 0) {
            sql += QStringLiteral(" AND t.tcc_id = ?");
            v << o.tipo;
        }
        if (o.centro_costo > 0) {
            sql += QStringLiteral(" AND k.cc_id = ?");
            v << o.centro_costo;
        }
        sql += QStringLiteral(" ORDER BY k.cc_id");
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente())
            centros.push_back({rs.entero(QStringLiteral("cc_id")), rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("descripcion"))});
    }

    for (const Centro& cc : centros) {
        agregar_fila_hoja(h);
        int fila = h.filas();
        const double presupuesto = monto_mes_partida(c, o.anio, o.mes, cc.id);
        double restante = presupuesto;
        const double divisor = presupuesto > 0 ? presupuesto : 1;
        escribir_celda_texto(h, 1, fila, cc.tipo + QStringLiteral(" / ") + cc.nombre, true, 8, false, false, false, false);
        escribir_celda_texto(h, 8, fila, QStringLiteral("Presupuestado"), true, 8, false, false, false, false);
        escribir_celda_numero(h, 10, fila, presupuesto, true, 8, false, false);
        const QColor claro = QPalette().color(QPalette::Midlight);
        h.modificar_estilo(Rango{1, fila, 10, fila}, [&](EstiloCelda& e) { e.color_fondo = claro; });

        QVariantList v;
        QString sql = o.por_articulo ? QStringLiteral("SELECT r.codart, SUM(") + kMonto + QStringLiteral(") AS monto")
                                     : QStringLiteral("SELECT e.fecha_declaracion, ") + kMonto +
                                           QStringLiteral(" AS monto, r.desc_art, r.tipo_doc, r.numero, p.nombre");
        QString desde = lineas_del_mes(v, o.anio, o.mes);
        if (!o.por_articulo)
            desde.replace(QStringLiteral(" WHERE "), QStringLiteral(" INNER JOIN proveedor p ON p.codprov = r.codprov WHERE "));
        sql += desde + QStringLiteral(" AND r.id_cc = ?");
        v << cc.id;
        sql += o.por_articulo ? QStringLiteral(" GROUP BY r.codart ORDER BY r.codart")
                              : QStringLiteral(" ORDER BY e.fecha_declaracion, r.tipo_doc, r.numero, r.codart");
        Recordset rs;
        rs.abrir(c, sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            agregar_fila_hoja(h);
            fila = h.filas();
            const double monto = rs.doble(QStringLiteral("monto"));
            restante -= monto;
            if (o.por_articulo) {
                escribir_celda_texto(h, 2, fila, nombre_mes(o.mes) + QLatin1Char('/') + anio, false, 8, false, false, false, false);
                escribir_celda_texto(h, 3, fila, descripcion_articulo(rs.texto(QStringLiteral("codart"))), false, 8, false, false, false, false);
                escribir_celda_texto(h, 8, fila, QLatin1Char('(') + numero_editable(redondear(monto / divisor, 2)) + QLatin1Char(')'),
                                     false, 8, false, false, false, false);
            } else {
                escribir_celda_texto(h, 2, fila, rs.fecha(QStringLiteral("fecha_declaracion")).toString(QStringLiteral("dd/MM/yyyy")), false, 8,
                                     false, false, false, false);
                escribir_celda_texto(h, 3, fila,
                                     rs.texto(QStringLiteral("desc_art")) + QLatin1Char(' ') + rs.texto(QStringLiteral("tipo_doc")) +
                                         QLatin1Char(' ') + rs.texto(QStringLiteral("numero")) + QLatin1Char(' ') +
                                         rs.texto(QStringLiteral("nombre")),
                                     false, 8, false, false, false, false);
            }
            escribir_celda_numero(h, 9, fila, monto, false, 8, false, false);
            escribir_celda_numero(h, 10, fila, restante, false, 8, false, false);
        }
        agregar_fila_hoja(h);
        if (avanzar && !avanzar()) break;
    }
    bloquear_hoja_reporte(h);
    return int(centros.size());
}

}  // namespace morvel
