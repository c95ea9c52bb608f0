#include "production/ajuste_produccion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "production/produccion_diaria.h"
#include "production/rutinas_produccion.h"

#include <QList>

namespace morvel {

namespace {

EncabezadoMovimiento encabezado(const AjusteProduccion& a) {
    EncabezadoMovimiento e;
    e.mi_fecha = a.fecha;
    e.mi_id_trab = a.trabajador;
    e.mi_comentario = a.observacion.trimmed().isEmpty()
                          ? QStringLiteral("Producción asociada a la orden número ") + QString::number(a.op_id)
                          : a.observacion;
    e.mi_confirmado = -1;
    e.mi_prod = -1;
    e.mi_nro_op = a.op_id;
    e.mi_mov = 3;
    if (a.dpto > 0) e.mi_dpto = a.dpto;
    if (a.tarea > 0) e.mi_tarea = a.tarea;
    return e;
}

}  // namespace

int ajuste_de_produccion(int entrada, int almacen) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT mi_id_ra FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"), {entrada, almacen});
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

double cantidad_material_orden(int op_id, const QString& codigo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ren_cant FROM ren_op WHERE ren_op = ? AND ren_art = ? ORDER BY ren_id"), {op_id, codigo});
    return rs.eof() ? 0 : a_doble(rs.campo(0));
}

double cantidad_material_ajuste(int ajuste, int almacen, const QString& codigo, int* mid_id) {
    if (mid_id) *mid_id = 0;
    if (ajuste <= 0) return 0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.mid_id, d.mid_cantidad FROM det_mov_inv d INNER JOIN enc_mov_inv e ON d.mid_cod_alm = e.mi_cod_alm "
                            "AND d.mid_id_mov = e.mi_id AND d.mid_tipo_mov = e.mi_tipo_mov "
                            "WHERE e.mi_id_rel = ? AND e.mi_cod_alm_rel = ? AND e.mi_tipo_mov = -1 AND d.mid_cod_art = ? ORDER BY d.mid_id"),
             {ajuste, almacen, codigo});
    if (rs.eof()) return 0;
    if (mid_id) *mid_id = a_entero(rs.campo(0));
    return a_doble(rs.campo(1));
}

