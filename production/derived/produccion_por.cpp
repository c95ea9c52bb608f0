#include "production/derived/produccion_por.h"

#include "production/produccion_diaria.h"

#include "core/db/suma_columna.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/numeracion.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/ui/clave_supervisor.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"
#include "production/produccion_derivada.h"
#include "production/produccion_diaria.h"
#include "production/rutinas_produccion.h"

#include <QSet>

namespace morvel {

namespace {

const QString kLineas = QStringLiteral(
    "SELECT e.*, d.mid_id, d.mid_cod_art, d.mid_desc_art, d.mid_cantidad, d.mid_producido, d.mid_precio, d.mid_porc, "
    "d.mid_nro_lote FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
    "AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art w ON w.id_alm = e.mi_cod_alm WHERE e.mi_nro_op = ? ");

QTime hora(const QVariant& v) {
    return QTime::fromString(v.toString().left(5), QStringLiteral("HH:mm"));
}

}  // namespace

bool cargar_produccion_por(int nro_op, ProduccionPor& p) {
    p = ProduccionPor{};
    p.nro_op = nro_op;
    Recordset rs;
    rs.abrir(kLineas + QStringLiteral("AND e.mi_tipo_mov = -1 ORDER BY d.mid_id"), {nro_op});
    if (rs.eof()) return false;
    p.guardada = true;
    p.fecha = rs.fecha(QStringLiteral("mi_fecha"));
    p.fecha_fin = rs.fecha(QStringLiteral("mi_ffin"));
    p.hora_inicio = hora(rs.campo(QStringLiteral("mi_hini")));
    p.hora_fin = hora(rs.campo(QStringLiteral("mi_hfin")));
    p.horas_descanso = rs.doble(QStringLiteral("mi_horad"));
    p.trabajador = rs.entero(QStringLiteral("mi_id_trab"));
    p.observacion = rs.texto(QStringLiteral("mi_comentario"));
    p.dpto = rs.entero(QStringLiteral("mi_dpto"));
    p.tarea = rs.entero(QStringLiteral("mi_tarea"));
    p.maquina = rs.entero(QStringLiteral("mi_maq"));
    p.lote = rs.texto(QStringLiteral("mid_nro_lote"));
    p.mi_id_cargado = rs.entero(QStringLiteral("mi_id"));
    p.almacen_cargado = rs.entero(QStringLiteral("mi_cod_alm"));
    for (; !rs.eof(); rs.siguiente()) {
        RenglonPor r;
        r.codigo = rs.texto(QStringLiteral("mid_cod_art"));
        r.descripcion = rs.texto(QStringLiteral("mid_desc_art"));
        r.almacen = rs.entero(QStringLiteral("mi_cod_alm"));
        r.cantidad = rs.doble(QStringLiteral("mid_producido"));
        r.kg = rs.doble(QStringLiteral("mid_cantidad"));
        r.costo = rs.doble(QStringLiteral("mid_precio"));
        r.mid_id = rs.entero(QStringLiteral("mid_id"));
        r.mi_id = rs.entero(QStringLiteral("mi_id"));
        p.renglones.push_back(r);
    }
    rs.cerrar();
    for (const RenglonPor& r : p.renglones) {
        Recordset e;
        e.abrir(kLineas + QStringLiteral("AND e.mi_tipo_mov = 1 AND e.mi_id_rel = ? AND e.mi_cod_alm_rel = ? ORDER BY d.mid_id"),
                {nro_op, r.mi_id, r.almacen});
        for (; !e.eof(); e.siguiente()) {
            DerivadoPor d;
            d.rd_mov = e.entero(QStringLiteral("mi_id"));
            d.rd_renglon = e.entero(QStringLiteral("mid_id"));
            d.rd_codigo_padre = r.codigo;
            d.rd_codigo = e.texto(QStringLiteral("mid_cod_art"));
            d.rd_descripcion = e.texto(QStringLiteral("mid_desc_art"));
            d.rd_porcentaje = e.doble(QStringLiteral("mid_porc"));
            d.rd_cantidad = e.doble(QStringLiteral("mid_cantidad"));
            const double producido = e.doble(QStringLiteral("mid_producido"));
            d.rd_producido = producido == d.rd_cantidad ? 0 : producido;
            d.rd_almacen = e.entero(QStringLiteral("mi_cod_alm"));
            p.derivados.push_back(d);
        }
    }
    return true;
}

int agregar_derivados_catalogo(ProduccionPor& p, const QString& codigo, double kg) {
    for (const DerivadoPor& d : p.derivados)
        if (d.rd_codigo_padre == codigo) return 0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT d.der_art, d.der_porc, a.descripcion, a.cod_alm FROM derivados d "
                            "INNER JOIN articulos a ON a.codigo = d.der_art WHERE d.der_cod = ? ORDER BY d.der_id"),
             {codigo});
    int n = 0;
    for (; !rs.eof(); rs.siguiente(), ++n) {
        DerivadoPor d;
        d.rd_codigo_padre = codigo;
        d.rd_codigo = rs.texto(QStringLiteral("der_art"));
        d.rd_descripcion = rs.texto(QStringLiteral("descripcion"));
        d.rd_porcentaje = rs.doble(QStringLiteral("der_porc"));
        d.rd_cantidad = d.rd_porcentaje * kg / 100;
        d.rd_producido = d.rd_cantidad;
        d.rd_almacen = rs.entero(QStringLiteral("cod_alm"));
        p.derivados.push_back(d);
    }
    return n;
}

