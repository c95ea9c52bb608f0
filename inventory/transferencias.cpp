#include "inventory/transferencias.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/existencias.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/movimientos.h"

namespace morvel {

namespace {

// One half of the transfer: a confirmed header of class 4 and a line per grid line.
int escribir_mitad(const TransferenciaInventario& t, int almacen, int signo, const QString& ubicacion) {
    Traspaso& tr = traspaso();
    tr.movimiento_inventario_id = 0;
    tr.almacen_actual = almacen;
    tr.movimiento_signo = signo;
    EncabezadoMovimiento e;
    e.mi_fecha = t.fecha;
    e.mi_id_trab = t.trabajador;
    e.mi_comentario = t.comentario;
    e.mi_mov = 4;
    e.mi_confirmado = sesion().dialecto_verdadero;
    e.mi_devolucion = t.devolucion ? sesion().dialecto_verdadero : short(0);
    guardar_encabezado_movimiento(e);
    const int id = tr.movimiento_inventario_id;
    for (const LineaTransferencia& l : t.lineas) {
        RenglonMovimiento r;
        r.mid_cod_art = l.codigo;
        r.mid_desc_art = l.descripcion;
        r.descripcion_centro_costo = l.centro_costo;
        r.cantidad = l.cantidad;
        r.precio = l.costo;
        r.descripcion_ubicacion = ubicacion;
        r.fecha = t.fecha;
        r.mid_tipo_mov = signo;
        r.exigir_ubicacion = true;
        guardar_renglon_movimiento(r);
    }
    return id;
}

}  // namespace

ResultadoTransferencia guardar_transferencia(const TransferenciaInventario& t) {
    // The header's tests in their order; a worker is named before anything is written (its column
    // holds a number). The warehouses, the worker and the articles are written as given: a line
    // whose warehouse has no such location (none chosen, or a warehouse gone) is refused by the
    // line writer, naming article and warehouse.
    if (t.almacen_salida == 0) exigir({QStringLiteral("Debe seleccionar una almacén de salida"), QStringLiteral("cmbAlmSal")});
    if (t.ubicacion_salida.trimmed().isEmpty())
        throw RechazoInventario(QStringLiteral("Debe seleccionar una ubicación de salida"));
    if (t.almacen_entrada == 0) exigir({QStringLiteral("Debe seleccionar una almacén de entrada"), QStringLiteral("cmbAlmEnt")});
    if (t.trabajador == 0) exigir({QStringLiteral("Debe seleccionar un(a) trabajador(a)"), QStringLiteral("txtCodTrab")});
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        // (a run of its own: what both halves' lines read of their articles is read once)
        LoteMovimientos lote(true);
        {
            std::vector<std::pair<QString, double>> lineas;
            for (const LineaTransferencia& l : t.lineas) lineas.emplace_back(l.codigo, l.cantidad);
            LoteMovimientos::leer_para_lineas(lineas, t.fecha);
        }
        ResultadoTransferencia r;
        r.salida = escribir_mitad(t, t.almacen_salida, -1, t.ubicacion_salida);
        r.entrada = escribir_mitad(t, t.almacen_entrada, 1, t.ubicacion_entrada);
        Traspaso& tr = traspaso();
        tr.almacen_actual = t.almacen_salida;
        tr.movimiento_signo = -1;
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                   {r.entrada, t.almacen_entrada, r.salida, t.almacen_salida});
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                   {r.salida, t.almacen_salida, r.entrada, t.almacen_entrada});
        return r;
    });
}

namespace {

struct FilaComponente {
    QString codigo, descripcion;
    double cantidad;
    int unidad_linea, unidad_propia;
};

std::vector<FilaComponente> leer_componentes(const QString& codigo) {
    std::vector<FilaComponente> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT s.cod_det, a.descripcion, s.cantidad, s.cod_uni AS uni_linea, a.cod_uni AS uni_propia "
                            "FROM sub_articulos s INNER JOIN articulos a ON a.codigo = s.cod_det "
                            "WHERE s.cod_art = ? AND a.cod_alm IN (SELECT id_alm FROM alm_art) ORDER BY s.cod_det"),
             {codigo});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.texto(QStringLiteral("cod_det")), rs.texto(QStringLiteral("descripcion")),
                     rs.doble(QStringLiteral("cantidad")), rs.entero(QStringLiteral("uni_linea")),
                     rs.entero(QStringLiteral("uni_propia"))});
    return r;
}

double convertir(const FilaComponente& f, double cantidad) {
    Traspaso& tr = traspaso();
    tr.articulo_codigo = f.codigo;
    tr.conversion_unidad = f.unidad_propia;
    cargar_conversion_unidad(f.unidad_linea);
    return convertir_cantidad_unidad(cantidad);
}

}  // namespace

std::vector<ComponenteKit> componentes_kit(const QString& codigo, double cantidad) {
    std::vector<ComponenteKit> r;
    for (const FilaComponente& f : leer_componentes(codigo)) {
        const double q = convertir(f, f.cantidad * cantidad);
        r.push_back({f.codigo, f.descripcion, q, codigo});
        for (const FilaComponente& g : leer_componentes(f.codigo))
            r.push_back({g.codigo, g.descripcion, convertir(g, g.cantidad * q), codigo});
    }
    return r;
}

}  // namespace morvel
