#include "lines/clinica/detalle_cirugia.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/consultas.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "sales/guardar_venta.h"

namespace morvel {

namespace {

bool numero_guardado(const QString& numero) { return es_numerico(numero) && !numero.trimmed().isEmpty(); }

int decimales_mascara_empresa()
{
    const QString m = empresa().formato_numero;
    const int punto = m.lastIndexOf(QLatin1Char('.'));
    return punto < 0 ? 0 : int(m.size() - punto - 1);
}

}  // namespace

TotalesDetalle totalizar_detalle(const std::vector<RenglonVenta>& renglones, double porcentaje_descuento, const QDate& fecha)
{
    EntradaTotales e;
    e.porcentaje_descuento = porcentaje_descuento;
    e.precios_exactos = empresa().empresa_lista != 0;
    e.decimales_empresa = int(empresa().empresa_decimales);
    e.decimales_renglon = e.decimales_empresa;  // the "Sub Total" cells as the grid shows them
    e.decimales_mascara = decimales_mascara_empresa();
    e.bruto_por_renglon = false;  // the lines' sum is rounded once
    TasasIva tasas(fecha);
    std::vector<RenglonVenta> con_codigo;
    for (const RenglonVenta& r : renglones)
        if (!r.sin_codigo())
            con_codigo.push_back(r);
    const TotalesVenta t = calcular_totales_venta(con_codigo, e, tasas);
    TotalesDetalle d;
    d.subtotal = t.bruto;
    d.porcentaje = porcentaje_descuento;
    d.descuento = t.descuento;
    d.exento = t.exento;
    d.base = t.base;
    d.iva = t.iva;
    d.total = t.total;
    return d;
}

DetalleCargado cargar_detalle(const std::vector<RenglonDocumento>& arreglo, const QString& principal, const QString& tipo,
                              const QString& numero, const QDate& fecha)
{
    DetalleCargado d;
    TasasIva tasas(fecha);
    const bool exactos = empresa().empresa_lista != 0;
    const int decimales = int(empresa().empresa_decimales);
    for (size_t i = 0; i + 1 < arreglo.size(); ++i) {
        const RenglonDocumento& a = arreglo[i];
        if (a.articulo_principal != principal) {
            d.apartados.push_back(a);
            continue;
        }
        RenglonVenta r;
        r.codigo = a_texto(a.articulo);
        r.descripcion = a_texto(a.descripcion);
        r.almacen = a.almacen;
        if (a_entero(a.almacen) != 0)
            r.almacen_desc = buscar_descripcion_almacen(a_entero(a.almacen));
        r.ubicacion = a_entero(a.ubicacion);
        r.unidad = a_entero(a.centro_costo) != 0 ? a.centro_costo : QVariant();
        if (!r.unidad.isNull())
            r.unidad_desc = buscar_descripcion_centro_costo(r.unidad);
        // the cost-centre list of the line is that of its article's sales account
        r.cuenta_venta = a_texto(valor_consulta(QStringLiteral("SELECT cc_venta FROM articulos WHERE codigo = ?"), {r.codigo}));
        r.cantidad = a.cantidad;
        r.precio = a.precio;
        r.tipo_iva = a_texto(a.tipo_iva);
        r.tipo_iva2 = r.tipo_iva;
        r.porc_iva = a.porc_iva;
        r.descuento = a.descuento;
        r.id_renglon = a.id_renglon;
        r.lote = a.lote;
        r.vencimiento = a.vencimiento;
        r.alerta = a.alerta;
        r.cod_aux = r.codigo;
        r.iva_unidad = iva_unidad_renglon(r.precio, tasas.tasa(r.tipo_iva), decimales);
        calcular_renglon(r, exactos);
        d.renglones.push_back(r);
    }
    // The array carries no note: a stored line keeps the note stored with it.
    if (numero_guardado(numero)) {
        for (RenglonVenta& r : d.renglones) {
            if (r.id_renglon <= 0)
                continue;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT nota FROM ren_cir WHERE tipo_doc = ? AND numero = ? AND id_renglon = ?"),
                     {tipo, a_entero(numero), r.id_renglon});
            if (!rs.eof())
                r.nota = rs.texto(QStringLiteral("nota"));
        }
    }
    return d;
}

bool existe_principal(const QString& tipo, const QString& numero, const QString& principal)
{
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codart FROM renventa WHERE tipo_doc = ? AND numero = ? AND codart = ?"),
                 {tipo, a_entero(numero), principal});
        return !rs.eof();
    } catch (const ErrorBD&) {
        return false;
    }
}

