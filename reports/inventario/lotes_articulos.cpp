#include "reports/inventario/lotes_articulos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "inventory/existencia_fecha.h"
#include "reports/hoja_tabla.h"

#include <QColor>

#include <cstdlib>
#include <vector>

namespace morvel {

QString ult_fecha(Conexion& c, const QString& codart, int almacen, const QString& lote, int direccion, const QDate& hasta) {
    QString sql = QStringLiteral("SELECT MAX(e.mi_fecha) FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id "
                                 "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov WHERE e.mi_confirmado <> 0 "
                                 "AND e.mi_fecha < ? AND e.mi_tipo_mov = ? AND d.mid_cod_art = ? AND d.mid_nro_lote = ?");
    QVariantList v{hasta.addDays(1), direccion, codart, lote};
    if (almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << almacen;
    }
    Recordset rs;
    rs.abrir(c, sql, v);
    if (rs.eof() || rs.campo(0).isNull()) return QStringLiteral("-");
    return fecha_hoja(rs.campo(0).toDate());
}

Edad edad_entre(const QDate& d, const QDate& t) {
    Edad e{t.year() - d.year(), t.month() - d.month(), t.day() - d.day()};
    if (e.dias < 0) {
        e.dias = d.daysInMonth() - d.day() + t.day();
        --e.meses;
    }
    if (e.meses < 0) {
        e.meses += 12;
        --e.anios;
    }
    return e;
}

QString dos_digitos(int v) { return (v < 0 ? QStringLiteral("-") : QString()) + QString::number(std::abs(v)).rightJustified(2, QLatin1Char('0')); }

int generar_reporte_lotes(Conexion& c, Hoja& h, const FiltrosLotes& f) {
    const int columnas = std::max(11, h.columnas());
    dimensionar_hoja_reporte(h, 0, 0);
    preparar_encabezado_reporte(h, QStringLiteral("Inventario de Reporte por lotes al ") + fecha_hoja(f.fecha), 1, false, 0, 0, 0, 0, false, 2);
    dimensionar_hoja_reporte(h, 5, columnas);

    struct Articulo {
        QString codigo, descripcion;
        QVariant unidad;
    };
    std::vector<Articulo> articulos;
    {
        QString sql = QStringLiteral("SELECT DISTINCT a.codigo, a.descripcion, a.cod_uni FROM articulos a INNER JOIN det_mov_inv d "
                                     "ON d.mid_cod_art = a.codigo WHERE d.mid_cantidad > 0 AND COALESCE(d.mid_nro_lote, '') <> ''");
        QVariantList v;
        if (!f.grupo.isEmpty()) {
            sql += QStringLiteral(" AND a.gruart = ?");
            v << f.grupo;
        }
        if (f.almacen > 0) {
            sql += QStringLiteral(" AND d.mid_cod_alm = ?");
            v << f.almacen;
        }
        if (!f.codart.isEmpty()) {
            sql += QStringLiteral(" AND a.codigo = ?");
            v << f.codart;
        }
        Recordset rs;
        rs.abrir(c, sql + QStringLiteral(" ORDER BY a.codigo"), v);
        for (; !rs.eof(); rs.siguiente())
            articulos.push_back({rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("descripcion")), rs.campo(QStringLiteral("cod_uni"))});
    }
    auto fila_nueva = [&] {
        agregar_fila_hoja(h);
        return h.filas();
    };
    auto gris = [&](int fila) {
        for (int col = 1; col <= 11; ++col) h.modificar_estilo(col, fila, [](EstiloCelda& e) { e.color_fondo = QColor(227, 227, 227); });  // 3-D light
    };
    int listados = 0;
    for (const Articulo& a : articulos) {
        traspaso().articulo_codigo = a.codigo;  // the shared article keeps the last one read
        if (!f.todos && existencia_articulo_a_fecha(a.codigo, f.fecha, f.almacen) <= 0) continue;
        ++listados;
        bool num = false;
        const int uni = a.unidad.toString().toInt(&num);
        const QString unidad = num && !a.unidad.isNull() ? buscar_descripcion_por_id(uni, QStringLiteral("unidad")) : QStringLiteral("No tiene");
        int r = fila_nueva();
        escribir_celda_texto(h, 1, r, a.codigo + QLatin1Char(' ') + a.descripcion, true, 10, true, false, false, false);
        r = fila_nueva();
        escribir_celda_texto(h, 5, r, QStringLiteral("Tiempo Sin Entrada"), true, 8, true, false, false, false);
        escribir_celda_texto(h, 9, r, QStringLiteral("Tiempo Sin Salida"), true, 8, true, false, false, false);
        gris(r);
        r = fila_nueva();
        const char* t[] = {"Unidad", "Nro. Lote", "Existencia", "Ult. Entrada", "Años", "Meses", "Días", "Ult. Salida", "Años", "Meses", "Días"};
        for (int col = 1; col <= 11; ++col) escribir_celda_texto(h, col, r, QString::fromUtf8(t[col - 1]), true, 8, true, false, false, false);
        gris(r);

        QString sql = QStringLiteral("SELECT d.mid_nro_lote, MIN(e.mi_fecha) AS primera FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                                     "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                                     "INNER JOIN articulos a ON a.codigo = d.mid_cod_art WHERE d.mid_cod_art = ? AND d.mid_cantidad > 0 "
                                     "AND COALESCE(d.mid_nro_lote, '') <> '' AND e.mi_confirmado <> 0 AND e.mi_fecha < ?");
        QVariantList v{a.codigo, f.fecha.addDays(1)};
        if (f.almacen > 0) {
            sql += QStringLiteral(" AND e.mi_cod_alm = ?");
            v << f.almacen;
        }
        double total = 0;
        Recordset rs;
        rs.abrir(c, sql + QStringLiteral(" GROUP BY d.mid_nro_lote ORDER BY primera, d.mid_nro_lote"), v);
        for (; !rs.eof(); rs.siguiente()) {
            const QString lote = rs.texto(QStringLiteral("mid_nro_lote"));
            const double existencia = existencia_articulo_a_fecha(a.codigo, f.fecha, f.almacen, 0, lote);
            total += existencia;
            const QString entrada = ult_fecha(c, a.codigo, f.almacen, lote, 1, f.fecha);
            const QString salida = ult_fecha(c, a.codigo, f.almacen, lote, -1, f.fecha);
            r = fila_nueva();
            const QString textos[11] = {unidad, lote, QString(), entrada, QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                        salida, QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
            for (int col = 1; col <= 11; ++col)
                if (col != 3) escribir_celda_texto(h, col, r, textos[col - 1], false, 8, true, false, false, false);
            escribir_celda_numero(h, 3, r, existencia, false, 8, true, false);
            // the ages only while the lot has stock
            for (const auto& [texto, col] : {std::pair{entrada, 5}, std::pair{salida, 9}}) {
                const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
                if (existencia == 0 || !d.isValid()) continue;
                const Edad e = edad_entre(d, f.hoy);
                escribir_celda_texto(h, col, r, dos_digitos(e.anios), false, 8, true, false, false, false);
                escribir_celda_texto(h, col + 1, r, dos_digitos(e.meses), false, 8, true, false, false, false);
                escribir_celda_texto(h, col + 2, r, dos_digitos(e.dias), false, 8, true, false, false, false);
            }
        }
        r = fila_nueva();
        escribir_celda_texto(h, 2, r, QStringLiteral("Total"), true, 8, true, false, false, false);
        escribir_celda_numero(h, 3, r, total, true, 8, true, false);
        fila_nueva();
    }
    return listados;
}

}  // namespace morvel
