#include "purchases/modelo_renglones_compra.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/contabilidad.h"
#include "core/numeros.h"
#include "core/negocio/existencias.h"
#include "core/negocio/precios.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/modelos_renglones.h"
#include "inventory/movimientos_manuales.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace morvel {

std::optional<ArticuloCompra> buscar_articulo_compra(const QString& codigo, const QString& tipo_doc, const QDate& emision) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM articulos WHERE codigo = ?"), {codigo.trimmed()});
    if (rs.eof()) return std::nullopt;
    auto campo = [&rs](const char* c) { return rs.tiene_campo(QString::fromLatin1(c)) ? rs.campo(QString::fromLatin1(c)) : QVariant(); };
    ArticuloCompra a;
    a.codigo = rs.texto(QStringLiteral("codigo"));
    a.descripcion_propia = a_texto(campo("descripcion"));
    a.descripcion = leer_opcion_empresa(QStringLiteral("ucec")) ? a_texto(campo("caracteristica")) : a.descripcion_propia;
    a.tipo_iva = a_texto(campo("tipoiva")).trimmed();
    const QString tipo = tipo_doc.trimmed();
    if (!tipo.isEmpty() && permite_pago_tipo_doc(tipo) != 0 && !es_tipo_doc_fiscal(tipo)) a.tipo_iva = QStringLiteral("E");
    a.costo = !tipo.isEmpty() && usa_ultimo_costo_tipo_doc(tipo)
                  ? costo_promedio_anterior(a.codigo, emision.isValid() ? emision : hoy(), 0, 0, 0, false, 0)
                  : ultimo_precio_compra(a.codigo);
    a.precio = a_doble(campo("precio"));
    a.almacen = campo("cod_alm");
    a.unidad = campo("cod_uni");
    a.presentacion = campo("cod_pre");
    a.cuenta_compra = a_texto(campo("cc_compra")).trimmed();
    Traspaso& t = traspaso();
    if (a_entero(a.almacen) > 0)
        t.almacen_actual = a_entero(a.almacen);
    else
        a.almacen = t.almacen_actual > 0 ? QVariant(t.almacen_actual) : QVariant();
    a.ubicacion = campo("id_ubicacion");
    if (a_entero(a.ubicacion) == 0) a.ubicacion = t.almacen_actual > 0 ? buscar_ubicacion_compra() : 0;
    return a;
}

double cantidad_almacen_compra(const QString& articulo, double cantidad, const QVariant& unidad_propia, const QVariant& unidad_compra) {
    bool ok1 = false, ok2 = false;
    const int propia = unidad_propia.toString().trimmed().toInt(&ok1);
    const int compra = unidad_compra.toString().trimmed().toInt(&ok2);
    if (!ok1 || !ok2 || propia <= 0 || compra <= 0 || propia == compra) return cantidad;
    Traspaso& t = traspaso();
    t.articulo_codigo = articulo;
    t.conversion_unidad = propia;
    cargar_conversion_unidad(compra);
    return convertir_cantidad_unidad(cantidad);
}

std::vector<double> anchos_columnas_compra(bool valida, bool centros) {
    std::vector<double> a(ModeloRenglonesCompra::kColumnas, 0.0);
    const auto fijar = [&a](int columna, double ancho) { a[size_t(columna - 1)] = ancho; };
    using M = ModeloRenglonesCompra;
    fijar(M::Codigo, 11);
    fijar(M::Descripcion, 24 + (valida ? 0 : 15) + (centros ? 0 : 10));
    fijar(M::Unidad, valida ? 5 : 0);
    fijar(M::Almacen, valida ? 10 : 0);
    fijar(M::CentroCosto, centros ? 10 : 0);
    fijar(M::Cantidad, 6);
    fijar(M::Precio, 11.25);
    fijar(M::TipoIVA, 4);
    fijar(M::IVA, 4.5);
    fijar(M::SubTotal, 11.25);
    fijar(M::Total, 11.25);
    fijar(M::CantidadReal, 11.25);
    return a;
}