int renglon_iva_distinto(const std::vector<RenglonVenta>& renglones, const QString& letra)
{
    // a row without an article is not saved, so its letter (a spare row's default) does not count
    for (size_t i = 0; i < renglones.size(); ++i)
        if (!renglones[i].sin_codigo() && renglones[i].tipo_iva != letra)
            return int(i);
    return -1;
}

std::vector<RenglonDocumento> guardar_detalle(std::vector<RenglonVenta>& renglones, const std::vector<RenglonDocumento>& apartados,
                                              const QString& tipo, const QString& numero, const QString& principal)
{
    const bool guardar = numero_guardado(numero) && existe_principal(tipo, numero, principal);
    if (guardar) {
        std::vector<int> ids;
        for (const RenglonVenta& r : renglones)
            ids.push_back(r.id_renglon);
        Conexion& c = conexion();
        const QDate dia = hoy();
        try {
            unidad_de_trabajo(c, [&] {
                for (size_t i = 0; i < renglones.size(); ++i) {
                    RenglonVenta& r = renglones[i];
                    r.id_renglon = ids[i];
                    if (r.sin_codigo())
                        continue;
                    FilaRenventa f;
                    f.tipo_doc = tipo;
                    f.numero = a_entero(numero);
                    f.codart = r.codigo;
                    f.desc_art = r.descripcion.left(255);
                    f.tipo_iva = r.tipo_iva;
                    f.cantidad = r.cantidad;
                    f.precio = r.precio;
                    f.porc_iva = r.porc_iva;
                    f.fecha = dia;
                    f.id_cod_alm = a_entero(r.almacen) == 0 ? QVariant() : r.almacen;
                    f.id_renglon = r.id_renglon;
                    f.id_ubicacion = r.ubicacion;
                    f.dcto = r.descuento;
                    f.nota = r.nota.left(200);
                    f.id_cc = r.unidad;
                    f.nro_lote = r.lote;
                    f.fecha_vcto = r.vencimiento;
                    f.alerta = r.alerta;
                    f.codpri = principal;
                    guardar_renglon_cirugia(f);
                    r.id_renglon = f.id_renglon;
                }
            });
        } catch (...) {
            for (size_t i = 0; i < renglones.size(); ++i)
                renglones[i].id_renglon = ids[i];
            throw;
        }
    }
    std::vector<RenglonDocumento> arreglo;
    for (const RenglonVenta& r : renglones) {
        if (r.sin_codigo())
            continue;
        RenglonDocumento a;
        a.articulo = r.codigo;
        a.descripcion = r.descripcion;
        a.almacen = r.almacen;
        a.cantidad = r.cantidad;
        a.precio = r.precio;
        a.tipo_iva = r.tipo_iva;
        a.porc_iva = r.porc_iva;
        a.descuento = r.descuento;
        a.monto = r.cantidad * r.precio;
        a.ubicacion = r.ubicacion;
        a.centro_costo = r.unidad;
        a.lote = r.lote;
        a.vencimiento = r.vencimiento;
        a.alerta = r.alerta;
        a.articulo_principal = principal;
        a.id_renglon = r.id_renglon;
        arreglo.push_back(a);
    }
    arreglo.insert(arreglo.end(), apartados.begin(), apartados.end());
    arreglo.emplace_back();
    return arreglo;
}

void borrar_renglon_detalle(const RenglonVenta& r, const QString& tipo, const QString& numero, const QString& principal,
                            std::vector<RenglonDocumento>& arreglo)
{
    if (numero_guardado(numero) && r.id_renglon > 0)
        conexion().ejecutar(QStringLiteral("DELETE FROM ren_cir WHERE tipo_doc = ? AND numero = ? AND id_renglon = ?"),
                            {tipo, a_entero(numero), r.id_renglon});
    for (size_t i = 0; i + 1 < arreglo.size(); ++i) {
        const RenglonDocumento& a = arreglo[i];
        if (a.articulo_principal != principal)
            continue;
        const bool mismo = r.id_renglon > 0 ? a.id_renglon == r.id_renglon
                                            : a.id_renglon == 0 && a_texto(a.articulo) == r.codigo && a.cantidad == r.cantidad &&
                                                  a.precio == r.precio;
        if (mismo) {
            arreglo.erase(arreglo.begin() + long(i));
            return;
        }
    }
}

}  // namespace morvel
