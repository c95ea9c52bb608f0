#include "inventory/modelos_renglones.h"

#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "core/ui/formularios.h"

#include <QComboBox>
#include <QDate>

namespace morvel {

double existencia_mostrada(double existencia) {
    return redondear_lejos_de_cero(existencia, decimales_mascara(empresa().formato_numero));
}

QString articulo_de_celda(const QString& texto, int busqueda_tipo) {
    Traspaso& t = traspaso();
    t.busqueda_texto = texto;
    const QString unico = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0, 0);
    if (!unico.isEmpty()) {
        t.busqueda_codigo = unico;
    } else {
        t.busqueda_tipo = busqueda_tipo;
        abrir_formulario_registrado(QStringLiteral("frmbArt"), QStringLiteral("Consulta Artículos"));
    }
    return t.busqueda_codigo;
}

namespace {

const char* const kTitulosMov[] = {"Código", "Descripción", "Ubicación", "Centro Costo", "Cantidad", "Existencia",
                                   "Costo Unitario", "Total", "", "Nro Lote", "", "", "", ""};
const char* const kTitulosTrans[] = {"Código", "Descripción", "Centro Costo", "Cantidad", "Existencia", "Costo Unitario", "Total"};

template <class V>
void asegurar(V& v, size_t n) {
    if (v.size() < n) v.resize(n);
}

}  // namespace

// ---------------------------------------------------------------- movement grid

ModeloGridInventario::ModeloGridInventario(QObject* padre) : QAbstractTableModel(padre) { limpiar(); }

int ModeloGridInventario::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : int(lineas_.size()); }
int ModeloGridInventario::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : 14; }

QVariant ModeloGridInventario::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const LineaMovimiento& l = lineas_[size_t(i.row())];
    using namespace columna_mov;
    if (rol == kRolListaCelda) {
        if (i.column() == Ubicacion) return ubicaciones_[size_t(i.row())];
        if (i.column() == CentroCosto) return centros_[size_t(i.row())];
        return {};
    }
    if (rol == kRolDecimalesCelda) {
        // the number cells, edited the regional way
        if (i.column() == Cantidad) return 2;
        if (i.column() == Existencia || i.column() == Costo || i.column() == Total) return 5;
        return {};
    }
    if (rol == Qt::TextAlignmentRole && i.column() >= Cantidad && i.column() <= Id)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole && rol != Qt::EditRole) return {};
    switch (i.column()) {
    case Codigo: return l.codigo;
    case Descripcion: return l.descripcion;
    case Ubicacion: return l.ubicacion;
    case CentroCosto: return l.centro_costo;
    case Cantidad: return formatear_decimales(l.cantidad, 2);
    case Existencia: return formatear_decimales(l.existencia, 5);
    case Costo: return formatear_decimales(l.costo, 5);
    case Total: return formatear_decimales(l.total(), 5);
    case Id: return l.mid_id;
    case Lote: return l.lote;
    case Vencimiento: return l.vencimiento.isNull() ? QVariant(QString()) : QVariant(l.vencimiento.toDate().toString(QStringLiteral("dd/MM/yyyy")));
    case Alerta: return l.alerta;
    case Solicitud: return l.solicitud;
    case Obra: return l.obra;
    default: return {};
    }
}

bool ModeloGridInventario::setData(const QModelIndex& i, const QVariant& v, int rol) {
    if (!i.isValid() || rol != Qt::EditRole || i.row() >= rowCount()) return false;
    LineaMovimiento& l = lineas_[size_t(i.row())];
    using namespace columna_mov;
    switch (i.column()) {
    case Codigo: l.codigo = v.toString(); break;
    case Descripcion: l.descripcion = v.toString(); break;
    case Ubicacion: l.ubicacion = v.toString(); break;
    case CentroCosto: l.centro_costo = v.toString(); break;
    case Cantidad: l.cantidad = a_numero(v); break;
    case Existencia: l.existencia = a_numero(v); break;
    case Costo: l.costo = a_numero(v); break;
    case Lote: l.lote = v.toString(); break;
    case Alerta: l.alerta = a_entero(a_numero(v)); break;
    default: return false;
    }
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
    return true;
}

