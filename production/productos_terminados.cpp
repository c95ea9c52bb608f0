#include "production/productos_terminados.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "production/rutinas_produccion.h"

#include <cmath>

namespace morvel {

namespace {

QVariant primer_valor(const QString& sql, const QVariantList& valores) {
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? QVariant() : rs.campo(0);
}

// "<accion> <caption> Mov <number> <warehouse> Cantidad <quantity>", with the form's module.
void auditar(const QString& accion, const QString& titulo, const QObject* formulario, int movimiento, const QString& almacen,
             const QString& cantidad) {
    traspaso().auditoria_accion = accion;
    registrar_auditoria(accion + QLatin1Char(' ') + titulo + QStringLiteral(" Mov ") + QString::number(movimiento) + QLatin1Char(' ') +
                            almacen + QStringLiteral(" Cantidad ") + cantidad,
                        formulario);
}

QString comentario(const QString& observacion) {
    if (!observacion.trimmed().isEmpty()) return observacion;
    return QStringLiteral("Productos registrada del día ") + ahora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

EncabezadoMovimiento encabezado(const ProductosTerminados& r, const QString& observacion) {
    EncabezadoMovimiento e;
    e.mi_fecha = r.fecha;
    e.mi_id_trab = r.trabajador;
    e.mi_tipo_doc = r.tipo_doc.trimmed().isEmpty() ? QVariant() : QVariant(r.tipo_doc);
    bool numerico = false;
    const qlonglong pedido = r.pedido.trimmed().toLongLong(&numerico);
    e.mi_nro_fv = numerico ? QVariant(pedido) : QVariant();
    e.mi_comentario = comentario(observacion);
    e.mi_confirmado = -1;
    e.mi_mov = 3;
    e.mi_dpto = r.dpto;
    e.mi_tarea = r.tarea;
    return e;
}

// The header of the current movement (traspaso) completed with the times and its status.
void completar_encabezado(const ProductosTerminados& r) {
    const Traspaso& t = traspaso();
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_hini = ?, mi_hfin = ?, mi_ffin = ?, mi_status = 'PROCESADO' "
                                       "WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
                        {r.hora_inicio.toString(QStringLiteral("HH:mm")), r.hora_fin.toString(QStringLiteral("HH:mm")),
                         r.fecha_fin.isValid() ? QVariant(r.fecha_fin) : QVariant(), t.movimiento_inventario_id, t.almacen_actual,
                         t.movimiento_signo});
}

// The one line of the current movement: `cantidad` units of the product. An entry is valued at
// the product's average cost before it, so registering the product's own units leaves its
// average as it was; both prices of the line then show the average at the start date and now.
void escribir_linea(const ProductosTerminados& r, double cantidad) {
    const Traspaso& t = traspaso();
    RenglonMovimiento l;
    l.mid_id = buscar_renglon_movimiento(t.movimiento_inventario_id, t.almacen_actual);
    l.mid_cod_art = r.codigo;
    l.mid_desc_art = r.descripcion;
    l.cantidad = cantidad;
    l.usar_costo_anterior = t.movimiento_signo == 1;
    l.id_ubicacion = buscar_ubicacion_venta(t.almacen_actual);
    l.exigir_ubicacion = true;  // a line without a location of its warehouse would never count in stock
    l.fecha = r.fecha;
    l.mid_producido = cantidad;
    l.mid_tipo_mov = t.movimiento_signo;
    const int linea = guardar_renglon_movimiento(l);
    conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = ?, mid_precio_prom = ? WHERE mid_id = ?"),
                        {como_columna(costo_promedio_anterior(r.codigo, r.fecha, 0, 0, 0, false, 0), 5),
                         como_columna(costo_promedio_anterior(r.codigo, hoy(), 0, 0, 0, false, 0), 5), linea});
}

int escribir_entrada(ProductosTerminados& r) {
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = r.mi_id;
    t.almacen_actual = r.almacen_destino;
    t.movimiento_signo = 1;
    guardar_encabezado_movimiento(encabezado(r, r.observacion));
    r.mi_id = t.movimiento_inventario_id;
    completar_encabezado(r);
    escribir_linea(r, r.cantidad);
    return r.mi_id;
}

// The exit of the origin: the accepted plus the deviated units, paired with the entry.
void escribir_salida(ProductosTerminados& r, double desviada) {
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = r.salida_id;
    t.almacen_actual = r.almacen_origen;
    t.movimiento_signo = -1;
    EncabezadoMovimiento e = encabezado(r, r.observacion);
    e.mi_id_rel = r.mi_id;
    e.mi_cod_alm_rel = r.almacen_destino;
    guardar_encabezado_movimiento(e);
    r.salida_id = t.movimiento_inventario_id;
    r.salida_almacen = r.almacen_origen;
    completar_encabezado(r);
    escribir_linea(r, r.cantidad + desviada);
}

// The deviated units stored in the defective entry (0 when none or annulled).
double desviada_guardada(int id, int almacen) {
    if (id <= 0 || almacen <= 0) return 0;
    return a_doble(primer_valor(QStringLiteral("SELECT d.mid_producido FROM det_mov_inv d INNER JOIN enc_mov_inv e "
                                               "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                                               "WHERE e.mi_id = ? AND e.mi_cod_alm = ? AND e.mi_tipo_mov = 1"),
                                {id, almacen}));
}

double cantidad_guardada(int id, int almacen) {
    return a_doble(primer_valor(QStringLiteral("SELECT mid_cantidad FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? "
                                               "AND mid_tipo_mov = 1"),
                                {id, almacen}));
}

void refrescar_existencia(const QString& codigo) {
    LoteMovimientos::olvidar(codigo);
    actualizar_existencia_articulo(codigo);
}

// An annulled movement of a registration: "ANULADO" with today's date, its lines' quantity and
// produced quantity 0 (nothing else of it changes).
void anular_movimiento_terminado(int id, int almacen, int signo) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_producido = 0 "
                              "WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"),
               {id, almacen, signo});
    c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'ANULADO', mi_fecha_anul = ? "
                              "WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
               {hoy(), id, almacen, signo});
}

}  // namespace

