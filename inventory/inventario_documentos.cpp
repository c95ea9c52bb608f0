#include "inventory/inventario_documentos.h"
#include "inventory/inventario_documentos_internos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/existencias.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/consultas_costo.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace morvel {

using namespace inventario_documentos_internos;

namespace {

const QString kInventario = QStringLiteral("Inventario");
const QString kSinAlmacen = QStringLiteral("Existen artículos sin almacén no se pueden inventariar");

// A movement line waiting to be written.
struct RenglonPendiente {
    QString codigo;
    QString descripcion;
    QVariant centro_costo;
    double cantidad = 0;
    double costo = 0;
    QString ubicacion;
    int id_ubicacion = 0;
    QString tipo_articulo;
    int almacen = 0;
    QString nro_lote;
    QVariant fecha_vcto;
    int alerta = 0;
    QVariant cod_pre;
    double cant_pre = 0;
    int id_movimiento = 0;
    double cantidad_documento = 0;
    // The cost is the article's average before the date, with this price when nothing gives one,
    // taken when the lines are written (the pending lines' articles read together first).
    std::optional<double> costo_con_respaldo;
};

struct Componente {
    QString codigo;
    QString descripcion;
    QString tipoart;
    double cantidad = 0;
    double precio = 0;
    int cod_uni = 0;         // unit in which the kit row gives the quantity
    int unidad_propia = 0;   // the component's own unit
};

QString texto_cc(const QVariant& id) {
    if (id.isNull() || a_entero(id) == 0) return QString();
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descripcion FROM centro_costo WHERE cc_id = ?"), {a_entero(id)});
    return rs.eof() ? QString() : rs.texto(QStringLiteral("descripcion"));
}

}  // namespace

QString sin_devolucion_cliente(const QString& alias) {
    const QString c = (alias.isEmpty() ? QString() : alias + QLatin1Char('.')) + QStringLiteral("mi_comentario");
    return QStringLiteral("(%1 IS NULL OR %1 NOT LIKE '%2%')").arg(c, QString::fromLatin1(kComentarioDevolucionCliente).trimmed());
}

namespace {

bool existe_movimiento_documento(const QString& tipo_doc, const QString& numero, const QString& tercero, bool es_venta,
                                 bool sin_devoluciones = false) {
    // (a batch's headers waiting are looked up too)
    LoteMovimientos::escribir_encabezados();
    Recordset rs;
    if (es_venta)
        rs.abrir(sesion().primera_fila(QStringLiteral("mi_id FROM enc_mov_inv WHERE mi_id_tipo = ? AND mi_cod_cliente = ? AND "
                                                      "mi_tipo_doc = ? AND mi_nro_fv = ? AND mi_status <> 'ANULADO'") +
                                       (sin_devoluciones ? QStringLiteral(" AND ") + sin_devolucion_cliente() : QString())),
                 {tercero.left(1), tercero.mid(2), tipo_doc, a_entero_largo(numero.trimmed())});
    else
        rs.abrir(sesion().primera_fila(QStringLiteral("mi_id FROM enc_mov_inv WHERE mi_cod_prov = ? AND mi_tipo_doc = ? AND "
                                                      "mi_nro_fc = ? AND mi_status <> 'ANULADO'")),
                 {tercero, tipo_doc, numero});
    return !rs.eof();
}

}  // namespace

namespace inventario_documentos_internos {

QString clave_compra(const QString& tipo_doc, const QString& numero, const QString& proveedor) {
    return tipo_doc + QChar(0x1f) + numero + QChar(0x1f) + proveedor;
}

ConsultasPosteo& consultas_lote() {
    thread_local ConsultasPosteo c;
    const quint64 lote = LoteMovimientos::en_curso();
    if (c.lote != lote) {
        c = ConsultasPosteo{};
        c.lote = lote;
    }
    return c;
}

// The batch's reads when they belong to this connection's open transaction (what was read
// beforehand holds only there); nullptr outside a batch or in another transaction.
ConsultasPosteo* lote_de_esta_transaccion() {
    if (LoteMovimientos::en_curso() == 0) return nullptr;
    ConsultasPosteo& lote = consultas_lote();
    const Conexion& c = conexion();
    return lote.conexion == &c && c.en_transaccion() && lote.transaccion == c.numero_transaccion() ? &lote : nullptr;
}

}  // namespace inventario_documentos_internos

namespace {

// Whether the type is a credit note in the company logged into, also while the connection works
// inside another company of the group.
bool nota_credito_propia(const QString& tipo) {
    Conexion& c = conexion();
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT td_tipo FROM %1 WHERE td_tipo = ? AND td_nc = ?")
                 .arg(c.es_mysql() ? tabla_base(c.base_datos(), QStringLiteral("tipo_doc")) : QStringLiteral("tipo_doc")),
             {tipo, sesion().dialecto_verdadero});
    return !rs.eof();
}

// One posting: the document, its direction and what it has written so far.
class Posteo {
public:
    Posteo(const QString& tipo_doc, const QString& numero, const QString& tercero, bool es_venta, const QDate& fecha,
           bool revertir, const QVariant& forzado)
        : tipo_doc_(tipo_doc), numero_(numero), tercero_(tercero), es_venta_(es_venta), fecha_(fecha), forzado_(forzado) {
        consultas_ = LoteMovimientos::en_curso() != 0 ? &consultas_lote() : &propias_;
        const auto nc = consultas_->notas_credito.constFind(tipo_doc);
        nota_credito_ = nc != consultas_->notas_credito.cend() ? *nc : es_tipo_doc_nota_credito(tipo_doc);
        consultas_->notas_credito.insert(tipo_doc, nota_credito_);
        // A sale written into another company of the group moves in the direction of that company's
        // type, while its lines take the previous cost as a credit note of the company logged into.
        nota_credito_lineas_ = es_venta && conexion().en_otra_base() ? nota_credito_propia(tipo_doc) : nota_credito_;
        signo_ = es_venta ? -1 : 1;
        if (nota_credito_) signo_ = -signo_;
        if (revertir) signo_ = -signo_;
        traspaso().movimiento_signo = signo_;
    }
    Posteo(const Posteo&) = delete;
    Posteo& operator=(const Posteo&) = delete;

