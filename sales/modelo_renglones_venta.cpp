#include "sales/modelo_renglones_venta.h"

#include "core/numeros.h"
#include "core/ui/delegado_celdas.h"
#include "core/valores.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace morvel {

double ancho_columna_venta(int columna, const DisenoGrillaVenta& d)
{
    using namespace col_venta;
    switch (columna) {
    case Codigo:
        return 10;
    case Descripcion:
        return (d.modo_cajas ? 25.5 : 20.5) + (d.valida_inventario ? 0 : 10) + (d.centro_costo ? 0 : 10) + (d.reducido ? 0 : 5);
    case Almacen:
        return d.valida_inventario ? 10 : 0;
    case Unidad:
        return d.centro_costo ? 10 : 0;
    case Cantidad:
        return 6.5;
    case Precio:
    case Subtotal:
    case Iva:
    case Total:
        return 11.2;
    case TipoIva:
        return d.reducido ? 5 : 0;
    case Descuento:
        return 5;
    case Cajas:
        return d.modo_cajas ? 5 : 0;
    default:
        return 0;
    }
}

ModeloRenglonesVenta::ModeloRenglonesVenta(QObject* padre) : QAbstractTableModel(padre)
{
    renglones_.emplace_back();
}

void ModeloRenglonesVenta::fijar_diseno(const DisenoGrillaVenta& d)
{
    beginResetModel();
    diseno_ = d;
    for (RenglonVenta& r : renglones_)
        calcular_renglon(r, diseno_.precios_exactos);
    endResetModel();
}

int ModeloRenglonesVenta::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(renglones_.size());
}

int ModeloRenglonesVenta::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : col_venta::Cantidad_columnas;
}

QString ModeloRenglonesVenta::texto(int columna, int fila) const
{
    using namespace col_venta;
    if (fila < 0 || fila >= rowCount())
        return QString();
    const RenglonVenta& r = renglones_[size_t(fila)];
    const int dec = diseno_.decimales;
    const int cantidades = diseno_.decimales_numeros >= 0 ? diseno_.decimales_numeros : 3;
    const int porcentajes = diseno_.decimales_numeros >= 0 ? diseno_.decimales_numeros : 2;
    switch (columna) {
    case Codigo: return r.codigo;
    case Descripcion: return r.descripcion;
    case Almacen: return r.almacen_desc;
    case Unidad: return r.unidad_desc;
    case Cantidad: return formatear_decimales(r.cantidad, cantidades);
    case Precio: return formatear_decimales(r.precio, dec);
    case TipoIva: return r.tipo_iva;
    case Descuento: return formatear_decimales(r.descuento, porcentajes);
    case Subtotal: return formatear_decimales(r.subtotal, dec);
    case Iva: return formatear_decimales(r.iva, dec);
    case Total: return formatear_decimales(r.total, dec);
    case TipoIva2: return r.tipo_iva2;
    case PorcIva: return formatear_decimales(r.porc_iva, porcentajes);
    case Ubicacion: return QString::number(r.ubicacion);
    case IdRenglon: return QString::number(r.id_renglon);
    case Nota: return r.nota;
    case IvaUnidad: return formatear_decimales(r.iva_unidad, dec);
    case CodAux: return r.cod_aux;
    case Lote: return r.lote;
    case Vencimiento: {
        const QDate d = a_fecha(r.vencimiento);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : a_texto(r.vencimiento);
    }
    case Alerta: return QString::number(r.alerta);
    case Presentacion: return a_texto(r.presentacion);
    case Cajas: return QString::number(r.cajas);
    case Requisicion: return r.requisicion;
    case Prestador: return QString::number(r.prestador);
    case Comision: return QString::number(r.comision);
    case Descontar: return QString::number(r.descontar);
    case Dolar: return QString::number(r.dolar);
    case Multiplo: return QString::number(r.multiplo);
    default: return QString();
    }
}

