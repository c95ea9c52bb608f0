#include "sales/renglones_venta_fiscal.h"

#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/existencias.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/rutinas/tasas.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"

#include <cmath>

namespace morvel {

double precio_desde_total_con_iva(double total, double cantidad, double descuento, double porc_iva)
{
    const double d = cantidad > 0 ? cantidad : 1.0;
    const double factor = (1 + porc_iva / 100.0) * (1 - descuento / 100.0) * d;
    return factor == 0 ? 0 : std::fabs(total) / factor;
}

TotalesVentaFiscal calcular_totales_documento(const std::vector<RenglonVentaFiscal>& renglones, double porcentaje_descuento,
                                              const QDate& fecha)
{
    TotalesVentaFiscal t;
    t.porcentaje_descuento = porcentaje_descuento;
    double gravado = 0, exento = 0, iva = 0, base_b = 0, iva_b = 0;
    bool hay_b = false;
    for (const RenglonVentaFiscal& r : renglones) {
        const double g = r.neto();
        t.subtotal_renglones += g;
        if (r.porc_iva > 0)
            iva += g * r.porc_iva / 100.0;
        if (r.letra == QLatin1String("E"))
            exento += g;
        else if (r.letra == QLatin1String("A") || r.letra == QLatin1String("C") || r.letra == QLatin1String("D"))
            gravado += g;
        else if (r.letra == QLatin1String("B")) {
            hay_b = true;
            gravado += g;
            base_b += g;
            iva_b += g * r.porc_iva / 100.0;
        }
    }
    if (hay_b)
        t.porcentaje_iva_b = porcentaje_iva_vigente(QStringLiteral("B"), fecha);
    const double factor = 1 - porcentaje_descuento / 100.0;
    t.base_imponible = gravado * factor;
    t.total_exento = exento * factor;
    t.total_iva = iva * factor;
    t.total_general = t.total_exento + t.base_imponible + t.total_iva;
    t.base_letra_b = base_b * factor;
    t.iva_letra_b = iva_b * factor;
    return t;
}

double limitar_descuento_cliente(double porcentaje, double maximo_cliente, bool* excedido)
{
    const bool mayor = maximo_cliente > 0 && porcentaje > maximo_cliente;
    if (excedido)
        *excedido = mayor;
    return mayor ? maximo_cliente : porcentaje;
}

bool porcentaje_desde_monto_descuento(double monto, double subtotal, double& porcentaje)
{
    if (subtotal == 0)
        return false;
    porcentaje = redondear(monto / subtotal * 100.0, 2);
    return true;
}

QString item_tipo_documento_fiscal(const QString& tipo, bool automatico)
{
    return tipo.trimmed() + QString(500, u' ') + (automatico ? QStringLiteral("-1") : QStringLiteral("0"));
}

QString codigo_item_tipo_documento(const QString& item)
{
    const qsizetype blancos = item.indexOf(QString(5, u' '));
    return (blancos < 0 ? item : item.left(blancos)).trimmed();
}

bool numeracion_automatica_item(const QString& item)
{
    const qsizetype blancos = item.indexOf(QString(5, u' '));
    return blancos >= 0 && a_entero(item.mid(blancos).trimmed()) != 0;
}

int columna_factor_precio(int nivel_precio, int sel_precio_articulo)
{
    if (nivel_precio >= 2 && nivel_precio <= 4)
        return nivel_precio;
    return sel_precio_articulo >= 1 && sel_precio_articulo <= 4 ? sel_precio_articulo : 0;
}

bool buscar_articulo_precio(const QString& codigo, double cantidad, int nivel_precio, bool precio_por_factor,
                            double tasa_dolar, double precio_actual, const QDate& fecha, ArticuloPrecioFiscal& a)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.codigo, a.descripcion, u.uni_des, a.precio, a.tipoiva, u.uni_id, a.tipoart, a.caracteristica, "
                            "a.factor, a.factor2, a.factor3, a.factor4, a.dcto, a.sel_precio "
                            "FROM articulos a LEFT JOIN unidad u ON a.cod_uni = u.uni_id "
                            "WHERE a.codigo = ? OR a.codigo_barra = ?"),
             {codigo, codigo});
    if (rs.eof())
        return false;
    ArticuloPrecioFiscal r;
    const QString caracteristica = rs.texto(QStringLiteral("caracteristica"));
    r.descripcion = caracteristica.trimmed().isEmpty() ? rs.texto(QStringLiteral("descripcion")) : caracteristica;
    r.unidad_descripcion = rs.texto(QStringLiteral("uni_des"));
    if (!precio_por_factor) {
        r.precio = buscar_precio_por_cantidad(rs.texto(QStringLiteral("codigo")), cantidad, rs.doble(QStringLiteral("precio")));
    } else {
        static const char* const columnas[] = {"", "factor", "factor2", "factor3", "factor4"};
        const int col = columna_factor_precio(nivel_precio, rs.entero(QStringLiteral("sel_precio")));
        r.precio = col > 0 ? tasa_dolar * rs.doble(QString::fromLatin1(columnas[col])) : precio_actual;
    }
    r.descuento = rs.doble(QStringLiteral("dcto"));
    r.letra = rs.texto(QStringLiteral("tipoiva"));
    r.porc_iva = porcentaje_iva_vigente(r.letra.trimmed(), fecha);
    r.unidad = rs.campo(QStringLiteral("uni_id"));
    r.tipo = rs.texto(QStringLiteral("tipoart"));
    a = r;
    return true;
}

