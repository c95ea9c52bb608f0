#include "inventory/movimientos_manuales.h"

#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/existencias.h"
#include "core/rutinas/listas.h"
#include "core/negocio/nomina.h"
#include "core/numeros.h"
#include "core/negocio/terceros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/existencia_fecha_internos.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/existencias_sobre_saldos.h"
#include "inventory/movimientos_internos.h"
#include "inventory/modelos_renglones.h"
#include "inventory/movimientos.h"
#include "inventory/logistica_movimientos.h"
#include "inventory/lote_documentos.h"

#include <QHash>

#include <set>

namespace morvel {

namespace {

const QString kCierre = QStringLiteral(
    "Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");

QString titulo() { return QString::fromUtf8(kTituloMovimientos); }

void auditar(const QString& accion) { registrar_auditoria(accion, nullptr); }

QVariant nulo_si_vacio(const QVariant& v) {
    return (v.isNull() || a_texto(v).trimmed().isEmpty()) ? QVariant() : v;
}

// The articles touched by annulling or deleting movements: every one has its stored stock
// recomputed; those of entry lines also their average cost, which an entry changed when it was
// written and which must not keep the figure of goods that no longer count.
struct Afectados {
    std::set<QString> codigos;
    std::set<QString> entradas;
};

// The articles a movement's lines carry (any direction when signo is 0).
void articulos_de(int mi_id, int almacen, int signo, std::set<QString>& codigos) {
    Recordset rs;
    QString sql = QStringLiteral("SELECT DISTINCT mid_cod_art FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ?");
    QVariantList v{mi_id, almacen};
    if (signo != 0) {
        sql += QStringLiteral(" AND mid_tipo_mov = ?");
        v << signo;
    }
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) codigos.insert(rs.texto(QStringLiteral("mid_cod_art")));
}

struct Enlace {
    int id = 0;
    int almacen = 0;
    bool valido() const { return id > 0 && almacen > 0; }
};

Enlace enlace_propio(int mi_id, int almacen) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT mi_id_rel, mi_cod_alm_rel FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"),
             {mi_id, almacen});
    if (rs.eof()) return {};
    return {rs.entero(QStringLiteral("mi_id_rel")), rs.entero(QStringLiteral("mi_cod_alm_rel"))};
}

// The movements whose link names this one, with their direction.
struct Nombrado {
    int id, almacen, signo;
};
std::vector<Nombrado> movimientos_que_nombran(int mi_id, int almacen) {
    std::vector<Nombrado> r;
    Recordset rs;
    // (on SQLite in the order they were written, on MariaDB by number and warehouse)
    rs.abrir(QStringLiteral("SELECT mi_id, mi_cod_alm, mi_tipo_mov FROM enc_mov_inv WHERE mi_id_rel = ? AND mi_cod_alm_rel = ? ORDER BY ") +
                 (conexion().es_sqlite() ? QStringLiteral("rowid") : QStringLiteral("mi_id, mi_cod_alm")),
             {mi_id, almacen});
    for (; !rs.eof(); rs.siguiente())
        r.push_back({rs.entero(QStringLiteral("mi_id")), rs.entero(QStringLiteral("mi_cod_alm")),
                     rs.entero(QStringLiteral("mi_tipo_mov"))});
    return r;
}

void liberar_mano_obra(int mi_id, int almacen) {
    conexion().ejecutar(QStringLiteral("UPDATE mano_obra SET mo_id_mov = NULL, mo_alm = NULL, mo_status = 'PENDIENTE' "
                                       "WHERE mo_id_mov = ? AND mo_alm = ?"),
                        {mi_id, almacen});
}

void reabrir_solicitudes(int mi_id, int almacen, int signo) {
    QString sub = QStringLiteral("SELECT mid_sol FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_sol > 0");
    QVariantList v{mi_id, almacen};
    if (signo != 0) {
        sub += QStringLiteral(" AND mid_tipo_mov = ?");
        v << signo;
    }
    conexion().ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_status = 'EN PROCESO' WHERE ens_id IN (%1)").arg(sub), v);
}