    // The supplier's address and phones, read with the purchase: the headers do not read them again.
    void fijar_direccion(const std::pair<QString, QString>& d) { direccion_ = d; }
    // The purchase's headers may wait with the batch's lines (EncabezadoMovimiento::esperar).
    void esperar_encabezados() { esperar_ = true; }
    // The purchases browser's batch: its headers are confirmed, and a warehouse only lines of
    // articles that are not stock articles use gets one too.
    void fijar_registro_en_lote(bool si) { registro_en_lote_ = si; }
    bool registro_en_lote() const { return registro_en_lote_; }
    // A purchase's lines entered as they are stored, each at its price, with the series'
    // credit-note flag handed to the line writer: entries whatever the series, or in the
    // direction the series gives (a credit note's lines leave the stock).
    void fijar_lineas_como_guardadas(bool segun_serie) {
        como_guardadas_ = true;
        if (segun_serie) return;
        signo_ = 1;
        traspaso().movimiento_signo = signo_;
    }
    bool lineas_como_guardadas() const { return como_guardadas_; }
    // The day at which a line's article stock and previous average are taken: the movement's
    // day; for lines entered as stored, today.
    QDate fecha_costo() const { return como_guardadas_ ? hoy() : fecha_; }
    // A warehouse of the document's lines, read with them: whether it exists and its first
    // location for the document's direction (its name, and the first location of that name).
    void conocer_almacen(int alm, bool existe, const QString& por_defecto, int id_por_defecto) {
        consultas_->almacenes.insert(alm, existe);
        consultas_->por_defecto.insert(QString::number(alm) + (es_venta_ ? QLatin1Char('V') : QLatin1Char('C')), por_defecto);
        if (!por_defecto.isEmpty()) consultas_->ids.insert(QString::number(alm) + QLatin1Char('\n') + por_defecto, id_por_defecto);
    }

    int signo() const { return signo_; }
    const QDate& fecha() const { return fecha_; }
    bool nota_credito() const { return nota_credito_; }

    // A new movement header for the group's warehouse (a sale's forced warehouse when given).
    int abrir_movimiento(const QVariant& almacen_grupo, const QString& comentario = {}, bool cirugia = false) {
        int alm = a_entero(almacen_grupo);
        if (es_venta_ && !forzado_.isNull() && forzado_.isValid()) alm = a_entero(forzado_);
        if (alm <= 0) throw RechazoInventario(kSinAlmacen);
        if (!almacen_existe(alm))
            throw RechazoInventario(QStringLiteral("El almacén %1 no existe; el documento no se puede inventariar").arg(alm));
        Traspaso& t = traspaso();
        t.almacen_actual = alm;
        t.movimiento_inventario_id = 0;
        t.movimiento_signo = signo_;
        EncabezadoMovimiento e;
        e.mi_fecha = fecha_;
        e.mi_tipo_doc = tipo_doc_;
        e.mi_mov = 1;
        e.de_otra_empresa = conexion().en_otra_base();
        if (es_venta_) {
            e.mi_id_tipo = tercero_.left(1);
            e.mi_cod_cliente = tercero_.mid(2);
            e.mi_nro_fv = numero_;
            e.mi_comentario = cirugia ? comentario : QStringLiteral("Proceso Registrado desde ventas");
            // (written into another company of the group, the comment ends with a blank)
            if (!cirugia && conexion().en_otra_base()) e.mi_comentario += QLatin1Char(' ');
            e.mi_confirmado = sesion().dialecto_verdadero;
            e.mi_clas = 1;
        } else {
            e.mi_cod_prov = tercero_;
            e.mi_nro_fc = numero_;
            e.mi_comentario = QStringLiteral("Proceso Registrado desde compras");
            e.mi_confirmado = registro_en_lote_ || confirmacion_compras() ? sesion().dialecto_verdadero : 0;
            e.mi_clas = 2;
            e.direccion = direccion_;
            e.esperar = esperar_;
        }
        guardar_encabezado_movimiento(e);
        return t.movimiento_inventario_id;
    }

    // The location (by name) a line takes: the name of its own location when it names one, else
    // the warehouse's first location for sale (purchase: for purchase or production); a line
    // entered as stored takes its own location only (none when it names none). The line is
    // written in the location of that name of the movement's warehouse; a stock line for which
    // the warehouse has none is refused (here, or by the line writer when its own location's name
    // is none or no location of the warehouse, naming article and warehouse).
    QString ubicacion_linea(const QVariant& id_ubicacion, int almacen, const QString& articulo, bool inventario) {
        return ubicacion_linea(id_ubicacion, almacen, articulo, inventario, nullptr);
    }
    QString ubicacion_linea(const QVariant& id_ubicacion, int almacen, const QString& articulo, bool inventario, int* id) {
        const int propia = a_entero(id_ubicacion);
        if (propia != 0) {
            QHash<int, QString>& nombres = consultas_->nombres_ubicacion;
            auto i = nombres.constFind(propia);
            if (i == nombres.cend()) i = nombres.insert(propia, descripcion_de_ubicacion(propia));
            const QString nombre = *i;
            if (id) *id = nombre.isEmpty() ? 0 : id_por_nombre(nombre, almacen);
            return nombre;
        }
        if (como_guardadas_) {
            if (id) *id = 0;
            return QString();
        }
        const UsoUbicacion uso = es_venta_ ? UsoUbicacion::Venta : UsoUbicacion::CompraOProduccion;
        const QString clave = QString::number(almacen) + (es_venta_ ? QLatin1Char('V') : QLatin1Char('C'));
        QHash<QString, QString>& por_defecto = consultas_->por_defecto;
        if (!por_defecto.contains(clave)) por_defecto.insert(clave, descripcion_de_ubicacion(ubicacion_de_uso(almacen, uso)));
        const QString nombre = por_defecto.value(clave);
        if (id && !nombre.isEmpty()) *id = id_por_nombre(nombre, almacen);
        if (nombre.isEmpty() && inventario)
            throw RechazoInventario(QStringLiteral("El almacén %1 no tiene una ubicación para %2; el artículo %3 no se puede inventariar")
                                        .arg(buscar_descripcion_almacen(almacen),
                                             es_venta_ ? QStringLiteral("venta") : QStringLiteral("compra"), articulo));
        return nombre;
    }

    // Writes one line of the current movement (set by the caller).
    void escribir(const QString& codigo, const QString& descripcion, const QVariant& centro_costo, double cantidad, double precio,
                  const QString& ubicacion, int id_ubicacion, const QString& lote, const QVariant& vcto, int alerta,
                  const QVariant& cod_pre, double cant_pre, double producido = 0, double porc_vta = 0, double precio_vta = 0) {
        RenglonMovimiento r;
        r.mid_cod_art = codigo;
        r.mid_desc_art = descripcion;
        r.descripcion_centro_costo = centro_costo_linea(centro_costo);
        r.cantidad = cantidad;
        r.precio = precio;
        r.descripcion_ubicacion = ubicacion;
        r.mid_nro_lote = lote;
        r.mid_fecha_vcto = vcto;
        r.mid_alerta = alerta;
        r.fecha = fecha_costo();
        r.mid_cod_pre = cod_pre;
        r.mid_cant_pre = cant_pre;
        r.usar_costo_anterior = nota_credito_lineas_;
        r.mid_producido = producido;
        r.mid_porc_vta = porc_vta;
        r.mid_precio_vta = precio_vta;
        r.tipo_doc = tipo_doc_;
        r.mid_tipo_mov = signo_;
        r.exigir_ubicacion = true;
        r.id_ubicacion = id_ubicacion;
        guardar_renglon_movimiento(r);
        escritos_ = true;
    }