std::vector<RenglonVentaFiscal> leer_renglones_venta_fiscal(const QString& tipo, int numero)
{
    std::vector<RenglonVentaFiscal> renglones;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.codart, r.desc_art, r.cantidad, r.precio, r.dcto, r.tipo_iva, r.porc_iva, r.cod_uni, "
                            "r.cod_aux, r.cant_alm, r.id_renglon, r.nro_lote, r.fecha_vcto, r.alerta, r.requisicion, "
                            "r.id_comi, r.comision, r.descontar, r.dolar_ref, a.tipoart, u.uni_des "
                            "FROM renventa r LEFT JOIN articulos a ON r.codart = a.codigo "
                            "LEFT JOIN unidad u ON u.uni_id = r.cod_aux "
                            "WHERE r.tipo_doc = ? AND r.numero = ? ORDER BY r.id_renglon"),
             {tipo, numero});
    if (rs.eof())
        return renglones;
    // the columns' positions, looked up once for all the lines
    const auto k = [&](const char* columna) { return rs.posicion_campo(QString::fromLatin1(columna)); };
    const int k_codart = k("codart"), k_desc = k("desc_art"), k_uni_des = k("uni_des"), k_cantidad = k("cantidad"), k_precio = k("precio"),
              k_dcto = k("dcto"), k_tipo_iva = k("tipo_iva"), k_porc_iva = k("porc_iva"), k_cod_uni = k("cod_uni"),
              k_cod_aux = k("cod_aux"), k_cant_alm = k("cant_alm"), k_id = k("id_renglon"), k_tipoart = k("tipoart"),
              k_lote = k("nro_lote"), k_vcto = k("fecha_vcto"), k_alerta = k("alerta"), k_requisicion = k("requisicion"),
              k_comi = k("id_comi"), k_comision = k("comision"), k_descontar = k("descontar"), k_dolar = k("dolar_ref");
    for (; !rs.eof(); rs.siguiente()) {
        RenglonVentaFiscal r;
        r.codigo = r.codigo_articulo = a_texto(rs.campo(k_codart));
        r.descripcion = a_texto(rs.campo(k_desc));
        r.unidad = a_texto(rs.campo(k_uni_des));
        r.cantidad = a_doble(rs.campo(k_cantidad));
        r.precio = a_doble(rs.campo(k_precio));
        r.descuento = a_doble(rs.campo(k_dcto));
        r.letra = a_texto(rs.campo(k_tipo_iva));
        r.porc_iva = a_doble(rs.campo(k_porc_iva));
        r.unidad_articulo = rs.campo(k_cod_uni);
        r.unidad_venta = rs.campo(k_cod_aux);
        r.cantidad_almacen = a_doble(rs.campo(k_cant_alm));
        r.id_renglon = a_entero(rs.campo(k_id));
        r.tipo_articulo = a_texto(rs.campo(k_tipoart));
        r.lote = r.lote_existencia = a_texto(rs.campo(k_lote));
        r.vencimiento = rs.campo(k_vcto);
        r.alerta = a_entero(rs.campo(k_alerta));
        r.requisicion = a_texto(rs.campo(k_requisicion));
        r.trabajador = rs.campo(k_comi);
        r.porc_comision = a_doble(rs.campo(k_comision));
        r.dcto_costo = a_doble(rs.campo(k_descontar));
        r.precio_dolar = a_doble(rs.campo(k_dolar));
        renglones.push_back(std::move(r));
    }
    return renglones;
}

double limitar_cantidad_existencia(double cantidad, double existencia)
{
    if (cantidad_excede_existencia(cantidad, existencia))
        return existencia < 0 ? 0 : existencia;
    return cantidad;
}

double validar_cantidad(const QString& codigo, double cantidad, int almacen, const QString& lote, bool permite_negativo)
{
    if (permite_negativo || !articulo_no_es_servicio(codigo))
        return cantidad;
    const int ubicacion = buscar_ubicacion_venta(almacen);
    const double existencia = existencia_articulo_a_fecha(codigo, hoy(), almacen, ubicacion, lote.trimmed());
    return limitar_cantidad_existencia(cantidad, existencia);
}