// The audit text of an annulled movement: the shown one's (" Mov "), or a linked half's ("  Mov ").
QString texto_anulacion(int id, const QString& texto_almacen, bool enlazado) {
    return QStringLiteral("Anuló ") + titulo() + (enlazado ? QStringLiteral("  Mov ") : QStringLiteral(" Mov ")) + QString::number(id) +
           QLatin1Char(' ') + texto_almacen;
}

void anular_enlazado(int id, int almacen, int signo, const QDate& fecha, const QString& motivo) {
    Conexion& c = conexion();
    anular_encabezado_movimiento({id, almacen, signo}, fecha, motivo);
    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_precio = 0 "
                              "WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"),
               {id, almacen, signo});
    auditar(texto_anulacion(id, buscar_descripcion_almacen(almacen), true));
}

void borrar_movimiento(int id, int almacen, int signo) {
    Conexion& c = conexion();
    c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"),
               {id, almacen, signo});
    c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
               {id, almacen, signo});
    eliminar_logistica_movimiento(id, almacen);
}

void eliminar_enlazado(int id, int almacen, int signo) {
    borrar_movimiento(id, almacen, signo);
    auditar(QStringLiteral("Eliminó ") + titulo() + QStringLiteral("  Mov ") + QString::number(id) + QLatin1Char(' ') +
            buscar_descripcion_almacen(almacen));
}

void actualizar_existencias(const std::set<QString>& codigos) {
    for (const QString& c : codigos) actualizar_existencia_articulo(c);
}

// The same, each article's stock today read over the monthly balances and the lines since when
// they give the very sum of its lines (whole quantities; one row of the article's code as stored);
// the others summed from their lines.
void actualizar_existencias_sobre_saldos(const std::set<QString>& codigos) {
    std::set<QString> resto = codigos;
    const QDate dia = hoy();
    if (const auto s = existencias_a_dos_fechas_sobre_saldos(QStringList(codigos.cbegin(), codigos.cend()), dia, dia); s && s->exactas) {
        QHash<QString, int> filas;
        for (const ExistenciaDosFechas& e : s->existencias) ++filas[e.codigo];
        for (const ExistenciaDosFechas& e : s->existencias)
            if (filas.value(e.codigo) == 1 && resto.erase(e.codigo))
                conexion().ejecutar(QStringLiteral("UPDATE articulos SET existencia = ? WHERE codigo = ?"), {e.en_otra, e.codigo});
    }
    actualizar_existencias(resto);
}

void recoger(Afectados& a, int mi_id, int almacen, int signo) {
    articulos_de(mi_id, almacen, signo, a.codigos);
    if (signo == 1) articulos_de(mi_id, almacen, signo, a.entradas);
}

void actualizar_articulos(const Afectados& a) {
    actualizar_existencias(a.codigos);
    for (const QString& c : a.entradas) restablecer_costo_promedio(c);
}

}  // namespace

void actualizar_articulos_de_movimientos(const std::vector<std::array<int, 3>>& movimientos) {
    Afectados afectados;
    for (const auto& [id, almacen, signo] : movimientos) recoger(afectados, id, almacen, signo);
    actualizar_articulos(afectados);
}

void restablecer_costo_promedio(const QString& codigo) {
    const double actual = costo_promedio_articulo(codigo);
    const double promedio = como_columna(calcular_costo_promedio_anterior(codigo, hoy(), 0, actual, 0, false, 0), 5);
    conexion().ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ? WHERE codigo = ?"), {promedio, codigo});
}

std::vector<DespachoSolicitud>& retenciones_documento() {
    static std::vector<DespachoSolicitud> v;
    return v;
}