bool llenar_renglon_por(RenglonPor& r, const QString& codigo, const QDate& fecha) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, descripcion, cod_alm FROM articulos WHERE codigo = ?"), {codigo});
    if (rs.eof()) return false;
    r.codigo = rs.texto(QStringLiteral("codigo"));
    r.descripcion = rs.texto(QStringLiteral("descripcion"));
    // a default warehouse that is a number, 0 included (no warehouse: all of them for the stock)
    if (!rs.nulo(QStringLiteral("cod_alm"))) {
        const int almacen = rs.entero(QStringLiteral("cod_alm"));
        r.almacen = almacen;
        r.con_almacen = true;
        r.costo = ultimo_precio_compra(r.codigo, fecha);
        if (r.kg == 0) {
            r.kg = existencia_articulo_a_fecha(r.codigo, fecha, almacen);
            r.cantidad = existencia_articulo_a_fecha(r.codigo, fecha, almacen, 0, {}, 0, 0, QStringLiteral("mid_producido"));
        }
    }
    return true;
}

namespace {

// The exit whose header the load read is posted to accounting.
bool produccion_por_contabilizada(const ProduccionPor& p) {
    return p.guardada && p.mi_id_cargado > 0 && produccion_contabilizada(p.mi_id_cargado, p.almacen_cargado);
}

}  // namespace

QString validar_produccion_por(const ProduccionPor& p, bool inventario, bool incluir, bool modificar) {
    if (produccion_por_contabilizada(p)) return kProduccionContabilizada;
    if (!incluir) return kSinPermisoAccion;
    // a grid without rows names no article
    if (p.renglones.empty()) return QStringLiteral("El producto ") + QLatin1Char(' ') + QStringLiteral(" No tiene productos derivados");
    for (const RenglonPor& r : p.renglones) {
        if (r.codigo.isEmpty()) continue;
        bool tiene = false;
        for (const DerivadoPor& d : p.derivados) tiene = tiene || d.rd_codigo_padre == r.codigo;
        if (!tiene)
            return QStringLiteral("El producto ") + r.codigo + QLatin1Char(' ') + descripcion_articulo(r.codigo) +
                   QStringLiteral(" No tiene productos derivados");
    }
    for (const DerivadoPor& d : p.derivados)
        if (d.rd_almacen <= 0) return QStringLiteral("Existen productos derivados sin almacenes");
    if (p.guardada && !modificar) return kSinPermisoAccion;
    if (!p.numero_valido) return texto_tipos_no_coinciden();
    // the stock of a production whose number box reads 0 (a new one of no order)
    if (p.nro_op == 0 && inventario) {
        QString faltan;
        for (const RenglonPor& r : p.renglones)
            if (!r.codigo.isEmpty() &&
                cantidad_excede_existencia(r.kg, existencia_articulo_a_fecha(r.codigo, p.fecha, r.almacen)))
                faltan += r.descripcion + QLatin1Char('\n');
        if (!faltan.isEmpty()) return QStringLiteral("Verifique los siguientes artículos en los almacenes:\n") + faltan;
    }
    if (!p.trabajador_numerico) return QStringLiteral("Debe especificar un responsable");
    if (p.dpto <= 0) return QStringLiteral("Debe especificar un departamento");
    if (p.tarea <= 0) return QStringLiteral("Debe especificar una tarea");
    return {};
}