double cantidad_en_unidad_articulo(const QString& codigo, double cantidad, const QVariant& unidad_articulo,
                                   const QVariant& unidad_venta)
{
    bool ok = false;
    const int articulo = unidad_articulo.toString().trimmed().toInt(&ok);
    const int venta = a_entero(unidad_venta);
    if (!ok || articulo <= 0 || venta <= 0 || articulo == venta)
        return cantidad;
    Traspaso& t = traspaso();
    t.conversion_unidad = articulo;
    t.articulo_codigo = codigo;
    cargar_conversion_unidad(venta);
    return convertir_cantidad_unidad(cantidad);
}

std::vector<FaltanteSubarticulo> validar_existencia_subarticulos(const std::vector<RenglonVentaFiscal>& renglones,
                                                                 int almacen)
{
    std::vector<FaltanteSubarticulo> faltantes;
    const int ubicacion = buscar_ubicacion_venta(almacen);
    for (const RenglonVentaFiscal& r : renglones) {
        if (r.codigo.trimmed().isEmpty() || r.descripcion.trimmed().isEmpty() || r.cantidad == 0 || r.precio == 0)
            continue;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT s.cod_det, a.descripcion, s.cantidad FROM sub_articulos s "
                                "INNER JOIN articulos a ON s.cod_det = a.codigo WHERE s.cod_art = ?"),
                 {r.codigo.trimmed()});
        for (; !rs.eof(); rs.siguiente()) {
            const QString componente = rs.texto(QStringLiteral("cod_det"));
            const double necesario = rs.doble(QStringLiteral("cantidad")) * r.cantidad;
            const double existencia = existencia_articulo_a_fecha(componente, hoy(), almacen, ubicacion);
            if (cantidad_excede_existencia(necesario, existencia))
                faltantes.push_back({r.descripcion, componente, rs.texto(QStringLiteral("descripcion")), existencia - necesario});
        }
    }
    return faltantes;
}

bool validar_precio_renglones(const std::vector<RenglonVentaFiscal>& renglones)
{
    for (const RenglonVentaFiscal& r : renglones)
        if (!r.codigo.trimmed().isEmpty() && !r.descripcion.trimmed().isEmpty() && r.precio == 0)
            return false;
    return true;
}

bool tiene_letra_b(const std::vector<RenglonVentaFiscal>& renglones)
{
    for (const RenglonVentaFiscal& r : renglones)
        if (r.letra == QLatin1String("B"))
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------------

ModeloRenglonesVentaFiscal::ModeloRenglonesVentaFiscal(QObject* padre) : QAbstractTableModel(padre)
{
    renglones_.resize(kLineas);
}

void ModeloRenglonesVentaFiscal::fijar_permisos(bool modificar_precio, bool modificar_descuento)
{
    modificar_precio_ = modificar_precio;
    modificar_descuento_ = modificar_descuento;
}

void ModeloRenglonesVentaFiscal::reiniciar()
{
    beginResetModel();
    renglones_.assign(kLineas, RenglonVentaFiscal{});
    endResetModel();
}

void ModeloRenglonesVentaFiscal::fijar_renglones(std::vector<RenglonVentaFiscal> renglones)
{
    beginResetModel();
    renglones_ = std::move(renglones);
    if (renglones_.size() < size_t(kLineas))
        renglones_.resize(kLineas);
    endResetModel();
}

void ModeloRenglonesVentaFiscal::quitar_renglon(int fila)
{
    if (fila < 0 || fila >= rowCount())
        return;
    beginRemoveRows({}, fila, fila);
    renglones_.erase(renglones_.begin() + fila);
    endRemoveRows();
    if (renglones_.size() < size_t(kLineas)) {
        beginInsertRows({}, rowCount(), rowCount());
        renglones_.emplace_back();
        endInsertRows();
    }
}

void ModeloRenglonesVentaFiscal::renglon_cambiado(int fila)
{
    emit dataChanged(index(fila, 0), index(fila, kVfColumnas - 1));
}

bool ModeloRenglonesVentaFiscal::celda_editable(int columna, int fila) const
{
    if (columna == kVfCodigo)
        return fila < 0 || fila >= rowCount() || !renglones_[size_t(fila)].codigo_fijo;
    if (columna == kVfCantidad)
        return true;
    if (columna == kVfDescuento && modificar_descuento_)
        return true;
    if (!modificar_precio_)
        return false;
    if (columna == kVfPrecio || columna == kVfNeto || columna == kVfTotal)
        return true;
    return columna == kVfDescuento && fila > 0;
}

int ModeloRenglonesVentaFiscal::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(renglones_.size());
}