QString EncabezadoCargado::texto_estado() const {
    QString t = estado;
    if (!estado2.trimmed().isEmpty()) t += QStringLiteral(" / ") + estado2.trimmed();
    return t;
}

void actualizar_existencia_articulo(const QString& codigo) {
    // (over the monthly balances when they tell the sum exactly and no other workstation's line of
    // the article can be missed: inside a transaction on SQLite, or once it locked the article's
    // row on a server, as a run of the stock engine locks it before reading it)
    Conexion& c = conexion();
    if (c.en_transaccion() && !c.es_sqlite() && movimientos_internos::figuras_lote().activo)
        movimientos_internos::bloquear_articulos({codigo});
    if (c.en_transaccion() && (c.es_sqlite() || movimientos_internos::articulo_bloqueado(codigo))) {
        const QHash<QString, double> e = existencias_totales_sobre_saldos({codigo}, hoy());
        if (const auto i = e.constFind(clave_codigo_existencia(codigo)); i != e.cend()) {
            c.ejecutar(QStringLiteral("UPDATE articulos SET existencia = ? WHERE codigo = ?"), {*i, codigo});
            return;
        }
    }
    QVariantList v;
    const QString suma = consulta_existencia_total(codigo, hoy(), v);
    v << codigo;
    conexion().ejecutar(QStringLiteral("UPDATE articulos SET existencia = COALESCE((%1), 0) WHERE codigo = ?").arg(suma), v);
}

EncabezadoCargado leer_encabezado_movimiento(int mi_id, int almacen) {
    EncabezadoCargado e;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT * FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"), {mi_id, almacen});
    if (rs.eof()) return e;
    e.existe = true;
    e.mi_id = mi_id;
    e.almacen = rs.entero(QStringLiteral("mi_cod_alm"));
    e.signo = rs.entero(QStringLiteral("mi_tipo_mov"));
    e.fecha = rs.fecha(QStringLiteral("mi_fecha"));
    e.clasificacion = rs.entero(QStringLiteral("mi_clas"));
    e.salida = rs.entero(QStringLiteral("mi_mov"));
    // The requester: worker, then supplier, then client; the last one given wins.
    if (!rs.nulo(QStringLiteral("mi_id_trab"))) {
        e.solicitante = rs.texto(QStringLiteral("mi_id_trab"));
        e.nombre_solicitante = describir_trabajador(rs.entero(QStringLiteral("mi_id_trab")));
    }
    if (!rs.nulo(QStringLiteral("mi_cod_prov"))) {
        e.solicitante = rs.texto(QStringLiteral("mi_cod_prov"));
        e.nombre_solicitante = buscar_razon_social_proveedor(e.solicitante);
        e.solicitante_tercero = true;
        if (!rs.nulo(QStringLiteral("mi_tipo_doc"))) e.tipo_doc = rs.texto(QStringLiteral("mi_tipo_doc"));
        if (!rs.nulo(QStringLiteral("mi_nro_fc"))) e.numero_doc = rs.texto(QStringLiteral("mi_nro_fc"));
    }
    if (!rs.nulo(QStringLiteral("mi_id_tipo")) && !rs.nulo(QStringLiteral("mi_cod_cliente"))) {
        const QString tipo = rs.texto(QStringLiteral("mi_id_tipo"));
        const QString codigo = rs.texto(QStringLiteral("mi_cod_cliente"));
        e.solicitante = tipo + QLatin1Char(' ') + codigo;
        e.nombre_solicitante = razon_social_cliente(tipo, codigo);
        e.solicitante_tercero = true;
        if (!rs.nulo(QStringLiteral("mi_tipo_doc"))) e.tipo_doc = rs.texto(QStringLiteral("mi_tipo_doc"));
        if (!rs.nulo(QStringLiteral("mi_nro_fv"))) e.numero_doc = rs.texto(QStringLiteral("mi_nro_fv"));
    }
    e.vehiculo = rs.campo(QStringLiteral("mi_veh"));
    e.dpto = rs.campo(QStringLiteral("mi_dpto"));
    e.chofer = rs.campo(QStringLiteral("mi_id_chofer"));
    e.estado = rs.texto(QStringLiteral("mi_status"));
    e.estado2 = rs.texto(QStringLiteral("mi_status2"));
    e.comentario = rs.texto(QStringLiteral("mi_comentario"));
    e.confirmado = rs.entero(QStringLiteral("mi_confirmado")) == sesion().dialecto_verdadero;
    e.devolucion = rs.entero(QStringLiteral("mi_devolucion")) == sesion().dialecto_verdadero;
    e.id_relacionado = std::max(0, rs.entero(QStringLiteral("mi_id_rel")));
    e.almacen_relacionado = std::max(0, rs.entero(QStringLiteral("mi_cod_alm_rel")));
    return e;
}