    // Procedure W: the pending lines of stock articles, in order.
    void escribir_pendientes(std::vector<RenglonPendiente>& pendientes) {
        Traspaso& t = traspaso();
        RenglonesJuntos juntos;
        {
            // what the lines read of their articles (movements and stored average), read for all
            // of them at once (of the stock, when every line moves a whole quantity, only its
            // figures at the two dates asked)
            std::vector<std::pair<QString, double>> lineas;
            QStringList codigos;
            for (const RenglonPendiente& p : pendientes)
                if (p.tipo_articulo.compare(kInventario, Qt::CaseInsensitive) == 0) {
                    lineas.emplace_back(p.codigo, p.cantidad);
                    codigos << p.codigo;
                }
            LoteMovimientos::leer_para_lineas(lineas, fecha_);
            LoteMovimientos::leer_costos(codigos);
        }
        // every cost before any line is written, as each line's cost is that before the document
        for (RenglonPendiente& p : pendientes)
            if (p.costo_con_respaldo) p.costo = LoteMovimientos::costo_anterior(p.codigo, fecha_, *p.costo_con_respaldo);
        for (const RenglonPendiente& p : pendientes) {
            if (p.tipo_articulo.compare(kInventario, Qt::CaseInsensitive) != 0) continue;
            t.almacen_actual = p.almacen;
            t.movimiento_inventario_id = p.id_movimiento;
            escribir(p.codigo, p.descripcion, p.centro_costo, p.cantidad, p.costo, p.ubicacion, p.id_ubicacion, p.nro_lote, p.fecha_vcto,
                     p.alerta, p.cod_pre, p.cant_pre);
        }
        juntos.escribir();
    }

    // Procedure Z: the zero lines of the movement of the last line written.
    void quitar_lineas_cero() {
        if (!escritos_) return;
        const Traspaso& t = traspaso();
        conexion().ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_tipo_mov = ? AND mid_id_mov = ? AND mid_cod_alm = ? "
                                           "AND mid_cantidad = 0"),
                            {signo_, t.movimiento_inventario_id, t.almacen_actual});
    }

    // Procedure G: a pending line from a document or surgery line of the current movement.
    RenglonPendiente pendiente_de(const Recordset& rs, double precio_respaldo, bool con_presentacion) {
        const Traspaso& t = traspaso();
        RenglonPendiente p;
        p.codigo = rs.texto(QStringLiteral("codart"));
        p.descripcion = rs.texto(QStringLiteral("desc_art"));
        p.centro_costo = rs.campo(QStringLiteral("id_cc"));
        const double cant_alm = rs.doble(QStringLiteral("cant_alm"));
        p.cantidad_documento = cant_alm != 0 ? cant_alm : rs.doble(QStringLiteral("cantidad"));
        p.cantidad = p.cantidad_documento;
        p.tipo_articulo = rs.texto(QStringLiteral("tipoart"));
        const bool inventario = p.tipo_articulo.compare(kInventario, Qt::CaseInsensitive) == 0;
        // Only stock lines are written; the others are kept for their kit components.
        if (inventario) p.costo_con_respaldo = precio_respaldo;
        p.ubicacion = ubicacion_linea(rs.campo(QStringLiteral("id_ubicacion")), t.almacen_actual, p.codigo, inventario, &p.id_ubicacion);
        p.almacen = t.almacen_actual;
        p.id_movimiento = t.movimiento_inventario_id;
        p.nro_lote = rs.texto(QStringLiteral("nro_lote"));
        p.fecha_vcto = rs.campo(QStringLiteral("fecha_vcto"));
        p.alerta = rs.entero(QStringLiteral("alerta"));
        p.cod_pre = rs.campo(QStringLiteral("cod_pre"));
        p.cant_pre = con_presentacion ? rs.doble(QStringLiteral("cant_pre")) : rs.doble(QStringLiteral("cantidad"));
        return p;
    }

    const std::vector<Componente>& componentes(const QString& articulo) {
        auto it = componentes_.find(articulo);
        if (it != componentes_.end()) return it->second;
        std::vector<Componente> lista;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT s.cod_det, s.cantidad, s.precio, s.cod_uni, a.tipoart, a.cod_uni AS unidad_propia, "
                                "a.descripcion FROM sub_articulos s INNER JOIN articulos a ON a.codigo = s.cod_det "
                                "WHERE s.cod_art = ? ORDER BY s.sa_id"),
                 {articulo});
        for (; !rs.eof(); rs.siguiente()) {
            Componente c;
            c.codigo = rs.texto(QStringLiteral("cod_det"));
            c.descripcion = rs.texto(QStringLiteral("descripcion"));
            c.tipoart = rs.texto(QStringLiteral("tipoart"));
            c.cantidad = rs.doble(QStringLiteral("cantidad"));
            c.precio = rs.doble(QStringLiteral("precio"));
            c.cod_uni = rs.entero(QStringLiteral("cod_uni"));
            c.unidad_propia = rs.entero(QStringLiteral("unidad_propia"));
            lista.push_back(c);
        }
        return componentes_.emplace(articulo, std::move(lista)).first->second;
    }

    // S4: the components (two levels) of the lines gathered so far, appended after them.
    void expandir_componentes(std::vector<RenglonPendiente>& pendientes, const std::vector<bool>& con_componentes) {
        const size_t n = pendientes.size();
        for (size_t i = 0; i < n; ++i) {
            if (!con_componentes[i]) continue;
            const RenglonPendiente padre = pendientes[i];
            const std::vector<Componente> primeros = componentes(padre.codigo);
            for (const Componente& c1 : primeros) {
                RenglonPendiente p1 = componente_de(padre, c1, convertir(c1) * padre.cantidad_documento);
                pendientes.push_back(p1);
                const std::vector<Componente> segundos = componentes(c1.codigo);
                for (const Componente& c2 : segundos) pendientes.push_back(componente_de(padre, c2, convertir(c2) * p1.cantidad));
            }
        }
    }

