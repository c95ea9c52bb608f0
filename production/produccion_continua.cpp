#include "production/produccion_continua.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "production/celdas_impresion.h"
#include "production/rutinas_produccion.h"
#include "core/numeros.h"

#include <QColor>
#include <QVariant>

namespace morvel {

namespace {

QTime hora(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QTime) return v.toTime();
    const QString t = v.toString().trimmed();
    if (const QTime r = hora_hh_mm_ss(t); r.isValid()) return r;
    QTime h = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
    if (!h.isValid()) h = QTime::fromString(t.left(5), QStringLiteral("HH:mm"));
    return h;
}

}  // namespace

std::vector<FilaContinua> leer_produccion_continua(const FiltroContinua& f) {
    QVariantList v;
    // on MariaDB the dates and quantities come as the server's text: the same values, without the
    // driver's conversion of each one
    const bool texto = !conexion().es_sqlite();
    const auto leida = [texto](const char* expresion, const char* nombre) {
        return columna_leida(QLatin1String(expresion), QLatin1String(nombre), texto);
    };
    QString sql = QStringLiteral("SELECT e.mi_id, e.mi_cod_alm, ") + leida("e.mi_fecha", "mi_fecha") +
                  QStringLiteral(", e.mi_id_trab, e.mi_nro_op, e.mi_batch, e.mi_uuid, e.mi_hini, e.mi_hfin, e.mi_comentario, d.mid_cod_art, ") +
                  leida("d.mid_producido", "mid_producido") + QStringLiteral(", ") + leida("d.mid_cantidad", "mid_cantidad") +
                  QStringLiteral(", ") + leida("d.mid_fecha_vcto", "mid_fecha_vcto") + QStringLiteral(
        ", t.nombre, t.apellido, a.descripcion, o.op_batch, "
        "(SELECT MIN(p.mid_id) FROM det_mov_inv p WHERE p.mid_id_mov = e.mi_id AND p.mid_cod_alm = e.mi_cod_alm) AS primera "
        "FROM enc_mov_inv e "
        "INNER JOIN det_mov_inv d ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
        "INNER JOIN trabajador t ON t.id_trabajador = e.mi_id_trab "
        "INNER JOIN articulos a ON a.codigo = d.mid_cod_art "
        "INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm "
        "LEFT JOIN orden_prod o ON o.op_id = e.mi_nro_op "
        "WHERE e.mi_tipo_mov = 1 AND (e.mi_nro_op > 0 OR e.mi_batch > 0 OR e.mi_prod = ") +
        QString::number(sesion().dialecto_verdadero) + QStringLiteral(") "
        "AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO') AND COALESCE(w.tipo_alm, 0) <> 2 AND ");
    sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), f.desde, v);
    sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), f.hasta, v);
    if (f.trabajador > 0) {
        sql += QStringLiteral(" AND e.mi_id_trab = ?");
        v << f.trabajador;
    }
    if (!f.articulo.isEmpty()) {
        sql += QStringLiteral(" AND d.mid_cod_art = ?");
        v << f.articulo;
    }
    if (!f.estado.isEmpty()) {
        sql += QStringLiteral(" AND e.mi_status = ?");
        v << f.estado;
    }
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << f.almacen;
    }
    sql += QStringLiteral(" ORDER BY e.mi_fecha, e.mi_id, d.mid_id");
    std::vector<FilaContinua> filas;
    Recordset rs;
    rs.abrir(sql, v);
    // every field looked up by name once, then read by position on each row
    const auto pos = [&rs](const char* nombre) { return rs.posicion_campo(QString::fromLatin1(nombre)); };
    const int p_id = pos("mi_id"), p_alm = pos("mi_cod_alm"), p_fecha = pos("mi_fecha"), p_trab = pos("mi_id_trab"), p_nombre = pos("nombre"),
              p_apellido = pos("apellido"), p_codigo = pos("mid_cod_art"), p_descripcion = pos("descripcion"), p_producido = pos("mid_producido"),
              p_cantidad = pos("mid_cantidad"), p_vcto = pos("mid_fecha_vcto"), p_primera = pos("primera"), p_op = pos("mi_nro_op"),
              p_batch = pos("mi_batch"), p_op_batch = pos("op_batch"), p_uuid = pos("mi_uuid"), p_hini = pos("mi_hini"), p_hfin = pos("mi_hfin"),
              p_comentario = pos("mi_comentario");
    for (; !rs.eof(); rs.siguiente()) {
        FilaContinua r;
        r.mi_id = a_entero(rs.campo(p_id));
        r.almacen = a_entero(rs.campo(p_alm));
        r.fecha = a_fecha(rs.campo(p_fecha));
        r.trabajador = a_entero(rs.campo(p_trab));
        r.nombre = a_texto(rs.campo(p_nombre)) + QLatin1Char(' ') + a_texto(rs.campo(p_apellido));
        r.codigo = a_texto(rs.campo(p_codigo));
        r.descripcion = a_texto(rs.campo(p_descripcion));
        r.producido = a_doble(rs.campo(p_producido));
        r.cantidad = a_doble(rs.campo(p_cantidad));
        r.vencimiento = a_fecha(rs.campo(p_vcto));
        r.renglon = a_entero(rs.campo(p_primera));
        r.orden = a_entero(rs.campo(p_op));
        r.orden_nula = rs.campo(p_op).isNull();
        r.formula = a_entero(rs.campo(p_batch));
        if (r.formula <= 0) r.formula = a_entero(rs.campo(p_op_batch));
        r.uuid = a_texto(rs.campo(p_uuid));
        r.hora_inicio = hora(rs.campo(p_hini));
        r.hora_fin = hora(rs.campo(p_hfin));
        r.comentario = a_texto(rs.campo(p_comentario));
        filas.push_back(r);
    }
    return filas;
}