namespace {

LineaMovimiento linea_de(const Recordset& rs) {
    LineaMovimiento l;
    l.mid_id = rs.entero(QStringLiteral("mid_id"));
    l.codigo = rs.texto(QStringLiteral("mid_cod_art"));
    l.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
    l.ubicacion = rs.texto(QStringLiteral("ubicacion"));
    l.centro_costo = rs.texto(QStringLiteral("centro"));
    l.cantidad = rs.doble(QStringLiteral("mid_cantidad"));
    l.costo = rs.doble(QStringLiteral("mid_precio"));
    l.lote = rs.texto(QStringLiteral("mid_nro_lote"));
    const QDate vence = rs.fecha(QStringLiteral("mid_fecha_vcto"));
    if (vence.isValid()) l.vencimiento = vence;
    l.alerta = rs.entero(QStringLiteral("mid_alerta"));
    l.solicitud = rs.entero(QStringLiteral("mid_sol"));
    l.obra = rs.entero(QStringLiteral("mid_id_obr"));
    l.cuenta_compra = rs.texto(QStringLiteral("cc_compra"));
    return l;
}

const QString kLineas = QStringLiteral(
    "SELECT d.*, a.cc_compra, u.descripcion AS ubicacion, c.descripcion AS centro FROM det_mov_inv d "
    "%1 JOIN articulos a ON a.codigo = d.mid_cod_art "
    "LEFT JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion "
    "LEFT JOIN centro_costo c ON c.cc_id = d.mid_cc WHERE d.mid_id_mov = ? AND d.mid_cod_alm = ?");

}  // namespace

std::vector<LineaMovimiento> leer_lineas_movimiento(int mi_id, int almacen, int signo, const QDate& fecha) {
    std::vector<LineaMovimiento> r;
    Recordset rs;
    rs.abrir(kLineas.arg(QStringLiteral("LEFT")) + QStringLiteral(" AND d.mid_tipo_mov = ? ORDER BY d.mid_id"),
             {mi_id, almacen, signo});
    for (; !rs.eof(); rs.siguiente()) r.push_back(linea_de(rs));
    rs.cerrar();
    // The warehouse's confirmed lines of the article up to the date, whatever the user's branch
    // (a movement of another branch's warehouse shows that warehouse's stock); none in a storage
    // or waste warehouse (type 2).
    rs.abrir(QStringLiteral("SELECT tipo_alm FROM alm_art WHERE id_alm = ?"), {almacen});
    const bool desperdicios = !rs.eof() && rs.entero(QStringLiteral("tipo_alm")) == 2;
    rs.cerrar();
    existencia_fecha_internos::Alcance todas;
    todas.con_almacen = false;
    for (LineaMovimiento& l : r)
        l.existencia = desperdicios ? 0.0
                                    : existencia_fecha_internos::sumar_existencia(l.codigo, fecha, almacen, 0, {}, 0, 0,
                                                                                  QStringLiteral("mid_cantidad"), todas);
    return r;
}