int guardar_produccion_por(ProduccionPor& p) {
    Conexion& c = conexion();
    ProduccionPor trabajo;
    // (the unit begins its own transaction: nothing has read in it when it starts)
    const bool transaccion_propia = !c.en_transaccion();
    const int numero = unidad_de_trabajo(c, [&] {
        trabajo = p;  // a unit run again starts from the caller's values
        ProduccionPor& q = trabajo;
        if (produccion_por_contabilizada(q)) throw ErrorBD(kProduccionContabilizada);
        int nro = q.nro_op;
        if (!q.guardada) {
            if (nro > 0) {
                // (the movements' series first, as every numbered save of movements locks it)
                bloquear_serie_movimientos();
                c.ejecutar(QStringLiteral("UPDATE orden_prod SET op_rfin = ? WHERE op_id = ?"), {q.fecha, nro});
            } else {
                nro = siguiente_numero_orden_movimiento();
            }
        }
        // The production is one run of the stock engine: what its lines read of their articles
        // is read for all of them at once (over the monthly balances when they give it). A new
        // one's articles are locked on a server once its number is, before the first plain read
        // of a transaction of its own (what came before only locked and wrote), whose snapshot
        // then holds their latest figures.
        LoteMovimientos lote(true);
        std::vector<std::pair<QString, double>> lineas;
        for (const RenglonPor& r : q.renglones) {
            if (r.codigo.isEmpty()) continue;
            lineas.emplace_back(r.codigo, r.kg);
            for (const DerivadoPor& x : q.derivados)
                if (x.rd_codigo_padre == r.codigo) lineas.emplace_back(x.rd_codigo, x.rd_cantidad);
        }
        if (!c.es_sqlite() && transaccion_propia && !q.guardada) {
            QStringList codigos;
            for (const auto& [codigo, cantidad] : lineas) codigos << codigo;
            LoteMovimientos::bloquear_antes_de_leer(codigos);
        }
        DatosDerivados d;
        d.fecha = q.fecha;
        d.hora_inicio = q.hora_inicio;
        d.hora_fin = q.hora_fin;
        d.fecha_fin = q.fecha_fin;
        d.horas_descanso = q.horas_descanso;
        d.maquina = q.maquina;
        d.trabajador = q.trabajador;
        d.nro_op = nro;
        d.dpto = q.dpto;
        d.tarea = q.tarea;
        d.comentario_salida = q.observacion.trimmed().isEmpty()
                                  ? QStringLiteral("Producción asociada a la orden número ") + QString::number(nro)
                                  : q.observacion;
        d.comentario_entrada = d.comentario_salida;
        d.lote = q.lote;
        d.uuid = QStringLiteral("");
        d.mov_salida = 3;
        d.mov_entrada = 3;
        d.horas_en_salida = true;
        const QVariant cod_pre = valor_consulta(QStringLiteral("SELECT a.cod_pre FROM orden_prod o INNER JOIN articulos a "
                                                               "ON a.codigo = o.op_art WHERE o.op_id = ?"),
                                                {nro});
        LoteMovimientos::leer_para_lineas(lineas, q.fecha);
        // (the warehouses' locations read once for every line, and the headers' times written
        // together once they all are: nothing in between reads them)
        {
            QList<int> almacenes;
            for (const RenglonPor& r : q.renglones)
                if (!r.codigo.isEmpty() && !almacenes.contains(r.almacen)) almacenes << r.almacen;
            for (const DerivadoPor& x : q.derivados)
                if (!almacenes.contains(x.rd_almacen)) almacenes << x.rd_almacen;
            leer_ubicaciones_derivadas(d, almacenes);
        }
        std::vector<std::array<int, 3>> horas;
        d.horas_pendientes = &horas;
        int ultimo_mov = 0, ultimo_alm = 0;
        for (RenglonPor& r : q.renglones) {
            if (r.codigo.isEmpty()) continue;
            SalidaDerivada s;
            s.mi_id = r.mi_id;
            s.mid_id = r.mid_id;
            s.almacen = r.almacen;
            s.codigo = r.codigo;
            s.descripcion = r.descripcion;
            s.cantidad = r.kg;
            s.producido = r.cantidad;
            s.precio = r.costo;
            s.cod_pre = cod_pre.isNull() || cod_pre.toString().isEmpty() ? QVariant() : cod_pre;
            std::vector<DerivadoPor*> suyos;
            for (DerivadoPor& x : q.derivados) {
                if (x.rd_codigo_padre != r.codigo) continue;
                EntradaDerivada e;
                e.mi_id = x.rd_mov;
                e.mid_id = x.rd_renglon;
                e.almacen = x.rd_almacen;
                e.codigo = x.rd_codigo;
                e.descripcion = x.rd_descripcion;
                e.cantidad = x.rd_cantidad;
                e.producido = x.rd_producido == 0 ? x.rd_cantidad : x.rd_producido;
                e.precio = x.rd_cantidad > 0 ? r.costo * r.kg * x.rd_porcentaje / 100 / x.rd_cantidad : 0;
                e.porcentaje = x.rd_porcentaje;
                s.entradas.push_back(e);
                suyos.push_back(&x);
            }
            guardar_salida_derivada(d, s);
            r.mi_id = s.mi_id;
            r.mid_id = s.mid_id;
            // A saved derived product keeps its ids; a new one stays new for another row of the
            // same raw material, which writes its own entries.
            for (size_t i = 0; i < suyos.size(); ++i)
                if (suyos[i]->rd_mov > 0) suyos[i]->rd_renglon = s.entradas[i].mid_id;
            ultimo_mov = s.entradas.empty() ? s.mi_id : s.entradas.back().mi_id;
            ultimo_alm = s.entradas.empty() ? s.almacen : s.entradas.back().almacen;
        }
        escribir_horas_derivadas(d, horas);
        if (ultimo_mov > 0)
            c.ejecutar(QStringLiteral("DELETE FROM oper_prod WHERE opp_mov = ? AND opp_alm = ?"), {ultimo_mov, ultimo_alm});
        q.nro_op = nro;
        q.guardada = true;
        return nro;
    });
    p = trabajo;
    return numero;
}