void llenar_impresion_continua(Hoja& h, const std::vector<FilaContinua>& filas, const QDateTime& ahora) {
    static const QStringList titulos{QStringLiteral("ID"),         QStringLiteral("Status"),      QStringLiteral("Fecha"),
                                     QStringLiteral("Trabajador"), QStringLiteral("Recurso"),     QStringLiteral("H. inicio"),
                                     QStringLiteral("H. Fin"),     QStringLiteral("H. Duración"), QStringLiteral("Producidas"),
                                     QStringLiteral("Desviadas"),  QStringLiteral("Observación")};
    const QString mascara = empresa().formato_numero;
    dimensionar_hoja_reporte(h, 6, 11);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Reporte de Mano de Obra AL ") + ahora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                                1, true, 1, 1, 2, 3, false, 2);
    for (int c = 1; c <= 11; ++c) {
        h.escribir_texto(c, 6, titulos[c - 1]);
        h.modificar_estilo(c, 6, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(192, 192, 192);
        });
    }
    h.set_filas_fijas(6);
    double producidas = 0, horas = 0;
    AltoFilas altos;
    static const char duracion_formato = 0;
    for (const FilaContinua& f : filas) {
        // a run without its start or end time has no hours: the printout stops there
        const bool con_horas = f.hora_inicio.isValid() && f.hora_fin.isValid();
        if (!con_horas) throw ErrorBD(texto_uso_no_valido_null());
        const double duracion = horas_trabajadas(f.hora_inicio, f.hora_fin);
        producidas += f.cantidad;
        horas += duracion;
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, QString::number(f.mi_id));
        h.escribir_texto(2, r, QStringLiteral("PROCESADO"));
        h.escribir_texto(3, r, f.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        texto_ajustado(h, 4, r, f.nombre);
        texto_ajustado(h, 5, r, f.descripcion);
        h.escribir_texto(6, r, f.hora_inicio.toString(QStringLiteral("HH:mm")));
        h.escribir_texto(7, r, f.hora_fin.toString(QStringLiteral("HH:mm")));
        h.escribir_numero(8, r, duracion);
        h.modificar_estilo(8, r, &duracion_formato, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("#,##0.00"); });
        escribir_numero_mascara(h, 9, r, f.cantidad, mascara);
        escribir_numero_mascara(h, 10, r, 0, mascara);
        // (the order as stored: a run without one holds 0, which is printed; no value adds nothing)
        const QString orden = f.orden_nula ? QString() : QString::number(f.orden);
        texto_ajustado(h, 11, r,
                       (orden + QLatin1Char(' ') + f.vencimiento.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                        f.comentario)
                           .trimmed());
        // (the other cells hold one line: numbers, times and a date written as plain text)
        altos.ajustar(h, r, h.texto(4, r) + QChar(1) + h.texto(5, r) + QChar(1) + h.texto(11, r));
    }
    agregar_fila_hoja(h);
    const int t = h.filas();
    h.escribir_texto(6, t, QStringLiteral("Total General"));
    h.unir(6, t, 2, 1);
    h.modificar_estilo(6, t, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    escribir_numero_mascara(h, 8, t, horas, mascara);
    escribir_numero_mascara(h, 9, t, producidas, mascara);
    escribir_numero_mascara(h, 10, t, 0, mascara);
    escribir_numero_mascara(h, 11, t, producidas, mascara);
    h.modificar_estilo(Rango{8, t, 11, t}, [](EstiloCelda& e) { e.negrita = true; });
    bloquear_hoja_reporte(h);
}

}  // namespace morvel