CopiaMovimiento copiar_movimiento(int mi_id, int almacen) {
    CopiaMovimiento c;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT mi_tipo_doc, mi_nro_fv, mi_nro_fc FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"),
             {mi_id, almacen});
    if (!rs.eof()) {
        c.tipo_doc = rs.texto(QStringLiteral("mi_tipo_doc"));
        c.numero_doc = rs.texto(QStringLiteral("mi_nro_fv")) + rs.texto(QStringLiteral("mi_nro_fc"));
    }
    rs.cerrar();
    rs.abrir(kLineas.arg(QStringLiteral("INNER")) + QStringLiteral(" ORDER BY d.mid_id"), {mi_id, almacen});
    for (; !rs.eof(); rs.siguiente()) {
        LineaMovimiento l = linea_de(rs);
        l.mid_id = 0;
        c.lineas.push_back(l);
    }
    return c;
}

namespace {

// The choices of a drop-down cell ("\tA\tB\t": an empty choice, then A and B).
QStringList opciones_celda(const QString& lista) {
    QStringList l = lista.split(QLatin1Char('\t'));
    if (!l.isEmpty()) l.removeLast();
    return l;
}

}  // namespace

bool linea_de_articulo(const QString& codigo, const QDate& fecha, int almacen, LineaMovimiento& l) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, descripcion, cc_compra, pro_costo, precio, ult_costo FROM articulos WHERE codigo = ?"),
             {codigo});
    if (rs.eof()) return false;
    l.codigo = rs.texto(QStringLiteral("codigo"));
    l.descripcion = rs.texto(QStringLiteral("descripcion"));
    l.cuenta_compra = rs.texto(QStringLiteral("cc_compra"));
    double respaldo = rs.doble(QStringLiteral("pro_costo"));
    if (respaldo == 0) respaldo = rs.doble(QStringLiteral("precio"));
    if (respaldo == 0) respaldo = rs.doble(QStringLiteral("ult_costo"));
    rs.cerrar();
    l.cantidad = 1;
    l.costo = calcular_costo_promedio_anterior(l.codigo, fecha, 0, respaldo, 0, false, 0);
    l.existencia = existencia_mostrada(existencia_articulo_a_fecha(l.codigo, fecha, almacen));
    return true;
}

QStringList ubicaciones_de_almacen(int almacen) {
    Hoja h;
    cargar_ubicaciones_celda(1, 1, h, almacen);
    return opciones_celda(h.lista(1, 1));
}

QStringList centros_costo_de_cuenta(const QString& cuenta) {
    Hoja h;
    cargar_lista_centros_costo_celda(cuenta, 1, 1, h, false);
    return opciones_celda(h.lista(1, 1));
}

QString comprobar_fecha_movimiento(const QDate& fecha) {
    const QString m = validar_fecha_ultimo_cierre_adm(fecha);
    if (!m.isEmpty()) return traspaso().mensaje_error;
    if (!esta_abierto_mes_administrativo(fecha)) return kCierre;
    return {};
}

QString movimiento_con_documento(const QString& tipo_doc, const QString& numero, int clasificacion, int mi_id, int almacen) {
    QString sql = QStringLiteral("SELECT mi_fecha FROM enc_mov_inv WHERE mi_tipo_doc = ?");
    QVariantList v{tipo_doc};
    if (clasificacion == 1) {
        sql += QStringLiteral(" AND mi_nro_fv = ?");
        v << numero;
    } else if (clasificacion == 2) {
        sql += QStringLiteral(" AND mi_nro_fc = ?");
        v << numero;
    }
    sql += QStringLiteral(" AND mi_id <> ? AND mi_cod_alm <> ? ORDER BY mi_id");
    v << mi_id << almacen;
    Recordset rs;
    rs.abrir(sql, v);
    if (rs.eof()) return {};
    return rs.fecha(QStringLiteral("mi_fecha")).toString(QStringLiteral("dd/MM/yyyy"));
}

