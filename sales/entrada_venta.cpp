#include "sales/entrada_venta.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/tasas.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"

#include <cmath>

namespace morvel {

double ContextoLinea::tasa(const QString& letra) const
{
    if (tasas)
        return tasas->tasa(letra);
    return porcentaje_iva_vigente(letra, fecha);
}

QString identificar_articulo(const QString& texto, bool exacto, bool solo_activos)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QString();
    const QString unico = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), t, 1, 0, exacto ? 1 : 0);
    const QString codigo = unico.isEmpty() ? t : unico;
    Recordset rs;
    rs.abrir(solo_activos ? QStringLiteral("SELECT codigo FROM articulos WHERE codigo = ? AND inactivo = 0")
                          : QStringLiteral("SELECT codigo FROM articulos WHERE codigo = ?"),
             {codigo});
    return rs.eof() ? QString() : rs.texto(QStringLiteral("codigo"));
}

double precio_articulo_linea(const QString& codigo, double cantidad, int almacen, const QString& lote,
                             const QString& vencimiento, const ContextoLinea& c)
{
    if (c.modo_cajas)
        return a_doble(precio_cliente_clasificacion(codigo, short(c.lista_precio), c.cliente_tipo, c.cliente_codigo));
    traspaso().modo_venta = -1;
    const double lista = precio_venta_articulo_lista(codigo, almacen, lote, vencimiento, c.fecha, 1, c.cliente_tipo,
                                                     c.cliente_codigo);
    return buscar_precio_por_cantidad(codigo, cantidad, lista);
}

void recalcular_renglon(RenglonVenta& r, const ContextoLinea& c)
{
    r.iva_unidad = iva_unidad_renglon(r.precio, c.tasa(r.tipo_iva), c.decimales);
    calcular_renglon(r, c.precios_exactos);
}

void almacenes_de_venta(QStringList& nombres, QList<int>& ids)
{
    Hoja h;
    llenar_celda_almacenes_por_uso(1, 1, h, 1);
    nombres = h.lista(1, 1).split(QLatin1Char('\t'));
    ids.clear();
    for (const QString& a : nombres)
        ids << (a.isEmpty() ? 0 : buscar_id_almacen(a));
}

bool cargar_articulo_renglon(const QString& codigo, int almacen, RenglonVenta& r, const ContextoLinea& c)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, descripcion, cc_venta, tipoiva, cod_uni, cod_alm, multiplo, cod_pre, precio FROM articulos "
                            "WHERE codigo = ?") + (c.solo_activos ? QStringLiteral(" AND inactivo = 0") : QString()),
             {codigo});
    if (rs.eof())
        return false;
    const int id = r.id_renglon;
    const QString lote = r.lote;
    const QVariant vence = r.vencimiento;
    r = RenglonVenta{};
    r.id_renglon = id;
    r.lote = lote;
    r.vencimiento = vence;
    r.codigo = rs.texto(QStringLiteral("codigo"));
    r.cod_aux = r.codigo;
    r.descripcion = rs.texto(QStringLiteral("descripcion"));
    r.cuenta_venta = rs.texto(QStringLiteral("cc_venta"));
    r.tipo_iva = rs.texto(QStringLiteral("tipoiva"));
    r.tipo_iva2 = r.tipo_iva;
    r.cantidad = 1;
    r.multiplo = rs.doble(QStringLiteral("multiplo"));
    r.presentacion = rs.campo(QStringLiteral("cod_pre"));
    if (!c.centro_costo_en_ventas) {
        r.unidad = rs.campo(QStringLiteral("cod_uni"));
        if (!r.unidad.isNull() && a_entero(r.unidad) != 0) {
            Recordset u;
            u.abrir(QStringLiteral("SELECT uni_des FROM unidad WHERE uni_id = ?"), {a_entero(r.unidad)});
            r.unidad_desc = u.eof() ? QString() : u.texto(QStringLiteral("uni_des"));
        }
    }
    const int alm = almacen != 0 ? almacen : rs.entero(QStringLiteral("cod_alm"));
    if (alm != 0) {
        r.almacen = alm;
        r.almacen_desc = buscar_descripcion_almacen(alm);
        r.ubicacion = buscar_ubicacion_venta(alm);
    }
    r.porc_iva = c.tasa(r.tipo_iva);
    r.precio = c.solo_precio_lista ? buscar_precio_por_cantidad(r.codigo, 1, rs.doble(QStringLiteral("precio")))
                                   : precio_articulo_linea(r.codigo, 1, alm, r.lote, a_texto(r.vencimiento), c);
    recalcular_renglon(r, c);
    return true;
}

double existencia_renglon(const RenglonVenta& r)
{
    const int alm = a_entero(r.almacen);
    const int ubicacion = buscar_ubicacion_venta(alm);
    return redondear(existencia_articulo_a_fecha(r.codigo, ahora().date(), alm, ubicacion, r.lote.trimmed()), 2);
}

bool paso_columna_renglon(int columna, RenglonVenta& r, const ContextoLinea& c, bool cantidad_bloqueada)
{
    bool excedida = false;
    switch (columna) {
    case col_venta::Almacen: {
        const int alm = a_entero(r.almacen);
        r.ubicacion = alm > 0 ? buscar_ubicacion_venta(alm) : 0;
        break;
    }
    case col_venta::Cantidad: {
        if (cantidad_bloqueada)
            return false;
        const int alm = a_entero(r.almacen);
        if (c.valida_inventario && (alm > 0 || c.sin_almacen_sin_existencia) && !r.sin_codigo() &&
            articulo_no_es_servicio(r.codigo)) {
            const double existencia = alm > 0 ? existencia_renglon(r) : 0.0;
            if (existencia < r.cantidad) {
                excedida = true;
                mostrar_advertencia(QStringLiteral("la cantidad seleccionada (") + numero_editable(r.cantidad) +
                                    QStringLiteral(")\n excede la que hay en el almacén existencia (") +
                                    numero_editable(existencia) + QStringLiteral(")"));
                r.cantidad = cantidad_permitida(r.cantidad, existencia, c.permite_negativo);
            }
        }
        if (r.id_renglon == 0 && !r.sin_codigo()) {
            if (c.modo_cajas)
                r.precio = a_doble(precio_cliente_clasificacion(r.codigo, short(c.lista_precio), c.cliente_tipo, c.cliente_codigo));
            else
                r.precio = buscar_precio_por_cantidad(r.codigo, r.cantidad, r.precio);
        }
        break;
    }
    case col_venta::TipoIva:
        r.porc_iva = c.tasa(r.tipo_iva);
        r.tipo_iva2 = r.tipo_iva;
        break;
    case col_venta::Descuento: {
        const double permitido = descuento_permitido(r.descuento, c.descuento_cliente);
        if (permitido != r.descuento) {
            r.descuento = permitido;
            mostrar_advertencia(QStringLiteral("El descuento seleccionado es mayor a la ficha del cliente"));
        }
        break;
    }
    case col_venta::Total:
        if (!c.precios_exactos && r.descuento < 100)
            r.precio = precio_desde_total(r.total, r.porc_iva, r.descuento, r.cantidad);
        break;
    default:
        break;
    }
    recalcular_renglon(r, c);
    return excedida;
}

}  // namespace morvel