private:
    double convertir(const Componente& c) {
        Traspaso& t = traspaso();
        t.articulo_codigo = c.codigo;
        t.conversion_unidad = c.unidad_propia;
        cargar_conversion_unidad(c.cod_uni);
        return convertir_cantidad_unidad(c.cantidad);
    }

    RenglonPendiente componente_de(const RenglonPendiente& cabeza, const Componente& c, double cantidad) {
        RenglonPendiente p;
        p.codigo = c.codigo;
        p.descripcion = c.descripcion;
        p.cantidad = cantidad;
        p.cantidad_documento = cantidad;
        p.tipo_articulo = c.tipoart;
        if (p.tipo_articulo.compare(kInventario, Qt::CaseInsensitive) == 0) {
            p.costo = costo_promedio_entradas_a_fecha(c.codigo, hoy());
            if (p.costo == 0) p.costo = calcular_costo_promedio_anterior(c.codigo, fecha_, 0, c.precio, 0, false, 0);
        }
        p.centro_costo = cabeza.centro_costo;
        p.ubicacion = cabeza.ubicacion;
        p.id_ubicacion = cabeza.id_ubicacion;
        p.almacen = cabeza.almacen;
        p.id_movimiento = cabeza.id_movimiento;
        return p;
    }

    // What the document's lines name as cost centre, read once per id.
    QString centro_costo_linea(const QVariant& id) {
        if (id.isNull() || a_entero(id) == 0) return QString();
        QHash<int, QString>& centros = consultas_->centros_costo;
        auto i = centros.constFind(a_entero(id));
        if (i == centros.cend()) i = centros.insert(a_entero(id), texto_cc(id));
        return *i;
    }

    bool almacen_existe(int alm) {
        QHash<int, bool>& almacenes = consultas_->almacenes;
        if (almacenes.contains(alm)) return almacenes.value(alm);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_alm FROM alm_art WHERE id_alm = ?"), {alm});
        almacenes.insert(alm, !rs.eof());
        return !rs.eof();
    }

    int id_por_nombre(const QString& nombre, int almacen) {
        const QString clave = QString::number(almacen) + QLatin1Char('\n') + nombre;
        QHash<QString, int>& ids = consultas_->ids;
        if (!ids.contains(clave)) ids.insert(clave, ubicacion_por_descripcion(nombre, almacen));
        return ids.value(clave);
    }

    bool confirmacion_compras() {
        if (!consultas_->confirmar) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT confirmar FROM empresa"));
            consultas_->confirmar = !rs.eof() && a_entero(rs.campo(0)) != 0;
        }
        return *consultas_->confirmar;
    }

    QString tipo_doc_, numero_, tercero_;
    bool es_venta_;
    QDate fecha_;
    QVariant forzado_;
    bool nota_credito_ = false;
    bool nota_credito_lineas_ = false;
    int signo_ = 1;
    bool escritos_ = false;
    bool esperar_ = false;
    bool registro_en_lote_ = false;
    bool como_guardadas_ = false;
    std::optional<std::pair<QString, QString>> direccion_;
    ConsultasPosteo propias_;
    ConsultasPosteo* consultas_ = &propias_;
    std::map<QString, std::vector<Componente>> componentes_;
};

// The setting of the company logged into, also while the connection works inside another
// company of the group.
bool kits_en_cero() {
    Conexion& c = conexion();
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT combos FROM ") +
             (c.es_mysql() ? tabla_base(c.base_datos(), QStringLiteral("empresa")) : QStringLiteral("empresa")));
    if (rs.eof()) return false;
    const int v = a_entero(rs.campo(0));
    return v == 1 || v == -1;
}

// The warehouses (distinct id_cod_alm) of the stock lines of a document table; a line without one
// is refused.
std::vector<QVariant> almacenes_documento(const QString& sql, const QVariantList& valores) {
    std::vector<QVariant> lista;
    Recordset rs;
    rs.abrir(sql, valores);
    for (; !rs.eof(); rs.siguiente()) {
        if (a_entero(rs.campo(0)) <= 0) throw RechazoInventario(kSinAlmacen);
        lista.push_back(rs.campo(0));
    }
    return lista;
}

// The warehouses of a document's stock lines in table `tabla` (alias r; bound: type and number),
// each once with the id of its first line (`primera`), in the order of those first lines: the
// order the document's movements are opened in, whatever plan the database takes for the join
// (SQLite's reads the lines in id order and gives each warehouse at its first line; MariaDB may
// read the articles first).
QString almacenes_de_lineas(const QString& tabla) {
    return QStringLiteral("SELECT r.id_cod_alm, MIN(r.id_renglon) AS primera FROM %1 r INNER JOIN articulos a ON a.codigo = r.codart "
                          "WHERE r.tipo_doc = ? AND r.numero = ? AND a.tipoart = 'Inventario' GROUP BY r.id_cod_alm ORDER BY primera")
        .arg(tabla);
}

void registrar_venta(Posteo& p, const QString& tipo_doc, const QString& numero) {
    const qlonglong nro = a_entero_largo(numero.trimmed());
    std::vector<RenglonPendiente> pendientes;
    // A sale written into another company of the group moves its own stock lines only (no kit
    // components there), at their prices as written there.
    const bool propia = !conexion().en_otra_base();

    // S1. Kits sold as a service: their stock components, one movement per kit line and
    // component warehouse, in the order the lines were entered and, for a line, of the first
    // component entered in each warehouse; each movement's components in the order they were
    // entered in the kit (SQLite's plan reads them so; MariaDB may read the articles first).
    if (propia) {
        Recordset kits;
        kits.abrir(QStringLiteral("SELECT c.cod_alm, r.codart, r.cantidad, r.id_renglon FROM renventa r "
                                  "INNER JOIN articulos k ON k.codigo = r.codart INNER JOIN sub_articulos s ON s.cod_art = r.codart "
                                  "INNER JOIN articulos c ON c.codigo = s.cod_det WHERE r.tipo_doc = ? AND r.numero = ? "
                                  "AND k.tipoart = 'Servicio' AND c.tipoart = 'Inventario' "
                                  "GROUP BY r.id_renglon, c.cod_alm, r.codart, r.cantidad ORDER BY r.id_renglon, MIN(s.sa_id)"),
                   {tipo_doc, nro}, true);
        for (; !kits.eof(); kits.siguiente()) {
            const QVariant alm_componente = kits.campo(QStringLiteral("cod_alm"));
            if (a_entero(alm_componente) <= 0) throw RechazoInventario(kSinAlmacen);
            const int mov = p.abrir_movimiento(alm_componente);
            const int alm = traspaso().almacen_actual;
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT s.cod_det, s.cantidad * ? AS cantidad, a.descripcion, a.tipoart, a.precio, a.cod_pre "
                                    "FROM sub_articulos s INNER JOIN articulos a ON a.codigo = s.cod_det "
                                    "WHERE s.cod_art = ? AND a.tipoart = 'Inventario' AND a.cod_alm = ? ORDER BY s.sa_id"),
                     {kits.doble(QStringLiteral("cantidad")), kits.texto(QStringLiteral("codart")), alm_componente}, true);
            for (; !rs.eof(); rs.siguiente()) {
                RenglonPendiente r;
                r.codigo = rs.texto(QStringLiteral("cod_det"));
                r.descripcion = rs.texto(QStringLiteral("descripcion"));
                r.centro_costo = 0;
                r.cantidad = r.cantidad_documento = rs.doble(QStringLiteral("cantidad"));
                r.tipo_articulo = rs.texto(QStringLiteral("tipoart"));
                r.almacen = alm;
                r.id_movimiento = mov;
                r.cod_pre = rs.campo(QStringLiteral("cod_pre"));
                r.costo = calcular_costo_promedio_anterior(r.codigo, p.fecha(), 0, rs.doble(QStringLiteral("precio")), 0, false, 0);
                r.ubicacion = p.ubicacion_linea(QVariant(), alm, r.codigo, true, &r.id_ubicacion);
                pendientes.push_back(r);
            }
        }
    }
    p.escribir_pendientes(pendientes);
    p.quitar_lineas_cero();
    pendientes.clear();
    std::vector<bool> con_componentes;

    // S2. Surgery lines of the document, in the order they were entered (as S3).
    const QString kComponentes = QStringLiteral(
        "(SELECT COUNT(*) FROM sub_articulos s INNER JOIN articulos x ON x.codigo = s.cod_det WHERE s.cod_art = r.codart) "
        "AS componentes");
    for (const QVariant& alm : almacenes_documento(almacenes_de_lineas(QStringLiteral("ren_cir")), {tipo_doc, nro})) {
        p.abrir_movimiento(alm);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.*, a.tipoart, a.cod_pre, ") + kComponentes +
                     QStringLiteral(" FROM ren_cir r INNER JOIN articulos a ON a.codigo = r.codart "
                                    "WHERE r.tipo_doc = ? AND r.numero = ? AND r.id_cod_alm = ? ORDER BY r.id_renglon"),
                 {tipo_doc, nro, alm}, true);
        for (; !rs.eof(); rs.siguiente()) {
            pendientes.push_back(p.pendiente_de(rs, rs.doble(QStringLiteral("precio")), false));
            con_componentes.push_back(rs.entero(QStringLiteral("componentes")) > 0);
        }
    }

    // S3. The document's own lines of stock articles, in the order they were entered (their ids),
    // whatever plan the database takes for the join (MariaDB may read the articles first and give
    // them by code): the movement lines and their ids follow it.
    const bool kit_cero = kits_en_cero();
    for (const QVariant& alm : almacenes_documento(almacenes_de_lineas(QStringLiteral("renventa")), {tipo_doc, nro})) {
        p.abrir_movimiento(alm);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.*, a.tipoart, e.factor AS factor_documento, ") + kComponentes +
                     QStringLiteral(" FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart "
                                    "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                    "WHERE r.tipo_doc = ? AND r.numero = ? AND r.id_cod_alm = ? AND a.tipoart = 'Inventario' "
                                    "ORDER BY r.id_renglon"),
                 {tipo_doc, nro, alm}, true);
        for (; !rs.eof(); rs.siguiente()) {
            // (written into another company of the group, a line's price there is that company's own)
            const double factor = propia ? rs.doble(QStringLiteral("factor_documento")) : 0;
            RenglonPendiente r = p.pendiente_de(rs, rs.doble(QStringLiteral("precio")) * (factor > 0 ? factor : 1), true);
            const bool con = rs.entero(QStringLiteral("componentes")) > 0;
            if (kit_cero && con) r.cantidad = 0;
            pendientes.push_back(r);
            con_componentes.push_back(con);
        }
    }

    // S4 to S6.
    if (propia) p.expandir_componentes(pendientes, con_componentes);
    p.escribir_pendientes(pendientes);
    p.quitar_lineas_cero();
}

}  // namespace

