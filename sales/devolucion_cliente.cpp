#include "sales/devolucion_cliente.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/bancos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/existencias.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/inventario_documentos.h"
#include "inventory/movimientos.h"

#include <cmath>

namespace morvel {

QString texto_opcion_devolucion(OpcionDevolucion opcion) {
    switch (opcion) {
    case OpcionDevolucion::Productos: return QStringLiteral("Devolución de productos");
    case OpcionDevolucion::AjustePrecios: return QStringLiteral("Ajuste de Precios");
    case OpcionDevolucion::ProductosYAjuste: return QStringLiteral("Devolución de productos con Ajuste de Precios");
    case OpcionDevolucion::Ninguna: break;
    }
    return QStringLiteral("(Seleccione una opción)");
}

DevolucionCliente cargar_devolucion_cliente(const QString& tipo, int numero) {
    DevolucionCliente d;
    d.tipo = tipo;
    d.numero = numero;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.codart, r.desc_art, r.cantidad, r.precio, r.dcto, r.porc_iva, r.id_cod_alm, r.id_renglon, "
                            "e.total AS total_documento, e.tipo AS cliente_tipo, e.codcli AS cliente_codigo FROM renventa r "
                            "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                            "WHERE r.tipo_doc = ? AND r.numero = ? ORDER BY r.id_renglon"),
             {tipo, numero});
    for (; !rs.eof(); rs.siguiente()) {
        d.total_documento = rs.doble(QStringLiteral("total_documento"));
        d.cliente_tipo = rs.texto(QStringLiteral("cliente_tipo"));
        d.cliente_codigo = rs.texto(QStringLiteral("cliente_codigo"));
        RenglonDevolucion r;
        r.articulo = rs.texto(QStringLiteral("codart"));
        r.descripcion = rs.texto(QStringLiteral("desc_art"));
        r.vendido = rs.doble(QStringLiteral("cantidad"));
        r.precio = rs.doble(QStringLiteral("precio"));
        r.descuento = rs.doble(QStringLiteral("dcto"));
        r.porc_iva = rs.doble(QStringLiteral("porc_iva"));
        r.almacen = rs.texto(QStringLiteral("id_cod_alm"));
        r.id_renglon = rs.entero(QStringLiteral("id_renglon"));
        d.renglones.push_back(r);
    }
    d.cobrado = total_cobrado_documento(tipo, numero);
    return d;
}

TotalesDevolucion calcular_totales_devolucion(const std::vector<RenglonDevolucion>& renglones, double d) {
    TotalesDevolucion t;
    double subtotal = 0, iva = 0, exento = 0;
    for (const RenglonDevolucion& r : renglones) {
        const double i = r.neto();
        const double j = r.iva();
        subtotal += i;
        iva += j;
        if (j == 0) exento += i;
        if (r.devolver > 0) ++t.items;
    }
    const double f = 1 - d / 100.0;
    t.subtotal = subtotal;
    t.descuento = subtotal * d / 100.0;
    t.exento = exento * f;
    t.base = (subtotal - exento) * f;
    t.iva = iva * f;
    t.total = (subtotal + iva) * f;
    return t;
}

int almacen_devolucion(const std::vector<RenglonDevolucion>& renglones) {
    for (const RenglonDevolucion& r : renglones) {
        bool ok = false;
        const double v = r.almacen.trimmed().toDouble(&ok);
        if (ok && !r.almacen.trimmed().isEmpty()) return static_cast<int>(v);
    }
    return 0;
}