int guardar_ajuste_produccion(AjusteProduccion& a) {
    if (a.observacion.isEmpty()) throw ErrorBD(QStringLiteral("Debe especificar un motivo del ajuste"));
    Conexion& c = conexion();
    Traspaso& t = traspaso();
    const int entrada_run = t.movimiento_inventario_id, almacen_run = t.almacen_actual;
    try {
        const int ajuste = unidad_de_trabajo(c, [&] {
            if (ajuste_de_produccion(a.entrada, a.almacen) > 0)
                throw ErrorBD(QStringLiteral("La producción ya tiene un ajuste"));
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT e.enc_art, a.descripcion, a.cod_pre FROM enccomponente e INNER JOIN articulos a "
                                    "ON a.codigo = e.enc_art WHERE e.enc_id = ?"),
                     {a.batch});
            if (rs.eof()) throw ErrorBD(QStringLiteral("La fórmula de la producción no tiene producto"));
            const QString producto = rs.texto(QStringLiteral("enc_art"));
            const QString descripcion = rs.texto(QStringLiteral("descripcion"));
            const QVariant cod_pre = rs.campo(QStringLiteral("cod_pre"));
            rs.cerrar();

            double cantidad = 0;
            for (const MaterialAjuste& m : a.materiales)
                if (!m.codigo.trimmed().isEmpty()) cantidad += m.cantidad;
            if (a.cantidad_producto) cantidad = *a.cantidad_producto;
            // The adjustment is one run of the stock engine: what its lines read of their articles
            // is read for all of them at once (over the monthly balances when they give it).
            LoteMovimientos lote(true);
            {
                std::vector<std::pair<QString, double>> lineas{{producto, cantidad}};
                for (const MaterialAjuste& m : a.materiales)
                    if (!m.codigo.trimmed().isEmpty()) lineas.emplace_back(m.codigo, m.cantidad);
                LoteMovimientos::leer_para_lineas(lineas, a.fecha);
            }

            t.movimiento_inventario_id = 0;
            t.almacen_actual = a.almacen;
            t.movimiento_signo = 1;
            guardar_encabezado_movimiento(encabezado(a));
            const int entrada = t.movimiento_inventario_id;
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_hini = ?, mi_hfin = ?, mi_ffin = ? WHERE mi_id = ? AND mi_cod_alm = ? "
                                      "AND mi_tipo_mov = 1"),
                       {hora_movimiento_sql(a.hora_inicio), hora_movimiento_sql(a.hora_fin),
                        a.fecha_fin.isValid() ? QVariant(a.fecha_fin) : QVariant(), entrada, a.almacen});

            RenglonMovimiento r;
            r.mid_cod_art = producto;
            r.mid_desc_art = descripcion;
            r.cantidad = cantidad;
            // The sale location of the run's warehouse, else its purchase or production one.
            const int venta = ubicacion_de_uso(a.almacen, UsoUbicacion::Venta);
            r.id_ubicacion = venta > 0 ? venta : ubicacion_de_uso(a.almacen, UsoUbicacion::CompraOProduccion);
            r.exigir_ubicacion = true;
            r.fecha = a.fecha;
            if (!a_texto(cod_pre).trimmed().isEmpty()) r.mid_cod_pre = cod_pre;
            r.mid_tipo_mov = 1;
            const int linea = guardar_renglon_movimiento(r);

            // One exit per warehouse, in the order first met.
            double costo = 0;
            QList<int> almacenes;
            for (const MaterialAjuste& m : a.materiales)
                if (!m.codigo.trimmed().isEmpty() && !almacenes.contains(m.almacen)) almacenes << m.almacen;
            for (int almacen : almacenes) {
                t.movimiento_inventario_id = 0;
                t.movimiento_signo = -1;
                t.almacen_actual = almacen;
                EncabezadoMovimiento e = encabezado(a);
                e.mi_id_rel = entrada;
                e.mi_cod_alm_rel = a.almacen;
                guardar_encabezado_movimiento(e);
                for (const MaterialAjuste& m : a.materiales) {
                    if (m.codigo.trimmed().isEmpty() || m.almacen != almacen) continue;
                    const double u = LoteMovimientos::costo_anterior(m.codigo, a.fecha);
                    costo += u * m.cantidad;
                    RenglonMovimiento l;
                    l.mid_cod_art = m.codigo;
                    l.mid_desc_art = m.descripcion;
                    l.cantidad = m.cantidad;
                    l.precio = u;
                    l.id_ubicacion = ubicacion_de_uso(almacen, UsoUbicacion::CompraOProduccion);
                    l.exigir_ubicacion = true;
                    l.fecha = a.fecha;
                    l.mid_cant_pre = m.cantidad;
                    l.mid_tipo_mov = -1;
                    guardar_renglon_movimiento(l);
                }
            }

            // The product valued like a run's: the materials over the quantity, averaged with
            // the stock held before.
            double existencia = existencia_antes_de_movimiento_en_almacen(producto, a.fecha, a.almacen, entrada) - cantidad;
            if (existencia < 0) existencia = 0;
            const double previo = LoteMovimientos::costo_anterior(producto, a.fecha, costo, cantidad, entrada);
            // (the price and average as their five-decimal columns hold them on either back end)
            const double precio = como_columna(cantidad != 0 ? costo / cantidad : 0.0, 5);
            const double promedio = como_columna(cantidad + existencia > 0 ? (existencia * previo + costo) / (cantidad + existencia) : previo, 5);
            c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"),
                       {precio, promedio, linea});
            c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ? WHERE codigo = ?"), {promedio, producto});
            // (the product line's price and average changed behind the line writer)
            LoteMovimientos::olvidar(producto);
            traspaso_produccion().produccion_orden_id = linea;
            c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_ra = ? WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                       {entrada, a.entrada, a.almacen});
            return entrada;
        });
        traspaso_produccion().produccion_orden_ajuste = ajuste;
        t.movimiento_inventario_id = entrada_run;
        t.almacen_actual = almacen_run;
        return ajuste;
    } catch (...) {
        t.movimiento_inventario_id = entrada_run;
        t.almacen_actual = almacen_run;
        throw;
    }
}

void anular_ajuste_produccion(int entrada, int almacen, const QString& motivo, const QString& titulo, const QObject* formulario) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        const int ajuste = ajuste_de_produccion(entrada, almacen);
        if (ajuste <= 0) return;
        anular_movimientos_produccion(ajuste, almacen, motivo, titulo, formulario, false);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_ra = 0 WHERE mi_id_ra = ? AND mi_cod_alm = ?"), {ajuste, almacen});
    });
}

}  // namespace morvel