namespace inventario_documentos_internos {

// The purchase's figures its posting reads of its header `e` (cabecera_de_fila's columns).
const QString kColumnasCabeceraCompra = QStringLiteral(
    "e.tipo_doc AS documento, e.factor, e.fletes, "
    "(SELECT SUM(CASE WHEN f.fl_ajuste > 0 THEN f.fl_ajuste ELSE f.fl_monto * f.fl_porc END) FROM fletes f "
    "WHERE f.fl_td2 = e.tipo_doc AND f.fl_numero2 = e.numero AND f.fl_codprov2 = e.codprov) AS vfletes, "
    "(SELECT SUM(r.precio * r.cantidad) FROM rencompra r WHERE r.tipo_doc = e.tipo_doc "
    "AND r.numero = e.numero AND r.codprov = e.codprov AND r.id_cod_alm > 0) AS subtotal2");

// What leer_cabecera_compra reads, after its SELECT, with its values appended to `v` (without
// `todo`, the same text for every purchase).
QString consulta_cabecera_compra(const QString& tipo_doc, const QString& numero, const QString& proveedor, bool todo, bool registrado,
                                 QVariantList& v) {
    const Dialecto& d = sesion();
    QString sql = kColumnasCabeceraCompra;
    const bool con_proveedor = todo && !proveedor.trimmed().isEmpty();
    if (todo) {
        if (registrado) {
            sql += QStringLiteral(", (%1) AS registrado")
                       .arg(d.primera_fila(QStringLiteral("mi_id FROM enc_mov_inv WHERE mi_cod_prov = ? AND mi_tipo_doc = ? AND "
                                                          "mi_nro_fc = ? AND mi_status <> 'ANULADO'")));
            v << proveedor << tipo_doc << numero;
        }
        sql += QStringLiteral(", (%1) AS nota_credito, (%2) AS confirmar")
                   .arg(d.primera_fila(QStringLiteral("td_tipo FROM tipo_doc WHERE td_tipo = ? AND td_nc = %1").arg(d.dialecto_verdadero)),
                        d.primera_fila(QStringLiteral("confirmar FROM empresa")));
        v << tipo_doc;
    }
    if (con_proveedor) sql += QStringLiteral(", p.codprov AS proveedor, p.direccion, p.tel1, p.tel2");
    sql += QStringLiteral(" FROM (SELECT 1 AS uno) u LEFT JOIN enccompra e ON e.tipo_doc = ? AND e.numero = ? AND e.codprov = ?");
    v << tipo_doc << numero << proveedor;
    if (con_proveedor) {
        sql += QStringLiteral(" LEFT JOIN proveedor p ON p.codprov = ?");
        v << proveedor;
    }
    return sql;
}

// The purchase's figures from the current row of what consulta_cabecera_compra reads.
CabeceraCompra cabecera_de_fila(const Recordset& rs, bool todo, bool registrado, bool con_proveedor) {
    CabeceraCompra c;
    c.sola = todo;
    if (!rs.campo(QStringLiteral("documento")).isNull()) {
        c.factor = rs.doble(QStringLiteral("factor"));
        c.fletes = rs.doble(QStringLiteral("fletes"));
        c.v_fletes = rs.campo(QStringLiteral("vfletes"));
        c.subtotal2 = rs.doble(QStringLiteral("subtotal2"));
    }
    if (todo) {
        if (registrado) c.registrado = !rs.campo(QStringLiteral("registrado")).isNull();
        c.nota_credito = !rs.campo(QStringLiteral("nota_credito")).isNull();
        c.confirmar = a_entero(rs.campo(QStringLiteral("confirmar"))) != 0;
    }
    if (con_proveedor) {
        // (as the header writer reads them: no supplier, no address)
        if (rs.campo(QStringLiteral("proveedor")).isNull())
            c.direccion.emplace();
        else
            c.direccion.emplace(rs.texto(QStringLiteral("direccion")),
                                rs.texto(QStringLiteral("tel1")) + QStringLiteral(" / ") + rs.texto(QStringLiteral("tel2")));
    }
    return c;
}

}  // namespace inventario_documentos_internos

