#include "production/costing/detalle_ajuste.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/sesion.h"

namespace morvel {

namespace {

const QString kLineas = QStringLiteral(
    "SELECT d.mid_id, d.mid_desc_art, d.mid_cantidad, d.mid_precio, d.mid_precio_prom, d.mid_cc_inv, a.pro_costo, a.cc_compra "
    "FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
    "AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm "
    "INNER JOIN articulos a ON a.codigo = d.mid_cod_art WHERE ");

// The running total is kept as the amount mask shows it after each addition (halves away from zero).
void leer_lineas(DetalleAjuste& r, const QString& condicion, int mi_id, int almacen, bool propias, int decimales) {
    Recordset rs;
    rs.abrir(kLineas + condicion + QStringLiteral(" ORDER BY d.mid_id"), {mi_id, almacen});
    for (; !rs.eof(); rs.siguiente()) {
        RenglonDetalleAjuste l;
        l.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
        l.mid_id = rs.entero(QStringLiteral("mid_id"));
        l.cuenta = rs.texto(QStringLiteral("mid_cc_inv"));
        if (l.cuenta.isEmpty()) l.cuenta = rs.texto(QStringLiteral("cc_compra"));
        const double q = rs.doble(QStringLiteral("mid_cantidad"));
        const double precio = rs.doble(QStringLiteral("mid_precio"));
        double costo = rs.doble(QStringLiteral("mid_precio_prom"));
        if (costo == 0) costo = precio;
        if (costo == 0) costo = rs.doble(QStringLiteral("pro_costo"));
        l.monto = propias ? costo * q : precio * q;
        r.total = redondear_lejos_de_cero(r.total + (propias ? precio * q : costo * q), decimales);
        r.renglones.push_back(l);
    }
}

}  // namespace

DetalleAjuste cargar_detalle_ajuste(int mi_id, int almacen, int mid_id, int decimales) {
    DetalleAjuste r;
    leer_lineas(r, QStringLiteral("e.mi_id_rel = ? AND e.mi_cod_alm_rel = ?"), mi_id, almacen, false, decimales);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT m.id_mov, m.codart, m.monto, a.descripcion, a.cc_compra FROM mov_cif m "
                            "INNER JOIN articulos a ON a.codigo = m.codart WHERE m.id_mov = ? ORDER BY m.codart"),
             {mid_id});
    for (; !rs.eof(); rs.siguiente()) {
        RenglonDetalleAjuste l;
        l.descripcion = rs.texto(QStringLiteral("descripcion"));
        l.monto = rs.doble(QStringLiteral("monto"));
        l.id_mov = rs.entero(QStringLiteral("id_mov"));
        l.codart = rs.texto(QStringLiteral("codart"));
        l.cuenta = rs.texto(QStringLiteral("cc_compra"));
        r.total = redondear_lejos_de_cero(r.total + l.monto, decimales);
        r.renglones.push_back(l);
    }
    rs.cerrar();
    if (r.renglones.empty())
        leer_lineas(r, QStringLiteral("e.mi_id = ? AND e.mi_cod_alm = ?"), mi_id, almacen, true, decimales);
    return r;
}

void cambiar_cuenta_detalle(int mid_id, const QString& cuenta) {
    conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cc_inv = ? WHERE mid_id = ?"), {cuenta, mid_id});
}

DetalleAjuste eliminar_cargo_detalle(int mi_id, int almacen, int mid_id, int id_mov, const QString& codart, int decimales) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM mov_cif WHERE id_mov = ? AND codart = ?"), {id_mov, codart});
        DetalleAjuste d = cargar_detalle_ajuste(mi_id, almacen, mid_id, decimales);
        // (the total over the line's stored quantity, as the five-decimal columns hold it on either
        // back end; a line without quantity keeps its price)
        if (const double q = doble_consulta(c, QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id = ?"), {mid_id}); q != 0) {
            const double precio = como_columna(d.total / q, 5);
            c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"), {precio, precio, mid_id});
        }
        return d;
    });
}

}  // namespace morvel