CodigoRechazado revisar_codigos_movimiento(const MovimientoManual& m) {
    Conexion& c = conexion();
    CodigoRequerido almacen = codigo_requerido(QStringLiteral("almacén"), false, QStringLiteral("alm_art"), {QStringLiteral("id_alm")},
                                               {m.almacen}, QStringLiteral("cmbAlmacen"));
    almacen.falta = QStringLiteral("Debe seleccionar una almacén");
    almacen.cero_es_vacio = true;
    if (CodigoRechazado r = revisar_codigos(c, {almacen})) return r;
    for (const LineaMovimiento& l : m.lineas)
        if (l.codigo.trimmed().isEmpty())
            return {QStringLiteral("Debe colocar productos para poder procesar el movimiento"), QStringLiteral("GridInventario")};
    return {};
}

int guardar_movimiento_manual(const MovimientoManual& m) {
    exigir(revisar_codigos_movimiento(m));
    Traspaso& tr = traspaso();
    return unidad_de_trabajo(conexion(), [&] {
        tr.movimiento_inventario_id = m.mi_id;
        tr.almacen_actual = m.almacen;
        tr.movimiento_signo = m.signo;

        EncabezadoMovimiento e;
        e.mi_fecha = m.fecha;
        const QString s = m.solicitante.trimmed();
        switch (m.clasificacion) {
        case 0:
            e.mi_id_trab = s.isEmpty() ? QVariant() : QVariant(a_entero(s));
            break;
        case 1:
            e.mi_id_tipo = s.left(1);
            e.mi_cod_cliente = s.mid(2);
            e.mi_tipo_doc = nulo_si_vacio(m.tipo_doc);
            e.mi_nro_fv = nulo_si_vacio(m.numero_doc);
            break;
        case 2:
            e.mi_cod_prov = s;
            e.mi_tipo_doc = nulo_si_vacio(m.tipo_doc);
            e.mi_nro_fc = nulo_si_vacio(m.numero_doc);
            break;
        default:
            break;
        }
        e.mi_comentario = m.comentario;
        e.mi_clas = short(m.clasificacion);
        e.mi_mov = short(m.salida);
        e.mi_dpto = nulo_si_vacio(m.dpto);
        e.mi_id_chofer = nulo_si_vacio(m.chofer);
        e.mi_veh = nulo_si_vacio(m.vehiculo);
        guardar_encabezado_movimiento(e);

        // The movement is a run of its own: what its new lines read of their articles is read
        // for all of them at once (over the monthly balances when they give it), not by each line.
        LoteMovimientos lote(true);
        {
            std::vector<std::pair<QString, double>> nuevas;
            for (const LineaMovimiento& l : m.lineas)
                if (l.mid_id == 0) nuevas.emplace_back(l.codigo, l.cantidad);
            LoteMovimientos::leer_para_lineas(nuevas, m.fecha);
        }
        for (const LineaMovimiento& l : m.lineas) {
            RenglonMovimiento r;
            r.mid_id = l.mid_id;
            r.mid_cod_art = l.codigo;
            r.mid_desc_art = l.descripcion;
            r.descripcion_centro_costo = l.centro_costo;
            r.cantidad = l.cantidad;
            r.precio = l.costo;
            r.descripcion_ubicacion = l.ubicacion;
            r.mid_nro_lote = l.lote;
            r.mid_fecha_vcto = l.vencimiento;
            r.mid_alerta = l.alerta;
            r.fecha = m.fecha;
            r.mid_sol = l.solicitud;
            r.mid_id_obr = l.obra;
            r.mid_tipo_mov = m.signo;
            // A line whose location is not one of the warehouse's would never count in stock.
            r.exigir_ubicacion = true;
            guardar_renglon_movimiento(r);
        }
        auditar(tr.auditoria_accion + QLatin1Char(' ') + titulo() + QStringLiteral(" Mov ") + sesion().dialecto_delimitador_fecha +
                QString::number(tr.movimiento_inventario_id) + QLatin1Char(' ') + buscar_descripcion_almacen(m.almacen));
        return tr.movimiento_inventario_id;
    });
}

