#include "production/ordenes_produccion.h"

#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "production/celdas_impresion.h"
#include "production/rutinas_produccion.h"

namespace morvel {

std::vector<FilaOrden> leer_ordenes_produccion(const FiltroOrdenes& f) {
    std::vector<FilaOrden> r;
    leer_ordenes_produccion(f, [&r](const FilaOrden& o) { r.push_back(o); });
    return r;
}

void leer_ordenes_produccion(const FiltroOrdenes& f, const std::function<void(const FilaOrden&)>& cada) {
    const QString columna = f.estado == QLatin1String("PROCESADO") ? QStringLiteral("o.op_rfin") : QStringLiteral("o.op_fecha");
    QVariantList v;
    // One call at a time: each appends its value in the order of the statement.
    QString rango = QLatin1Char('(') + condicion_dia(columna, QStringLiteral(">="), f.desde, v);
    rango += QStringLiteral(" AND ") + condicion_dia(columna, QStringLiteral("<="), f.hasta, v) + QLatin1Char(')');
    QString condicion;
    if (f.estado.isEmpty()) {
        condicion = QLatin1Char('(') + rango + QStringLiteral(" OR o.op_status = 'PENDIENTE')");
    } else {
        condicion = rango + QStringLiteral(" AND o.op_status = ?");
        v << f.estado;
    }
    const QString sql = QStringLiteral(
                            "SELECT o.op_id, o.op_seg, o.op_batch, o.op_cant, o.op_fecha, o.op_status, o.op_art, o.op_obser, "
                            "p.descripcion AS op_desc, t.nombre, t.apellido FROM orden_prod o "
                            "INNER JOIN enccomponente e ON o.op_batch = e.enc_id "
                            "INNER JOIN articulos a ON e.enc_art = a.codigo "
                            "INNER JOIN trabajador t ON o.op_trab = t.Id_trabajador "
                            "LEFT JOIN articulos p ON p.codigo = o.op_art "
                            "WHERE o.op_esbatch = 0 AND o.op_seg = o.op_id AND ") +
                        condicion + QStringLiteral(" ORDER BY o.op_id");
    std::vector<FilaOrden> r;
    QList<int> ids;
    // (a read that fails part way keeps the orders before the failure: their produced quantities
    // are read and they are handed on before it is thrown)
    const std::exception_ptr falla = leer_hasta_falla([&] {
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            FilaOrden o;
            o.op_id = rs.entero(QStringLiteral("op_id"));
            o.op_seg = rs.entero(QStringLiteral("op_seg"));
            o.op_batch = rs.entero(QStringLiteral("op_batch"));
            o.op_cant = rs.doble(QStringLiteral("op_cant"));
            o.op_fecha = rs.fecha(QStringLiteral("op_fecha"));
            o.op_status = rs.texto(QStringLiteral("op_status"));
            o.op_art = rs.texto(QStringLiteral("op_art"));
            o.op_obser = rs.texto(QStringLiteral("op_obser"));
            o.descripcion = rs.texto(QStringLiteral("op_desc"));
            o.trabajador = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
            r.push_back(o);
            ids << o.op_id;
        }
    });
    const QHash<int, double> producidas = cantidades_producidas_ordenes(ids);
    for (FilaOrden& o : r) {
        o.producido = producidas.value(o.op_id);
        o.saldo = o.op_cant - o.producido;
        cada(o);
    }
    if (falla) std::rethrow_exception(falla);
}

namespace {

// (each style's numbered and dated forms worked out once)
void numero(Hoja& h, int columna, int fila, double valor) {
    static const char etiqueta = 0;
    h.escribir_numero(columna, fila, valor);
    h.modificar_estilo(columna, fila, &etiqueta, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("#,##0.00"); });
}

void fecha(Hoja& h, int columna, int fila, const QDate& d) {
    static const char etiqueta = 0;
    h.escribir_fecha(columna, fila, d);
    h.modificar_estilo(columna, fila, &etiqueta, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("dd/mm/yyyy"); });
}

}  // namespace

void llenar_impresion_ordenes(Hoja& h, const FiltroOrdenes& f, const std::vector<FilaOrden>& filas) {
    static const QStringList titulos{QStringLiteral("Movimiento"), QStringLiteral("Status"),      QStringLiteral("Fecha"),
                                     QStringLiteral("Trabajador"), QStringLiteral("Batch"),       QStringLiteral("A Producir"),
                                     QStringLiteral("Producidas"), QStringLiteral("Saldo"),       QStringLiteral("Observación")};
    dimensionar_hoja_reporte(h, 6, 9);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Reporte de Producción desde ") + f.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" al ") + f.hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                1, false, 0, 0, 0, 0, false, 2);
    const double anchos[] = {0, 8.58, 0, 8.33, 23, 20.87, 8.58, 8.58, 0, 18};
    for (int c = 1; c <= 9; ++c) {
        h.escribir_texto(c, 6, titulos[c - 1]);
        h.modificar_estilo(c, 6, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(192, 192, 192);
        });
        if (anchos[c] > 0) h.set_ancho_columna(c, anchos[c]);
    }
    h.set_filas_fijas(6);  // the heading and the titles stay in view
    AltoFilas altos;
    for (const FilaOrden& o : filas) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, QString::number(o.op_id));
        h.escribir_texto(2, r, o.op_status);
        fecha(h, 3, r, o.op_fecha);
        texto_ajustado(h, 4, r, o.trabajador);
        texto_ajustado(h, 5, r, o.op_art + QLatin1Char(' ') + o.descripcion);
        numero(h, 6, r, o.op_cant);
        numero(h, 7, r, o.producido);
        numero(h, 8, r, o.saldo);
        texto_ajustado(h, 9, r, o.op_obser);
        // (the number, a date and numbers take one line; the status is a text of its own)
        altos.ajustar(h, r, o.op_status + QChar(1) + h.texto(4, r) + QChar(1) + h.texto(5, r) + QChar(1) + h.texto(9, r));
    }
    agregar_fila_hoja(h);
    const int n = h.filas();
    h.escribir_texto(5, n, QStringLiteral("Total General"));
    h.modificar_estilo(5, n, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    const QString letras = QStringLiteral("FGH");
    for (int c = 6; c <= 8; ++c) {
        const QString l = letras.at(c - 6);
        h.escribir_formula(c, n, QStringLiteral("SUM(") + l + QStringLiteral("7:") + l + QString::number(n - 1) + QLatin1Char(')'));
        h.modificar_estilo(c, n, [](EstiloCelda& e) {
            e.negrita = true;
            e.formato = QStringLiteral("#,##0.00");
        });
    }
    bloquear_hoja_reporte(h);
}

}  // namespace morvel