int ModeloRenglonesVentaFiscal::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : kVfColumnas;
}

QVariant ModeloRenglonesVentaFiscal::headerData(int seccion, Qt::Orientation o, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (o == Qt::Vertical)
        return seccion + 1;
    static const char* const titulos[] = {"Código", "Descripción", "Unidad", "Cantidad", "Precio", "% Dcto", "Monto", "Total"};
    return seccion < 8 ? QVariant(QString::fromUtf8(titulos[seccion])) : QVariant(QString(QChar(u'A' + seccion)));
}

QVariant ModeloRenglonesVentaFiscal::data(const QModelIndex& i, int rol) const
{
    if (!i.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole))
        return {};
    const RenglonVentaFiscal& r = renglones_[size_t(i.row())];
    switch (i.column()) {
    case kVfCodigo: return r.codigo;
    case kVfDescripcion: return r.descripcion;
    case kVfUnidad: return r.unidad;
    case kVfCantidad: return r.cantidad;
    case kVfPrecio: return r.precio;
    case kVfDescuento: return r.descuento;
    case kVfNeto: return r.neto();
    case kVfTotal: return r.total();
    case kVfLetra: return r.letra;
    case kVfPorcIva: return r.porc_iva;
    case kVfUnidadArticulo: return r.unidad_articulo;
    case kVfUnidadVenta: return r.unidad_venta;
    case kVfCantidadAlmacen: return r.cantidad_almacen;
    case kVfIdRenglon: return r.id_renglon;
    case kVfCodigoArticulo: return r.codigo_articulo;
    case kVfTipoArticulo: return r.tipo_articulo;
    case kVfLote: return r.lote;
    case kVfVencimiento: return r.vencimiento;
    case kVfAlerta: return r.alerta;
    case kVfRequisicion: return r.requisicion;
    case kVfTrabajador: return r.trabajador;
    case kVfPorcComision: return r.porc_comision;
    case kVfDctoCosto: return r.dcto_costo;
    case kVfPrecioDolar: return r.precio_dolar;
    default: return {};
    }
}

Qt::ItemFlags ModeloRenglonesVentaFiscal::flags(const QModelIndex& i) const
{
    if (!i.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (celda_editable(i.column(), i.row()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloRenglonesVentaFiscal::setData(const QModelIndex& i, const QVariant& valor, int rol)
{
    if (!i.isValid() || rol != Qt::EditRole)
        return false;
    RenglonVentaFiscal& r = renglones_[size_t(i.row())];
    const QString texto = valor.toString();
    switch (i.column()) {
    case kVfCodigo: r.codigo = texto; break;
    case kVfDescripcion: r.descripcion = texto; break;
    case kVfUnidad: r.unidad = texto; break;
    case kVfCantidad: r.cantidad = a_numero(valor); break;
    case kVfPrecio: r.precio = a_numero(valor); break;
    case kVfDescuento: r.descuento = a_numero(valor); break;
    case kVfNeto: {
        // a typed net amount: the price that gives it
        const double d = r.cantidad > 0 ? r.cantidad : 1.0;
        const double f = 1 - r.descuento / 100.0;
        r.precio = f == 0 ? 0 : std::fabs(a_numero(valor)) / f / d;
        break;
    }
    case kVfTotal: r.precio = precio_desde_total_con_iva(a_numero(valor), r.cantidad, r.descuento, r.porc_iva); break;
    case kVfLetra: r.letra = texto; break;
    case kVfPorcIva: r.porc_iva = a_numero(valor); break;
    case kVfUnidadArticulo: r.unidad_articulo = valor; break;
    case kVfUnidadVenta: r.unidad_venta = valor; break;
    case kVfCantidadAlmacen: r.cantidad_almacen = a_numero(valor); break;
    case kVfIdRenglon: r.id_renglon = a_entero(valor); break;
    case kVfCodigoArticulo: r.codigo_articulo = texto; break;
    case kVfTipoArticulo: r.tipo_articulo = texto; break;
    case kVfLote: r.lote = texto; break;
    case kVfVencimiento: r.vencimiento = valor; break;
    case kVfAlerta: r.alerta = a_entero(valor); break;
    case kVfRequisicion: r.requisicion = texto; break;
    case kVfTrabajador: r.trabajador = valor; break;
    case kVfPorcComision: r.porc_comision = a_numero(valor); break;
    case kVfDctoCosto: r.dcto_costo = a_numero(valor); break;
    case kVfPrecioDolar: r.precio_dolar = a_numero(valor); break;
    default: return false;
    }
    renglon_cambiado(i.row());
    return true;
}

}  // namespace morvel