bool movimiento_confirmado(int mi_id, int almacen, int signo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT mi_confirmado FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
             {mi_id, almacen, signo});
    return !rs.eof() && rs.entero(QStringLiteral("mi_confirmado")) == sesion().dialecto_verdadero;
}

void confirmar_movimiento(int mi_id, int almacen, int signo) {
    unidad_de_trabajo(conexion(), [&] {
        conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = 'PROCESADO', mi_confirmado = ? "
                                           "WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
                            {sesion().dialecto_verdadero, mi_id, almacen, signo});
        std::set<QString> codigos;
        articulos_de(mi_id, almacen, signo, codigos);
        actualizar_existencias_sobre_saldos(codigos);
        traspaso().auditoria_accion = QStringLiteral("Confirmó");
        auditar(QStringLiteral("Confirmó ") + titulo() + QStringLiteral("  Mov ") + QString::number(mi_id) + QLatin1Char(' ') +
                buscar_descripcion_almacen(almacen));
    });
}

void anular_movimiento(int mi_id, int almacen, int signo, const QString& motivo_dado, const QString& texto_almacen) {
    const QString motivo =
        motivo_dado.trimmed().isEmpty() ? QStringLiteral("No especifico el motivo de la anulación") : motivo_dado;
    const QDate fecha = hoy();
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        Afectados afectados;
        const Enlace propio = enlace_propio(mi_id, almacen);
        liberar_mano_obra(mi_id, almacen);
        anular_encabezado_movimiento({mi_id, almacen, signo}, fecha, motivo);
        traspaso().auditoria_accion = QStringLiteral("Anuló");
        auditar(texto_anulacion(mi_id, texto_almacen, false));
        if (propio.valido()) {
            recoger(afectados, propio.id, propio.almacen, -signo);
            anular_enlazado(propio.id, propio.almacen, -signo, fecha, motivo);
        }
        reabrir_solicitudes(mi_id, almacen, 0);
        recoger(afectados, mi_id, almacen, signo);
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_cantidad = 0, mid_precio = 0, mid_precio_prom = 0 "
                                  "WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"),
                   {mi_id, almacen, signo});
        // (the other half of a transfer names this one too: it is annulled again, with an audit
        // row of its own)
        for (const Nombrado& n : movimientos_que_nombran(mi_id, almacen)) {
            if (n.id <= 0 || n.almacen <= 0) continue;
            recoger(afectados, n.id, n.almacen, n.signo);
            anular_enlazado(n.id, n.almacen, n.signo, fecha, motivo);
        }
        // The annulled quantities no longer count: the stored stock and average cost follow.
        actualizar_articulos(afectados);
    });
}

void eliminar_movimiento(int mi_id, int almacen, int signo, const QString& texto_almacen) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        Afectados afectados;
        const Enlace propio = enlace_propio(mi_id, almacen);
        liberar_mano_obra(mi_id, almacen);
        reabrir_solicitudes(mi_id, almacen, signo);
        recoger(afectados, mi_id, almacen, signo);
        borrar_movimiento(mi_id, almacen, signo);
        traspaso().auditoria_accion = QStringLiteral("Eliminó");
        auditar(QStringLiteral("Eliminó ") + titulo() + QStringLiteral(" Mov ") + QString::number(mi_id) + QLatin1Char(' ') +
                texto_almacen);
        if (propio.valido()) {
            recoger(afectados, propio.id, propio.almacen, -signo);
            eliminar_enlazado(propio.id, propio.almacen, -signo);
        }
        for (const Nombrado& n : movimientos_que_nombran(mi_id, almacen)) {
            if (n.id <= 0 || n.almacen <= 0) continue;
            recoger(afectados, n.id, n.almacen, n.signo);
            eliminar_enlazado(n.id, n.almacen, n.signo);
        }
        actualizar_articulos(afectados);
    });
}