namespace {

// The stock entry of the lines given back, into `almacen`.
int entrada_devolucion(const DevolucionCliente& d, int almacen, const QDate& fecha) {
    Traspaso& t = traspaso();
    t.almacen_actual = almacen;
    t.movimiento_inventario_id = 0;
    t.movimiento_signo = 1;
    EncabezadoMovimiento e;
    e.mi_fecha = fecha;
    e.mi_id_tipo = d.cliente_tipo;
    e.mi_cod_cliente = d.cliente_codigo;
    e.mi_tipo_doc = d.tipo;
    e.mi_nro_fv = d.numero;
    e.mi_comentario = QString::fromLatin1(kComentarioDevolucionCliente);
    e.mi_confirmado = sesion().dialecto_verdadero;
    e.mi_clas = 1;
    e.mi_mov = 1;
    guardar_encabezado_movimiento(e);
    const int ubicacion = ubicacion_de_uso(almacen, UsoUbicacion::Venta);
    const QString descripcion = ubicacion > 0 ? descripcion_de_ubicacion(ubicacion) : QString();
    for (const RenglonDevolucion& r : d.renglones) {
        if (!(r.devolver > 0)) continue;
        RenglonMovimiento l;
        l.mid_cod_art = r.articulo;
        l.mid_desc_art = r.descripcion;
        l.cantidad = r.devolver;
        l.descripcion_ubicacion = descripcion;
        l.id_ubicacion = ubicacion;
        l.fecha = fecha;
        l.mid_cant_pre = r.devolver;
        l.precio = costo_promedio_anterior(r.articulo, fecha, r.devolver, r.precio, t.movimiento_inventario_id, false, 0);
        l.usar_costo_anterior = true;
        l.mid_precio_vta = r.precio;
        l.mid_tipo_mov = t.movimiento_signo;
        guardar_renglon_movimiento(l);
    }
    return t.movimiento_inventario_id;
}

// The advance in the client's favour in the cash box.
int anticipo_devolucion(Conexion& c, OpcionDevolucion opcion, double monto, const ClienteAnticipo& cliente, const QString& caja,
                        const QDate& fecha) {
    MovimientoDinero m;
    m.clase = ClaseMovimiento::Egreso;
    m.encabezado = {{QStringLiteral("banco"), caja},
                    {QStringLiteral("fecha"), fecha},
                    {QStringLiteral("tipo_mov"), QStringLiteral("EF")},
                    {QStringLiteral("nro_mov"), QString::number(fecha.day()) + QString::number(fecha.month()) + QString::number(fecha.year())},
                    {QStringLiteral("id_benef"), QVariant()},
                    {QStringLiteral("concepto"), QStringLiteral("ANTICIPO DE CLIENTES ") + cliente.nombre + QStringLiteral(" de fecha ") +
                                                     fecha.toString(QStringLiteral("dd/MM/yyyy"))},
                    {QStringLiteral("beneficiario"), cliente.nombre},
                    {QStringLiteral("tipo_benef"), 0},
                    {QStringLiteral("codprov"), QVariant()},
                    {QStringLiteral("id_trabajador"), QVariant()},
                    {QStringLiteral("tipo"), cliente.tipo},
                    {QStringLiteral("codcli"), cliente.codigo},
                    {QStringLiteral("status"), QStringLiteral("PENDIENTE")},
                    {QStringLiteral("anticipo"), sesion().dialecto_verdadero}};
    m.lineas = {{{QStringLiteral("descripcion"), texto_opcion_devolucion(opcion).toUpper()},
                 {QStringLiteral("monto"), std::fabs(monto)},
                 {QStringLiteral("fecha"), fecha},
                 {QStringLiteral("cc_mov"), buscar_datos_cuenta_bancaria(caja, false)},
                 {QStringLiteral("tp_id"), 1}}};
    return escribir_movimiento_dinero(c, m);
}

}  // namespace

ResultadoDevolucion registrar_devolucion_cliente(const DevolucionCliente& d, OpcionDevolucion opcion, double pdcto,
                                                 const ClienteAnticipo& cliente, const QString& caja,
                                                 const std::optional<DevolucionMostrada>& mostrada) {
    if (opcion == OpcionDevolucion::Ninguna) throw ErrorBD(QStringLiteral("Debe seleccionar una opción a procesar"));
    if (caja.trimmed().isEmpty()) throw ErrorBD(QStringLiteral("No existe una caja para registrar la información"));
    const TotalesDevolucion tot = calcular_totales_devolucion(d.renglones, pdcto);
    // the advance is the total as its box shows it
    const double monto = mostrada ? mostrada->total : redondear_lejos_de_cero(tot.total, static_cast<int>(empresa().empresa_decimales));
    const int items = mostrada ? mostrada->items : tot.items;
    const bool productos = opcion == OpcionDevolucion::Productos || opcion == OpcionDevolucion::ProductosYAjuste;
    const bool anticipo = opcion == OpcionDevolucion::AjustePrecios || opcion == OpcionDevolucion::ProductosYAjuste;
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        ResultadoDevolucion r;
        const QDate fecha = hoy();
        const int almacen = almacen_devolucion(d.renglones);
        if (productos && items > 0 && almacen > 0) r.movimiento = entrada_devolucion(d, almacen, fecha);
        if (anticipo) r.anticipo = anticipo_devolucion(c, opcion, monto, cliente, caja, fecha);
        return r;
    });
}

}  // namespace morvel
