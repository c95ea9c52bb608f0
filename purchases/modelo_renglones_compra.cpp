#include "purchases/modelo_renglones_compra.h"

#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/tasas.h"
#include "core/valores.h"

namespace morvel {

std::optional<ArticuloCompra> buscar_articulo_compra(const QString& codigo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, descripcion, tipoiva, ult_costo, cod_alm, cod_uni FROM articulos WHERE codigo = ?"),
             {codigo.trimmed()});
    if (rs.eof()) return std::nullopt;
    ArticuloCompra a;
    a.codigo = rs.texto(QStringLiteral("codigo"));
    a.descripcion = rs.texto(QStringLiteral("descripcion"));
    a.tipo_iva = rs.texto(QStringLiteral("tipoiva")).trimmed();
    if (a.tipo_iva.isEmpty()) a.tipo_iva = QStringLiteral("A");
    a.costo = a_doble(rs.campo(QStringLiteral("ult_costo")));
    a.almacen = rs.campo(QStringLiteral("cod_alm"));
    a.unidad = rs.campo(QStringLiteral("cod_uni"));
    return a;
}

QString ModeloRenglonesCompra::encabezado(int c) {
    static const char* const nombres[kColumnas] = {
        "Código", "Descripción", "Unidad", "Almacén", "Centro Costo", "Cantidad", "Precio", "TipoIVA", "IVA", "Sub Total",
        "Total", "Proveedor", "Id_Renglon", "Id_Ubicacion", "cod_uni", "cod_aux", "cant_alm", "maquinaria", "CodReal",
        "nro_lote", "fecha_vence", "dias", "presentación", "cant. presen", "Porc Venta", "Precio Venta", "CC Personalizada",
        "Obras", "Cantidad Real"};
    return c >= 1 && c <= kColumnas ? QString::fromUtf8(nombres[c - 1]) : QString();
}

ModeloRenglonesCompra::ModeloRenglonesCompra(QObject* parent) : QAbstractTableModel(parent) { asegurar_fila_vacia(); }

int ModeloRenglonesCompra::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : int(filas_.size()); }
int ModeloRenglonesCompra::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : kColumnas; }

QVariant ModeloRenglonesCompra::headerData(int s, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    return o == Qt::Horizontal ? QVariant(encabezado(s + 1)) : QVariant(s + 1);
}

Qt::ItemFlags ModeloRenglonesCompra::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    switch (i.column() + 1) {
    case IVA:
    case SubTotal:
        return f;
    default:
        return f | Qt::ItemIsEditable;
    }
}

QVariant ModeloRenglonesCompra::data(const QModelIndex& i, int role) const {
    if (!i.isValid() || size_t(i.row()) >= filas_.size()) return {};
    const RenglonCompra& r = filas_[size_t(i.row())];
    const int c = i.column() + 1;
    if (role == Qt::TextAlignmentRole && c >= Cantidad && c <= Total && c != TipoIVA)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const bool vacia = r.codart.isEmpty() && r.cantidad == 0 && r.precio == 0;
    switch (c) {
    case Codigo: return r.codart;
    case Descripcion: return r.desc_art;
    case Almacen: return r.id_cod_alm;
    case CentroCosto: return r.id_cc;
    case Cantidad: return vacia ? QVariant() : QVariant(r.cantidad);
    case Precio: return vacia ? QVariant() : QVariant(r.precio);
    case TipoIVA: return vacia ? QString() : r.tipo_iva;
    case IVA: return vacia ? QVariant() : QVariant(r.porc_iva);
    case SubTotal: return vacia ? QVariant() : QVariant(redondear(r.subtotal(), 2));
    case Total: return vacia ? QVariant() : QVariant(redondear(r.total(), 2));
    case Proveedor: return r.codprov;
    case IdRenglon: return r.id_renglon;
    case IdUbicacion: return r.id_ubicacion;
    case CodUni: return r.cod_uni;
    case CodAux: return r.cod_aux;
    case CantAlm: return r.cant_alm;
    case Maquinaria: return r.maq_id;
    case CodReal: return codreal_[size_t(i.row())];
    case NroLote: return r.nro_lote;
    case FechaVence: return r.fecha_vcto;
    case Dias: return r.alerta;
    case Presentacion: return r.cod_pre;
    case CantPresen: return r.cant_pre;
    case PorcVenta: return r.mid_porc_vta;
    case PrecioVenta: return r.mid_precio_vta;
    case CCPersonalizada: return r.cc_art;
    case Obras: return r.id_obr;
    case CantidadReal: return r.cant_prod;
    default: return {};
    }
}