QVariant ModeloRenglonesVenta::data(const QModelIndex& i, int rol) const
{
    using namespace col_venta;
    if (!i.isValid())
        return {};
    const int columna = i.column() + 1;
    const RenglonVenta& r = renglones_[size_t(i.row())];
    switch (rol) {
    case kRolListaCelda:
        if (!centros_renglon_)
            return {};
        if (columna == Almacen)
            return almacenes_;
        if (columna == Unidad)
            return centros_renglon_(r);
        return {};
    case Qt::DisplayRole:
        return texto(columna, i.row());
    case Qt::EditRole:
        switch (columna) {
        case Cantidad: return r.cantidad;
        case Precio: return r.precio;
        case Descuento: return r.descuento;
        case Total: return r.total;
        case PorcIva: return r.porc_iva;
        default: return texto(columna, i.row());
        }
    case Qt::TextAlignmentRole:
        if (columna == Codigo || columna == Descripcion || columna == Almacen || columna == Unidad || columna == Nota)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // A price locked by the client's classification shows on the light 3-D colour; one locked
        // for the user only (blocked prices) keeps its background; locked blocks are light grey.
        if (columna == Precio && !diseno_.precios_exactos) {
            if (diseno_.precio_clasificacion)
                return QBrush(QGuiApplication::palette().color(QPalette::Midlight));
            if (diseno_.precios_bloqueados)
                return {};
        }
        if (!celda_editable(columna, i.row()) && columna != Subtotal && columna != Iva)
            return QBrush(QColor(192, 192, 192));
        if (columna == Descuento || columna == Subtotal)
            return QBrush(QColor(240, 240, 240));
        return {};
    case Qt::ToolTipRole:
        if (columna == Codigo)
            return QStringLiteral("Coloque parte del nombre del producto + enter ó (F5) para agregar un nuevo producto,(F9) Ver "
                                  "inventario a la fecha, (F10) para ver información adicional del producto ");
        if (columna == Descripcion && !r.nota.isEmpty())
            return r.nota;
        return {};
    case Qt::ForegroundRole:
        if (columna == Descripcion && !r.nota.isEmpty())
            return QBrush(QColor(255, 128, 0));
        return {};
    default:
        return {};
    }
}

void ModeloRenglonesVenta::fijar_titulo_columna(int columna, const QString& titulo)
{
    while (titulos_.size() <= columna)
        titulos_.append(QString());
    titulos_[columna] = titulo;
    emit headerDataChanged(Qt::Horizontal, columna - 1, columna - 1);
}

QVariant ModeloRenglonesVenta::headerData(int seccion, Qt::Orientation o, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal) {
        if (seccion + 1 < titulos_.size() && !titulos_[seccion + 1].isEmpty())
            return titulos_[seccion + 1];
        return titulo_columna_venta(seccion + 1, diseno_.centro_costo_en_ventas);
    }
    return seccion + 1;
}

bool ModeloRenglonesVenta::celda_editable(int columna, int fila) const
{
    using namespace col_venta;
    switch (columna) {
    case TipoIva2:
    case Ubicacion:
    case CodAux:
    case Presentacion:
    case Subtotal:
    case Iva:
    case IdRenglon:
    case IvaUnidad:
    case PorcIva:
        return false;
    case Precio:
        if (diseno_.precios_exactos || diseno_.precio_clasificacion || diseno_.precios_bloqueados)
            return false;
        return true;
    case Total:
        return !diseno_.precios_exactos;
    case Cantidad:
        return !cantidades_bloqueadas_;
    default:
        (void)fila;
        return true;
    }
}