std::vector<double> anchos_columnas_importacion(bool valida, bool centros) {
    std::vector<double> a(ModeloRenglonesCompra::kColumnas, 0.0);
    const auto fijar = [&a](int columna, double ancho) { a[size_t(columna - 1)] = ancho; };
    using M = ModeloRenglonesCompra;
    fijar(M::Codigo, 11.5);
    fijar(M::Descripcion, 34 + (valida ? 0 : 15) + (centros ? 0 : 10));
    fijar(M::Unidad, valida ? 8 : 0);
    fijar(M::Almacen, valida ? 12 : 0);
    fijar(M::CentroCosto, centros ? 10 : 0);
    fijar(M::Cantidad, 7);
    fijar(M::Precio, 9);
    fijar(M::Total, 10);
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

int ModeloRenglonesCompra::decimales_columna(int c) {
    switch (c) {
    case CantidadReal:
        return 3;
    case IVA:
        return 2;
    case Cantidad:
    case Precio:
    case SubTotal:
    case Total:
        return std::clamp(int(empresa().empresa_decimales), 0, 10);
    default:
        return -1;
    }
}

ModeloRenglonesCompra::ModeloRenglonesCompra(QObject* parent) : QAbstractTableModel(parent) { poner_fila_vacia(); }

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
    if (role == kRolListaCelda) return lista_celda(c, i.row());
    if (role == kRolDecimalesCelda) return decimales_columna(c) >= 0 ? QVariant(decimales_columna(c)) : QVariant();
    // the IVA rate comes from the line's letter and date: its locked cells look like buttons
    if (role == Qt::BackgroundRole && c == IVA) return QGuiApplication::palette().button();
    if (role == Qt::ToolTipRole)
        return c == Codigo ? QStringLiteral("Coloque parte del nombre del producto + enter ó (F5) para agregar un nuevo producto")
                           : QStringLiteral("(F5) para agregar un nuevo producto\n(F6) para asignar maquinaria\n"
                                            "(F7) para modificar el precio de venta\n");
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const bool vacia = r.codart.isEmpty() && r.cantidad == 0 && r.precio == 0;
    if (role == Qt::DisplayRole && decimales_columna(c) >= 0) {
        // the number cells show their value the regional way (thousands dot, decimal comma);
        // the narrow IVA rate column its decimals only when it has them ("16", "12,5")
        // a blank line shows the texts a new line is prepared with
        // (an import's amounts are dollars: its price, sub total and total cells show "$" first)
        const QString moneda = importacion_ && (c == Precio || c == SubTotal || c == Total) ? QStringLiteral("$") : QString();
        if (vacia) return c == CantidadReal ? QStringLiteral("0") : moneda + QStringLiteral("0,000");
        const QVariant v = data(i, Qt::EditRole);
        if (v.isNull() || !v.isValid()) return QVariant();
        return c == IVA ? formatear_numero(v.toDouble(), QStringLiteral("##0.##"))
                        : moneda + formatear_decimales(v.toDouble(), decimales_columna(c));
    }
    switch (c) {
    case Codigo: return r.codart;
    case Descripcion: return r.desc_art;
    case Unidad: return texto_unidad(size_t(i.row()));
    case Almacen: return descripcion_almacen(r.id_cod_alm);
    case CentroCosto: return descripcion_centro(r.id_cc);
    case Cantidad: return vacia ? QVariant() : QVariant(r.cantidad);
    case Precio: return vacia ? QVariant() : QVariant(r.precio);
    case TipoIVA: return vacia ? QString() : r.tipo_iva;
    case IVA: return vacia ? QVariant() : QVariant(r.porc_iva);
    case SubTotal: return vacia ? QVariant() : QVariant(redondear(r.subtotal(), decimales_columna(SubTotal)));
    case Total: return vacia ? QVariant() : QVariant(redondear(r.total(), decimales_columna(Total)));
    case Proveedor: return r.codprov;
    case IdRenglon: return r.id_renglon;
    case IdUbicacion: return r.id_ubicacion;
    case CodUni: return r.cod_uni;
    case CodAux: return r.cod_aux;
    case CantAlm: return r.cant_alm;
    case Maquinaria: return r.maq_id;
    case CodReal: return marcas_[size_t(i.row())].codreal;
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
    // the grid's cell editor hands a number already read the regional way; a text is read so too
    const bool numero = es_tipo_numero(v) ? (n = v.toDouble(), true) : leer_numero_regional(texto, n) || (texto.isEmpty() && (n = 0, true));
    try {
    switch (i.column() + 1) {
    case Codigo: {
        // the typed code waits for Enter (entrar_articulo): leaving the cell keeps it as typed
        r.codart = texto;
        break;
    }
    case Descripcion: r.desc_art = v.toString(); break;
    case Unidad: {
        // A unit chosen by its description: what enters stock follows the article's conversion.
        const int id = texto.isEmpty() ? 0 : (es_numerico(texto) ? texto.toInt() : buscar_id_por_descripcion(texto, QStringLiteral("unidad")));
        r.cod_aux = id > 0 ? QVariant(id) : QVariant();
        marcas_[f].unidad_fija.reset();
        r.cant_alm = cantidad_almacen_compra(r.codart, r.cantidad, r.cod_uni, r.cod_aux);
        break;
    }
    case Almacen: {
        // A warehouse chosen by its name takes its first location for purchases.
        const int id = texto.isEmpty() ? 0 : (es_numerico(texto) ? texto.toInt() : buscar_id_almacen(texto));
        r.id_cod_alm = id > 0 ? QVariant(id) : QVariant();
        traspaso().almacen_actual = id;
        r.id_ubicacion = id > 0 ? QVariant(buscar_ubicacion_compra()) : QVariant();
        break;
    }
    case CentroCosto: {
        // A cost centre chosen or typed by its description.
        const int id = texto.isEmpty() ? 0 : (es_numerico(texto) ? texto.toInt() : buscar_id_centro_costo(texto));
        r.id_cc = id > 0 ? QVariant(id) : QVariant();
        break;
    }
    case Cantidad:
        if (!numero) return false;
        r.cantidad = n;
        r.cant_alm = cantidad_almacen_compra(r.codart, n, r.cod_uni, r.cod_aux);
        break;
    case Precio:
        if (!numero) return false;
        r.precio = n;
        break;
    case TipoIVA: {
        const QString l = texto.toUpper();
        if (l.size() != 1 || !lista_celda(TipoIVA).contains(l)) return false;
        r.tipo_iva = l;
        r.porc_iva = porcentaje_iva_vigente(l, fecha_.isValid() ? fecha_ : hoy());
        break;
    }
    case Total:
        // A typed total gives the price.
        if (!numero) return false;
        // A typed total gives the price (the sub total itself when the quantity is not above 0).
        r.precio = r.cantidad > 0 ? n / (1 + r.porc_iva / 100) / r.cantidad : n / (1 + r.porc_iva / 100);
        break;
    case CantidadReal:
        if (!numero) return false;
        r.cant_prod = n;
        break;
    default: return false;
    }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
    emit dataChanged(index(i.row(), 0), index(i.row(), kColumnas - 1));
    emit totales_cambiados();
    return true;
}

bool ModeloRenglonesCompra::llenar_desde_articulo(size_t f, const QString& texto) {
    RenglonCompra& r = filas_[f];
    const QString codigo =
        resolutor_ ? resolutor_(texto, r.id_renglon == 0)
                   : buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0, r.id_renglon == 0 ? 0 : 1);
    const auto a = codigo.isEmpty() ? std::nullopt : buscar_articulo_compra(codigo, tipo_, fecha_);
    if (!a) return false;
    r.codart = a->codigo;
    if (a->codigo == marcas_[f].codreal && !r.desc_art.isEmpty()) return true;
    renglon_llenado_ = true;
    r.desc_art = importacion_ ? a->descripcion_propia : a->descripcion;
    r.tipo_iva = importacion_ ? QStringLiteral("E") : a->tipo_iva;
    r.porc_iva = porcentaje_iva_vigente(r.tipo_iva, hoy());
    r.precio = importacion_ ? a->precio : a->costo;
    r.cantidad = 1;
    r.cant_alm = 1;
    r.id_cod_alm = a->almacen;
    r.id_ubicacion = a->ubicacion;
    // an article whose unit is Null or no number leaves the unit cell showing what it showed
    // (the line still carries that unit as its own and as the one bought in)
    if (es_numerico(a->unidad)) marcas_[f].unidad_fija.reset();
    else marcas_[f].unidad_fija = texto_unidad(f);
    r.cod_uni = a->unidad;
    r.cod_aux = a->unidad;
    r.cod_pre = a->presentacion;
    r.cant_pre = 0, r.mid_porc_vta = 0, r.mid_precio_vta = 0;
    r.codprov = proveedor_;
    marcas_[f].codreal = a->codigo;
    cuentas_articulo_[a->codigo] = a->cuenta_compra;
    return true;
}

bool ModeloRenglonesCompra::entrar_articulo(int fila) {
    if (fila < 0 || size_t(fila) >= filas_.size()) return false;
    const QString texto = filas_[size_t(fila)].codart.trimmed();
    if (texto.isEmpty()) return false;
    const size_t f = size_t(fila);
    RenglonCompra& r = filas_[f];
    renglon_llenado_ = false;
    try {
        if (importacion_) {
            // a text that names no article stays in the code cell as typed
            llenar_desde_articulo(f, texto);
        } else if (texto != marcas_[f].codreal || r.desc_art.isEmpty()) {
            // A code typed anew fills the line from its article; the code the row was filled from
            // keeps what the user changed while it has a description.
            if (!llenar_desde_articulo(f, texto)) {
                r.codart = marcas_[f].codreal;  // nothing found: the row stays as it was
                if (r.codart.isEmpty()) r.codart = texto;
            }
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    emit dataChanged(index(fila, 0), index(fila, kColumnas - 1));
    emit totales_cambiados();
    return true;
}

void ModeloRenglonesCompra::poner_fila_vacia() {
    const int n = int(filas_.size());
    beginInsertRows({}, n, n);
    filas_.emplace_back();
    filas_.back().codprov = proveedor_;
    marcas_.emplace_back();
    endInsertRows();
}

void ModeloRenglonesCompra::fijar_renglones(const std::vector<RenglonCompra>& renglones, bool sin_unidad) {
    beginResetModel();
    filas_ = renglones;
    marcas_.clear();
    for (const RenglonCompra& r : filas_)
        marcas_.push_back({r.codart, sin_unidad ? std::optional<QString>(QString()) : std::nullopt});
    endResetModel();
    // no line: the grid keeps its one row for typing
    if (filas_.empty()) poner_fila_vacia();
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
    marcas_.erase(marcas_.begin() + fila);
    endRemoveRows();
    if (filas_.empty()) poner_fila_vacia();
    emit totales_cambiados();
    return id;
}

std::vector<int> ModeloRenglonesCompra::quitar_renglones_vacios(bool siempre_totales) {
    std::vector<int> quitados;
    bool con_monto = false;
    for (int fila = int(filas_.size()) - 1; fila >= 1; --fila) {
        if (!filas_[size_t(fila)].codart.trimmed().isEmpty()) continue;
        const int id = filas_[size_t(fila)].id_renglon;
        if (filas_[size_t(fila)].subtotal() != 0) con_monto = true;
        beginRemoveRows({}, fila, fila);
        filas_.erase(filas_.begin() + fila);
        marcas_.erase(marcas_.begin() + fila);
        endRemoveRows();
        if (id > 0) quitados.push_back(id);
    }
    if (siempre_totales || con_monto) emit totales_cambiados();
    return quitados;
}

bool ModeloRenglonesCompra::quitar_ultima_vacia() {
    if (filas_.size() < 2 || !filas_.back().codart.trimmed().isEmpty()) return false;
    const int fila = int(filas_.size()) - 1;
    beginRemoveRows({}, fila, fila);
    filas_.pop_back();
    marcas_.pop_back();
    endRemoveRows();
    emit totales_cambiados();
    return true;
}

void ModeloRenglonesCompra::agregar_fila_vacia() {
    if (filas_.empty() || !filas_.back().codart.isEmpty()) poner_fila_vacia();
}

QStringList ModeloRenglonesCompra::lista_celda(int columna, int fila) const {
    if (columna == TipoIVA)
        return importacion_ ? QStringList{QStringLiteral("E")}
                            : QStringList{QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    if (columna != Unidad && columna != Almacen && columna != CentroCosto) return {};
    if (columna == CentroCosto && centros_por_cuenta_) {
        // the cost centres linked to the purchase account of the row's article (an empty choice
        // first; a row without an article, or an article without an account, has no other)
        const QString codigo = fila >= 0 && size_t(fila) < filas_.size() ? filas_[size_t(fila)].codart.trimmed() : QString();
        QString cuenta;
        try {
            if (!codigo.isEmpty()) {
                auto a = cuentas_articulo_.find(codigo);
                if (a == cuentas_articulo_.end()) {
                    Recordset rs;
                    rs.abrir(QStringLiteral("SELECT cc_compra FROM articulos WHERE codigo = ?"), {codigo});
                    a = cuentas_articulo_.emplace(codigo, rs.eof() ? QString() : a_texto(rs.campo(0)).trimmed()).first;
                }
                cuenta = a->second;
            }
            auto c = centros_cuenta_.find(cuenta);
            if (c == centros_cuenta_.end()) {
                QStringList l = cuenta.isEmpty() ? QStringList() : centros_costo_de_cuenta(cuenta);
                if (l.isEmpty() || !l.first().isEmpty()) l.prepend(QString());
                c = centros_cuenta_.emplace(cuenta, l).first;
            }
            return c->second;
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return {QString()};
        }
    }
    auto it = listas_.find(columna);
    if (it != listas_.end()) return it->second;
    // The list fillers of the sheet cells give the choices, an empty one first.
    Hoja h;
    h.set_columnas(1);
    h.set_filas(1);
    if (columna == Unidad)
        cargar_lista_unidades_celda(1, 1, h);
    else if (columna == Almacen)
        llenar_celda_almacenes_por_uso(1, 1, h, 2);
    else {
        try {
            cargar_lista_centros_costo_celda(QString(), 1, 1, h, true);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    QStringList lista = h.lista(1, 1).split(QLatin1Char('\t'));
    while (lista.size() > 1 && lista.last().isEmpty()) lista.removeLast();
    if (lista.isEmpty() || !lista.first().isEmpty()) lista.prepend(QString());
    return listas_.emplace(columna, lista).first->second;
}

QString ModeloRenglonesCompra::descripcion_centro(const QVariant& id) const {
    const int n = a_entero(id);
    if (n <= 0) return QString();
    auto it = centros_.find(n);
    if (it == centros_.end()) it = centros_.emplace(n, buscar_descripcion_centro_costo(n)).first;
    return it->second;
}

void ModeloRenglonesCompra::renglon_cambiado(int fila) {
    if (fila < 0 || size_t(fila) >= filas_.size()) return;
    emit dataChanged(index(fila, 0), index(fila, kColumnas - 1));
    emit totales_cambiados();
}

QString ModeloRenglonesCompra::descripcion_unidad(const QVariant& id) const {
    const int n = a_entero(id);
    if (n <= 0) return QString();
    auto it = unidades_.find(n);
    if (it == unidades_.end()) it = unidades_.emplace(n, buscar_descripcion_por_id(n, QStringLiteral("unidad"))).first;
    return it->second;
}

QString ModeloRenglonesCompra::texto_unidad(size_t fila) const {
    const Marca& m = marcas_[fila];
    return m.unidad_fija ? *m.unidad_fija : descripcion_unidad(filas_[fila].cod_aux);
}

QString ModeloRenglonesCompra::descripcion_almacen(const QVariant& id) const {
    const int n = a_entero(id);
    if (n <= 0) return QString();
    auto it = almacenes_.find(n);
    if (it == almacenes_.end()) {
        QString d;
        try {
            d = buscar_descripcion_almacen(n);
        } catch (const ErrorBD&) {
            d = QString::number(n);
        }
        it = almacenes_.emplace(n, d).first;
    }
    return it->second;
}

void ModeloRenglonesCompra::fijar_proveedor(const QString& codprov) {
    proveedor_ = codprov;
    for (RenglonCompra& r : filas_) r.codprov = codprov;
}

}  // namespace morvel