void excluir_movimiento_contabilidad(int mi_id, int almacen, int signo, const QString& supervisor, const QDate& fecha) {
    auditar(QStringLiteral("Acceso permitido por ") + supervisor + QStringLiteral(" Quitó de contabilidad el movimiento ") +
            QString::number(mi_id) + QStringLiteral(" del almacén ") + buscar_descripcion_almacen(almacen) +
            QStringLiteral(" de fecha ") + fecha.toString(QStringLiteral("dd/MM/yyyy")));
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = '*NO CONTABILIZA*', nro_asi = '*NO CONTABILIZA*' "
                                       "WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
                        {mi_id, almacen, signo});
}

void cambiar_fecha_movimiento(int mi_id, int almacen, int signo, const QDate& nueva) {
    unidad_de_trabajo(conexion(), [&] {
        if (conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_fecha = ? WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
                                {nueva, mi_id, almacen, signo}) == 0)
            return;
        std::set<QString> codigos;
        articulos_de(mi_id, almacen, signo, codigos);
        actualizar_existencias(codigos);
    });
}

void cambiar_chofer_movimiento(int mi_id, int almacen, int signo, int id_chofer) {
    conexion().ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_chofer = ? WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
                        {id_chofer, mi_id, almacen, signo});
}

void eliminar_linea_movimiento(int mid_id, int mi_id, int almacen, int signo) {
    if (movimiento_confirmado(mi_id, almacen, signo))
        throw RechazoInventario(QStringLiteral("El movimiento ya fue confirmado no puede ser modificado"));
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT mid_cod_art FROM det_mov_inv WHERE mid_id = ?"), {mid_id});
    const QString codigo = rs.eof() ? QString() : rs.texto(QStringLiteral("mid_cod_art"));
    rs.cerrar();
    unidad_de_trabajo(conexion(), [&] {
        conexion().ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id = ? AND mid_id_mov = ? AND mid_cod_alm = ? "
                                           "AND mid_tipo_mov = ?"),
                            {mid_id, mi_id, almacen, signo});
        if (!codigo.isEmpty()) {
            actualizar_existencia_articulo(codigo);
            if (signo == 1) restablecer_costo_promedio(codigo);
        }
    });
}

int validar_trabajador(const QString& texto) {
    Recordset rs;
    if (es_numerico(texto)) {
        rs.abrir(QStringLiteral("SELECT id_trabajador FROM trabajador WHERE id_trabajador = ?"), {a_entero(texto)});
        return rs.eof() ? 0 : rs.entero(QStringLiteral("id_trabajador"));
    }
    // the text before its first blank: empty for a text that begins with a blank, which every
    // worker's name contains
    const QString palabra = texto.section(QLatin1Char(' '), 0, 0);
    QVariantList v;
    const QString donde = condicion_like({QStringLiteral("nombre"), QStringLiteral("apellido")}, patron_contiene(palabra), v);
    rs.abrir(QStringLiteral("SELECT id_trabajador FROM trabajador WHERE ") + donde, v);
    if (rs.eof()) return 0;
    const int id = rs.entero(QStringLiteral("id_trabajador"));
    rs.siguiente();
    return rs.eof() ? id : 0;
}

QString nombre_solicitante(int clasificacion, const QString& codigo) {
    const QString s = codigo.trimmed();
    if (s.isEmpty()) return {};
    switch (clasificacion) {
    case 0:
        return es_numerico(s) ? describir_trabajador(a_entero(s)) : QString();
    case 1:
        return razon_social_cliente(s.left(1), s.mid(2));
    case 2:
        return buscar_razon_social_proveedor(s);
    default:
        return {};
    }
}

}  // namespace morvel