Qt::ItemFlags ModeloRenglonesVenta::flags(const QModelIndex& i) const
{
    if (!i.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (celda_editable(i.column() + 1, i.row()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloRenglonesVenta::setData(const QModelIndex& i, const QVariant& valor, int rol)
{
    using namespace col_venta;
    if (!i.isValid() || rol != Qt::EditRole || !celda_editable(i.column() + 1, i.row()))
        return false;
    const int columna = i.column() + 1;
    RenglonVenta& r = renglones_[size_t(i.row())];
    auto numero = [&]() {
        if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Int)
            return valor.toDouble();
        return a_numero(valor);
    };
    switch (columna) {
    case Codigo: r.codigo = valor.toString().trimmed(); if (r.codigo.isEmpty()) r.descripcion.clear(); break;
    case Descripcion: r.descripcion = valor.toString().left(2000); break;
    case Almacen: {
        r.almacen_desc = valor.toString();
        const int k = almacenes_.indexOf(r.almacen_desc);
        r.almacen = k >= 0 && k < ids_almacenes_.size() && ids_almacenes_[k] != 0 ? QVariant(ids_almacenes_[k]) : QVariant();
        break;
    }
    case Unidad: {
        r.unidad_desc = valor.toString();
        if (id_centro_) {
            r.unidad = r.unidad_desc.isEmpty() ? QVariant() : id_centro_(r.unidad_desc);
            break;
        }
        const int k = unidades_.indexOf(r.unidad_desc);
        r.unidad = k >= 0 && k < ids_unidades_.size() && ids_unidades_[k] != 0 ? QVariant(ids_unidades_[k]) : QVariant();
        break;
    }
    case Cantidad: r.cantidad = numero(); break;
    case Precio: r.precio = numero(); break;
    case TipoIva: r.tipo_iva = valor.toString().trimmed().toUpper(); break;
    case Descuento: r.descuento = numero(); break;
    case Total: r.total = numero(); break;
    case Nota: r.nota = valor.toString(); break;
    case Lote: r.lote = valor.toString(); break;
    case Vencimiento: r.vencimiento = valor.toString(); break;
    case Alerta: r.alerta = int(numero()); break;
    case Cajas: r.cajas = numero(); break;
    case Requisicion: r.requisicion = valor.toString(); break;
    case Prestador: r.prestador = int(numero()); break;
    case Comision: r.comision = numero(); break;
    case Descontar: r.descontar = numero(); break;
    case Dolar: r.dolar = numero(); break;
    case Multiplo: r.multiplo = numero(); break;
    default: return false;
    }
    if (columna != Total)
        calcular_renglon(r, diseno_.precios_exactos);
    renglon_cambiado(i.row());
    emit celda_editada(columna, i.row());
    return true;
}

void ModeloRenglonesVenta::fijar_renglones(std::vector<RenglonVenta> renglones)
{
    beginResetModel();
    renglones_ = std::move(renglones);
    for (RenglonVenta& r : renglones_)
        calcular_renglon(r, diseno_.precios_exactos);
    endResetModel();
}

void ModeloRenglonesVenta::reiniciar()
{
    beginResetModel();
    renglones_.assign(1, RenglonVenta{});
    cantidades_bloqueadas_ = false;
    endResetModel();
}

int ModeloRenglonesVenta::agregar_renglon()
{
    const int n = rowCount();
    beginInsertRows({}, n, n);
    renglones_.emplace_back();
    endInsertRows();
    return n;
}

void ModeloRenglonesVenta::quitar_renglon(int fila)
{
    if (fila < 0 || fila >= rowCount())
        return;
    beginRemoveRows({}, fila, fila);
    renglones_.erase(renglones_.begin() + fila);
    endRemoveRows();
}

void ModeloRenglonesVenta::fijar_renglon(int fila, const RenglonVenta& r)
{
    if (fila < 0 || fila >= rowCount())
        return;
    const int id = renglones_[size_t(fila)].id_renglon;
    renglones_[size_t(fila)] = r;
    if (id > 0)
        renglones_[size_t(fila)].id_renglon = id;
    calcular_renglon(renglones_[size_t(fila)], diseno_.precios_exactos);
    renglon_cambiado(fila);
}

void ModeloRenglonesVenta::renglon_cambiado(int fila)
{
    emit dataChanged(index(fila, 0), index(fila, col_venta::Cantidad_columnas - 1));
}

void ModeloRenglonesVenta::bloquear_cantidades(bool b)
{
    cantidades_bloqueadas_ = b;
    if (rowCount() > 0)
        emit dataChanged(index(0, col_venta::Cantidad - 1), index(rowCount() - 1, col_venta::Cantidad - 1));
}

void ModeloRenglonesVenta::fijar_listas(const QStringList& almacenes, const QStringList& unidades)
{
    almacenes_ = almacenes;
    unidades_ = unidades;
}

void ModeloRenglonesVenta::fijar_ids_listas(const QList<int>& almacenes, const QList<int>& unidades)
{
    ids_almacenes_ = almacenes;
    ids_unidades_ = unidades;
}

void ModeloRenglonesVenta::listas_por_renglon(std::function<QStringList(const RenglonVenta&)> centros,
                                              std::function<QVariant(const QString&)> id_centro)
{
    centros_renglon_ = std::move(centros);
    id_centro_ = std::move(id_centro);
}

QStringList ModeloRenglonesVenta::lista_columna(int columna) const
{
    switch (columna) {
    case col_venta::Almacen: return almacenes_;
    case col_venta::Unidad: return unidades_;
    case col_venta::TipoIva: return {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    default: return {};
    }
}

}  // namespace morvel