Qt::ItemFlags ModeloGridInventario::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    using namespace columna_mov;
    switch (i.column()) {
    case Codigo: case Descripcion: case Ubicacion: case CentroCosto: case Cantidad: case Costo: case Lote:
        return f | Qt::ItemIsEditable;
    default:
        return f;
    }
}

QVariant ModeloGridInventario::headerData(int s, Qt::Orientation o, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return s >= 0 && s < 14 ? QString::fromUtf8(kTitulosMov[s]) : QVariant();
    return s + 1;
}

void ModeloGridInventario::set_linea(int fila, const LineaMovimiento& l) {
    if (fila < 0 || fila >= rowCount()) return;
    lineas_[size_t(fila)] = l;
    emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
}

void ModeloGridInventario::limpiar() {
    beginResetModel();
    lineas_.assign(1, LineaMovimiento{});
    ubicaciones_.assign(1, {});
    centros_.assign(1, {});
    endResetModel();
}

int ModeloGridInventario::agregar_fila() {
    const int n = rowCount();
    beginInsertRows({}, n, n);
    lineas_.emplace_back();
    ubicaciones_.emplace_back();
    centros_.emplace_back();
    endInsertRows();
    return n;
}

void ModeloGridInventario::quitar_fila(int fila) {
    if (fila < 0 || fila >= rowCount()) return;
    beginRemoveRows({}, fila, fila);
    lineas_.erase(lineas_.begin() + fila);
    ubicaciones_.erase(ubicaciones_.begin() + fila);
    centros_.erase(centros_.begin() + fila);
    endRemoveRows();
}

void ModeloGridInventario::quitar_renglones_vacios() {
    for (int f = rowCount() - 1; f >= 1; --f)
        if (lineas_[size_t(f)].codigo.trimmed().isEmpty()) quitar_fila(f);
}

bool ModeloGridInventario::validar_ubicacion() const {
    for (const LineaMovimiento& l : lineas_)
        if (l.ubicacion.isEmpty()) return false;
    return true;
}

void ModeloGridInventario::set_ubicaciones(int fila, const QStringList& lista) {
    if (fila < 0 || fila >= rowCount()) return;
    ubicaciones_[size_t(fila)] = lista;
}

void ModeloGridInventario::set_centros(int fila, const QStringList& lista) {
    if (fila < 0 || fila >= rowCount()) return;
    centros_[size_t(fila)] = lista;
}

bool ModeloGridInventario::limitar_a_existencia(int fila, int signo) {
    if (signo != -1 || fila < 0 || fila >= rowCount()) return false;
    LineaMovimiento& l = lineas_[size_t(fila)];
    if (l.cantidad <= l.existencia) return false;
    l.cantidad = l.existencia;
    emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
    return true;
}

// ---------------------------------------------------------------- transfer grid

ModeloGridTransferencia::ModeloGridTransferencia(QObject* padre) : QAbstractTableModel(padre) { limpiar(); }

int ModeloGridTransferencia::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : int(lineas_.size()); }
int ModeloGridTransferencia::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : 7; }

