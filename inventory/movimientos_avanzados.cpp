#include "inventory/movimientos_avanzados.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"

#include <cmath>

namespace morvel {

std::vector<LineaAvanzada> leer_lineas_avanzadas(int mi_id, int almacen, const QDate& fecha) {
    std::vector<LineaAvanzada> r;
    leer_lineas_avanzadas(mi_id, almacen, fecha, [&r](const LineaAvanzada& l) { r.push_back(l); });
    return r;
}

void leer_lineas_avanzadas(int mi_id, int almacen, const QDate& fecha, const std::function<void(const LineaAvanzada&)>& cada) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.*, a.cc_compra FROM det_mov_inv d INNER JOIN articulos a ON a.codigo = d.mid_cod_art "
                            "WHERE d.mid_id_mov = ? AND d.mid_cod_alm = ? ORDER BY d.mid_id"),
             {mi_id, almacen});
    for (; !rs.eof(); rs.siguiente()) {
        LineaAvanzada l;
        l.mid_id = rs.entero(QStringLiteral("mid_id"));
        l.codigo = rs.texto(QStringLiteral("mid_cod_art"));
        l.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
        l.ubicacion = buscar_descripcion_ubicacion(rs.campo(QStringLiteral("mid_id_ubicacion")));
        l.centro_costo = buscar_descripcion_centro_costo(rs.campo(QStringLiteral("mid_cc")));
        l.cantidad = rs.doble(QStringLiteral("mid_cantidad"));
        l.costo = rs.doble(QStringLiteral("mid_precio"));
        l.lote = rs.texto(QStringLiteral("mid_nro_lote"));
        l.vencimiento = rs.campo(QStringLiteral("mid_fecha_vcto"));
        l.alerta = rs.entero(QStringLiteral("mid_alerta"));
        l.solicitud = rs.entero(QStringLiteral("mid_sol"));
        l.obra = rs.entero(QStringLiteral("mid_id_obr"));
        l.cuenta_compra = rs.texto(QStringLiteral("cc_compra"));
        l.signo = rs.entero(QStringLiteral("mid_tipo_mov"));
        l.cod_pre = rs.campo(QStringLiteral("mid_cod_pre"));
        l.cant_pre = rs.doble(QStringLiteral("mid_cant_pre"));
        l.producido = rs.doble(QStringLiteral("mid_producido"));
        l.porc_vta = rs.doble(QStringLiteral("mid_porc_vta"));
        l.precio_vta = rs.doble(QStringLiteral("mid_precio_vta"));
        l.ajuste = rs.doble(QStringLiteral("mid_ajuste"));
        l.existencia_guardada = rs.doble(QStringLiteral("mid_existencia"));
        l.merma = static_cast<short>(rs.entero(QStringLiteral("mid_merma")));
        l.porc = rs.doble(QStringLiteral("mid_porc"));
        l.existencia = existencia_articulo_a_fecha(l.codigo, fecha, almacen);
        cada(l);
    }
}

void guardar_lineas_avanzadas(int mi_id, int almacen, int signo_nuevo, const QDate& fecha, const std::vector<LineaAvanzada>& lineas,
                              const QString& titulo, const QObject* formulario) {
    unidad_de_trabajo(conexion(), [&] {
        Traspaso& t = traspaso();
        t.movimiento_inventario_id = mi_id;
        t.almacen_actual = almacen;
        for (const LineaAvanzada& l : lineas) {
            if (l.codigo.trimmed().isEmpty()) continue;
            const int signo = l.mid_id != 0 ? l.signo : signo_nuevo;
            t.movimiento_signo = signo;
            RenglonMovimiento r;
            r.mid_id = l.mid_id;
            r.mid_cod_art = l.codigo;
            r.mid_desc_art = l.descripcion;
            r.descripcion_centro_costo = l.centro_costo;
            r.cantidad = std::abs(l.cantidad);
            r.precio = l.costo;
            r.descripcion_ubicacion = l.ubicacion;
            r.mid_nro_lote = l.lote;
            r.mid_fecha_vcto = l.vencimiento;
            r.mid_alerta = l.alerta;
            r.fecha = fecha;
            r.mid_sol = l.solicitud;
            r.mid_id_obr = l.obra;
            r.mid_tipo_mov = signo;
            if (l.mid_id != 0) {
                r.mid_cod_pre = l.cod_pre;
                r.mid_cant_pre = l.cant_pre;
                r.mid_producido = l.producido;
                r.mid_porc_vta = l.porc_vta;
                r.mid_precio_vta = l.precio_vta;
                r.mid_ajuste = l.ajuste;
                r.mid_existencia = l.existencia_guardada;
                r.mid_merma = l.merma;
                r.mid_porc = l.porc;
            }
            guardar_renglon_movimiento(r);
        }
        registrar_auditoria((t.auditoria_accion.isEmpty() ? QStringLiteral("Modificó") : t.auditoria_accion) +
                                QLatin1Char(' ') + titulo + QStringLiteral(" Mov ") + QString::number(mi_id) + QLatin1Char(' ') +
                                buscar_descripcion_almacen(almacen),
                            formulario);
    });
}

}  // namespace morvel