bool cargar_productos_terminados(int mi_id, int almacen, ProductosTerminados& r) {
    r = ProductosTerminados{};
    r.mi_id = mi_id;
    r.almacen_destino = almacen;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.*, d.mid_cantidad, d.mid_cod_art, d.mid_desc_art FROM enc_mov_inv e "
                            "INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm "
                            "AND d.mid_tipo_mov = e.mi_tipo_mov "
                            "WHERE e.mi_id = ? AND e.mi_cod_alm = ? AND e.mi_tipo_mov = 1 AND e.mi_prod = 0 "
                            "AND e.mi_id_trab IS NOT NULL"),
             {mi_id, almacen});
    if (rs.eof()) return false;
    r.salida_id = rs.entero(QStringLiteral("mi_id_rel"));
    r.salida_almacen = rs.entero(QStringLiteral("mi_cod_alm_rel"));
    r.almacen_origen = r.salida_almacen;
    r.desviada_id = rs.entero(QStringLiteral("mi_id_des"));
    r.almacen_desviada = rs.entero(QStringLiteral("mi_alm_des"));
    r.codigo = rs.texto(QStringLiteral("mid_cod_art"));
    r.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
    r.fecha = a_fecha(rs.campo(QStringLiteral("mi_fecha")));
    r.fecha_fin = a_fecha(rs.campo(QStringLiteral("mi_ffin")));
    r.hora_inicio = QTime::fromString(rs.texto(QStringLiteral("mi_hini")).left(5), QStringLiteral("HH:mm"));
    r.hora_fin = QTime::fromString(rs.texto(QStringLiteral("mi_hfin")).left(5), QStringLiteral("HH:mm"));
    r.trabajador = rs.entero(QStringLiteral("mi_id_trab"));
    r.dpto = rs.entero(QStringLiteral("mi_dpto"));
    r.tarea = rs.entero(QStringLiteral("mi_tarea"));
    r.cantidad = rs.doble(QStringLiteral("mid_cantidad"));
    r.estado = rs.texto(QStringLiteral("mi_status"));
    rs.cerrar();
    if (r.desviada_id > 0 && r.almacen_desviada > 0) {
        rs.abrir(QStringLiteral("SELECT d.mid_producido, e.mi_comentario FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                                "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov "
                                "WHERE e.mi_id = ? AND e.mi_cod_alm = ? AND e.mi_tipo_mov = 1"),
                 {r.desviada_id, r.almacen_desviada});
        if (!rs.eof()) {
            r.desviada = rs.doble(QStringLiteral("mid_producido"));
            r.observacion_desviada = rs.texto(QStringLiteral("mi_comentario"));
        }
    }
    return true;
}