QVariant ModeloGridTransferencia::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const LineaTransferencia& l = lineas_[size_t(i.row())];
    using namespace columna_trans;
    if (rol == kRolListaCelda) return i.column() == CentroCosto ? QVariant(centros_[size_t(i.row())]) : QVariant();
    if (rol == kRolDecimalesCelda)  // the number cells, edited the regional way
        return i.column() == Cantidad || i.column() == Costo || i.column() == Total ? QVariant(2)
               : i.column() == Existencia ? QVariant(decimales_mascara(empresa().formato_numero))
                                          : QVariant();
    if (rol == Qt::TextAlignmentRole && i.column() >= Cantidad) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole && rol != Qt::EditRole) return {};
    switch (i.column()) {
    case Codigo: return l.codigo;
    case Descripcion: return l.descripcion;
    case CentroCosto: return l.centro_costo;
    case Cantidad: return formatear_decimales(l.cantidad, 2);
    case Existencia: return formatear_numero(l.existencia, empresa().formato_numero);
    case Costo: return formatear_decimales(l.costo, 2);
    case Total: return formatear_decimales(l.total(), 2);
    default: return {};
    }
}

bool ModeloGridTransferencia::setData(const QModelIndex& i, const QVariant& v, int rol) {
    if (!i.isValid() || rol != Qt::EditRole || i.row() >= rowCount()) return false;
    LineaTransferencia& l = lineas_[size_t(i.row())];
    using namespace columna_trans;
    constexpr double kMaximo = 99999999.99;
    switch (i.column()) {
    case Codigo: l.codigo = v.toString(); break;
    case Descripcion: l.descripcion = v.toString(); break;
    case CentroCosto: l.centro_costo = v.toString(); break;
    case Cantidad: l.cantidad = qBound(-kMaximo, a_numero(v), kMaximo); break;
    case Costo:
        if (l.costo_bloqueado) return false;
        l.costo = qBound(-kMaximo, a_numero(v), kMaximo);
        break;
    default: return false;
    }
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
    return true;
}

Qt::ItemFlags ModeloGridTransferencia::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    using namespace columna_trans;
    if (i.column() == Existencia || i.column() == Total) return f;
    if (i.column() == Costo && i.row() < rowCount() && lineas_[size_t(i.row())].costo_bloqueado) return f;
    return f | Qt::ItemIsEditable;
}

QVariant ModeloGridTransferencia::headerData(int s, Qt::Orientation o, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return s >= 0 && s < 7 ? QString::fromUtf8(kTitulosTrans[s]) : QVariant();
    return s + 1;
}

void ModeloGridTransferencia::set_linea(int fila, const LineaTransferencia& l) {
    if (fila < 0 || fila >= rowCount()) return;
    lineas_[size_t(fila)] = l;
    emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
}

void ModeloGridTransferencia::limpiar() {
    beginResetModel();
    lineas_.assign(1, LineaTransferencia{});
    centros_.assign(1, {});
    endResetModel();
}

int ModeloGridTransferencia::agregar_fila() {
    const int n = rowCount();
    beginInsertRows({}, n, n);
    lineas_.emplace_back();
    centros_.emplace_back();
    endInsertRows();
    return n;
}

void ModeloGridTransferencia::quitar_fila(int fila) {
    if (fila < 0 || fila >= rowCount()) return;
    beginRemoveRows({}, fila, fila);
    lineas_.erase(lineas_.begin() + fila);
    centros_.erase(centros_.begin() + fila);
    endRemoveRows();
}

void ModeloGridTransferencia::quitar_renglones_vacios() {
    for (int f = rowCount() - 1; f >= 1; --f)
        if (lineas_[size_t(f)].codigo.trimmed().isEmpty()) quitar_fila(f);
}

bool ModeloGridTransferencia::validar_costo() const {
    for (const LineaTransferencia& l : lineas_)
        if (l.costo <= 0) return false;
    return true;
}

void ModeloGridTransferencia::set_centros(int fila, const QStringList& lista) {
    if (fila < 0 || fila >= rowCount()) return;
    centros_[size_t(fila)] = lista;
}

bool ModeloGridTransferencia::limitar_a_existencia(int fila) {
    if (fila < 0 || fila >= rowCount()) return false;
    LineaTransferencia& l = lineas_[size_t(fila)];
    if (l.cantidad <= l.existencia) return false;
    l.cantidad = l.existencia;
    emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
    return true;
}

}  // namespace morvel