namespace {

CabeceraCompra leer_cabecera_compra(const QString& tipo_doc, const QString& numero, const QString& proveedor, bool todo, bool registrado) {
    QVariantList v;
    const QString sql = QStringLiteral("SELECT ") + consulta_cabecera_compra(tipo_doc, numero, proveedor, todo, registrado, v);
    Recordset rs;
    rs.abrir(sql, v);
    if (rs.eof()) {
        CabeceraCompra c;
        c.sola = todo;
        return c;
    }
    return cabecera_de_fila(rs, todo, registrado, todo && !proveedor.trimmed().isEmpty());
}

}  // namespace

namespace inventario_documentos_internos {

// The warehouses of a purchase's stock lines (bound: type, number, supplier), each once with the
// id of its first line (`primera`), without an order: in the order of those first lines they are
// the order of the purchase's movements (as almacenes_de_lineas).
QString almacenes_de_compra() {
    return QStringLiteral("SELECT r.id_cod_alm, MIN(r.id_renglon) AS primera FROM rencompra r INNER JOIN articulos a "
                          "ON a.codigo = r.codart WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? AND a.tipoart = 'Inventario' "
                          "GROUP BY r.id_cod_alm");
}

}  // namespace inventario_documentos_internos

namespace {

const QString kOrdenAlmacenes = QStringLiteral(" ORDER BY primera");

// The warehouses of the purchase's stock lines, as almacenes_documento gives them, read with
// whether each exists and its first location for purchases or production, which the posting
// then does not look up again.
std::vector<QVariant> almacenes_compra(Posteo& p, const QString& tipo_doc, const QString& numero, const QString& proveedor) {
    const QString v = QString::number(sesion().dialecto_verdadero);
    const QString sql = QStringLiteral(
        "SELECT w.id_cod_alm, w.existe, w.ubicacion, (%4) AS id_ubicacion FROM (SELECT g.id_cod_alm, g.primera, (%1) AS existe, "
        "(SELECT d.descripcion FROM ubicacion d WHERE d.id_ubicacion = COALESCE((%2), 0)) AS ubicacion FROM (%3) g) w "
        "ORDER BY w.primera")
        .arg(sesion().primera_fila(QStringLiteral("x.id_alm FROM alm_art x WHERE x.id_alm = g.id_cod_alm")),
             sesion().primera_fila(QStringLiteral("u.id_ubicacion FROM ubicacion u WHERE u.id_almacen = g.id_cod_alm AND "
                                                  "(u.compra = %1 OR u.produccion = %1) ORDER BY u.id_ubicacion").arg(v)),
             almacenes_de_compra(),
             sesion().primera_fila(QStringLiteral("n.id_ubicacion FROM ubicacion n WHERE n.descripcion = w.ubicacion AND "
                                                  "n.id_almacen = w.id_cod_alm ORDER BY n.id_ubicacion")));
    std::vector<QVariant> lista;
    Recordset rs;
    rs.abrir(sql, {tipo_doc, numero, proveedor});
    for (; !rs.eof(); rs.siguiente()) {
        const QVariant alm = rs.campo(QStringLiteral("id_cod_alm"));
        if (a_entero(alm) <= 0) throw RechazoInventario(kSinAlmacen);
        lista.push_back(alm);
        p.conocer_almacen(a_entero(alm), !rs.campo(QStringLiteral("existe")).isNull(), rs.texto(QStringLiteral("ubicacion")),
                          a_entero(rs.campo(QStringLiteral("id_ubicacion"))));
    }
    return lista;
}

}  // namespace

namespace inventario_documentos_internos {

// The columns of a purchase's stock line that its posting reads, in LineaCompra's order, and
// last the line's id, which orders them.
const QString kColumnasLineaCompra = QStringLiteral(
    "r.codart, r.desc_art, r.cantidad, r.cant_alm, r.precio, r.total_aduana, r.cod_uni, r.cod_aux, r.id_cc, r.id_ubicacion, "
    "r.nro_lote, r.fecha_vcto, r.alerta, r.cod_pre, r.cant_pre, r.cant_prod, r.mid_porc_vta, r.mid_precio_vta, r.id_renglon");

// The purchase's stock lines in one warehouse (bound: type, number, supplier, warehouse), after
// the select list. Their movement lines are written in this order: the order the lines were
// entered, whatever plan the database takes for the join (MariaDB may read the articles first
// and give them by code), the same for a posting and for a batch's read of many (kOrdenLineas).
const QString kLineasCompraEnAlmacen = QStringLiteral(
    " FROM rencompra r INNER JOIN articulos a ON a.codigo = r.codart WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? "
    "AND r.id_cod_alm = ? AND a.tipoart = 'Inventario'");
const QString kOrdenLinea = QStringLiteral(" ORDER BY r.id_renglon");
// (of the parts of consultas_unidas: each purchase's lines together, in the same order)
const QString kOrdenLineas = QStringLiteral(" ORDER BY n, id_renglon");

// The line of the current row, its columns (kColumnasLineaCompra) from position `desde` on.
LineaCompra linea_de_fila(const Recordset& rs, int desde) {
    LineaCompra l;
    l.codart = a_texto(rs.campo(desde));
    l.desc_art = a_texto(rs.campo(desde + 1));
    l.cantidad = a_doble(rs.campo(desde + 2));
    l.cant_alm = a_doble(rs.campo(desde + 3));
    l.precio = a_doble(rs.campo(desde + 4));
    l.total_aduana = a_doble(rs.campo(desde + 5));
    l.cod_uni = rs.campo(desde + 6);
    l.cod_aux = rs.campo(desde + 7);
    l.id_cc = rs.campo(desde + 8);
    l.id_ubicacion = rs.campo(desde + 9);
    l.nro_lote = a_texto(rs.campo(desde + 10));
    l.fecha_vcto = rs.campo(desde + 11);
    l.alerta = a_entero(rs.campo(desde + 12));
    l.cod_pre = rs.campo(desde + 13);
    l.cant_pre = a_doble(rs.campo(desde + 14));
    l.cant_prod = a_doble(rs.campo(desde + 15));
    l.porc_vta = a_doble(rs.campo(desde + 16));
    l.precio_vta = a_doble(rs.campo(desde + 17));
    return l;
}

}  // namespace inventario_documentos_internos