QString validar_productos_terminados(const ProductosTerminados& r, bool hay_existencia, double existencia,
                                     bool cantidad_numerica, const ProductosTerminados& guardado) {
    if (r.almacen_origen <= 0) return QStringLiteral("Debe especificar un almacén origen");
    if (r.almacen_destino <= 0) return QStringLiteral("Debe especificar un almacén destino");
    // (compared as the lists show them: two warehouses of one name are the same to the user)
    if (r.almacen_origen == r.almacen_destino ||
        buscar_descripcion_almacen(r.almacen_origen) == buscar_descripcion_almacen(r.almacen_destino))
        return QStringLiteral("Al almacén origen no puede ser igual al destino");
    // A saved registration is addressed by its warehouses: it keeps them.
    if (guardado.mi_id > 0 && (r.almacen_destino != guardado.almacen_destino ||
                               (guardado.salida_almacen > 0 && r.almacen_origen != guardado.salida_almacen)))
        return QStringLiteral("No puede cambiar los almacenes de un registro guardado");
    if (r.codigo.trimmed().isEmpty()) return QStringLiteral("Debe especificar un producto");
    if (consultar_entero(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE codigo = ?"), {r.codigo.trimmed()}) == 0)
        return QStringLiteral("El producto especificado no existe");
    if (!r.trabajador_numerico) return QStringLiteral("Debe especificar un operador");
    if (r.dpto <= 0) return QStringLiteral("Debe especificar un Departamento");
    if (r.tarea <= 0) return QStringLiteral("Debe especificar una Tarea");
    if (!hay_existencia || !cantidad_numerica) return QStringLiteral("Debe especificar una cantidad");
    if (!(r.cantidad > 0)) return QStringLiteral("La cantidad debe ser mayor a 0");
    if (existencia < r.cantidad) return QStringLiteral("La cantidad no puede ser mayor a la existencia");
    return {};
}

int guardar_productos_terminados(ProductosTerminados& r, const QString& nombre_destino, const QString& titulo,
                                 const QObject* formulario) {
    ProductosTerminados trabajo = r;
    const int salida = unidad_de_trabajo(conexion(), [&] {
        trabajo = r;  // a unit run again starts from the caller's values
        trabajo.codigo = trabajo.codigo.trimmed();
        escribir_entrada(trabajo);
        // The exit takes the accepted units and the deviated ones the second tab holds, typed
        // or stored.
        escribir_salida(trabajo, trabajo.desviada);
        auditar(QStringLiteral("Registró"), titulo, formulario, trabajo.salida_id, nombre_destino, trabajo.cantidad_texto);
        return trabajo.salida_id;
    });
    r = trabajo;
    traspaso().movimiento_inventario_id = r.mi_id;
    traspaso().almacen_actual = r.almacen_destino;
    return salida;
}

QString validar_productos_desviados(const ProductosTerminados& r) {
    if (!(r.desviada > 0)) return QStringLiteral("Debe especificar una cantidad");
    if (r.almacen_desviada <= 0) return QStringLiteral("Debe especificar un almacén");
    if (r.mi_id <= 0) return QStringLiteral("No hay productos terminados registrados");
    return {};
}

void guardar_productos_desviados(ProductosTerminados& r, const QString& nombre_desviada, const QString& titulo,
                                 const QObject* formulario) {
    const QString motivo = validar_productos_desviados(r);
    if (!motivo.isEmpty()) throw ErrorBD(motivo);
    ProductosTerminados trabajo = r;
    unidad_de_trabajo(conexion(), [&] {
        trabajo = r;
        const int anterior = trabajo.desviada_id;
        // The defective entry.
        Traspaso& t = traspaso();
        t.movimiento_inventario_id = trabajo.desviada_id;
        t.almacen_actual = trabajo.almacen_desviada;
        t.movimiento_signo = 1;
        guardar_encabezado_movimiento(encabezado(trabajo, trabajo.observacion_desviada));
        trabajo.desviada_id = t.movimiento_inventario_id;
        completar_encabezado(trabajo);
        escribir_linea(trabajo, trabajo.desviada);
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_des = ?, mi_alm_des = ? "
                                           "WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = 1"),
                            {trabajo.desviada_id, trabajo.almacen_desviada, trabajo.mi_id, trabajo.almacen_destino});
        // The exit takes the accepted plus the deviated units.
        if (trabajo.salida_almacen > 0) trabajo.almacen_origen = trabajo.salida_almacen;
        trabajo.cantidad = cantidad_guardada(trabajo.mi_id, trabajo.almacen_destino);
        escribir_salida(trabajo, trabajo.desviada);
        auditar(QStringLiteral("Registró"), titulo, formulario, anterior, nombre_desviada, trabajo.desviada_texto);
    });
    r = trabajo;
    traspaso().movimiento_inventario_id = r.mi_id;
    traspaso().almacen_actual = r.almacen_destino;
}

void corregir_cantidad_desviada(ProductosTerminados& r, double nueva) {
    if (r.desviada_id <= 0 || r.almacen_desviada <= 0) throw ErrorBD(QStringLiteral("No hay información que actualizar"));
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        const int linea = buscar_renglon_movimiento(r.desviada_id, r.almacen_desviada);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = ?, mid_producido = ? WHERE mid_id = ?"), {nueva, nueva, linea});
        const double aceptada = cantidad_guardada(r.mi_id, r.almacen_destino);
        const int salida = buscar_renglon_movimiento(r.salida_id, r.salida_almacen);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = ?, mid_producido = ? WHERE mid_id = ?"),
                   {aceptada + nueva, aceptada + nueva, salida});
        refrescar_existencia(r.codigo);
    });
    r.desviada = nueva;
}

