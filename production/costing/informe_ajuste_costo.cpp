#include "production/costing/informe_ajuste_costo.h"

#include "core/db/busqueda_texto.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"

namespace morvel {

std::vector<FilaManoObra> leer_mano_obra_ajuste(const FiltroAjusteCosto& f, const QDate& desde, const QDate& hasta) {
    QVariantList v;
    QString sql = QStringLiteral(
        "SELECT e.mi_id, e.mi_fecha, e.mi_id_trab, t.nombre, t.apellido, a.descripcion, d.mid_cantidad, e.mi_comentario, "
        "e.mi_hini, e.mi_hfin, e.mi_nro_op, d.mid_fecha_vcto FROM det_mov_inv d "
        "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
        "INNER JOIN trabajador t ON t.id_trabajador = e.mi_id_trab "
        "INNER JOIN articulos a ON a.codigo = d.mid_cod_art "
        "WHERE e.mi_tipo_mov = 1 AND (e.mi_nro_op > 0 OR e.mi_batch > 0 OR e.mi_prod = ") +
        QString::number(sesion().dialecto_verdadero) + QStringLiteral(") "
        "AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO') "
        "AND e.mi_cod_alm NOT IN (SELECT id_alm FROM alm_art WHERE tipo_alm = 2)");
    auto periodo = [&](const QDate& a, const QDate& b) {
        if (a.isValid()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), a, v);
        if (b.isValid()) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), b, v);
    };
    periodo(desde, hasta);
    periodo(f.desde, f.hasta);
    if (!f.buscar.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ") + condicion_like(QStringLiteral("d.mid_desc_art"));
        v << patron_contiene(f.buscar);
    }
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << f.almacen;
    }
    sql += QStringLiteral(" ORDER BY e.mi_fecha, d.mid_id");
    std::vector<FilaManoObra> filas;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaManoObra m;
        m.mo_id = rs.entero(QStringLiteral("mi_id"));
        m.mo_status = QStringLiteral("PROCESADO");
        m.mo_fecha = rs.fecha(QStringLiteral("mi_fecha"));
        m.mo_trab = rs.entero(QStringLiteral("mi_id_trab"));
        m.trabajador = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
        m.maquina = rs.texto(QStringLiteral("descripcion"));
        m.mo_cp = rs.doble(QStringLiteral("mid_cantidad"));
        // a line without its start or end hour has no hours to print: the report stops there
        m.mo_hi = QTime::fromString(exigir_texto(rs.campo(QStringLiteral("mi_hini"))).left(5), QStringLiteral("HH:mm"));
        m.mo_hf = QTime::fromString(exigir_texto(rs.campo(QStringLiteral("mi_hfin"))).left(5), QStringLiteral("HH:mm"));
        m.mo_lote = rs.nulo(QStringLiteral("mi_nro_op")) ? QString() : rs.texto(QStringLiteral("mi_nro_op"));
        m.mo_vcto = rs.fecha(QStringLiteral("mid_fecha_vcto"));
        m.mo_obser = rs.texto(QStringLiteral("mi_comentario"));
        filas.push_back(m);
    }
    return filas;
}

void llenar_mano_obra_ajuste(Hoja& hoja, const FiltroAjusteCosto& f, const QDate& desde, const QDate& hasta, const QDate& hoy) {
    contexto_menu().titulo_reporte = QStringLiteral("Reporte de Mano de Obra ");
    // the logo from row 2, three rows high
    llenar_impresion_mano_obra(hoja, leer_mano_obra_ajuste(f, desde, hasta), hoy);
}

}  // namespace morvel