namespace {

void registrar_compra(Posteo& p, const CabeceraCompra& cabecera, const QString& tipo_doc, const QString& numero, const QString& proveedor,
                      std::optional<CompraLeida> leida = std::nullopt) {
    const double factor = cabecera.factor;
    const double fletes = cabecera.fletes;
    const QVariant v_fletes = cabecera.v_fletes;
    const double subtotal2 = cabecera.subtotal2;

    // (a run of many documents has its warehouses' look-ups kept already, and those of a block of
    // purchases read beforehand)
    std::vector<QVariant> almacenes;
    if (leida && leida->almacenes) {
        // (a purchase of a block read beforehand: the batch reads its movements only through the
        // stock engine)
        p.esperar_encabezados();
        almacenes = std::move(*leida->almacenes);
        for (const QVariant& alm : almacenes)
            if (a_entero(alm) <= 0) throw RechazoInventario(kSinAlmacen);
    } else {
        leida.reset();
        almacenes = cabecera.sola ? almacenes_compra(p, tipo_doc, numero, proveedor)
                                  : almacenes_documento(almacenes_de_compra() + kOrdenAlmacenes, {tipo_doc, numero, proveedor});
    }
    for (const QVariant& alm : almacenes) {
        p.abrir_movimiento(alm);
        const int almacen = traspaso().almacen_actual;
        std::vector<LineaCompra> lineas;
        if (leida) {
            lineas = std::move(leida->lineas);
        } else {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT ") + kColumnasLineaCompra + kLineasCompraEnAlmacen + kOrdenLinea,
                     {tipo_doc, numero, proveedor, alm});
            for (; !rs.eof(); rs.siguiente()) lineas.push_back(linea_de_fila(rs, 0));
        }
        RenglonesJuntos juntos;
        {
            // what the lines read of their articles, read for all of them at once (of the stock,
            // when every line moves a whole quantity, only its figures at the two dates asked)
            QStringList codigos;
            CantidadesEnteras cantidades;
            for (const LineaCompra& l : lineas) {
                codigos << l.codart;
                cantidades.sumar(l.cantidad);
                cantidades.sumar(l.cant_alm);
            }
            LoteMovimientos::leer_articulos(codigos, p.fecha_costo(), cantidades.exactas());
            LoteMovimientos::leer_lineas_con_precio(codigos, p.fecha_costo());
        }
        for (const LineaCompra& l : lineas) {
            Traspaso& t = traspaso();
            const QString& codigo = l.codart;
            t.articulo_codigo = codigo;
            int id_ubicacion = 0;
            const QString ubicacion = p.ubicacion_linea(l.id_ubicacion, almacen, codigo, true, &id_ubicacion);

            // A line entered as stored: its quantity at its price, nothing produced.
            if (p.lineas_como_guardadas()) {
                t.almacen_actual = almacen;
                p.escribir(codigo, l.desc_art, l.id_cc, std::fabs(l.cantidad), l.precio, ubicacion, id_ubicacion, l.nro_lote,
                           l.fecha_vcto, l.alerta, l.cod_pre, l.cant_pre, 0, l.porc_vta, l.precio_vta);
                continue;
            }
            // Landed unit cost: price, customs per unit, and the document's freight and the
            // freight documents spread over the lines in proportion to their value.
            const double cantidad = l.cantidad;
            const double precio = l.precio;
            const double q = cantidad != 0 ? std::fabs(cantidad) : 1;
            const double s = subtotal2 != 0 ? subtotal2 : 1;
            const double aduana = l.total_aduana;
            const double parte = std::fabs(cantidad) * precio / s;
            double costo = precio + (aduana > 0 ? aduana / q : 0) + parte * fletes / q;
            if (!v_fletes.isNull()) costo += parte * a_doble(v_fletes) / q;

            // Warehouse unit: the line's value spread over the quantity that enters the warehouse.
            t.monto_seleccionado = 0;
            t.unidad_operacion.clear();
            bool ok_uni = false, ok_aux = false;
            const int u = a_texto(l.cod_uni).trimmed().toInt(&ok_uni);
            const int x = a_texto(l.cod_aux).trimmed().toInt(&ok_aux);
            if (ok_uni && ok_aux && u > 0 && x > 0 && u != x) {
                t.articulo_codigo = codigo;
                t.conversion_unidad = u;
                cargar_conversion_unidad(x);
            }
            const bool convertida = t.monto_seleccionado != 0;
            const double cant_alm = l.cant_alm;
            if (convertida && cant_alm != 0) costo = costo * q / std::fabs(cant_alm);
            if (factor > 0) costo *= factor;
            const double movida = convertida ? std::fabs(cant_alm) : std::fabs(cantidad);

            t.almacen_actual = almacen;
            p.escribir(codigo, l.desc_art, l.id_cc, movida, costo, ubicacion, id_ubicacion, l.nro_lote, l.fecha_vcto, l.alerta, l.cod_pre,
                       l.cant_pre, l.cant_prod, l.porc_vta, l.precio_vta);
        }
        juntos.escribir();
    }
    if (!p.registro_en_lote()) return;
    // (the batch) a warehouse that only the other lines use: its header, without lines
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.id_cod_alm, MIN(r.id_renglon) AS primera FROM rencompra r LEFT JOIN articulos a ON a.codigo = r.codart "
                            "WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? AND r.id_cod_alm > 0 "
                            "GROUP BY r.id_cod_alm ORDER BY primera"),
             {tipo_doc, numero, proveedor});
    std::vector<QVariant> otros;
    for (; !rs.eof(); rs.siguiente())
        if (std::none_of(almacenes.begin(), almacenes.end(), [&](const QVariant& a) { return a_entero(a) == a_entero(rs.campo(0)); }))
            otros.push_back(rs.campo(0));
    rs.cerrar();
    for (const QVariant& alm : otros) p.abrir_movimiento(alm);
}