void anular_productos_terminados(const ProductosTerminados& r, const QString& nombre_destino, const QString& titulo,
                                 const QObject* formulario) {
    if (r.mi_id <= 0) throw ErrorBD(QStringLiteral("No hay información que anular"));
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        // The entry, the exit paired with it and the defective entry: annulled, their lines no
        // longer counting.
        anular_movimiento_terminado(r.mi_id, r.almacen_destino, 1);
        if (r.salida_id > 0) anular_movimiento_terminado(r.salida_id, r.salida_almacen, -1);
        if (r.desviada_id > 0 && r.almacen_desviada > 0) anular_movimiento_terminado(r.desviada_id, r.almacen_desviada, 1);
        refrescar_existencia(r.codigo);
        auditar(QStringLiteral("Anuló"), titulo, formulario, r.mi_id, nombre_destino, r.cantidad_texto);
    });
}

void anular_productos_desviados(ProductosTerminados& r, const QString& nombre_desviada, const QString& titulo,
                                const QObject* formulario) {
    if (r.desviada_id <= 0 || r.almacen_desviada <= 0) throw ErrorBD(QStringLiteral("No hay información que anular"));
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        const double desviada = desviada_guardada(r.desviada_id, r.almacen_desviada);
        anular_movimiento_terminado(r.desviada_id, r.almacen_desviada, 1);
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_des = 0, mi_alm_des = 0 WHERE mi_id_des = ? AND mi_alm_des = ?"),
                   {r.desviada_id, r.almacen_desviada});
        const int salida = buscar_renglon_movimiento(r.salida_id, r.salida_almacen);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = mid_cantidad - ?, mid_producido = mid_producido - ? "
                                  "WHERE mid_id = ?"),
                   {desviada, desviada, salida});
        refrescar_existencia(r.codigo);
        auditar(QStringLiteral("Anuló"), titulo, formulario, r.desviada_id, nombre_desviada, r.desviada_texto);
    });
    r.desviada_id = 0;
    r.almacen_desviada = 0;
    r.desviada = 0;
    r.observacion_desviada.clear();
}

std::vector<FilaTerminados> leer_productos_terminados(const FiltroTerminados& f) {
    QString sql = QStringLiteral(
        "SELECT e.mi_id, e.mi_cod_alm, e.mi_status, e.mi_fecha, d.mid_cantidad, d.mid_cod_art, d.mid_desc_art, "
        "t.nombre, t.apellido, a.desc_alm FROM enc_mov_inv e "
        "INNER JOIN det_mov_inv d ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
        "INNER JOIN trabajador t ON t.id_trabajador = e.mi_id_trab "
        "LEFT JOIN alm_art a ON a.id_alm = e.mi_cod_alm "
        "WHERE e.mi_tipo_mov = 1 AND e.mi_prod = 0 AND e.mi_id_trab IS NOT NULL");
    QVariantList v;
    if (f.trabajador) {
        sql += QStringLiteral(" AND e.mi_id_trab = ?");
        v << *f.trabajador;
    }
    if (!f.articulo.isEmpty()) {
        sql += QStringLiteral(" AND d.mid_cod_art = ?");
        v << f.articulo;
    }
    if (f.desde.isValid()) {
        sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), f.desde, v);
    }
    if (f.hasta.isValid()) {
        sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), f.hasta, v);
    }
    if (!f.estado.isEmpty()) {
        sql += QStringLiteral(" AND e.mi_status = ?");
        v << f.estado;
    }
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << f.almacen;
    }
    sql += QStringLiteral(" ORDER BY e.mi_id, e.mi_cod_alm, d.mid_id");
    std::vector<FilaTerminados> filas;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaTerminados r;
        r.mi_id = rs.entero(QStringLiteral("mi_id"));
        r.almacen = rs.entero(QStringLiteral("mi_cod_alm"));
        r.nombre_almacen = rs.texto(QStringLiteral("desc_alm"));
        r.trabajador = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
        r.producto = rs.texto(QStringLiteral("mid_cod_art")) + QLatin1Char(' ') + rs.texto(QStringLiteral("mid_desc_art"));
        r.estado = rs.texto(QStringLiteral("mi_status"));
        r.fecha = a_fecha(rs.campo(QStringLiteral("mi_fecha")));
        r.cantidad = rs.doble(QStringLiteral("mid_cantidad"));
        filas.push_back(r);
    }
    return filas;
}

}  // namespace morvel