bool ModeloRenglonesCompra::setData(const QModelIndex& i, const QVariant& v, int role) {
    if (role != Qt::EditRole || !i.isValid() || size_t(i.row()) >= filas_.size()) return false;
    const size_t f = size_t(i.row());
    RenglonCompra& r = filas_[f];
    const QString texto = v.toString().trimmed();
    double n = 0;
    const bool numero = leer_numero_regional(texto, n) || (texto.isEmpty() && (n = 0, true));
    switch (i.column() + 1) {
    case Codigo: {
        r.codart = texto;
        // A code typed anew fills the line from its article; refilling the code the row was
        // filled from keeps what the user changed.
        if (!texto.isEmpty() && texto != codreal_[f]) {
            if (const auto a = buscar_articulo_compra(texto)) {
                r.codart = a->codigo;
                r.desc_art = a->descripcion;
                r.tipo_iva = a->tipo_iva;
                r.porc_iva = porcentaje_iva_vigente(a->tipo_iva, hoy());
                r.precio = a->costo;
                if (r.cantidad == 0) r.cantidad = 1;
                r.cant_alm = r.cantidad;
                r.id_cod_alm = a->almacen;
                r.cod_uni = a->unidad;
                r.cod_aux = a->unidad;
                r.codprov = proveedor_;
                codreal_[f] = a->codigo;
            }
        }
        break;
    }
    case Descripcion: r.desc_art = v.toString(); break;
    case Almacen: r.id_cod_alm = v; break;
    case CentroCosto: r.id_cc = v; break;
    case Cantidad:
        if (!numero) return false;
        r.cantidad = n;
        r.cant_alm = n;
        break;
    case Precio:
        if (!numero) return false;
        r.precio = n;
        break;
    case TipoIVA: {
        const QString l = texto.toUpper();
        if (l.size() != 1 || !QStringLiteral("EABCD").contains(l)) return false;
        r.tipo_iva = l;
        r.porc_iva = porcentaje_iva_vigente(l, fecha_.isValid() ? fecha_ : hoy());
        break;
    }
    case Total:
        // A typed total gives the price.
        if (!numero) return false;
        if (r.cantidad != 0) r.precio = n / (1 + r.porc_iva / 100) / r.cantidad;
        break;
    case CantidadReal:
        if (!numero) return false;
        r.cant_prod = n;
        break;
    default: return false;
    }
    emit dataChanged(index(i.row(), 0), index(i.row(), kColumnas - 1));
    asegurar_fila_vacia();
    emit totales_cambiados();
    return true;
}

void ModeloRenglonesCompra::asegurar_fila_vacia() {
    if (!filas_.empty() && filas_.back().codart.isEmpty()) return;
    const int n = int(filas_.size());
    beginInsertRows({}, n, n);
    filas_.emplace_back();
    filas_.back().codprov = proveedor_;
    codreal_.emplace_back();
    endInsertRows();
}

void ModeloRenglonesCompra::fijar_renglones(const std::vector<RenglonCompra>& renglones) {
    beginResetModel();
    filas_ = renglones;
    codreal_.clear();
    for (const RenglonCompra& r : filas_) codreal_.push_back(r.codart);
    endResetModel();
    asegurar_fila_vacia();
    emit totales_cambiados();
}

std::vector<RenglonCompra> ModeloRenglonesCompra::renglones() const {
    std::vector<RenglonCompra> r;
    for (const RenglonCompra& x : filas_)
        if (!x.codart.trimmed().isEmpty()) r.push_back(x);
    return r;
}

int ModeloRenglonesCompra::quitar_fila(int fila) {
    if (fila < 0 || size_t(fila) >= filas_.size()) return 0;
    const int id = filas_[size_t(fila)].id_renglon;
    beginRemoveRows({}, fila, fila);
    filas_.erase(filas_.begin() + fila);
    codreal_.erase(codreal_.begin() + fila);
    endRemoveRows();
    asegurar_fila_vacia();
    emit totales_cambiados();
    return id;
}

void ModeloRenglonesCompra::fijar_proveedor(const QString& codprov) {
    proveedor_ = codprov;
    for (RenglonCompra& r : filas_) r.codprov = codprov;
}

}  // namespace morvel