// Runs a posting as one unit of work (part of the caller's transaction when it holds one). With its own transaction a
// failure is shown and answered false; otherwise it reaches the caller.
template <class F>
bool en_transaccion(bool con_transaccion, F f) {
    Conexion& c = conexion();
    try {
        unidad_de_trabajo(c, f);
        return true;
    } catch (const RechazoInventario& e) {
        if (!con_transaccion) throw;
        mostrar_advertencia(e.mensaje());
        return false;
    } catch (const ErrorBD& e) {
        if (!con_transaccion) throw;
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

}  // namespace

namespace {

// Whether the document has a stock movement not annulled; a purchase read beforehand in this
// transaction as having none is not asked again (it is about to be posted: the next ask reads).
bool ya_registrado(const QString& tipo_doc, const QString& numero, const QString& tercero, bool es_venta, bool sin_devoluciones) {
    if (!es_venta)
        if (ConsultasPosteo* lote = lote_de_esta_transaccion(); lote && lote->compras_sin_movimiento.remove(clave_compra(tipo_doc, numero, tercero)))
            return false;
    return existe_movimiento_documento(tipo_doc, numero, tercero, es_venta, sin_devoluciones);
}

}  // namespace

bool registrar_inventario_documento(const QString& tipo_doc, const QString& numero, const QString& tercero, bool es_venta,
                                    const QDate& fecha, bool revertir, bool con_transaccion, const QVariant& almacen_forzado,
                                    bool registro_en_lote, LineasGuardadas lineas, bool sin_devoluciones_cliente) {
    return en_transaccion(con_transaccion, [&] {
        // Outside a run the document is a run of its own: each article's movements are read
        // once for all its lines and the lines and the articles' stock written together, instead
        // of three queries for every line; on SQLite the next document posted on the connection
        // goes on from what this one kept when nothing else has written since. (Inside a run this
        // guard changes nothing.)
        const bool propia = LoteMovimientos::en_curso() == 0;
        LoteMovimientos lote(true);
        if (es_venta) {
            if (!revertir && ya_registrado(tipo_doc, numero, tercero, es_venta, sin_devoluciones_cliente)) return;
            Posteo p(tipo_doc, numero, tercero, es_venta, fecha, revertir, almacen_forzado);
            registrar_venta(p, tipo_doc, numero);
            return;
        }
        // A purchase posted as a run of its own reads what it needs of the purchase, its type,
        // the company and the supplier in one statement (a run reads the settings once).
        std::optional<CabeceraCompra> cabecera;
        if (propia) cabecera = leer_cabecera_compra(tipo_doc, numero, tercero, true, !revertir);
        if (!revertir && (cabecera ? *cabecera->registrado : ya_registrado(tipo_doc, numero, tercero, es_venta, false))) return;
        // (a purchase of a block read beforehand reads nothing of its own)
        std::optional<CompraLeida> leida = propia ? std::nullopt : compra_leida(tipo_doc, numero, tercero);
        if (!cabecera) cabecera = leida ? leida->cabecera : leer_cabecera_compra(tipo_doc, numero, tercero, false, false);
        if (cabecera->nota_credito) consultas_lote().notas_credito.insert(tipo_doc, *cabecera->nota_credito);
        if (cabecera->confirmar) consultas_lote().confirmar = *cabecera->confirmar;
        Posteo p(tipo_doc, numero, tercero, es_venta, fecha, revertir, almacen_forzado);
        p.fijar_registro_en_lote(registro_en_lote);
        if (lineas != LineasGuardadas::no) p.fijar_lineas_como_guardadas(lineas == LineasGuardadas::segun_serie);
        if (cabecera->direccion) p.fijar_direccion(*cabecera->direccion);
        registrar_compra(p, *cabecera, tipo_doc, numero, tercero, std::move(leida));
    });
}

bool hay_articulos_sin_almacen(const QString& tipo_doc, const QString& numero, const QString& codprov) {
    try {
        Recordset rs;
        if (!codprov.isEmpty()) {
            rs.abrir(QStringLiteral("SELECT r.id_cod_alm FROM rencompra r INNER JOIN articulos a ON a.codigo = r.codart "
                                    "WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? AND a.tipoart = 'Inventario' "
                                    "AND (r.id_cod_alm IS NULL OR r.id_cod_alm = 0)"),
                     {tipo_doc, numero, codprov});
            return !rs.eof();
        }
        const qlonglong nro = a_entero_largo(numero.trimmed());
        QString sql = QStringLiteral(
            "SELECT r.id_cod_alm FROM renventa r INNER JOIN articulos a ON a.codigo = r.codart WHERE r.tipo_doc = ? "
            "AND r.numero = ? AND a.tipoart = 'Inventario' AND (r.id_cod_alm IS NULL OR r.id_cod_alm = 0) "
            "UNION ALL SELECT r.id_cod_alm FROM ren_cir r INNER JOIN articulos a ON a.codigo = r.codart WHERE r.tipo_doc = ? "
            "AND r.numero = ? AND a.tipoart = 'Inventario' AND (r.id_cod_alm IS NULL OR r.id_cod_alm = 0)");
        QVariantList v{tipo_doc, nro, tipo_doc, nro};
        // (a sale written into another company of the group moves no kit components there)
        if (!conexion().en_otra_base()) {
            sql += QStringLiteral(" UNION ALL SELECT c.cod_alm FROM renventa r INNER JOIN sub_articulos s ON s.cod_art = r.codart "
                                  "INNER JOIN articulos c ON c.codigo = s.cod_det WHERE r.tipo_doc = ? AND r.numero = ? "
                                  "AND c.tipoart = 'Inventario' AND (c.cod_alm IS NULL OR c.cod_alm = 0)");
            v << tipo_doc << nro;
        }
        rs.abrir(sql, v);
        return !rs.eof();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

bool documento_ya_inventariado(const QString& tipo_doc, const QString& numero, const QString& tercero, bool es_venta,
                               bool sin_devoluciones_cliente) {
    try {
        return existe_movimiento_documento(tipo_doc, numero, tercero, es_venta, sin_devoluciones_cliente);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

bool registrar_inventario_cirugia(const QString& tipo_doc, const QString& numero, const QString& tercero, bool es_venta,
                                  const QDate& fecha, bool revertir, bool con_transaccion, const QVariant& almacen,
                                  const QString& comentario) {
    bool hecho = false;
    const bool ok = en_transaccion(con_transaccion, [&] {
        if (!revertir && existe_movimiento_documento(tipo_doc, numero, tercero, es_venta)) return;
        Posteo p(tipo_doc, numero, tercero, es_venta, fecha, revertir, almacen);
        hecho = true;
        if (!es_venta) return;
        const qlonglong nro = a_entero_largo(numero.trimmed());
        std::vector<RenglonPendiente> pendientes;
        for (const QVariant& alm : almacenes_documento(almacenes_de_lineas(QStringLiteral("ren_cir")), {tipo_doc, nro})) {
            p.abrir_movimiento(alm, comentario, true);
            const Traspaso& t = traspaso();
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT r.*, a.tipoart FROM ren_cir r INNER JOIN articulos a ON a.codigo = r.codart "
                                    "WHERE r.tipo_doc = ? AND r.numero = ? AND r.id_cod_alm = ? ORDER BY r.id_renglon"),
                     {tipo_doc, nro, alm}, true);
            for (; !rs.eof(); rs.siguiente()) {
                RenglonPendiente r;
                r.codigo = rs.texto(QStringLiteral("codart"));
                r.descripcion = rs.texto(QStringLiteral("desc_art"));
                r.centro_costo = rs.campo(QStringLiteral("id_cc"));
                const double cant_alm = rs.doble(QStringLiteral("cant_alm"));
                r.cantidad = cant_alm != 0 ? cant_alm : rs.doble(QStringLiteral("cantidad"));
                r.costo = rs.doble(QStringLiteral("precio"));
                r.tipo_articulo = rs.texto(QStringLiteral("tipoart"));
                const bool inventario = r.tipo_articulo.compare(kInventario, Qt::CaseInsensitive) == 0;
                r.ubicacion =
                    p.ubicacion_linea(rs.campo(QStringLiteral("id_ubicacion")), t.almacen_actual, r.codigo, inventario, &r.id_ubicacion);
                r.almacen = t.almacen_actual;
                r.id_movimiento = t.movimiento_inventario_id;
                r.nro_lote = rs.texto(QStringLiteral("nro_lote"));
                r.fecha_vcto = rs.campo(QStringLiteral("fecha_vcto"));
                r.alerta = rs.entero(QStringLiteral("alerta"));
                pendientes.push_back(r);
            }
        }
        p.escribir_pendientes(pendientes);
    });
    if (ok && hecho) mostrar_informacion(QStringLiteral("Proceso Completado con Éxito!!"));
    return ok;
}

}  // namespace morvel