void eliminar_renglon_por(int mi_id, int almacen, std::vector<DerivadoPor>* derivados) {
    if (mi_id <= 0) return;
    Conexion& c = conexion();
    struct Mov {
        int id, alm, signo;
    };
    std::vector<Mov> movs;
    unidad_de_trabajo(c, [&] {
        QSet<QString> articulos;
        movs.assign({{mi_id, almacen, -1}});
        Recordset rs;
        // (by date and confirmation, then on SQLite in the order they were written, on MariaDB by
        // number and warehouse: the order they came in through the index by type and date)
        rs.abrir(QStringLiteral("SELECT mi_id, mi_cod_alm FROM enc_mov_inv WHERE mi_tipo_mov = 1 AND mi_id_rel = ? AND mi_cod_alm_rel = ? "
                                "ORDER BY mi_fecha, mi_confirmado, ") +
                     (c.es_sqlite() ? QStringLiteral("rowid") : QStringLiteral("mi_id, mi_cod_alm")),
                 {mi_id, almacen});
        for (; !rs.eof(); rs.siguiente()) movs.push_back({rs.entero(QStringLiteral("mi_id")), rs.entero(QStringLiteral("mi_cod_alm")), 1});
        rs.cerrar();
        for (const Mov& m : movs) {
            Recordset l;
            l.abrir(QStringLiteral("SELECT mid_cod_art FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"),
                    {m.id, m.alm, m.signo});
            for (; !l.eof(); l.siguiente()) articulos.insert(l.texto(QStringLiteral("mid_cod_art")));
            c.ejecutar(QStringLiteral("DELETE FROM det_mov_inv WHERE mid_id_mov = ? AND mid_cod_alm = ? AND mid_tipo_mov = ?"),
                       {m.id, m.alm, m.signo});
            c.ejecutar(QStringLiteral("DELETE FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
                       {m.id, m.alm, m.signo});
        }
        for (const QString& a : articulos) actualizar_existencia_articulo(a);
    });
    // Once the deletion is committed, the derived products whose entries went with the exit are
    // new again; those of another row's exit keep the ids of their stored entries. (A deletion
    // rolled back leaves them naming their entries, which are still stored.)
    if (derivados)
        for (DerivadoPor& d : *derivados)
            for (const Mov& m : movs)
                if (m.signo == 1 && d.rd_mov == m.id && d.rd_almacen == m.alm) d.rd_mov = d.rd_renglon = 0;
}

std::vector<FilaListaPor> listar_produccion_por(const QDate& desde, const QDate& hasta) {
    QVariantList v;
    QString sql = QStringLiteral("SELECT e.mi_nro_op, e.mi_fecha AS fecha, e.mi_comentario AS comentario, "
                                 "SUM(d.mid_producido) AS cantidad, SUM(d.mid_cantidad) AS kg FROM det_mov_inv d "
                                 "INNER JOIN enc_mov_inv e ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm "
                                 "AND e.mi_tipo_mov = d.mid_tipo_mov WHERE e.mi_tipo_mov = -1 AND e.mi_nro_op > 0");
    sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), desde, v);
    sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), hasta, v);
    sql += QStringLiteral(" GROUP BY e.mi_nro_op, e.mi_fecha, e.mi_comentario, e.mi_status ORDER BY e.mi_nro_op, e.mi_fecha");
    std::vector<FilaListaPor> filas;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente())
        filas.push_back({rs.entero(QStringLiteral("mi_nro_op")), rs.fecha(QStringLiteral("fecha")), rs.texto(QStringLiteral("comentario")),
                         suma_de_columna(rs.campo(QStringLiteral("cantidad"))), suma_de_columna(rs.campo(QStringLiteral("kg")))});
    return filas;
}

}  // namespace morvel
